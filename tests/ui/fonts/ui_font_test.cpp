// CShareFont and CUIFont over the fake font back end (every unit 8 × 10 pixels, a solid cell):
// the shared cache, font selection and text-state restoring, the cut modes and the whole-word
// cut, styles, the mark-up commands and the mark-up printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drawing/text/font_host.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/text_state.h"
#include "foundation/mstring.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/text/fake_font_backend.h"
#include "tests/fixtures/wide_text.h"
#include "ui/fonts/share_font.h"
#include "ui/fonts/ui_font.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;
using fake_font::kFakeAdvance;
using fixtures::WideText;

constexpr unsigned kWhite = MRGB(255, 255, 255);
constexpr unsigned kRed = MRGB(255, 0, 0);

// True when a cluster starting with `unit` was rendered since the caches were built.
bool Rendered(unsigned short unit) {
    // A cluster that is already cached is not rendered again, so the answer is meaningful only if
    // caches and counts start afresh together.
    const auto& texts = fake_font::Counts().renderedTexts;
    return std::any_of(texts.begin(), texts.end(), [unit](const std::u16string& t) { return t[0] == unit; });
}

TEST(ShareFontTest, SharesOneFontPerHeightAndWeight) {
    CShareFont cache;
    EXPECT_EQ(nullptr, cache.GetFont(24, 400, nullptr));  // not created
    EXPECT_EQ(1, cache.CreateWithDensity(160));
    // A cache that already has a density refuses another one, so the sizes computed from it cannot
    // change while fonts are in use.
    EXPECT_EQ(0, cache.CreateWithDensity(240));
    void* regular = cache.GetFont(24, 400, nullptr);
    // The weight is part of the key as well as the height. The repeated request for 24 and 400
    // below returns the first font, so two fonts are counted, not three.
    void* bold = cache.GetFont(24, 700, nullptr);
    ASSERT_NE(nullptr, regular);
    EXPECT_NE(regular, bold);
    EXPECT_EQ(regular, cache.GetFont(24, 400, nullptr));
    EXPECT_EQ(2, cache.GetCount());
    cache.Cleanup();
    EXPECT_EQ(0, cache.GetCount());
}

TEST(ShareFontTest, ConvertsPointsByDensity) {
    struct Case {
        int dpi, points, pixels;
    };
    // The pixels agree with points × dpi / 72 rounded down: 12 × 160 / 72 is 26.67 and gives 26,
    // and 10 × 240 / 72 is 33.3 and gives 33.
    for (const Case& c : {Case{160, 12, 26}, Case{240, 10, 33}, Case{96, 0, 0}}) {
        CShareFont cache;
        cache.CreateWithDensity(c.dpi);
        EXPECT_EQ(c.pixels, cache.GetFontSize(c.points)) << c.dpi << " dpi, " << c.points << " pt";
    }
    CShareFont unknown;
    // A density of 0 answers 1 but leaves the cache uncreated, so the result alone does not say
    // that fonts can be had.
    EXPECT_EQ(1, unknown.CreateWithDensity(0));
    EXPECT_FALSE(unknown.IsCreated());
}

TEST(ShareFontTest, FullCacheAnswersTheDefaultFont) {
    CShareFont cache;
    cache.CreateWithDensity(160);
    // Each height is a new key and takes one slot, which fills the cache exactly.
    for (int height = 1; height <= CShareFont::kUsableSlots; ++height) {
        ASSERT_NE(nullptr, cache.GetFont(static_cast<unsigned short>(height), 400, nullptr));
    }
    // Height 40 has to lie outside the heights used above, or it would be found in the cache. The
    // default font is handed out without being stored, so the count stays the same.
    EXPECT_EQ(Ext_GetDefaultFont(), cache.GetFont(40, 400, nullptr));
    EXPECT_EQ(CShareFont::kUsableSlots, cache.GetCount());
}

TEST(UIFontNameTest, DefaultFaceNameIsBounded) {
    std::string longName(400, 'f');
    CUIFont::SetDefFontName(WideText(longName.c_str()));
    // The name is static and of fixed size: of 400 characters only kFontNameUnits - 1 are kept,
    // which leaves room for the terminator.
    EXPECT_EQ(CUIFont::kFontNameUnits - 1, MStrLen(CUIFont::c_sFontName));
    // Null empties the name, which also keeps the long one from reaching later tests.
    CUIFont::SetDefFontName(nullptr);
    EXPECT_EQ(0, CUIFont::c_sFontName[0]);
}

