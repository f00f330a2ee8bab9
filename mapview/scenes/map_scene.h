#pragma once
// CMapScene: the base of the scenes that show the map: the map itself and the scenes laid over it
// (previews, GPS marks, panels). It adds one operation to the scene, RenderMap, which no map scene
// overrides.
#include "ui/scenes/scene_base.h"

class CMapScene : public CSceneBase {
public:
    CMapScene(CSceneBase* parent, int sceneId, int link);
    ~CMapScene() override = default;

    // Answers 0.
    virtual int RenderMap();
};
