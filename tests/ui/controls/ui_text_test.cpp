// CUIText over the fake font back end (every unit 8 × 10 pixels, a solid cell): the text copy,
// placement and scroll offset, the caret's place by format flags and its blink under a fake clock,
// and Duplicate.
#include <gtest/gtest.h>

#include <string>

#include "drawing/text/text_draw.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/drawing/text/fake_font_backend.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/wide_text.h"
#include "ui/controls/ui_text.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;
using fixtures::Narrow;
using fixtures::WideText;

constexpr unsigned kWhite = MRGB(255, 255, 255);

// The default cut is static and outlives a test, so the fixture saves it and puts it back. m_text
// is a member and is constructed before SetUp changes that default.
class UITextTest : public fake_font::FakeFontTest {
protected:
    void SetUp() override {
        FakeFontTest::SetUp();
        m_previousCut = CUIText::GetDefaultFontCut();
        CUIText::SetDefaultFontCut(UI_FONT_CUT_WHOLE_WORD_MARKER);
        m_text.Create(10, 0, 100, 30);
        m_text.Font().SetColor(kWhite);
    }
    void TearDown() override {
        // Restored before the base class is torn down, in the reverse order of SetUp.
        CUIText::SetDefaultFontCut(m_previousCut);
        FakeFontTest::TearDown();
    }
    // Covers the whole 160 × 40 surface, so columns found afterwards come from the latest drawing
    // alone.
    void Clear() { MDibFillRect(&m_surface.Dib(), 0, 0, 160, 40, 0); }

    DrawingSurface m_surface{160, 40, 24};
    CUIText m_text;
    EUIFontCut m_previousCut = UI_FONT_CUT_PLAIN;
};

TEST_F(UITextTest, SetTextKeepsTheOffsetOnlyForTheSameCharacters) {
    m_text.SetText(WideText("abc"));
    m_text.SetScrollOffset(2);
    // The second WideText is another buffer with the same characters, so the comparison goes by
    // content. Comparing pointers would reset the offset here.
    m_text.SetText(WideText("abc"));
    EXPECT_EQ(2, m_text.GetScrollOffset());
    m_text.SetText(WideText("abd"));
    // New characters set the offset back to 0, since an old offset could lie beyond the new text.
    EXPECT_EQ(0, m_text.GetScrollOffset());
    // The WideText passed in is already destroyed at this point, so the control must have stored a
    // copy.
    EXPECT_EQ("abd", Narrow(m_text.GetText()));
    // Null removes the text altogether; GetText then answers null and not an empty string.
    m_text.SetText(nullptr);
    EXPECT_EQ(nullptr, m_text.GetText());
}

// All 14 characters take 112 pixels and the control has 100. Without a format they run past its
// right edge to column 121. With format 0, nine characters and the 24-pixel marker make 96. From
// offset 11 the last three fit, so no marker is needed.
TEST_F(UITextTest, DrawsFromTheScrollOffsetWithTheFormat) {
    struct Case {
        unsigned format;
        // A negative offset draws from the start, as 0 does. An offset past the last character
        // draws nothing, though Draw still answers 1.
        int offset;
        int first, last;  // drawn columns of row 5, -1 for none
    };
    const Case cases[] = {
        {CUIText::kNoFormat, 0, 10, 10 + 14 * 8 - 1},  // top-left, uncut beyond the control
        {CUIText::kNoFormat, 3, 10, 10 + 11 * 8 - 1},  // from the fourth character
        {CUIText::kNoFormat, -4, 10, 10 + 14 * 8 - 1},
        {CUIText::kNoFormat, 40, -1, -1},              // beyond the end: nothing
        {0, 0, 10, 10 + 12 * 8 - 1},                   // cut with "..." to 96 of 100 pixels
        {0, 11, 10, 10 + 3 * 8 - 1},
    };
    for (const Case& c : cases) {
        Clear();
        m_text.SetText(WideText("ABCDEFGHIJKLMN"));
        m_text.SetFormat(c.format);
        // Set after SetText, because the first pass brings new characters and would reset the
        // offset.
        m_text.SetScrollOffset(c.offset);
        EXPECT_EQ(1, m_text.Draw(&m_surface.Dib()));
        const auto expected = c.first < 0 ? std::vector<int>{} : Columns(c.first, c.last);
        EXPECT_EQ(expected, m_surface.Drawn(5)) << c.format << " from " << c.offset;
    }
}

TEST_F(UITextTest, DrawsNothingInvisibleOrWithoutText) {
    // No text has been set yet, and Draw answers 0 for that just as it does for an invisible
    // control.
    EXPECT_EQ(0, m_text.Draw(&m_surface.Dib()));
    m_text.SetText(WideText("A"));
    m_text.SetVisible(0);
    EXPECT_EQ(0, m_text.Draw(&m_surface.Dib()));
    // Unlike Draw, this answers 1 with neither a text nor a rectangle, but no pixel may appear.
    EXPECT_EQ(1, m_text.DrawText(nullptr, nullptr, &m_surface.Dib()));
    m_surface.Begin();
    EXPECT_EQ(0, m_surface.CountDrawn());
}