TEST(UIFontRectTest, ModifyRectGrowsByFlags) {
    struct Case {
        unsigned flags;
        tagRECT grown;
    };
    // The rectangle 10..20 always gains 32 pixels of height. Flag 8 adds them above, giving -22;
    // flag 4 adds 16 on each side, giving -6 and 36; otherwise they go below, giving 52. Flag 8
    // wins over 4, and flag 1 has no influence.
    for (const Case& c : {Case{8, {0, -22, 50, 20}}, Case{8 | 4, {0, -22, 50, 20}}, Case{4, {0, -6, 50, 36}},
                          Case{0, {0, 10, 50, 52}}, Case{1, {0, 10, 50, 52}}}) {
        tagRECT rect = {0, 10, 50, 20};
        CUIFont::ModifyRect(rect, c.flags);
        EXPECT_EQ(c.grown.top, rect.top) << c.flags;
        EXPECT_EQ(c.grown.bottom, rect.bottom) << c.flags;
    }
}

// The shared font cache and the default cut are both global, so each test creates the one and
// saves the other, and undoes both at its end.
class UIFontDrawTest : public fake_font::FakeFontTest {
protected:
    void SetUp() override {
        FakeFontTest::SetUp();
        CUIFont::m_obShareFont.CreateWithDensity(160);
        m_previousCut = g_eDefaultFontCut;
        m_font.SetColor(kWhite);
        m_font.SetShadowColor(kRed);
    }
    void TearDown() override {
        g_eDefaultFontCut = m_previousCut;
        // The shared fonts are dropped while the fake back end is still in place, before the base
        // class is torn down.
        CUIFont::m_obShareFont.Cleanup();
        FakeFontTest::TearDown();
    }

    CUIFont m_font;
    DrawingSurface m_surface{120, 60, 24};
    EUIFontCut m_previousCut = UI_FONT_CUT_PLAIN;
};

TEST_F(UIFontDrawTest, SelectsTheSharedFontAndRestoresTheTextState) {
    struct Case {
        EUIFontStyle style;
        TEXT_STYLE drawnIn;
    };
    // A shadowed text is drawn in the plain style, as its shadow comes from a second printing and
    // not from a text style.
    for (const Case& c : {Case{UI_FONT_STYLE_PLAIN, TEXT_STYLE_PLAIN}, Case{UI_FONT_STYLE_SHADOW, TEXT_STYLE_PLAIN},
                          Case{UI_FONT_STYLE_OUTLINE, TEXT_STYLE_BORDERED}}) {
        m_font.SetStyle(c.style);
        m_font.SetHeight(20 + c.style);  // a fresh font, so the fake back end measures with it
        // This font and the three unusual settings below are what the caller has chosen;
        // DrawString needs its own and must put all four back.
        void* before = MGetCurrentFont();
        MSetTextStyle(TEXT_STYLE_PLATE);
        MSetTextColor(0x123456);
        MSetTextBorderColor(0x654321);
        EXPECT_EQ(1, m_font.DrawString(tagRECT{0, 0, 100, 20}, WideText("AB"), 0, 0, UI_FONT_CUT_PLAIN));
        EXPECT_EQ(m_font.GetFont(), fake_font::Counts().lastFont) << int(c.style);
        EXPECT_EQ(before, MGetCurrentFont());
        // Each setter returns the value it replaces, so these calls check the restored state and
        // at the same time leave ordinary values for the next case.
        EXPECT_EQ(TEXT_STYLE_PLATE, MSetTextStyle(TEXT_STYLE_PLAIN));
        EXPECT_EQ(0x123456u, MSetTextColor(kWhite));
        EXPECT_EQ(0x654321u, MSetTextBorderColor(kWhite));
    }
    // Both overloads answer 0 for a null text.
    EXPECT_EQ(0, m_font.DrawString(tagRECT{0, 0, 100, 20}, nullptr, 0, 0, UI_FONT_CUT_PLAIN));
    EXPECT_EQ(0, m_font.DrawString(tagPOINT{0, 0}, nullptr, 1));
}

TEST_F(UIFontDrawTest, OwnFontIsUsedWithoutTheSharedSwitch) {
    void* own = Ext_CreateMFont(18, 400, nullptr);
    ASSERT_NE(nullptr, own);
    // With the switch off the font comes from Attach and not from the shared cache, so the height
    // that would pick a cached font no longer matters and reads 0.
    m_font.SetShareFont(0);
    EXPECT_EQ(nullptr, m_font.Attach(own));
    EXPECT_EQ(0, m_font.GetHeight());
    m_font.DrawString(tagPOINT{0, 0}, WideText("Q"), 1);
    EXPECT_EQ(own, fake_font::Counts().lastFont);
    m_font.Release();
    // Release lets go of the attached font, so the object no longer refers to it.
    EXPECT_EQ(nullptr, m_font.GetOwnFont());
}

