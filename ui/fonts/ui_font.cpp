/*
 * Draws and measures text through the graphics library's global text state. Both DrawString forms
 * and MeasureText take a font from ChosenFont and keep a TextStateScope alive while they work, so
 * the caller's font, style and colours come back on return. The rectangle form resolves the cut
 * first and passes each layer to DrawLayer, which draws directly or hands over to the whole-word
 * and scrolling routines; these measure in the state the scope selected. The font cache and the
 * face name are static and shared by every CUIFont.
 */
#include "ui/fonts/ui_font.h"

#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "foundation/mstring.h"

EUIFontCut g_eDefaultFontCut = UI_FONT_CUT_PLAIN;
CShareFont CUIFont::m_obShareFont;
unsigned short CUIFont::c_sFontName[CUIFont::kFontNameUnits] = {};

namespace {

// Selects a font and a text style and colours for one drawing, and puts back on destruction
// what it changed. A null font selects nothing, so the text draws in the current font.
class TextStateScope {
public:
    TextStateScope(void* font, TEXT_STYLE style, unsigned colour)
        : m_font(font), m_style(MSetTextStyle(style)), m_colour(MSetTextColor(colour)) {
        if (m_font != nullptr) {
            m_previousFont = MSetFont(m_font);
        }
    }
    ~TextStateScope() {
        if (m_borderSet) {
            MSetTextBorderColor(m_border);
        }
        MSetTextColor(m_colour);
        MSetTextStyle(m_style);
        // Without a font nothing was saved, and setting the null m_previousFont would disturb the
        // caller's font.
        if (m_font != nullptr) {
            MSetFont(m_previousFont);
        }
    }
    TextStateScope(const TextStateScope&) = delete;
    TextStateScope& operator=(const TextStateScope&) = delete;

