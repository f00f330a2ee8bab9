/*
 * Tells a quick sideways swipe from an ordinary release and slides the content by a page for it.
 * The press starts the clock; at release IsSwipe judges the time and the state of the dragging
 * tool, OnLButtonUp judges the distance, and TurnPage runs the slide. Create prepares the controls
 * for this by giving them offsets on the content.
 */
#include "screens/browse/ui_dragging_menu.h"

#include <cstdint>
#include <cstdlib>

#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "foundation/int_clamp.h"
#include "host/host_bridge.h"
#include "ui/packages/ui_group_data.h"
#include "ui/tools/dragging_child_scene_tool.h"

void CUIDraggingMenu::GotoPage(int page) {
    tagRECT window;
    GetSourceRect(&window);
    // Worked out in 64 bits so that a large page cannot overflow. Page 2 of a 480 wide view gives
    // left -960; a window that does not fit an int leaves the current page showing.
    const int64_t left = -int64_t{page} * GetWidth();
    const int64_t width = int64_t{window.right} - window.left;
    if (left < INT32_MIN || left + width > INT32_MAX) {
        return;
    }
    window.left = static_cast<int>(left);
    window.right = static_cast<int>(left + width);
    UseChildScene(&window);
    SetPoint(GetX(), GetY());
}

int CUIDraggingMenu::Create(CUIFile* file, CUIGroupData* group, int take, int* skipIDs, int skipCount) {
    const int made = CUIView::Create(file, group, take, skipIDs, skipCount);
    if (!made) {
        return made;
    }
    tagRECT window;
    GetSourceRect(&window);
    for (auto* node = group->GetObjects().GetHead(); node; node = node->next) {
        CUIBase* control = node->object;
        // Two zero offsets mean none was set. A control at x 300 in a view at x 100 with the
        // window's left at -50 gets 300 - 100 + 50 = 250.
        if (control->GetDrawOffsetX() == 0 && control->GetDrawOffsetY() == 0) {
            control->SetDrawOffset(ClampToInt(int64_t{control->GetX()} - GetX() - window.left),
                                   ClampToInt(int64_t{control->GetY()} - GetY() - window.top));
        }
    }
    return made;
}

int CUIDraggingMenu::OnLButtonDown(unsigned int flags, tagPOINT point) {
    m_SwipeClock.InitTime(TIMER_ENDLESS_LIFE, m_fQuickSwipeSeconds, 1);
    return CUIDraggingChildView::OnLButtonDown(flags, point);
}

bool CUIDraggingMenu::IsSwipe(tagPOINT) {
    if (!m_SwipeClock.IsEnabled() || m_SwipeClock.TimeOut(0)) {
        return false;
    }
    CMouseTool* tool = CMouseTool::FindTool(CUIHorDraggingChildSceneTool::kShape);
    if (GetToolShape() != CUIHorDraggingChildSceneTool::kShape || !tool) {
        return false;
    }
    const auto* dragging = static_cast<CUIOneWayDraggingChildSceneTool*>(tool);
    // With dragging on, only the end of a drag turns a page; a plain tap is a tap.
    return !(dragging->IsEnabled() && !dragging->IsDragging());
}

void CUIDraggingMenu::TurnPage(unsigned int flags, tagPOINT point, int dx) {
    CProcessTarget* target = m_TargetOwner.GetTarget();
    target->CleanInstruction();
    const int shift = dx > 0 ? m_nPageWidth : -m_nPageWidth;
    g_obProcessFunctionApp.RunChildSceneMoveEffect(target, this, shift, 0, shift, 0, kPageSlideSeconds);
    // The control gets its release and loses the capture here, because OnLButtonUp still goes on
    // to the view's own release handling.
    if (CUIBase* pressed = GetCapturedObject()) {
        pressed->OnLButtonUp(flags, GetViewDivPoint(point));
        ReleaseCapturedObject();
    }
}

int CUIDraggingMenu::OnLButtonUp(unsigned int flags, tagPOINT point) {
    if (IsSwipe(point)) {
        const int64_t dx = int64_t{point.x} - CMouseTool::c_down.x;
        // The distance must exceed the threshold: with the default of 20, a move of 20 is no swipe
        // and 21 is.
        if (std::llabs(dx) > m_nSwipeThreshold) {
            TurnPage(flags, point, dx > 0 ? 1 : -1);
        }
    }
    // Switches the clock off, so a release without a new press cannot count as a swipe.
    m_SwipeClock.InitTime(0.0f, 0.0f, 0);
    return CUIView::OnLButtonUp(flags, point);
}

int CUIDraggingMenu::DoMouseLUpFunctionBeep(CUIBase*, unsigned char beep) {
    if (beep != 1) {
        Ext_ButtonVibrate();
    }
    return 0;
}
