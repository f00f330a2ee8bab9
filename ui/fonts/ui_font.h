#pragma once
// CUIFont: the look of a text on a control or screen: pixel height, weight, colours, a plain,
// shadowed or outlined style, and for the mark-up printer an alignment and a wrap switch. It
// draws through the graphics library's text state: it selects its font (by default the shared
// font of its height and weight), sets colours and style, draws, and restores what it changed.
// The rectangle form fits a text into a rectangle by a cut mode; the mark-up printer prints
// multi-line text carrying inline commands "#key=value;...#".
#include "foundation/geometry_types.h"
#include "ui/fonts/share_font.h"

// How the rectangle form of CUIFont::DrawString fits a text into its rectangle.
enum EUIFontCut : unsigned char {
    UI_FONT_CUT_DEFAULT = 0,            // g_eDefaultFontCut instead; still 0 behaves as plain
    UI_FONT_CUT_WHOLE_WORD = 1,         // the longest prefix that fits
    UI_FONT_CUT_PLAIN = 2,              // the whole text, clipped to the rectangle
    UI_FONT_CUT_NONE = 3,               // nothing is drawn
    UI_FONT_CUT_WHOLE_WORD_MARKER = 4,  // the longest prefix that fits together with "..."
    UI_FONT_CUT_SCROLL = 5,             // reserved for scrolling text: classified, not drawn
};

// The cut that a DrawString with UI_FONT_CUT_DEFAULT uses; 2 until start-up sets 4.
extern EUIFontCut g_eDefaultFontCut;

enum EUIFontStyle : unsigned char {
    UI_FONT_STYLE_PLAIN = 0,
    UI_FONT_STYLE_SHADOW = 1,   // a copy in the shadow colour one pixel right and down
    UI_FONT_STYLE_OUTLINE = 2,  // bordered in the shadow colour
};

enum EUIFontAlign : unsigned char {
    UI_FONT_ALIGN_LEFT = 0,
    UI_FONT_ALIGN_RIGHT = 1,   // "BACK"
    UI_FONT_ALIGN_CENTRE = 2,  // "CENTER"
};

// The keys of the mark-up commands.
enum EUIFontCommand {
    UI_FONT_COMMAND_NONE = 0,
    UI_FONT_COMMAND_SIZE = 1,
    UI_FONT_COMMAND_TYPE = 2,
    UI_FONT_COMMAND_COLOR = 3,
    UI_FONT_COMMAND_ALIGN = 4,
};

class CUIFont {
public:
    static constexpr int c_wDefFontHeight = 16;
    static constexpr unsigned c_fdwCharSet = 136;
    static constexpr int kFontNameUnits = 256;
    // Units of a whole-word cut kept in front of the marker.
    static constexpr int kWholeWordUnits = 252;

    CUIFont() = default;
    CUIFont(const CUIFont&) = delete;
    CUIFont& operator=(const CUIFont&) = delete;
    virtual ~CUIFont();

    static CShareFont m_obShareFont;
    // Face name of the shared fonts (a font file; empty for the system fonts).
    static unsigned short c_sFontName[kFontNameUnits];

    static int InitShareFont(void* context) { return m_obShareFont.Create(context); }
    // Copies at most kFontNameUnits - 1 units of the name; null makes it empty.
    static void SetDefFontName(const unsigned short* name);

    // The shared font of this height and weight.
    void* GetFont();
    // Makes `font` the own font, sets the height to 0 and returns the previous own font, which
    // the caller now owns.
    void* Attach(void* font);
    // Deletes the own font, if any.
    void Release();

    // The text fitted into the rectangle by the cut (Needs an active batch draw). With `adjust`
    // the rectangle is first grown by ModifyRect. 1, or 0 for a null text.
    int DrawString(const tagRECT& rect, const unsigned short* text, unsigned flags, int adjust, EUIFontCut cut);
    // `length` units with the top-left corner at the point; 1, or 0 for a null text.
    int DrawString(const tagPOINT& point, const unsigned short* text, unsigned length);
    // Flags with 8: 32 pixels more at the top; else with 4: 16 at the top and at the bottom;
    // else 32 more at the bottom.
    static void ModifyRect(tagRECT& rect, unsigned flags);
    // The longest prefix that fits the rectangle's width, with "..." behind it when `marker`.
    void DrawWholeWord(const tagRECT& rect, const unsigned short* text, unsigned flags, int marker);
    // Scrolling text is not drawn; the text is classified into the fit class.
    void DrawRoveringText(const tagRECT& rect, const unsigned short* text, unsigned flags);

    // Prints from `start` on in lines from the rectangle's top-left, applying the commands
    // between "#" signs ("##" prints one "#"); the index of the first unit not printed.
    int PrintStringXY(tagRECT rect, const unsigned short* text, unsigned start);
    // Applies every ";"-ended "key=value" command of the first `length` units.
    void SetFromString(const unsigned short* text, unsigned length);
    void SetStringCommand(const unsigned short* command);
    static EUIFontCommand GetCommandType(const unsigned short* key);
    static EUIFontStyle GetFontType(const unsigned short* value);
    static EUIFontAlign GetFontAlign(const unsigned short* value);

    // Takes every setting of `other` but its own font, which has one owner; this font's own
    // font stays.
    void CopyLook(const CUIFont& other);

    // The size of `length` units in this font and plain style (font and style restored).
    tagSIZE MeasureText(const unsigned short* text, int length);

    void SetShareFont(int share) { m_bShareFont = share; }
    int GetShareFont() const { return m_bShareFont; }
    void* GetOwnFont() const { return m_hFont; }
    void SetHeight(int height) { m_nHeight = height; }
    int GetHeight() const { return m_nHeight; }
    void SetWeight(int weight) { m_nWeight = weight; }
    int GetWeight() const { return m_nWeight; }
    void SetColor(unsigned colour) { m_dwColor = colour; }
    unsigned GetColor() const { return m_dwColor; }
    void SetShadowColor(unsigned colour) { m_dwShadowColor = colour; }
    unsigned GetShadowColor() const { return m_dwShadowColor; }
    void SetStyle(EUIFontStyle style) { m_byStyle = style; }
    EUIFontStyle GetStyle() const { return m_byStyle; }
    void SetAlign(EUIFontAlign align) { m_byAlign = align; }
    EUIFontAlign GetAlign() const { return m_byAlign; }
    void SetWrap(int wrap) { m_bWrap = wrap; }
    int GetWrap() const { return m_bWrap; }
    // 0 fits, 1 too wide, 2 fits with the first scroll offset, 3 too wide with a scroll offset.
    unsigned char GetFitClass() const { return m_byFitClass; }

private:
    // The font DrawString selects: the shared or the own one; null draws in the current font.
    void* ChosenFont();
    void DrawLayer(const tagRECT& rect, const unsigned short* text, unsigned flags, EUIFontCut cut);

    int m_bShareFont = 1;
    void* m_hFont = nullptr;
    int m_nWeight = 400;
    unsigned char m_byFitClass = 1;
    int m_nScrollOffset1 = 0;
    int m_nScrollOffset2 = 0;
    unsigned m_dwColor = 0;
    unsigned m_dwShadowColor = 0xFFFFFF;
    int m_nHeight = c_wDefFontHeight;
    EUIFontStyle m_byStyle = UI_FONT_STYLE_PLAIN;
    EUIFontAlign m_byAlign = UI_FONT_ALIGN_LEFT;
    int m_bWrap = 0;
};
