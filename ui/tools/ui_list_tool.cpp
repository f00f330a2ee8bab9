// The list tool: row presses and clicks, dragging of the list window and page flicks.
#include "ui/tools/ui_list_tool.h"

#include <cstdint>
#include <cstdlib>

#include "foundation/int_clamp.h"
#include "ui/lists/list_control.h"

namespace {

constexpr unsigned int kLeftButton = 1;

// Null for a null scene or one that is no list; the handlers then skip their list work and still
// call CMouseTool.
CNUIList* AsList(CSceneBase* scene) {
    return dynamic_cast<CNUIList*>(scene);
}

}  // namespace

CNUIListTool::CNUIListTool() : CMouseTool(kShape) {}

CNUIListTool::~CNUIListTool() {
    Capture(nullptr);
}

tagPOINT CNUIListTool::ListPoint(const CNUIList* list, int x, int y) {
    return list->SceneToList(list->ScreenToScene(tagPOINT{x, y}));
}

// Takes the new reference before dropping the old one, so capturing the row already held cannot
// bring its count to zero in between. Null just lets the current row go.
void CNUIListTool::Capture(CNUIListItem* row) {
    if (row) {
        row->Share();
    }
    if (m_pCaptured) {
        m_pCaptured->Release();
    }
    m_pCaptured = row;
}

int CNUIListTool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    Capture(nullptr);
    if (CNUIList* list = AsList(scene)) {
        m_obFlickTimer.InitTime(TIMER_ENDLESS_LIFE, kFlickTime, 1);
        const tagPOINT point = ListPoint(list, x, y);
        int index;
        Capture(list->GetObject(point.x, point.y, index));
        if (m_pCaptured) {
            list->DoMouseLDownFunctionBeep(m_pCaptured, m_pCaptured->GetBeep());
            m_pCaptured->OnLButtonDown(flags, point);
        }
    }
    return CMouseTool::OnLButtonDown(scene, flags, x, y);
}

int CNUIListTool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    CNUIList* list = AsList(scene);
    if (list && m_pCaptured) {
        m_pCaptured->OnMouseMove(flags, ListPoint(list, x, y));
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

void CNUIListTool::DragWindow(CNUIList* list, int y) {
    tagRECT window;
    list->GetSourceRect(&window);
    if (!list->IsDraggingEnabled() || !list->HasWindow()) {
        return;
    }
    const int64_t lastTop = int64_t{list->GetCanvasHeight()} - list->GetTopMargin() - list->GetItemHeight();
    // Works from the previous pointer position, so it must run before c_last is updated. A finger
    // going up from 200 to 170 turns a window top of 100 into 130; MoveWindow gets the difference
    // after limiting, so 30, or 20 if lastTop is 120.
    int64_t top = int64_t{window.top} + (int64_t{c_last.y} - y);
    if (top < 0) {
        top = 0;
    } else if (top > lastTop) {
        top = lastTop;
    }
    list->MoveWindow(ClampToInt(top - window.top));
}

int CNUIListTool::OnDragging(CSceneBase* scene, unsigned int flags, tagPOINT screenPoint) {
    if (CNUIList* list = AsList(scene)) {
        const tagPOINT point = ListPoint(list, screenPoint.x, screenPoint.y);
        int index;
        // While the pointer is still on the pressed row the window stays put, so a slightly
        // unsteady tap remains a click.
        if (m_pCaptured && list->GetObject(point.x, point.y, index) == m_pCaptured) {
            return CMouseTool::OnDragging(scene, flags, screenPoint);
        }
        if (m_pCaptured) {
            m_pCaptured->ReleaseCaptured();
            m_pCaptured->OnLButtonUp(flags, point);
        }
        if (flags & kLeftButton) {
            DragWindow(list, screenPoint.y);
            // With the row let go, later drag messages go straight to moving the window, and the
            // release can no longer count as a click. The flick timer runs on, so the stroke can
            // still page the list.
            Capture(nullptr);
        }
    }
    return CMouseTool::OnDragging(scene, flags, screenPoint);
}

bool CNUIListTool::Flick(CNUIList* list, int y) {
    const int height = list->GetItemHeight();
    if (!m_obFlickTimer.IsEnabled() || m_obFlickTimer.TimeOut(0) || height <= 0) {
        return false;
    }
    const float ratio = m_obFlickTimer.GetFrameTime() / kFlickTime;
    const int64_t moved = int64_t{y} - c_down.y;
    const int64_t distance = std::llabs(moved);
    // The stroke must cover more item heights than the fraction of kFlickTime used, and lie above
    // half an item height but below three. With height 40 and 90 moved at 0.1 s, 0.5 is below 2.25
    // and 90 lies between 20 and 120, so the list turns 90 / 40 = 2 pages.
    if (!(ratio < static_cast<float>(distance) / static_cast<float>(height)) || distance <= height / 2 ||
        distance >= 3 * int64_t{height}) {
        return false;
    }
    const int pages = static_cast<int>(distance / height);
    if (moved > 0) {
        list->PageUp(pages);
    } else {
        list->PageDown(pages);
    }
    return true;
}

int CNUIListTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CNUIList* list = AsList(scene)) {
        const tagPOINT point = ListPoint(list, x, y);
        if (m_pCaptured) {
            m_pCaptured->OnLButtonUp(flags, point);
        }
        int index;
        CNUIListItem* released = list->GetObject(point.x, point.y, index);
        // Flick is tried first, so a stroke that pages the list never selects a row as well. The
        // captured reference keeps the clicked row alive through the callbacks below, which is why
        // it is dropped only at the end.
        if (!Flick(list, y) && released && released == m_pCaptured) {
            list->OnSelectListItem(released, index);
            list->DoMouseLUpFunctionBeep(released, released->GetBeep());
            list->DoMouseLUpFunction(released);
            if (CUIBase* part = released->GetObject(point.x, point.y)) {
                list->DoMouseLUpFunction(part);
            }
        }
        // Switches the timer off, so that a release without a new press cannot pass for a flick.
        m_obFlickTimer.InitTime(0.0f, 0.0f, 0);
    }
    Capture(nullptr);
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}

int CNUIListTool::OnRepeatDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    CNUIList* list = AsList(scene);
    if (list && m_pCaptured) {
        const tagPOINT point = ListPoint(list, x, y);
        // The repeat goes to the part of the pressed row under the pointer, not to the row itself;
        // once a drag has let the row go, nothing repeats.
        if (CUIBase* part = m_pCaptured->GetObject(point.x, point.y)) {
            part->OnRepeatDown(flags, point);
        }
    }
    return CMouseTool::OnRepeatDown(scene, flags, x, y);
}