    void Border(unsigned colour) {
        const unsigned previous = MSetTextBorderColor(colour);
        // Only the first call saves the colour; a second one would save this scope's own border
        // colour and restore that.
        if (!m_borderSet) {
            m_border = previous;
            m_borderSet = true;
        }
    }

private:
    void* m_font;
    void* m_previousFont = nullptr;
    TEXT_STYLE m_style;
    unsigned m_colour;
    unsigned m_border = 0;
    bool m_borderSet = false;
};

// Never returns UI_FONT_CUT_DEFAULT, for which DrawLayer would draw nothing.
EUIFontCut EffectiveCut(EUIFontCut cut) {
    if (cut == UI_FONT_CUT_DEFAULT) {
        cut = g_eDefaultFontCut;
    }
    return cut == UI_FONT_CUT_DEFAULT ? UI_FONT_CUT_PLAIN : cut;
}

tagRECT Shifted(const tagRECT& rect, int dx, int dy) {
    return tagRECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

// A new setting must be added here by hand. m_hFont stays out because two destructors would
// otherwise delete one font.
void CUIFont::CopyLook(const CUIFont& other) {
    m_bShareFont = other.m_bShareFont;
    m_nWeight = other.m_nWeight;
    m_byFitClass = other.m_byFitClass;
    m_nScrollOffset1 = other.m_nScrollOffset1;
    m_nScrollOffset2 = other.m_nScrollOffset2;
    m_dwColor = other.m_dwColor;
    m_dwShadowColor = other.m_dwShadowColor;
    m_nHeight = other.m_nHeight;
    m_byStyle = other.m_byStyle;
    m_byAlign = other.m_byAlign;
    m_bWrap = other.m_bWrap;
}

CUIFont::~CUIFont() {
    Release();
}

// The cache looks fonts up by height and weight, so a new name reaches only fonts opened after it.
void CUIFont::SetDefFontName(const unsigned short* name) {
    c_sFontName[0] = 0;
    if (name != nullptr) {
        SafeCopyWSZ(c_sFontName, kFontNameUnits, name);
    }
}

// Height and weight are cut to 16 bits: a height of 65552 asks for 16.
void* CUIFont::GetFont() {
    return m_obShareFont.GetFont(static_cast<unsigned short>(m_nHeight), static_cast<unsigned short>(m_nWeight),
                                 c_sFontName);
}

// Leaves m_bShareFont alone, so the attached font is drawn with only once SetShareFont(0) has been
// called.
void* CUIFont::Attach(void* font) {
    void* previous = m_hFont;
    m_hFont = font;
    m_nHeight = 0;
    return previous;
}

void CUIFont::Release() {
    if (m_hFont != nullptr) {
        Ext_DeleteMFont(m_hFont);
        m_hFont = nullptr;
    }
}

void* CUIFont::ChosenFont() {
    return m_bShareFont ? GetFont() : m_hFont;
}

// The rectangle grows by 32 pixels in total, away from the edge the text is aligned to. With
// middle alignment a top of 100 and a bottom of 120 become 84 and 136. Bottom wins when both flags
// are set.
void CUIFont::ModifyRect(tagRECT& rect, unsigned flags) {
    if (flags & kTextAlignBottom) {
        rect.top -= 32;
    } else if (flags & kTextAlignMiddle) {
        rect.top -= 16;
        rect.bottom += 16;
    } else {
        rect.bottom += 32;
    }
}

void CUIFont::DrawLayer(const tagRECT& rect, const unsigned short* text, unsigned flags, EUIFontCut cut) {
    switch (cut) {
        case UI_FONT_CUT_PLAIN:
            MDrawText(rect, text, flags);
            break;
        case UI_FONT_CUT_WHOLE_WORD:
            DrawWholeWord(rect, text, flags, 0);
            break;
        case UI_FONT_CUT_WHOLE_WORD_MARKER:
            DrawWholeWord(rect, text, flags, 1);
            break;
        case UI_FONT_CUT_SCROLL:
            DrawRoveringText(rect, text, flags);
            break;
        // UI_FONT_CUT_NONE ends here.
        default:
            break;
    }
}

int CUIFont::DrawString(const tagRECT& rect, const unsigned short* text, unsigned flags, int adjust, EUIFontCut cut) {
    if (text == nullptr) {
        return 0;
    }
    cut = EffectiveCut(cut);
    tagRECT area = rect;
    if (adjust) {
        ModifyRect(area, flags);
    }
    // The shadow goes first so that the text covers it. One scope serves both layers: it already
    // holds the caller's colour, so the change in between needs no saving.
    if (m_byStyle == UI_FONT_STYLE_SHADOW) {
        TextStateScope scope(ChosenFont(), TEXT_STYLE_PLAIN, m_dwShadowColor);
        DrawLayer(Shifted(area, 1, 1), text, flags, cut);
        MSetTextColor(m_dwColor);
        DrawLayer(area, text, flags, cut);
    } else if (m_byStyle == UI_FONT_STYLE_OUTLINE) {
        TextStateScope scope(ChosenFont(), TEXT_STYLE_BORDERED, m_dwColor);
        scope.Border(m_dwShadowColor);
        DrawLayer(area, text, flags, cut);
    } else {
        TextStateScope scope(ChosenFont(), TEXT_STYLE_PLAIN, m_dwColor);
        DrawLayer(area, text, flags, cut);
    }
    return 1;
}

// Neither a cut nor m_byAlign applies here; the mark-up printer works out x itself before calling.
int CUIFont::DrawString(const tagPOINT& point, const unsigned short* text, unsigned length) {
    if (text == nullptr) {
        return 0;
    }
    const int units = static_cast<int>(length);
    if (m_byStyle == UI_FONT_STYLE_SHADOW) {
        TextStateScope scope(ChosenFont(), TEXT_STYLE_PLAIN, m_dwShadowColor);
        MDrawText(point.x + 1, point.y + 1, text, units);
        MSetTextColor(m_dwColor);
        MDrawText(point.x, point.y, text, units);
    } else if (m_byStyle == UI_FONT_STYLE_OUTLINE) {
        TextStateScope scope(ChosenFont(), TEXT_STYLE_BORDERED, m_dwColor);
        scope.Border(m_dwShadowColor);
        MDrawText(point.x, point.y, text, units);
    } else {
        TextStateScope scope(ChosenFont(), TEXT_STYLE_PLAIN, m_dwColor);
        MDrawText(point.x, point.y, text, units);
    }
    return 1;
}

// The shadow's extra pixel and the border are not included; the mark-up printer adds 1 or 2 for
// them itself.
tagSIZE CUIFont::MeasureText(const unsigned short* text, int length) {
    TextStateScope scope(ChosenFont(), TEXT_STYLE_PLAIN, m_dwColor);
    tagSIZE size = {0, 0};
    MGetTextSizeEx(text, length, &size);
    return size;
}
