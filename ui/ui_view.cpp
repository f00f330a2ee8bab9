/*
 * Keeps a view's controls and steers pointer and key input to them. A press finds the topmost
 * control, switches the tool shape to suit it and captures it before the base scene handles the
 * event; the release runs under that same shape and then restores the saved one. Commands that a
 * view does not override climb through the parent views. The control list, the captured slot and
 * the wheel slot each hold a counted reference, while the hover object is a bare pointer.
 */
#include "ui/ui_view.h"

namespace {

constexpr ToolShape kViewTool = 1;
constexpr ToolShape kRemoteKeyTool = 3;
constexpr ToolShape kButtonTool = 10;
constexpr ToolShape kScrollBarTool = 11;

// The tool a press on a control of this type works with.
ToolShape ToolForControl(EUIObjectType type) {
    // A scroll bar gives shape 11, for example, and a type without a case of its own gives 10.
    switch (type) {
    case UI_OBJECT_PICTURE:
        return kViewTool;
    case UI_OBJECT_TYPE_9:
        return 9;
    case UI_OBJECT_SCROLL_BAR:
        return kScrollBarTool;
    default:
        return kButtonTool;
    }
}

// Replaces a shared reference held in slot.
void HoldShared(CUIBase*& slot, CUIBase* object) {
    // Shares the new object before releasing the old: when both are the same control and the slot
    // holds the last reference, the other order would delete it.
    if (object) {
        object->Share();
    }
    if (slot) {
        slot->Release();
    }
    slot = object;
}

}  // namespace

CUIView::CUIView(CSceneBase* parent, int sceneID, int link) : CSceneBase(parent, sceneID, link) {
    m_bySceneClass = CLASS_VIEW;
    m_eToolShape = kViewTool;
    m_nStep = 1;
    tagRECT dest;
    GetDestRect(&dest);
    // During construction this cannot reach an override in a derived screen.
    OnSizing(0, &dest);
}

CUIView::~CUIView() {
    CleanMouseWheelObject();
    ReleaseCapturedObject();
    m_pHoverObject = nullptr;
    while (auto* node = m_Controls.GetHead()) {
        CUIBase* control = node->object;
        // The node goes before the reference, so the list does not point at a deleted control. A
        // control shared elsewhere outlives the view.
        m_Controls.RemoveNode(node);
        control->Release();
    }
}

CObjectPtrList<CUIBase>::Node* CUIView::AddControl(CUIBase* control) {
    auto* node = m_Controls.AddTail(control);
    if (node) {
        control->SetSceneOwner(this);
    }
    return node;
}

CUIBase* CUIView::RemoveControl(CUIBase* control) {
    if (!m_Controls.Remove(control)) {
        return nullptr;
    }
    // The hover pointer counts nothing and could dangle once the caller releases the control. The
    // captured and wheel slots hold their own references and are left alone.
    if (m_pHoverObject == control) {
        m_pHoverObject = nullptr;
    }
    return control;
}

CUIBase* CUIView::GetObject(int x, int y, EUIObjectType excluded) {
    for (auto* node = m_Controls.GetTail(); node; node = node->prev) {
        CUIBase* control = node->object;
        if (control->GetVisible() && control->GetEnabled() && control->GetType() != excluded &&
            control->HitTest(x, y)) {
            return control;
        }
    }
    return nullptr;
}

int CUIView::HitTest(CUIBase* object, int x, int y) {
    if (!object) {
        return 0;
    }
    const int hit = object->HitTest(x, y);
    // Checked after the hit test, so a dirty flag set by that test is noticed in the same call.
    CheckRedraw(object);
    return hit;
}

void CUIView::SetCapturedObject(CUIBase* object) {
    HoldShared(m_pCapturedObject, object);
}

void CUIView::SetMouseWheelObject(CUIBase* object) {
    HoldShared(m_pWheelObject, object);
}

int CUIView::OnLButtonDown(unsigned int flags, tagPOINT point) {
    const tagPOINT local = GetViewDivPoint(point);
    if (CUIBase* control = GetObject(local.x, local.y, UI_OBJECT_PLAIN_PICTURE)) {
        // With shape 1 active, a press on a scroll bar saves 1 and sets 11; the release brings
        // back 1. A press that hits no control changes neither shape.
        m_eSavedToolShape = m_eToolShape;
        m_eToolShape = ToolForControl(control->GetType());
        // A picture is not captured here; it is left to the view tool.
        if (control->GetType() != UI_OBJECT_PICTURE && control->GetEnabled()) {
            SetCapturedObject(control);
        }
    }
    return CSceneBase::OnLButtonDown(flags, point);
}

int CUIView::OnLButtonUp(unsigned int flags, tagPOINT point) {
    const int result = CSceneBase::OnLButtonUp(flags, point);
    m_eToolShape = m_eSavedToolShape;
    return result;
}

int CUIView::WithRemoteKeyTool(bool down, unsigned int key, unsigned char* state) {
    // Kept in a local rather than in m_eSavedToolShape, so a key pressed while the button is down
    // does not change what the release restores.
    const ToolShape shape = m_eToolShape;
    m_eToolShape = kRemoteKeyTool;
    const int result = down ? CSceneBase::OnKeyDown(key, state) : CSceneBase::OnKeyUp(key, state);
    m_eToolShape = shape;
    return result;
}

int CUIView::OnKeyDown(unsigned int key, unsigned char* state) {
    return WithRemoteKeyTool(true, key, state);
}

int CUIView::OnKeyUp(unsigned int key, unsigned char* state) {
    return WithRemoteKeyTool(false, key, state);
}

CUIView* CUIView::ParentView() const {
    CSceneBase* parent = GetParent();
    return parent && parent->GetSceneClass() == CLASS_VIEW ? static_cast<CUIView*>(parent) : nullptr;
}

int CUIView::PassToParent(int (CUIView::*hook)(CUIBase*), CUIBase* object) {
    // The hook points to a virtual method, so the parent's override runs; a parent without one
    // passes the object further up until a scene has no parent view. The parent's answer is
    // dropped.
    if (CUIView* parent = ParentView()) {
        (parent->*hook)(object);
    }
    return 0;
}

int CUIView::DoMouseScrollFunction(CUIBase* object) {
    return PassToParent(&CUIView::DoMouseScrollFunction, object);
}

int CUIView::DoMouseLUpFunction(CUIBase* object) {
    return PassToParent(&CUIView::DoMouseLUpFunction, object);
}

int CUIView::DoMouseLDownFunction(CUIBase* object) {
    return PassToParent(&CUIView::DoMouseLDownFunction, object);
}

int CUIView::DoMouseRDownFunction(CUIBase* object) {
    return PassToParent(&CUIView::DoMouseRDownFunction, object);
}

int CUIView::DoMouseMDownFunction(CUIBase* object) {
    return PassToParent(&CUIView::DoMouseMDownFunction, object);
}

int CUIView::DoMouseWheelFunction(CUIBase* object) {
    return PassToParent(&CUIView::DoMouseWheelFunction, object);
}

int CUIView::CreateCallBack(CUIBase* object) {
    return PassToParent(&CUIView::CreateCallBack, object);
}
