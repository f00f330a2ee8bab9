// The caption of a button: made on demand and laid out against the shown picture by a placement
// code, inside the picture (codes without bit 0x10) or beside it (codes with it).
#include "drawing/text/font_lib.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "foundation/int_clamp.h"
#include "foundation/mstring.h"
#include "ui/controls/ui_button.h"

namespace {

// Caption format flags: centred horizontally, right-aligned, at the bottom.
constexpr unsigned kFormatCentre = 1;
constexpr unsigned kFormatRight = 2;
constexpr unsigned kFormatBottomCentre = 9;

// SetTxtPos takes the margin off twice for an inside caption: a reference from 100 to 180 gives x
// 105 and width 70, ending at 175.
constexpr int kMargin = 5;

struct CaptionPlace {
    int x;
    int y;
    unsigned format;
    EUIFontCut cut;
};

// Where a caption of width w and height h goes against the reference rectangle r for a code.
// Computed in 64 bits: package coordinates near the ends of the int range cannot overflow.
CaptionPlace PlaceCaption(int code, const tagRECT& r, int w, int h) {
    const int64_t width = int64_t{r.right} - r.left;
    const int64_t height = int64_t{r.bottom} - r.top;
    const int inside = ClampToInt(int64_t{r.left} + kMargin);
    const int right = ClampToInt(int64_t{r.right} + kMargin);
    const int top = ClampToInt(int64_t{r.top} + kMargin);
    // Both halves are integer divisions: top 50, bottom 80 and h 17 give 50 + 15 - 8 = 57.
    const int middle = ClampToInt(r.top + height / 2 - h / 2);
    const int bottom = ClampToInt(int64_t{r.bottom} - kMargin - h);
    // Sits 1.3 caption heights above the margin instead of one: bottom 80 and h 17 give 80 - 5 -
    // 22 = 53, where the line above gives 58.
    const int lowLine = ClampToInt(int64_t{r.bottom} - kMargin - static_cast<int64_t>(1.3 * h));
    switch (code) {
        case 1: return {inside, middle, 0, UI_FONT_CUT_PLAIN};
        case 2: return {inside, top, kFormatCentre, UI_FONT_CUT_PLAIN};
        case 3: return {inside, top, 0, UI_FONT_CUT_PLAIN};
        case 4: return {inside, middle, kFormatRight, UI_FONT_CUT_PLAIN};
        case 6: return {inside, top, kFormatRight, UI_FONT_CUT_PLAIN};
        case 8: return {inside, bottom, kFormatBottomCentre, UI_FONT_CUT_PLAIN};
        case 9: return {inside, lowLine, 0, UI_FONT_CUT_PLAIN};
        case 12: return {inside, lowLine, kFormatRight, UI_FONT_CUT_PLAIN};
        case 18: return {ClampToInt(int64_t{r.left} - kMargin - w), top, kFormatCentre, UI_FONT_CUT_WHOLE_WORD};
        case 20: return {right, middle, 0, UI_FONT_CUT_WHOLE_WORD};
        case 22: return {right, top, 0, UI_FONT_CUT_WHOLE_WORD};
        case 24:
            return {ClampToInt(r.left + width / 2 - w / 2), ClampToInt(int64_t{r.bottom} + kMargin), kFormatCentre,
                    UI_FONT_CUT_WHOLE_WORD};
        case 28: return {right, lowLine, 0, UI_FONT_CUT_WHOLE_WORD};
        // A code without a case of its own is centred both ways inside the reference, so an
        // unknown placement still yields a rectangle.
        default: return {inside, middle, kFormatCentre, UI_FONT_CUT_PLAIN};
    }
}

}  // namespace

// A caption made here starts with weight 600 and height 14; one that CreateButtonTextObj made
// earlier keeps its font and placement. The text is set before SetTxtPos because the layout
// measures it; the zeros keep the stored placement and ask for the measured height.
int CUIButton::SetText(const unsigned short* text) {
    if (!m_pCaption) {
        CreateButtonTextObj(600, 14, kCaptionCentred, 0, 0);
    }
    m_pCaption->SetText(text);
    SetTxtPos(0, 0);
    return 1;
}