TEST_F(UITextTest, DrawTextUsesTheGivenRectangleAndTheCallersBatch) {
    // Begin opens the drawing batch on the surface. DrawText below gets no bitmap and so has to
    // draw into this open batch.
    m_surface.Begin();
    m_text.SetFormat(kTextAlignRight);
    tagRECT rect = {0, 20, 50, 30};
    // The rectangle passed in replaces the control's own: "AB" is 16 wide and ends at 50, so it
    // covers columns 34..49, in rows 20..29.
    EXPECT_EQ(1, m_text.DrawText(WideText("AB"), &rect, nullptr));
    EXPECT_EQ(Columns(34, 49), m_surface.Drawn(25));
}

// The control spans x 10..110 and y 0..30; "ABC" measures 24 × 10.
TEST_F(UITextTest, CaretFollowsTheFormatFlagsAndTheCursor) {
    // The text starts at 10 + (100 - 24) / 2 = 48 when centred and at 110 - 24 = 86 when
    // right-aligned; the middle row is (30 - 10) / 2 = 10 and the bottom one 30 - 10 = 20. Each
    // character before the cursor adds 8.
    struct Case {
        unsigned format;
        int cursor;
        int x, y;
    };
    const Case cases[] = {
        {kTextAlignCentre | kTextAlignMiddle, 3, 48 + 24, 10},
        {kTextAlignCentre | kTextAlignMiddleWithCentre, 1, 48 + 8, 10},
        {kTextAlignCentre | kTextAlignBottom, 0, 48, 20},
        {kTextAlignCentre, 2, 48 + 16, 0},
        {kTextAlignMiddle | kTextAlignRight, 3, 86 + 24, 10},
        {kTextAlignMiddle, 3, 10 + 24, 10},
        {kTextAlignRight | kTextAlignBottom, 1, 86 + 8, 20},
        {kTextAlignRight, 0, 86, 0},
        {kTextAlignBottom, 3, 10 + 24, 20},
        {0, 9, 10 + 24, 0},                  // beyond the end: behind the last character
        {CUIText::kNoFormat, 3, 10 + 24, 0},  // where the unplaced text is printed
    };
    // Drawing the caret depends on the time, so the clock is replaced to keep real time out of the
    // test.
    fixtures::FakeProcessClock clock;
    for (const Case& c : cases) {
        CUIText text;
        text.Create(10, 0, 100, 30);
        text.SetText(WideText("ABC"));
        text.SetFormat(c.format);
        text.SetCursorPos(c.cursor);
        text.Draw(&m_surface.Dib());
        EXPECT_EQ(c.x, text.GetCaretX()) << c.format << " at " << c.cursor;
        EXPECT_EQ(c.y, text.GetCaretY()) << c.format << " at " << c.cursor;
    }
}

TEST_F(UITextTest, CaretBlinksInTheFirstHalfOfEachPeriod) {
    fixtures::FakeProcessClock clock;
    m_text.SetText(WideText("AB"));
    m_text.SetFormat(0);
    m_text.SetCursorPos(2);
    struct Step {
        unsigned advanceMs;
        bool shown;
    };
    // The period restarts at the first frame a second after the last start.
    const Step steps[] = {{0, true}, {250, true}, {375, false}, {375, false}, {125, true}, {500, false}};
    int frame = 0;
    for (const Step& s : steps) {
        clock.Advance(s.advanceMs);
        Clear();
        m_text.Draw(&m_surface.Dib());
        // Column 26 is 10 + 2 * 8, right behind "AB". Row 20 lies below the 10-pixel cells, so no
        // character can colour this pixel, only the caret.
        EXPECT_EQ(s.shown, m_surface.Pixel(26, 20) == kWhite) << "frame " << frame;
        ++frame;
    }
}

TEST_F(UITextTest, DuplicateCopiesTheTextAndTheLook) {
    m_text.SetText(WideText("abc"));
    m_text.SetFormat(kTextAlignCentre);
    m_text.SetID(42);
    m_text.Font().SetHeight(22);
    m_text.Font().SetStyle(UI_FONT_STYLE_OUTLINE);
    CUIBase* copy = m_text.Duplicate();
    ASSERT_NE(nullptr, copy);
    auto* text = static_cast<CUIText*>(copy);
    // The caller owns this single reference and gives it back with Release at the end.
    EXPECT_EQ(1, copy->GetRefCount());
    EXPECT_EQ(UI_OBJECT_TEXT, copy->GetType());
    EXPECT_EQ(42, copy->GetID());
    EXPECT_EQ(100, copy->GetWidth());
    // The copy needs its own buffer; a shared one would tie its text to the lifetime of the
    // original.
    EXPECT_NE(m_text.GetText(), text->GetText());
    EXPECT_EQ("abc", Narrow(text->GetText()));
    EXPECT_EQ(kTextAlignCentre, text->GetFormat());
    EXPECT_EQ(22, text->Font().GetHeight());
    EXPECT_EQ(UI_FONT_STYLE_OUTLINE, text->Font().GetStyle());
    copy->Release();
}

TEST_F(UITextTest, CutModeWordIsTakenFromTheDefaultAtConstruction) {
    // The default is read when an object is made, so the change on the next line shows only in the
    // object constructed after it. TearDown puts the earlier default back.
    EXPECT_EQ(UI_FONT_CUT_WHOLE_WORD_MARKER, CUIText().GetCutMode());
    CUIText::SetDefaultFontCut(UI_FONT_CUT_PLAIN);
    EXPECT_EQ(UI_FONT_CUT_PLAIN, CUIText().GetCutMode());
}

}  // namespace