// "ABCDEFGHIJ" is 80 pixels wide; the rectangles are narrower.
TEST_F(UIFontDrawTest, CutModesFitTheText) {
    struct Case {
        const char* text;
        int width;
        EUIFontCut cut;
        // Matters only where cut is UI_FONT_CUT_DEFAULT. If the default itself is
        // UI_FONT_CUT_DEFAULT, the text is cut as with the plain mode.
        EUIFontCut defaultCut;
        int drawnColumns;
        bool marker;
    };
    const Case cases[] = {
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_WHOLE_WORD, UI_FONT_CUT_PLAIN, 48, false},
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_PLAIN, UI_FONT_CUT_PLAIN, 50, false},
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_NONE, UI_FONT_CUT_PLAIN, 0, false},
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_WHOLE_WORD_MARKER, UI_FONT_CUT_PLAIN, 48, true},  // "ABC..."
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_SCROLL, UI_FONT_CUT_PLAIN, 0, false},
        {"ABCDEFGHIJ", 50, static_cast<EUIFontCut>(6), UI_FONT_CUT_PLAIN, 0, false},
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_DEFAULT, UI_FONT_CUT_WHOLE_WORD_MARKER, 48, true},
        {"ABCDEFGHIJ", 50, UI_FONT_CUT_DEFAULT, UI_FONT_CUT_DEFAULT, 50, false},
        {"ABCDEFGHIJ", 80, UI_FONT_CUT_WHOLE_WORD_MARKER, UI_FONT_CUT_PLAIN, 80, false},  // fits whole
        {"ABCD", 30, UI_FONT_CUT_WHOLE_WORD, UI_FONT_CUT_PLAIN, 24, false},
        {"AB", 10, UI_FONT_CUT_WHOLE_WORD, UI_FONT_CUT_PLAIN, 8, false},          // first unit, unmeasured
        {"AB", 10, UI_FONT_CUT_WHOLE_WORD_MARKER, UI_FONT_CUT_PLAIN, 10, true},   // only "...", clipped
        {"A", 5, UI_FONT_CUT_WHOLE_WORD, UI_FONT_CUT_PLAIN, 0, false},
        {"A", 5, UI_FONT_CUT_WHOLE_WORD_MARKER, UI_FONT_CUT_PLAIN, 0, false},
    };
    for (const Case& c : cases) {
        // Without new caches the "." of an earlier case would still be cached and not rendered
        // again, and the check for the marker would miss it.
        fake_font::FakeFontTest::BuildCaches(kDefaultMaxFontSize, kDefaultFontCacheBytes);
        fake_font::Counts() = fake_font::Calls{};
        MDibFillRect(&m_surface.Dib(), 0, 0, 120, 60, 0);
        m_surface.Begin();
        g_eDefaultFontCut = c.defaultCut;
        m_font.DrawString(tagRECT{0, 0, c.width, 20}, WideText(c.text), 0, 0, c.cut);
        const std::string label = std::string(c.text) + " in " + std::to_string(c.width) + ", cut " +
                                  std::to_string(c.cut) + "/" + std::to_string(c.defaultCut);
        // For 0 columns the range ends at -1, which stands for an empty row.
        EXPECT_EQ(Columns(0, c.drawnColumns - 1), m_surface.Drawn(5)) << label;
        EXPECT_EQ(c.marker, Rendered('.')) << label;
    }
}

// The "A" covers 0..7 by 0..9 and its shadow 1..8 by 1..10. White at 0, 0 and red at column 8 and
// row 10 show the one-pixel shift. In the cut case the text ends at column 47, the shadow at 48,
// and 49 must stay empty.
TEST_F(UIFontDrawTest, ShadowLiesOnePixelRightAndDownAndIsCutLikeTheText) {
    struct Case {
        EUIFontCut cut;
        int width;
        const char* text;
        int textColumns;
    };
    for (const Case& c : {Case{UI_FONT_CUT_PLAIN, 100, "A", 8}, Case{UI_FONT_CUT_WHOLE_WORD_MARKER, 50, "ABCDEFGHIJ", 48}}) {
        MDibFillRect(&m_surface.Dib(), 0, 0, 120, 60, 0);
        m_surface.Begin();
        m_font.SetStyle(UI_FONT_STYLE_SHADOW);
        // The rectangle is 40 high, so the shadow's row 10 is not clipped away.
        m_font.DrawString(tagRECT{0, 0, c.width, 40}, WideText(c.text), 0, 0, c.cut);
        EXPECT_EQ(kWhite, m_surface.Pixel(0, 0)) << c.text;
        EXPECT_EQ(kRed, m_surface.Pixel(c.textColumns, 5)) << c.text;
        EXPECT_EQ(kRed, m_surface.Pixel(3, 10)) << c.text;
        EXPECT_EQ(0u, m_surface.Pixel(c.textColumns + 1, 5)) << "nothing beyond the cut shadow: " << c.text;
    }
}

