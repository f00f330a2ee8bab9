/*
 * Passes construction on to CSceneBase and gives RenderMap its empty default.
 */
#include "mapview/scenes/map_scene.h"

CMapScene::CMapScene(CSceneBase* parent, int sceneId, int link) : CSceneBase(parent, sceneId, link) {}

int CMapScene::RenderMap() {
    return 0;
}
