#include "ui/controls/ui_button.h"

#include "ui/controls/ui_control_refs.h"
#include "ui/controls/ui_object.h"
#include "ui/views/ui_view.h"

CUIButton::~CUIButton() {
    CUIButton::ReleaseData();
}

int CUIButton::Create(int x, int y, int width, int height, CUIObject* object, int take) {
    CUIBase::Create(x, y, width, height);
    return object && object->GetInfo() ? Create(object, take) : 0;
}

int CUIButton::Create(CUIObject* object, int take) {
    if (!object || !object->GetInfo()) {
        return 0;
    }
    ReleaseData();
    for (int slot = 0; slot < kPictureCount; ++slot) {
        const CUIImage* image = object->GetImageAt(slot);
        if (!image) {
            continue;
        }
        const M_DIB& dib = image->GetDib();
        const tagSIZE size{MDibWidth(&dib), MDibHeight(&dib)};
        m_pBitmaps[slot] = NewObjectImageBitmap(object, slot, tagPOINT{m_nX, m_nY}, size, take);
        if (slot == BUTTON_BITMAP_NORMAL) {
            m_pBmpNow = m_pBitmaps[slot];
            m_nCX = m_pBmpNow->GetWidth();
            m_nCY = m_pBmpNow->GetHeight();
        }
    }
    SetID(object->GetInfo()->id);
    if (Picture(BUTTON_BITMAP_PRESSED)) {
        m_bToggle = 1;
        m_bCanRelease = 1;
    }
    SetPoint(m_nX, m_nY);
    return 1;
}

void CUIButton::ReleaseData() {
    ReleaseControl(m_pCaption);
    for (CUIBitmap*& picture : m_pBitmaps) {
        ReleaseControl(picture);
    }
    ReleaseControl(m_pBmpExtra);
    m_bToggle = 0;
    m_pBmpNow = nullptr;
}

CUIBase* CUIButton::Duplicate() {
    auto* copy = new CUIButton(GetType());
    copy->CopyBaseFrom(*this);
    copy->m_bHot = m_bHot;
    copy->m_bToggle = m_bToggle;
    copy->m_bCanRelease = m_bCanRelease;
    for (int slot = 0; slot < kPictureCount; ++slot) {
        copy->m_pBitmaps[slot] = DuplicateOrShare(m_pBitmaps[slot]);
    }
    copy->m_pBmpNow = copy->m_pBitmaps[BUTTON_BITMAP_NORMAL];
    copy->m_pBmpExtra = DuplicateOrShare(m_pBmpExtra);
    copy->m_pCaption = DuplicateOrShare(m_pCaption);
    copy->m_bCaptionHits = m_bCaptionHits;
    copy->m_nCaptionPlacement = m_nCaptionPlacement;
    copy->m_nCaptionHeight = m_nCaptionHeight;
    copy->m_nCaptionOffsetX = m_nCaptionOffsetX;
    copy->m_nCaptionOffsetY = m_nCaptionOffsetY;
    copy->m_bSelectedAtPress = m_bSelectedAtPress;
    return copy;
}

void CUIButton::AssignExtraBitmap(CUIBitmap* bitmap) {
    ReleaseControl(m_pBmpExtra);
    m_pBmpExtra = bitmap;
}

void CUIButton::SetPoint(int x, int y) {
    m_nX = x;
    m_nY = y;
    for (CUIBitmap* picture : m_pBitmaps) {
        if (picture) {
            picture->SetPoint(x, y);
        }
    }
    if (m_pCaption) {
        m_pCaption->SetPoint(x, y);
        SetTxtPos(0, 0);
    }
}

CUIBitmap* CUIButton::PictureOrNormal(EButtonBitmapStatus first, EButtonBitmapStatus second) const {
    if (CUIBitmap* picture = Picture(first)) {
        return picture;
    }
    if (CUIBitmap* picture = Picture(second)) {
        return picture;
    }
    return Picture(BUTTON_BITMAP_NORMAL);
}

void CUIButton::RedrawWhenChangedFrom(const CUIBitmap* before) {
    if (m_pBmpNow != before) {
        Redraw();
    }
}

void CUIButton::SetEnabled(int enabled, int hitWhenDisabled) {
    if (enabled != m_bEnabled) {
        Redraw();
    }
    CUIBase::SetEnabled(enabled, hitWhenDisabled);
    CUIBitmap* disabled = Picture(BUTTON_BITMAP_DISABLED);
    m_pBmpNow = !enabled && disabled ? disabled : Picture(BUTTON_BITMAP_NORMAL);
}

void CUIButton::SetMouseOver(int over) {
    if (!m_bEnabled) {
        return;
    }
    const CUIBitmap* before = m_pBmpNow;
    m_bMouseOver = over;
    SetFocus(over);
    RedrawWhenChangedFrom(before);
}

void CUIButton::SetFocus(int on) {
    m_bHot = on;
    // Plain and over forms, in pairs.
    static constexpr EButtonBitmapStatus kPairs[][2] = {
        {BUTTON_BITMAP_NORMAL, BUTTON_BITMAP_OVER},
        {BUTTON_BITMAP_SELECTED, BUTTON_BITMAP_SELECTED_OVER},
        {BUTTON_BITMAP_PRESSED, BUTTON_BITMAP_PRESSED_OVER},
    };
    for (const auto& pair : kPairs) {
        CUIBitmap* from = Picture(pair[on ? 0 : 1]);
        CUIBitmap* to = Picture(pair[on ? 1 : 0]);
        if (m_pBmpNow == from && from && to) {
            m_pBmpNow = to;
            break;
        }
    }
    if (!m_pBmpNow) {
        m_pBmpNow = Picture(BUTTON_BITMAP_NORMAL);
    }
    SetTxtPos(0, 0);
}

