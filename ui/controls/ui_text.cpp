/*
 * Keeps a text and paints it: SetText owns a heap copy, and Draw passes the part from the scroll
 * offset on to DrawText, then adds the caret and ends in the base class's Draw. The caret is laid
 * out lazily through m_nLaidOutCursorPos. SetText sets that to -1, so the next DrawCursor with a
 * cursor measures the place again.
 */
#include "ui/controls/ui_text.h"

#include <algorithm>
#include <new>

#include "drawing/batch_draw.h"
#include "foundation/mstring.h"

CTimeCore CUIText::m_obTimer;

CUIText::CUIText(EUIObjectType type) : CUIBase(type), m_eCutMode(g_eDefaultFontCut) {}

CUIText::~CUIText() {
    delete[] m_pText;
}

void CUIText::SetText(const unsigned short* text) {
    // Returning here keeps the scroll offset, and it also covers SetText(GetText()), whose source
    // would otherwise be freed below before it is copied.
    if (text != nullptr && m_pText != nullptr && MStrCmp(text, m_pText) == 0) {
        return;
    }
    delete[] m_pText;
    m_pText = nullptr;
    m_nLaidOutCursorPos = -1;
    if (text == nullptr) {
        return;
    }
    const int length = MStrLen(text);
    // The extra unit holds the terminator; if the allocation fails, the control is left without
    // text.
    m_pText = new (std::nothrow) unsigned short[length + 1]();
    if (m_pText != nullptr) {
        MStrCpy(m_pText, text);
    }
    m_nScrollOffset = 0;
}

tagRECT CUIText::OwnRect() const {
    return tagRECT{m_nX, m_nY, m_nX + m_nCX, m_nY + m_nCY};
}

// For a text of three characters, offset 3 gives an empty string and offset 4 gives null. Draw
// checks m_pText before calling.
const unsigned short* CUIText::ShownText() const {
    const int offset = std::max(m_nScrollOffset, 0);
    return offset <= MStrLen(m_pText) ? m_pText + offset : nullptr;
}

int CUIText::DrawText(const unsigned short* text, const tagRECT* rect, M_DIB* surface) {
    if (text == nullptr) {
        return 1;
    }
    const tagRECT area = rect != nullptr ? *rect : OwnRect();
    if (surface != nullptr) {
        MBeginBatchDraw(surface);
    }
    if (m_dwFormat == kNoFormat) {
        m_obFont.DrawString(tagPOINT{area.left, area.top}, text, static_cast<unsigned>(MStrLen(text)));
    } else {
        m_obFont.DrawString(area, text, m_dwFormat, m_eCutMode != UI_FONT_CUT_DEFAULT, UI_FONT_CUT_DEFAULT);
    }
    if (surface != nullptr) {
        MEndBatchDraw();
    }
    return 1;
}

int CUIText::Draw(M_DIB* target) {
    if (!GetVisible() || m_pText == nullptr) {
        return 0;
    }
    DrawText(ShownText(), nullptr, target);
    if (m_nCursorPos >= 0) {
        DrawCursor(target);
    }
    return CUIBase::Draw(target);
}

CUIBase* CUIText::Duplicate() {
    auto* copy = new (std::nothrow) CUIText(GetType());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->CopyBaseFrom(*this);
    copy->m_obFont.CopyLook(m_obFont);
    copy->m_dwFormat = m_dwFormat;
    copy->m_eCutMode = m_eCutMode;
    copy->m_fBlinkStamp = m_fBlinkStamp;
    // SetText resets the scroll offset and the laid-out cursor, so both are copied after it.
    copy->SetText(m_pText);
    copy->m_nCaretX = m_nCaretX;
    copy->m_nCaretY = m_nCaretY;
    copy->m_nScrollOffset = m_nScrollOffset;
    copy->m_nCursorPos = m_nCursorPos;
    copy->m_nLaidOutCursorPos = m_nLaidOutCursorPos;
    return copy;
}
