#pragma once
// CMapPreviewScene (scene 3002): the transparent scene over the map while browsing. Its pan tool
// drags the map and sets the push pin; it draws the highlight point and the push pin where they
// lie on the ground, and keeps the preview pan state of the status block (idle or being dragged).
#include "mapview/scenes/map_preview_scene_base.h"
#include "mapview/scenes/mouse_pan_tool.h"

class CMapPreviewScene final : public CPreviewMarkScene {
public:
    // Connects the pan tool and sets the preview pan state to idle.
    CMapPreviewScene(CSceneBase* parent, int sceneId, int link);
    ~CMapPreviewScene() override = default;

    // Both markers, each when set and on screen inside the destination rectangle; answers 0.
    int Render() override;
    // Stores the preview pan state in the status block, when there is one.
    void SetPanStatus(unsigned char state);

private:
    CMousePanTool m_PanTool;
};
