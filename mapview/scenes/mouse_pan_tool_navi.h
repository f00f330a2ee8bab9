#pragma once
// CMouseNaviPanTool: the pointer tool of the navigation map preview. Every press arms it; any
// move of the finger switches navigation into map panning (telling the toolbar and the zoom
// panel), a drag moves the map with the finger, and a tap puts the push pin on the ground point
// under the press. The finger coming back into the scene while pressed clicks.
#include "mapview/scenes/mouse_pan_tool_drag.h"

class CMouseNaviPanTool final : public CPanDragTool {
public:
    static constexpr ToolShape kShape = 23;

    CMouseNaviPanTool() : CPanDragTool(kShape) {}

    int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseEnter(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;
};
