/*
 * Carries a press through the view's captured control. Each handler first narrows the scene to a
 * view; press, move and release work on the control, let the view check its redraw and end in
 * CMouseTool, even when the scene is no view. The press does not capture by itself, so it needs a
 * capture made beforehand; the move takes its target from CaptureUnderPointer, and the release
 * gives the capture up.
 */
#include "ui/tools/ui_button_tool.h"

#include "ui/tools/view_tool_steps.h"

using view_tool::AsView;
using view_tool::HeldControl;

int CUIButtonTool::OnRepeatDown(CSceneBase* scene, unsigned int, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        view_tool::RepeatDown(view, x, y);
    }
    return 0;
}

int CUIButtonTool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        view->MoveToEnd();
        if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            object->OnLButtonDown(flags, tagPOINT{x, y});
            // The beep hook alone depends on the pointer being over the control; the press command
            // below runs either way.
            if (object->HitTest(x, y)) {
                view->DoMouseLDownFunctionBeep(object, object->GetBeep());
            }
            view->DoMouseLDownFunction(object);
            view->CheckRedraw(object);
        }
    }
    return CMouseTool::OnLButtonDown(scene, flags, x, y);
}

int CUIButtonTool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        if (CUIBase* object = view_tool::CaptureUnderPointer(view, x, y)) {
            HeldControl hold(object);
            object->OnMouseMove(flags, tagPOINT{x, y});
            view->CheckRedraw(object);
        }
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

int CUIButtonTool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            object->SetMouseOver(1);
            if (object->HitTest(x, y)) {
                object->OnLButtonUp(flags, tagPOINT{x, y});
                view->DoMouseLUpFunctionBeep(object, object->GetBeep());
                view->DoMouseLUpFunction(object);
            } else {
                object->SetSelected(0);
            }
            view->CheckRedraw(object);
        }
        // Comes after the hooks, so the control is still captured when they start.
        view->ReleaseCapturedObject();
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}