// Also restyles a caption that exists. A weight or height of 0 keeps the font's own value, while
// both colours are written each time. The layout runs before the font changes, so a caller that
// wants the new font measured calls SetTxtPos afterwards, as SetText does.
int CUIButton::CreateButtonTextObj(int weight, int height, int placement, unsigned int colour,
                                   unsigned int shadowColour) {
    if (!m_pCaption) {
        m_pCaption = new CUIText(UI_OBJECT_TEXT);
    }
    SetTxtPos(placement, height);
    CUIFont& font = m_pCaption->Font();
    if (weight != 0) {
        font.SetWeight(weight);
    }
    if (height != 0) {
        font.SetHeight(height);
        m_nCaptionHeight = height;
    }
    font.SetColor(colour);
    font.SetShadowColor(shadowColour);
    m_pCaption->SetID(0);
    m_pCaption->SetVisible(1);
    m_pCaption->SetEnabled(0, 1);
    return 1;
}

tagRECT CUIButton::CaptionReference() const {
    const CUIBitmap* picture = m_pBmpNow ? m_pBmpNow : Picture(BUTTON_BITMAP_NORMAL);
    if (!picture) {
        return tagRECT{m_nX, m_nY, ClampToInt(int64_t{m_nX} + m_nCX), ClampToInt(int64_t{m_nY} + m_nCY)};
    }
    const int x = ClampToInt(int64_t{picture->GetX()} + picture->GetDrawOffsetX());
    const int y = ClampToInt(int64_t{picture->GetY()} + picture->GetDrawOffsetY());
    return tagRECT{x, y, ClampToInt(int64_t{x} + picture->GetWidth()), ClampToInt(int64_t{y} + picture->GetHeight())};
}

// Needs a caption, which SetTxtPos checks for. Without text or font it fails and the size is 0 by
// 0. The selected font and text style are shared drawing state, so both are put back after
// measuring.
bool CUIButton::MeasureCaption(tagSIZE* size) {
    *size = tagSIZE{0, 0};
    const unsigned short* text = m_pCaption->GetText();
    void* font = text ? m_pCaption->Font().GetFont() : nullptr;
    if (!font) {
        return false;
    }
    void* previousFont = MSetFont(font);
    const TEXT_STYLE style = m_pCaption->Font().GetStyle() == UI_FONT_STYLE_OUTLINE ? TEXT_STYLE_BORDERED : TEXT_STYLE_PLAIN;
    const TEXT_STYLE previousStyle = MSetTextStyle(style);
    MGetTextSize(text, size);
    MSetTextStyle(previousStyle);
    MSetFont(previousFont);
    return true;
}

void CUIButton::SetTxtPos(int placement, int height) {
    if (!m_pCaption) {
        return;
    }
    if (placement != 0) {
        m_nCaptionPlacement = placement;
    }
    const int code = m_nCaptionPlacement;
    const tagRECT reference = CaptionReference();
    // This placement only moves the caption: its size, format and cut mode stay as they were.
    if (code == kCaptionAtOffset) {
        m_pCaption->Create(ClampToInt(int64_t{reference.left} + m_nCaptionOffsetX),
                           ClampToInt(int64_t{reference.top} + m_nCaptionOffsetY),
                           m_pCaption->GetWidth(), m_pCaption->GetHeight());
        return;
    }
    const bool beside = (code & kCaptionBeside) != 0;
    int w = ClampToInt(int64_t{reference.right} - reference.left - 2 * kMargin);
    int h = height != 0 ? height : m_nCaptionHeight;
    tagSIZE measured;
    if (MeasureCaption(&measured)) {
        // A height given by the caller wins over the measured one; otherwise a measured 14 becomes
        // 17.
        if (height == 0) {
            h = measured.cy + 3;
        }
        if (beside) {
            w = measured.cx;
        }
    } else {
        h = m_nCaptionHeight;
        if (beside) {
            const unsigned short* text = m_pCaption->GetText();
            const int length = text ? MStrLen(text) : 0;
            // Estimate for text that cannot be measured: caption height 14 and 10 characters give
            // 14 * 10 * 1.3 + 3 = 185; no text gives 3.
            w = static_cast<int>(m_nCaptionHeight * length * 1.3 + 3.0);
        }
    }
    const CaptionPlace place = PlaceCaption(code, reference, w, h);
    // Format and cut mode follow from the placement, so values set on the caption earlier are
    // replaced.
    m_pCaption->SetFormat(place.format);
    m_pCaption->SetCutMode(place.cut);
    m_pCaption->Create(place.x, place.y, w, h);
}
