#pragma once
// The one-way dragging tools: the tools of a dragging child view. A press works as on the button
// tool; once the pointer, with the left button down, has moved more than 5 pixels from the press
// point along either axis, the press is abandoned without a command and the view's source
// rectangle follows the pointer along one axis (horizontal for direction 0, vertical for any
// other) until the release.
#include "ui/tools/ui_button_tool.h"

class CUIOneWayDraggingChildSceneTool : public CUIButtonTool {
public:
    static constexpr ToolShape kShape = 20;
    enum EDirection : int { DRAG_HORIZONTAL = 0, DRAG_VERTICAL = 1, DRAG_DEFAULT = 2 };

    CUIOneWayDraggingChildSceneTool() : CUIOneWayDraggingChildSceneTool(kShape) {}
    explicit CUIOneWayDraggingChildSceneTool(ToolShape shape)
        : CUIOneWayDraggingChildSceneTool(shape, DRAG_DEFAULT) {}
    // The views delete their tool through this class.
    virtual ~CUIOneWayDraggingChildSceneTool() = default;

    int GetDirection() const { return m_nDirection; }
    int IsDragging() const { return m_bDragging; }
    int IsEnabled() const { return m_bEnabled; }
    void SetEnabled(int enabled) { m_bEnabled = enabled; }

    int OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) override;
    int OnDragging(CSceneBase* scene, unsigned int flags, tagPOINT point) override;

protected:
    CUIOneWayDraggingChildSceneTool(ToolShape shape, int direction)
        : CUIButtonTool(shape), m_nDirection(direction) {}

private:
    // Moves beyond this distance from the press point start a drag.
    static constexpr int kDragThreshold = 5;
    // Starts the drag when the point is far enough from the press point.
    void StartDragWhenFar(CSceneBase* scene, unsigned int flags, tagPOINT point);
    // Moves the scene's source rectangle along the tool's axis by the step since the last point.
    void DragStep(CSceneBase* scene, tagPOINT point) const;

    int m_nDirection;
    int m_bDragging = 0;
    int m_bEnabled = 1;
};

// The tool that drags horizontally (shape 21).
class CUIHorDraggingChildSceneTool : public CUIOneWayDraggingChildSceneTool {
public:
    static constexpr ToolShape kShape = 21;
    CUIHorDraggingChildSceneTool() : CUIOneWayDraggingChildSceneTool(kShape, DRAG_HORIZONTAL) {}
};

// The tool that drags vertically (shape 22).
class CUIVerDraggingChildSceneTool : public CUIOneWayDraggingChildSceneTool {
public:
    static constexpr ToolShape kShape = 22;
    CUIVerDraggingChildSceneTool() : CUIOneWayDraggingChildSceneTool(kShape, DRAG_VERTICAL) {}
};
