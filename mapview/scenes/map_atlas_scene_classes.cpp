#include "mapview/map_atlas_scene_classes.h"

#include "app/scene_classes.h"
#include "app/scene_function_app.h"
#include "mapview/map_atlas_scene.h"

CSceneBase* MakeMapAtlasScene(CSceneBase* parent, int id) {
    return new CMapAtlasScene(parent, id, 1);
}

int RegisterMapAtlasScenes() {
    return RegisterSceneClass(SCENE_MAP_ATLAS, MakeMapAtlasScene);
}
