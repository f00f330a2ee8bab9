#pragma once
// CMapIndicateAreaScene (scene 3007): an empty transparent layer of the navigation container. It
// draws nothing and passes the finger on as every scene does.
#include "ui/screenkit/paint_links.h"
#include "ui/scenes/scene_base.h"

class CMapIndicateAreaScene final : public CSceneBase, public CMapPaintLink {
public:
    CMapIndicateAreaScene(CSceneBase* parent, int sceneId, int link) : CSceneBase(parent, sceneId, link) {}
    ~CMapIndicateAreaScene() override = default;
};
