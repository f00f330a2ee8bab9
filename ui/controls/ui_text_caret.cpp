// The caret of CUIText: its place behind the characters in front of the cursor, where the text's
// format flags put the text, and its blink.
#include <algorithm>

#include "drawing/text/text_draw.h"
#include "foundation/mstring.h"
#include "raster/dib_fill.h"
#include "ui/controls/ui_text.h"

namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr float kBlinkShown = 0.5f;

// The top-left corner of a text of `size` placed in `rect` by the format flags.
tagPOINT TextOrigin(unsigned flags, const tagRECT& rect, const tagSIZE& size) {
    const bool centre = flags & kTextAlignCentre;
    const bool right = flags & kTextAlignRight;
    const bool middle = flags & kTextAlignMiddle;
    const bool bottom = flags & kTextAlignBottom;
    const bool singleLine = flags & kTextAlignMiddleWithCentre;
    const int hx = rect.right - rect.left > size.cx ? (rect.left + rect.right - size.cx) >> 1 : rect.left;
    const int vy = rect.bottom - rect.top > size.cy ? (rect.top + rect.bottom - size.cy) >> 1 : rect.top;
    const int rightX = rect.right - size.cx;
    const int bottomY = rect.bottom - size.cy;
    if (centre) {
        return tagPOINT{hx, (middle || singleLine) ? vy : bottom ? bottomY : rect.top};
    }
    if (middle) {
        return tagPOINT{right ? rightX : rect.left, vy};
    }
    return tagPOINT{right ? rightX : rect.left, bottom ? bottomY : rect.top};
}

}  // namespace

void CUIText::PlaceCaret() {
    const unsigned short* shown = ShownText();
    if (shown == nullptr) {
        shown = m_pText + MStrLen(m_pText);
    }
    const int offset = static_cast<int>(shown - m_pText);
    const int before = std::clamp(m_nCursorPos - offset, 0, MStrLen(shown));
    const tagSIZE text = m_obFont.MeasureText(shown, MStrLen(shown));
    // Text without format flags is printed at the top-left corner.
    const unsigned flags = m_dwFormat == kNoFormat ? 0 : m_dwFormat;
    const tagPOINT origin = TextOrigin(flags, OwnRect(), text);
    m_nCaretX = origin.x + m_obFont.MeasureText(shown, before).cx;
    m_nCaretY = origin.y;
    m_nLaidOutCursorPos = m_nCursorPos;
}

void CUIText::DrawCursor(M_DIB* surface) {
    if (m_nCursorPos >= 0 && m_nCursorPos != m_nLaidOutCursorPos && m_pText != nullptr) {
        PlaceCaret();
    }
    const float now = m_obTimer.Timer(GETIMER_ELAPSED);
    const float sinceStamp = now - m_fBlinkStamp;
    if (sinceStamp >= kBlinkPeriod) {
        m_fBlinkStamp = now;
        return;
    }
    if (sinceStamp >= kBlinkShown) {
        return;
    }
    if (surface != nullptr) {
        MDibFillRect(surface, m_nCaretX, m_nCaretY, 1, m_nCY, m_obFont.GetColor());
    } else {
        MDibFillRect(m_nCaretX, m_nCaretY, 1, m_nCY, m_obFont.GetColor());
    }
}