void CUIButton::SetSelected(int selected) {
    if (m_bEnabled && selected != m_bSelected) {
        ShowSelection(selected, BUTTON_BITMAP_SELECTED, BUTTON_BITMAP_PRESSED);
    }
}

void CUIButton::SetClicked(int clicked) {
    if (m_bEnabled && m_bToggle) {
        ShowSelection(clicked, BUTTON_BITMAP_PRESSED, BUTTON_BITMAP_SELECTED);
    }
}

void CUIButton::ShowSelection(int selected, EButtonBitmapStatus first, EButtonBitmapStatus second) {
    const CUIBitmap* before = m_pBmpNow;
    m_bSelected = selected;
    m_pBmpNow = selected ? PictureOrNormal(first, second) : Picture(BUTTON_BITMAP_NORMAL);
    SetFocus(m_bHot);
    RedrawWhenChangedFrom(before);
}

void CUIButton::AssignNowBitmap(EButtonBitmapStatus status) {
    const auto firstOf = [this](EButtonBitmapStatus first, EButtonBitmapStatus second) {
        CUIBitmap* picture = Picture(first);
        return picture ? picture : Picture(second);
    };
    switch (status) {
        case BUTTON_BITMAP_NORMAL:
        case BUTTON_BITMAP_DISABLED:
        case BUTTON_BITMAP_OVER:
            m_pBmpNow = Picture(status);
            break;
        case BUTTON_BITMAP_SELECTED:
            m_pBmpNow = firstOf(BUTTON_BITMAP_SELECTED, BUTTON_BITMAP_PRESSED);
            break;
        case BUTTON_BITMAP_PRESSED:
            m_pBmpNow = firstOf(BUTTON_BITMAP_PRESSED, BUTTON_BITMAP_SELECTED);
            break;
        case BUTTON_BITMAP_SELECTED_OVER:
            m_pBmpNow = firstOf(BUTTON_BITMAP_SELECTED_OVER, BUTTON_BITMAP_PRESSED_OVER);
            break;
        case BUTTON_BITMAP_PRESSED_OVER:
            m_pBmpNow = firstOf(BUTTON_BITMAP_PRESSED_OVER, BUTTON_BITMAP_SELECTED_OVER);
            break;
        default:
            m_pBmpNow = nullptr;
    }
}

void CUIButton::SetHasAlpha(int hasAlpha) {
    m_bHasAlpha = hasAlpha;
    for (CUIBitmap* picture : m_pBitmaps) {
        if (picture) {
            picture->SetHasAlpha(hasAlpha);
        }
    }
}

void CUIButton::SetOpacity(unsigned char opacity) {
    m_byOpacity = opacity;
    for (CUIBitmap* picture : m_pBitmaps) {
        if (picture) {
            picture->SetOpacity(opacity);
        }
    }
}

void CUIButton::BeforeReset() {
    for (CUIBitmap* picture : m_pBitmaps) {
        if (picture) {
            picture->BeforeReset();
        }
    }
}

int CUIButton::Reset() {
    int result = 1;
    for (CUIBitmap* picture : m_pBitmaps) {
        if (picture) {
            result = picture->Reset();
        }
    }
    return result;
}

CPicData* CUIButton::GetDropPicData() {
    if (CUIBitmap* normal = Picture(BUTTON_BITMAP_NORMAL)) {
        return normal->GetDropPicData();
    }
    return m_pBmpNow ? m_pBmpNow->GetDropPicData() : nullptr;
}

int CUIButton::HitTest(int x, int y) {
    if (!m_bVisible || !m_pBmpNow) {
        return 0;
    }
    if (m_pBmpNow->HitTest(x, y)) {
        return 1;
    }
    return m_bCaptionHits && m_pCaption && m_pCaption->HitTest(x, y) ? 1 : 0;
}

int CUIButton::Draw(M_DIB* target) {
    if (!m_bVisible || !m_pBmpNow) {
        return 0;
    }
    const int drawn = m_pBmpNow->Draw(target);
    if (m_pCaption) {
        m_pCaption->Draw(target);
    }
    DrawEnd();
    return drawn;
}

int CUIButton::Draw(CPicData* target) {
    if (!m_bVisible || !target || !m_pBmpNow) {
        return 0;
    }
    const int drawn = m_pBmpNow->Draw(target);
    DrawEnd();
    return drawn;
}

int CUIButton::Draw(CUIBase* target) {
    if (!m_bVisible || !target || !m_pBmpNow) {
        return 0;
    }
    DrawEnd();
    return m_pBmpNow->Draw(target);
}

int CUIButton::OnLButtonDown(unsigned int, tagPOINT) {
    m_bSelectedAtPress = m_bSelected;
    SetSelected(1);
    return 1;
}

int CUIButton::OnLButtonUp(unsigned int, tagPOINT point) {
    if (!HitTest(point.x, point.y)) {
        SetSelected(0);
        SetMouseOver(0);
    } else if (m_bToggle) {
        SetClicked(!m_bCanRelease || !m_bSelectedAtPress ? 1 : 0);
    } else {
        SetSelected(0);
        SetMouseOver(1);
    }
    return 1;
}

int CUIButton::OnMouseEnter(unsigned int, tagPOINT) {
    if (m_bEnabled) {
        SetMouseOver(1);
        SetFocus(m_bHot);
    }
    return 1;
}

int CUIButton::OnMouseLeave(unsigned int, tagPOINT) {
    SetMouseOver(0);
    SetFocus(0);
    return 1;
}
