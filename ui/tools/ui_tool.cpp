/*
 * Routes pointer, wheel and hint events of a view to one of its controls, or moves the view
 * itself. The view holds the state between events: a captured control, a hover object and a moving
 * flag. While the flag is set, moves and the release shift the view and reach no control;
 * otherwise a captured control comes before the hover object. Handlers other than OnRepeatDown
 * finish in CMouseTool, after their own work, because dragging still needs the previous pointer
 * position in c_last.
 */
#include "ui/tools/ui_tool.h"

#include "ui/tools/view_tool_steps.h"

using view_tool::AsView;
using view_tool::HeldControl;

// Starts off, and OnEndShowHint skips the view's hook as long as it is 0.
int CUITool::c_bShowHint = 0;

namespace {

constexpr unsigned int kLeftButton = 1;

// Makes the control the hover object; the old one is told it was left, the new one entered.
void ChangeHover(CUIView* view, CUIBase* control, unsigned int flags, tagPOINT point) {
    // The early return keeps a control from getting enter and leave again on every move across it.
    // Otherwise the order is leave, switch, enter, so the view already names the new control when
    // that control is told. A null control just clears the hover.
    CUIBase* old = view->GetHoverObject();
    if (control == old) {
        return;
    }
    if (old) {
        old->OnMouseLeave(flags, point);
        view->CheckRedraw(old);
    }
    view->SetHoverObject(control);
    if (control) {
        control->OnMouseEnter(flags, point);
        view->CheckRedraw(control);
    }
}

}  // namespace

// Shifts the view by the pointer's step since c_last: a view at (100, 50) with the pointer going
// from (10, 10) to (14, 7) moves to (104, 47). c_down serves as scratch space for the view's
// position, so the press point is lost once a drag has begun.
void CUITool::DragStep(CUIView* view, int x, int y) {
    view->GetPoint(&c_down);
    view->SetPoint(c_down.x + (x - c_last.x), c_down.y + (y - c_last.y));
}

// A move with nothing captured: a left-button drag over a picture starts moving a movable view;
// without a button the control under the pointer becomes the hover object.
void CUITool::MoveOutsideCapture(CUIView* view, unsigned int flags, int x, int y) {
    if (flags & kLeftButton) {
        CUIBase* control = view->GetObject(x, y, UI_OBJECT_PLAIN_PICTURE);
        // Dragging over a control of another type, over no control or in a fixed view leaves the
        // view where it is.
        if (control && control->GetType() == UI_OBJECT_PICTURE && view->IsMovable()) {
            view->SetMoving(1);
            // Applies the step of this very message; later moves take the moving branch of
            // OnMouseMove until the release clears the flag.
            DragStep(view, x, y);
        }
        return;
    }
    ChangeHover(view, view->GetObject(x, y, UI_OBJECT_PICTURE), flags, tagPOINT{x, y});
}

int CUITool::OnMouseMove(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        CUIBase* captured = view->GetCapturedObject();
        if (view->IsMoving()) {
            DragStep(view, x, y);
        } else if (captured) {
            CUIBase* hover = view->GetHoverObject();
            // The captured control takes over as hover object. The old one is told it was left,
            // but the captured one gets no OnMouseEnter here.
            if (captured != hover) {
                if (hover) {
                    hover->OnMouseLeave(flags, tagPOINT{x, y});
                }
                view->SetHoverObject(captured);
            }
        } else {
            MoveOutsideCapture(view, flags, x, y);
        }
    }
    return CMouseTool::OnMouseMove(scene, flags, x, y);
}

int CUITool::OnMouseEnter(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        CUIBase* control = view->GetObject(x, y, UI_OBJECT_PICTURE);
        // Replaces the hover object outright, with no leave call to an earlier one; null clears
        // it.
        view->SetHoverObject(control);
        if (control) {
            control->OnMouseEnter(flags, tagPOINT{x, y});
            view->CheckRedraw(control);
        }
    }
    return CMouseTool::OnMouseEnter(scene, flags, x, y);
}

