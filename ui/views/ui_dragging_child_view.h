#pragma once
// CUIDraggingChildView: a view whose content scrolls along one axis when dragged with a finger,
// inside a larger surface (drawer menus, scrollable option panels). It owns one of the one-way
// dragging tools, which moves the view's source rectangle as the pointer moves; the view keeps
// that rectangle's corner inside a bound and presents only the part of its content that lies
// inside its own rectangle.
#include <memory>

#include "ui/tools/dragging_child_scene_tool.h"
#include "ui/views/ui_view.h"

class CUIDraggingChildView : public CUIView {
public:
    // The ways SetDragWay knows; any other way leaves the view without a dragging tool.
    enum EDragWay : int { DRAG_WAY_HORIZONTAL = 0, DRAG_WAY_VERTICAL = 1, DRAG_WAY_DEFAULT = 2 };

    // A view with a horizontal dragging tool, presented before its child scenes are drawn.
    CUIDraggingChildView(CSceneBase* parent, int sceneID, int link);
    ~CUIDraggingChildView() override;

    // Replaces the dragging tool by one of the way (the shape-20 tool for the default way) and
    // makes its shape the view's tool; nothing when the tool already drags that way.
    void SetDragWay(int way);
    CUIOneWayDraggingChildSceneTool* GetDraggingTool() const { return m_pDraggingTool.get(); }
    // Allows or forbids dragging; without a tool there is nothing to allow (0).
    void EnableDragging(int enable);
    int IsEnableDragging() const;
    // With on, the source rectangle's top-left corner is held inside the bound: left..right for
    // its left edge, top..bottom for its top edge.
    void UseDragBounding(int on, tagRECT* bound);
    // The rectangle, moved inside the drag bound when it applies, keeping its size.
    void UseChildScene(tagRECT* rc) override;

    // Scroll bars and pictures pick their tool as in any view; other controls are captured for
    // the dragging tool, which gives them the press unless a drag starts.
    int OnLButtonDown(unsigned int flags, tagPOINT point) override;
    // In flip state 2 only the part of the content inside the view's rectangle reaches the
    // parent, at the same place; otherwise as any scene.
    int Present() override;

private:
    // Registers a new tool and makes its shape the view's tool.
    void TakeTool(std::unique_ptr<CUIOneWayDraggingChildSceneTool> tool);
    // The flip-state-2 presentation: the view's rectangle of the flip surface into the parent's.
    void PresentViewRect();

    std::unique_ptr<CUIOneWayDraggingChildSceneTool> m_pDraggingTool;
    tagRECT m_rcDragBound{0, 0, 0, 0};
    int m_bUseDragBound = 0;
};