TEST_F(UIFontDrawTest, AdjustSwitchGrowsTheRectangleBeforePlacing) {
    // Bottom-aligned in a rectangle grown 32 pixels upwards: the text ends at the same bottom.
    m_font.DrawString(tagRECT{0, 40, 100, 50}, WideText("A"), 8, 1, UI_FONT_CUT_PLAIN);
    EXPECT_EQ(kWhite, m_surface.Pixel(0, 40));
    EXPECT_EQ(kWhite, m_surface.Pixel(0, 49));
    // Without it the 10-pixel rectangle holds the cell exactly as well; with flags 0 it grows downwards.
    MDibFillRect(&m_surface.Dib(), 0, 0, 120, 60, 0);
    m_surface.Begin();
    // Flags 0 extend the rectangle from 0..5 to 0..37. Row 9, the last of the cell, would be
    // clipped if it had not grown.
    m_font.DrawString(tagRECT{0, 0, 100, 5}, WideText("A"), 0, 1, UI_FONT_CUT_PLAIN);
    EXPECT_EQ(kWhite, m_surface.Pixel(0, 9));
}

TEST_F(UIFontDrawTest, ScrollCutClassifiesTheFit) {
    // This cut only measures: 24 pixels in 100 give class 0 and 24 in 10 give class 1. Neither
    // call draws a pixel, as the count at the end shows.
    m_font.DrawString(tagRECT{0, 0, 100, 20}, WideText("ABC"), 0, 0, UI_FONT_CUT_SCROLL);
    EXPECT_EQ(0, m_font.GetFitClass());
    m_font.DrawString(tagRECT{0, 0, 10, 20}, WideText("ABC"), 0, 0, UI_FONT_CUT_SCROLL);
    EXPECT_EQ(1, m_font.GetFitClass());
    EXPECT_EQ(0, m_surface.CountDrawn());
}