int CUITool::OnMouseLeave(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        // A captured control is told in place of the hover object, never both. The hover object
        // stays set in the view until the next enter or move replaces it.
        CUIBase* object = view->GetCapturedObject();
        if (!object) {
            object = view->GetHoverObject();
        }
        if (object) {
            object->OnMouseLeave(flags, tagPOINT{x, y});
            view->CheckRedraw(object);
        }
    }
    return CMouseTool::OnMouseLeave(scene, flags, x, y);
}

int CUITool::OnLButtonDown(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        view->MoveToEnd();
        if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            object->OnLButtonDown(flags, tagPOINT{x, y});
            view->DoMouseLDownFunction(object);
            view->CheckRedraw(object);
        }
    }
    return CMouseTool::OnLButtonDown(scene, flags, x, y);
}

int CUITool::OnLButtonUp(CSceneBase* scene, unsigned int flags, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        if (view->IsMoving()) {
            // The last step is applied before the flag is cleared, so the view ends up where the
            // pointer was released.
            DragStep(view, x, y);
            view->SetMoving(0);
        } else if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            // Done before the hit test, so the control ends deselected whether or not the release
            // lands on it.
            object->SetSelected(0);
            if (view->HitTest(object, x, y)) {
                object->SetMouseOver(1);
                object->OnLButtonUp(flags, tagPOINT{x, y});
                view->CheckRedraw(object);
                view->DoMouseLUpFunction(object);
            } else {
                object->SetMouseOver(0);
                view->CheckRedraw(object);
            }
        }
        // Runs after a view move as well as after a click, so no capture outlives the button.
        view->ReleaseCapturedObject();
    }
    return CMouseTool::OnLButtonUp(scene, flags, x, y);
}

int CUITool::OnRepeatDown(CSceneBase* scene, unsigned int, int x, int y) {
    if (CUIView* view = AsView(scene)) {
        view_tool::RepeatDown(view, x, y);
    }
    return 0;
}

int CUITool::OnMouseWheel(CSceneBase* scene, short delta, tagPOINT point) {
    if (CUIView* view = AsView(scene)) {
        view->MoveToEnd();
        // The pointer position does not choose the target: the view's wheel object comes first,
        // then the captured control, and with neither the wheel does nothing here.
        CUIBase* object = view->GetMouseWheelObject();
        if (!object) {
            object = view->GetCapturedObject();
        }
        if (object) {
            HeldControl hold(object);
            // The first argument is the delta turned unsigned, so -120 arrives as 4294967176 with
            // a 32-bit int; the second keeps the sign.
            object->OnMouseWheel(static_cast<unsigned int>(delta), delta, point);
            view->CheckRedraw(object);
            view->DoMouseWheelFunction(object);
        }
    }
    return CMouseTool::OnMouseWheel(scene, delta, point);
}

int CUITool::OnBeginShowHint(CSceneBase* scene, unsigned int flags, tagPOINT point) {
    if (CUIView* view = AsView(scene)) {
        if (CUIBase* object = view->GetCapturedObject()) {
            HeldControl hold(object);
            // A captured control gets its release command before the hint starts, while a merely
            // hovered one gets the hint alone.
            view->DoMouseLUpFunction(object);
            view->DoBeginShowHintFunction(object);
        } else if (CUIBase* hover = view->GetHoverObject()) {
            view->DoBeginShowHintFunction(hover);
        }
    }
    return CMouseTool::OnBeginShowHint(scene, flags, point);
}

int CUITool::OnEndShowHint(CSceneBase* scene, unsigned int flags, tagPOINT point) {
    CUIView* view = AsView(scene);
    if (view && c_bShowHint) {
        view->DoEndShowHintFunction();
    }
    return CMouseTool::OnEndShowHint(scene, flags, point);
}
