/*
 * Gives controls their reference count, their rectangle with its hit test, and a default drawing
 * step that paints nothing but still clears the dirty flag and tells the owning view.
 */
#include "ui/ui_base.h"

#include <cstdint>

#include "ui/ui_view.h"

int CUIBase::Release() {
    // Answers 0 whether or not the object was deleted, so a caller must not touch it afterwards.
    if (--m_nRefs == 0) {
        delete this;
    }
    return 0;
}

int CUIBase::HitTest(int x, int y) {
    // 64-bit sums, so a control at the far end of the coordinate range cannot overflow.
    const int64_t right = static_cast<int64_t>(m_nX) + m_nCX;
    const int64_t bottom = static_cast<int64_t>(m_nY) + m_nCY;
    // Right and bottom edges are exclusive: x 10 with width 5 covers 10 to 14.
    return (x >= m_nX && x < right && y >= m_nY && y < bottom) ? 1 : 0;
}

int CUIBase::Create(int x, int y, int width, int height) {
    m_nX = x;
    m_nY = y;
    m_nCX = width;
    m_nCY = height;
    return 1;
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
