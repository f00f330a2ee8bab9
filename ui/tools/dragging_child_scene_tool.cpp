#include "ui/tools/dragging_child_scene_tool.h"

#include <cstdint>
#include <cstdlib>

#include "foundation/int_clamp.h"
#include "ui/tools/view_tool_steps.h"

using view_tool::AsView;
using view_tool::HeldControl;

namespace {

int64_t Distance(int from, int to) {
    return std::llabs(int64_t{to} - from);
}

}  // namespace

void CUIOneWayDraggingChildSceneTool::StartDragWhenFar(CSceneBase* scene, unsigned int flags,
                                                       tagPOINT point) {
    if (Distance(c_down.x, point.x) <= kDragThreshold && Distance(c_down.y, point.y) <= kDragThreshold) {
        return;
    }
    m_bDragging = 1;
    // The press becomes a drag: the control gets its release and loses its selection, and no
    // command runs.
    if (CUIView* view = AsView(scene)) {
        if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            object->OnLButtonUp(flags, point);
            object->SetSelected(0);
        }
        view->ReleaseCapturedObject();
    }
}

void CUIOneWayDraggingChildSceneTool::DragStep(CSceneBase* scene, tagPOINT point) const {
    tagRECT source;
    scene->GetSourceRect(&source);
    const bool horizontal = m_nDirection == DRAG_HORIZONTAL;
    const int64_t dx = horizontal ? int64_t{point.x} - c_last.x : 0;
    const int64_t dy = horizontal ? 0 : int64_t{point.y} - c_last.y;
    source = tagRECT{ClampToInt(source.left + dx), ClampToInt(source.top + dy), ClampToInt(source.right + dx),
                     ClampToInt(source.bottom + dy)};
    scene->UseChildScene(&source);
    // Setting the unchanged position again moves the controls along with the new rectangle.
    scene->SetPoint(scene->GetX(), scene->GetY());
}

// The point bookkeeping is left to the move that follows every dragging step, so each step moves
// by the distance since the previous move.
int CUIOneWayDraggingChildSceneTool::OnDragging(CSceneBase* scene, unsigned int flags, tagPOINT point) {
    if (!scene || !m_bEnabled) {
        return 0;
    }
    if (!m_bDragging) {
        StartDragWhenFar(scene, flags, point);
    } else {
        DragStep(scene, point);
    }
    return 0;
}

int CUIOneWayDraggingChildSceneTool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (m_bDragging) {
        if (CUIView* view = AsView(scene)) {
            view->ReleaseCapturedObject();
        }
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

int CUIOneWayDraggingChildSceneTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    const int wasDragging = m_bDragging;
    m_bDragging = 0;
    CUIView* view = AsView(scene);
    if (!scene || (!wasDragging && view && view->GetCapturedObject())) {
        return CUIButtonTool::OnLButtonUp(scene, flags, x, y);
    }
    if (view) {
        view->ReleaseCapturedObject();
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}
