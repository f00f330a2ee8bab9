#include "ui/controls/ui_base.h"

#include <cstdint>

#include "ui/views/ui_view.h"

int CUIBase::Release() {
    if (--m_nRefs == 0) {
        delete this;
    }
    return 0;
}

int CUIBase::HitTest(int x, int y) {
    // 64-bit sums, so a control at the far end of the coordinate range cannot overflow.
    const int64_t right = static_cast<int64_t>(m_nX) + m_nCX;
    const int64_t bottom = static_cast<int64_t>(m_nY) + m_nCY;
    return (x >= m_nX && x < right && y >= m_nY && y < bottom) ? 1 : 0;
}

int CUIBase::Create(int x, int y, int width, int height) {
    m_nX = x;
    m_nY = y;
    m_nCX = width;
    m_nCY = height;
    return 1;
}

void CUIBase::CopyBaseFrom(const CUIBase& other) {
    static_cast<CRectBase&>(*this) = other;
    m_bDirty = other.m_bDirty;
    m_nID = other.m_nID;
    m_bEnabled = other.m_bEnabled;
    m_bVisible = other.m_bVisible;
    m_bMouseOver = other.m_bMouseOver;
    m_bSelected = other.m_bSelected;
    m_bTransparent = other.m_bTransparent;
    m_bHasAlpha = other.m_bHasAlpha;
    m_bCanDrop = other.m_bCanDrop;
    m_byOpacity = other.m_byOpacity;
    m_bHitWhenDisabled = other.m_bHitWhenDisabled;
    m_byBeep = other.m_byBeep;
    m_pOwner = other.m_pOwner;
}

CUIView* CUIBase::GetViewOwner() const {
    if (m_pOwner && m_pOwner->GetSceneClass() == CSceneBase::CLASS_VIEW) {
        return static_cast<CUIView*>(m_pOwner);
    }
    return nullptr;
}

int CUIBase::DrawEnd() {
    m_bDirty = 0;
    if (CUIView* view = GetViewOwner()) {
        view->OnItemDrawEnd(this);
    }
    return 1;
}

int CUIBase::Draw(CPicData*) {
    return DrawEnd();
}

int CUIBase::Draw(CUIBase*) {
    return DrawEnd();
}

int CUIBase::Draw(M_DIB*) {
    return DrawEnd();
}
