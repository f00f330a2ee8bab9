/*
 * Gives the scene factory a maker for each preview scene, so that a scene id is enough to create
 * one.
 */
#include "mapview/scenes/map_preview_scene_classes.h"

#include "app/core/scene_classes.h"
#include "app/functions/scene_function_app.h"
#include "mapview/scenes/map_preview_scene.h"
#include "mapview/scenes/map_preview_scene_navi.h"

CSceneBase* MakeMapPreviewScene(CSceneBase* parent, int id) {
    return new CMapPreviewScene(parent, id, 1);
}

CSceneBase* MakeNaviPreviewScene(CSceneBase* parent, int id) {
    return new CNaviPreviewScene(parent, id, 1);
}

int RegisterMapPreviewScenes() {
    // Both calls finish before their results are joined, so a refused first id does not stop the
    // second.
    const int browse = RegisterSceneClass(SCENE_MAP_PREVIEW, MakeMapPreviewScene);
    const int navi = RegisterSceneClass(SCENE_NAVI_PREVIEW, MakeNaviPreviewScene);
    return browse && navi ? 1 : 0;
}
