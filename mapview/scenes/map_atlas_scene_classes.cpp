/*
 * Ties the map scene's id to a maker that builds the scene on the heap with link 1.
 */
#include "mapview/scenes/map_atlas_scene_classes.h"

#include "app/core/scene_classes.h"
#include "app/functions/scene_function_app.h"
#include "mapview/scenes/map_atlas_scene.h"

CSceneBase* MakeMapAtlasScene(CSceneBase* parent, int id) {
    return new CMapAtlasScene(parent, id, 1);
}

int RegisterMapAtlasScenes() {
    return RegisterSceneClass(SCENE_MAP_ATLAS, MakeMapAtlasScene);
}