// Names and values are matched without regard to case, and "size" is found even behind another
// "=". A value that cannot be used, such as "abc", "-3" or nothing, leaves the height at 16, and
// unknown names or a missing "=" change nothing.
TEST(UIFontCommandTest, CommandsChangeTheLook) {
    struct Case {
        const char* command;
        int height;
        unsigned colour;
        EUIFontStyle style;
        EUIFontAlign align;
    };
    const Case cases[] = {
        {"size=30", 30, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"a=SiZe=20", 20, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"size=abc", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"size=-3", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"size=", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"color=FF0000", 16, 0xFF0000, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"color=0x00ff00", 16, 0x00FF00, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"color=red", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"type=outer", 16, 0, UI_FONT_STYLE_OUTLINE, UI_FONT_ALIGN_LEFT},
        {"TYPE=Shadow", 16, 0, UI_FONT_STYLE_SHADOW, UI_FONT_ALIGN_LEFT},
        {"align=back", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_RIGHT},
        {"align=center", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_CENTRE},
        {"size30", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"width=30", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
        {"=", 16, 0, UI_FONT_STYLE_PLAIN, UI_FONT_ALIGN_LEFT},
    };
    for (const Case& c : cases) {
        CUIFont font;
        // Sets a known alignment first, so the align column shows only what the command itself
        // did.
        font.SetAlign(UI_FONT_ALIGN_LEFT);
        font.SetStringCommand(WideText(c.command));
        EXPECT_EQ(c.height, font.GetHeight()) << c.command;
        EXPECT_EQ(c.colour, font.GetColor()) << c.command;
        EXPECT_EQ(c.style, font.GetStyle()) << c.command;
        EXPECT_EQ(c.align, font.GetAlign()) << c.command;
    }
}

TEST(UIFontCommandTest, CommandListAppliesOnlyEndedCommands) {
    CUIFont font;
    // The last command has no ";" behind it and is ignored, so the style stays plain although
    // "type=outer" is valid by itself.
    WideText list("size=20;color=ff;type=outer");
    font.SetFromString(list, static_cast<unsigned>(MStrLen(list)));
    EXPECT_EQ(20, font.GetHeight());
    EXPECT_EQ(0xFFu, font.GetColor());
    EXPECT_EQ(UI_FONT_STYLE_PLAIN, font.GetStyle());
    font.SetFromString(list, 7);  // "size=20" without its ";"
    font.SetFromString(nullptr, 4);
    EXPECT_EQ(20, font.GetHeight());
}

TEST_F(UIFontDrawTest, MarkupPrinterWrapsAndStopsWhereTheTextDoesNotFit) {
    struct Case {
        const char* text;
        unsigned start;
        int width, height, wrap;
        // An index into the whole text, mark-up and line breaks included: all 12 units of
        // "A#size=12;#B" count although only two are drawn. A caller can pass it on as the next
        // start.
        int next;        // the first unit not printed
        int firstLine;   // columns drawn in the first and the second line
        int secondLine;
    };
    // A line of 40 pixels holds 5 units. With wrap off printing stops there, but a line break
    // still starts a new line. In a height of 15 the second line would need 20, so printing stops
    // at 3, just behind the break.
    const Case cases[] = {
        {"ABCDEFG", 0, 40, 100, 0, 5, 40, 0},
        {"ABCDEFG", 0, 40, 100, 1, 7, 40, 16},
        {"ABCDEFG", 3, 40, 100, 0, 7, 32, 0},
        {"AB\nCD", 0, 40, 100, 0, 5, 16, 16},
        {"AB\nCD", 0, 40, 15, 0, 3, 16, 0},     // no room for a second line
        {"A##B", 0, 40, 100, 0, 4, 24, 0},      // "##" prints one "#"
        {"A#size=12;#B", 0, 40, 100, 0, 12, 16, 0},
        {"A#size=12", 0, 40, 100, 0, 9, 8, 0},  // an unclosed list runs to the end
        {"AB", 0, 5, 100, 1, 0, 0, 0},          // a unit wider than a line ends printing
        {"AB", 2, 40, 100, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        MDibFillRect(&m_surface.Dib(), 0, 0, 120, 60, 0);
        m_surface.Begin();
        // A new font for each case, because a size command in the text changes the font object
        // that prints it.
        CUIFont font;
        font.SetColor(kWhite);
        font.SetWrap(c.wrap);
        EXPECT_EQ(c.next, font.PrintStringXY(tagRECT{0, 0, c.width, c.height}, WideText(c.text), c.start)) << c.text;
        EXPECT_EQ(Columns(0, c.firstLine - 1), m_surface.Drawn(5)) << c.text;
        // Row 15 crosses the second line, whose cells cover rows 10..19.
        EXPECT_EQ(Columns(0, c.secondLine - 1), m_surface.Drawn(15)) << c.text;
    }
    CUIFont font;
    EXPECT_EQ(0, font.PrintStringXY(tagRECT{0, 0, 40, 40}, nullptr, 0));
}

TEST_F(UIFontDrawTest, MarkupPrinterAppliesColourAndAlignment) {
    CUIFont font;
    font.SetColor(kWhite);
    // The number is taken as a colour value with red in its lowest byte, so 0000FF prints the "B"
    // in red. The "A" before the command keeps its white.
    font.PrintStringXY(tagRECT{0, 0, 40, 40}, WideText("A#color=0000FF;#B"), 0);
    EXPECT_EQ(kWhite, m_surface.Pixel(0, 5));
    EXPECT_EQ(kRed, m_surface.Pixel(kFakeAdvance, 5));
    struct Case {
        const char* text;
        int firstColumn;
    };
    // "AB" is 16 pixels wide in the columns 10..49: right-aligned it starts at 50 - 16 = 34,
    // centred at 10 + (40 - 16) / 2 = 22.
    for (const Case& c : {Case{"#align=back;#AB", 34}, Case{"#align=center;#AB", 22}}) {
        MDibFillRect(&m_surface.Dib(), 0, 0, 120, 60, 0);
        m_surface.Begin();
        CUIFont aligned;
        aligned.SetColor(kWhite);
        aligned.PrintStringXY(tagRECT{10, 0, 50, 40}, WideText(c.text), 0);
        EXPECT_EQ(Columns(c.firstColumn, c.firstColumn + 15), m_surface.Drawn(5)) << c.text;
    }
}

}  // namespace
