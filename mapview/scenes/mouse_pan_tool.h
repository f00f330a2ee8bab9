#pragma once
// CMousePanTool: the pointer tool of the map preview scene while browsing the map. A press on
// the map arms it; a drag moves the map with the finger and marks the preview as being dragged;
// a tap (a press released before the finger went 20 pixels) puts the scene's push pin on the
// ground point under the press. Messages for a scene that is not a map preview only keep the
// pointer record.
#include "mapview/scenes/mouse_pan_tool_drag.h"

class CMousePanTool final : public CPanDragTool {
public:
    static constexpr ToolShape kShape = 5;

    CMousePanTool() : CPanDragTool(kShape) {}

    // Only a press on the visible map arms the tool.
    int OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;
};
