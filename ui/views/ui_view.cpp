/*
 * Finds the control under the pointer and routes input between it, the view's tool and the parent
 * view. A press picks a tool shape by control type and may capture the control; the base scene
 * then handles the event with that shape, and the release restores the earlier one. Control hooks
 * that a view does not handle itself climb to the parent view. Captured and wheel controls are
 * held by counted references, which are dropped before the controls are deleted.
 */
#include "ui/views/ui_view.h"

#include <cstdint>

#include "ui/views/ui_view_walk.h"

namespace {

constexpr ToolShape kViewTool = 1;
constexpr ToolShape kRemoteKeyTool = 3;
constexpr ToolShape kButtonTool = 10;
constexpr ToolShape kScrollBarTool = 11;

// The tool a press on a control of this type works with.
ToolShape ToolForControl(EUIObjectType type) {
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
    // The new reference is taken before the old one is dropped: if both are the same object,
    // releasing first could destroy it.
    if (object) {
        object->Share();
    }
    if (slot) {
        slot->Release();
    }
    slot = object;
}

}  // namespace

CUIGroupManager CUIView::m_UIGroupManager;

CUIView::CUIView(CSceneBase* parent, int sceneID, int link) : CSceneBase(parent, sceneID, link) {
    // ParentView relies on this class value before it casts a scene to CUIView.
    m_bySceneClass = CLASS_VIEW;
    m_eToolShape = kViewTool;
    m_nStep = 1;
    tagRECT dest;
    GetDestRect(&dest);
    // Called during construction, so an override of OnSizing in a derived class does not run here.
    OnSizing(0, &dest);
}

CUIView::~CUIView() {
    CleanMouseWheelObject();
    ReleaseCapturedObject();
    DeleteAll();
    // Only a capture held by this view is given up; one that belongs to another scene stays.
    if (FGEGetCapture() == this) {
        FGEReleaseCapture();
    }
}

// Controls are tested in view coordinates, but the box test takes the original point. A disabled
// control counts only when it asks for hits while disabled.
int CUIView::HitTest(int x, int y) {
    const tagPOINT local = GetViewDivPoint(tagPOINT{x, y});
    const CUIBase* hit = FindBackward([&local](CUIBase* control) {
        return control->GetVisible() && (control->GetEnabled() || control->GetHitWhenDisabled()) &&
               control->HitTest(local.x, local.y);
    });
    if (hit) {
        return 1;
    }
    return m_bHitWholeBox ? HitTestBox(x, y) : 0;
}

int CUIView::HitTestBox(int x, int y) {
    if (!m_bHitWholeBox) {
        // Without the whole-box flag, the box counts only when the first group holds a control.
        const auto* first = m_Groups.GetHead();
        if (!first || !first->object->GetObjects().GetHead()) {
            return 0;
        }
    }
    // Summed in 64 bits so that a large position plus size cannot overflow. Both far edges are
    // included: with m_nX 10 and m_nCX 100, x hits from 10 to 110.
    const int64_t right = int64_t{m_nX} + m_nCX;
    const int64_t bottom = int64_t{m_nY} + m_nCY;
    return x >= m_nX && x <= right && y >= m_nY && y <= bottom ? 1 : 0;
}

int CUIView::HitTest(CUIBase* object, int x, int y) {
    if (!object) {
        return 0;
    }
    const int hit = object->HitTest(x, y);
    CheckRedraw(object);
    return hit;
}

// Takes view coordinates. Unlike HitTest, it does not return disabled controls, even those that
// count as hit.
CUIBase* CUIView::GetObject(int x, int y, EUIObjectType excluded) const {
    return FindBackward([=](CUIBase* control) {
        return control->GetVisible() && control->GetEnabled() && control->GetType() != excluded &&
               control->HitTest(x, y);
    });
}

// The excepted control keeps both its mouse-over and its selected state.
void CUIView::CleanMouseOver(CUIBase* except, int alsoSelected) {
    ForEachControl([&](CUIBase* control) {
        if (control == except) {
            return;
        }
        if (alsoSelected) {
            control->SetSelected(0);
        }
        control->SetMouseOver(0);
        CheckRedraw(control);
    });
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
        // The shape changes before the base handler runs, so the press already goes to the
        // control's tool. On a button in a view with shape 1, 1 is saved and 10 stays in force
        // until the release. A press that misses the controls changes neither value.
        m_eSavedToolShape = m_eToolShape;
        m_eToolShape = ToolForControl(control->GetType());
        // Pictures are not captured; they work with the view's own tool.
        if (control->GetType() != UI_OBJECT_PICTURE && control->GetEnabled()) {
            SetCapturedObject(control);
        }
    }
    return CSceneBase::OnLButtonDown(flags, point);
}

int CUIView::OnLButtonUp(unsigned int flags, tagPOINT point) {
    const int result = CSceneBase::OnLButtonUp(flags, point);
    // Restored only after the base handler, so the release reaches the same tool as the press.
    m_eToolShape = m_eSavedToolShape;
    return result;
}

int CUIView::WithRemoteKeyTool(bool down, unsigned int key, unsigned char* state) {
    // Kept in a local, not in m_eSavedToolShape, so a key arriving during a press does not
    // overwrite the shape that the release will restore.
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

// The call through the member pointer runs the parent's override when the hook is virtual. A
// parent without one passes the object on in turn, until a handler stops it or the next parent is
// not a view. The parent's result is dropped and 0 returned.
int CUIView::PassToParent(int (CUIView::*hook)(CUIBase*), CUIBase* object) {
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

// Asks the control itself; unlike the hooks above, this does not go to the parent.
CPicData* CUIView::GetDropPicData(CUIBase* object) {
    return object ? object->GetDropPicData() : nullptr;
}
