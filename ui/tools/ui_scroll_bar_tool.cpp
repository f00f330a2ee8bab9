#include "ui/tools/ui_scroll_bar_tool.h"

#include "ui/controls/ui_scroll_bar.h"
#include "ui/tools/view_tool_steps.h"

using view_tool::AsView;
using view_tool::HeldControl;

namespace {

// The part of a scroll bar under the pointer; null for none and for other controls, which the
// tool may have captured by moving over them.
CUIBase* HitPart(CUIBase* object) {
    return object->GetType() == UI_OBJECT_SCROLL_BAR ? static_cast<CUIScrollBar*>(object)->GetHitButton()
                                                     : nullptr;
}

// Reports the part under the pointer to the view as a scroll step; nothing without a part.
void ReportScroll(CUIView* view, CUIBase* object) {
    if (CUIBase* part = HitPart(object)) {
        view->DoMouseScrollFunction(part);
    }
}

}  // namespace

int CUIScrollBarTool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        if (CUIBase* object = view_tool::CaptureUnderPointer(view, x, y)) {
            HeldControl hold(object);
            object->OnMouseMove(flags, tagPOINT{x, y});
            ReportScroll(view, object);
            view->CheckRedraw(object);
        }
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

int CUIScrollBarTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            object->SetMouseOver(1);
            object->OnLButtonUp(flags, tagPOINT{x, y});
            view->CheckRedraw(object);
            if (object->HitTest(x, y)) {
                ReportScroll(view, object);
                view->DoMouseLUpFunction(object);
            }
        }
        view->ReleaseCapturedObject();
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}
