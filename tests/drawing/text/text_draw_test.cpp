// Drawing text at a point, in a rectangle and onto a quadrilateral, over the counting back end
// whose glyphs cover their whole cell: what is drawn shows as boxes of the text colour.
#include "drawing/text/text_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/text/text_state.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/text/fake_font_backend.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fake_font::Counts;
using fake_font::kFakeAdvance;
using fake_font::kFakeHeight;
using fixtures::WideText;

constexpr unsigned kGrey = MRGB(96, 96, 96);
constexpr unsigned kWhite = MRGB(255, 255, 255);
constexpr int kWidth = 64;
constexpr int kHeight = 40;

struct Box {
    int left, top, right, bottom;  // right and bottom inclusive; left > right when empty
};

bool operator==(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom << ")";
}

class TextDrawTest : public fake_font::FakeFontTest {
protected:
    void TearDown() override {
        MEndBatchDraw();
        MDibRelease(&m_target);
        FakeFontTest::TearDown();
    }
    void Begin(int bitCount) {
        MEndBatchDraw();
        MDibRelease(&m_target);
        ASSERT_EQ(MDibCreate(&m_target, kWidth, kHeight, bitCount, 0), 1);
        MDibFillRect(&m_target, 0, 0, kWidth, kHeight, kGrey);
        ASSERT_EQ(MBeginBatchDraw(&m_target), 1);
    }
    // The box of the pixels in the text colour.
    Box Drawn() {
        const unsigned white = MDibBitCount(&m_target) == 16 ? MRGB565ToColor(MColorToRGB565(kWhite)) : kWhite;
        Box box{kWidth, kHeight, -1, -1};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                unsigned colour = 0;
                MDibGetPixel(&m_target, x, y, &colour, nullptr);
                if (colour == white) {
                    box = Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                              std::max(box.bottom, y)};
                }
            }
        }
        return box;
    }
    static Box Nothing() { return Box{kWidth, kHeight, -1, -1}; }

    M_DIB m_target{nullptr, 255, nullptr, nullptr};
};

TEST_F(TextDrawTest, PointFormDrawsEachClusterAtItsAdvance) {
    Begin(16);
    EXPECT_EQ(MDrawText(3, 4, WideText("AB")), 1);
    EXPECT_EQ(Drawn(), (Box{3, 4, 3 + 2 * kFakeAdvance - 1, 4 + kFakeHeight - 1}));
}

// Clusters wholly left of column 0 are skipped; the one straddling it is drawn and cut.
TEST_F(TextDrawTest, NegativeXSkipsClustersLeftOfTheTarget) {
    Begin(24);
    EXPECT_EQ(MDrawText(-12, 0, WideText("ABC")), 1);
    EXPECT_EQ(Drawn(), (Box{0, 0, 11, kFakeHeight - 1}));
    ASSERT_EQ(Counts().renderedTexts.size(), 2u);
    EXPECT_EQ(Counts().renderedTexts[0], u"B");
}

TEST_F(TextDrawTest, EmptyTextsAndMissingBatchDraw) {
    EXPECT_EQ(MDrawText(0, 0, WideText("")), 1);
    EXPECT_EQ(MDrawText(0, 0, WideText("A"), 1), 0);
    EXPECT_EQ(MDrawText(tagRECT{0, 0, 10, 10}, WideText("A"), 0), 0);
    EXPECT_EQ(MDrawText(tagRECT{0, 0, 10, 10}, WideText(""), 0), 1);
    EXPECT_EQ(MDrawText(0, 0, 8, 0, 8, 8, 0, 8, WideText("A")), 0);
    Begin(16);
    EXPECT_EQ(MDrawText(0, 0, WideText("AB"), 0), 1);
    EXPECT_EQ(MDrawText(0, 0, WideText("")), 1);
    EXPECT_EQ(MDrawText(kWidth, 0, WideText("AB")), 1);
    EXPECT_EQ(Drawn(), Nothing());
    EXPECT_EQ(Counts().rendered, 0);
}

// Bordered: every cluster advances its width plus 2 and is drawn one pixel right and down.
TEST_F(TextDrawTest, BorderedClustersAdvanceTwoMore) {
    Begin(16);
    MSetTextStyle(TEXT_STYLE_BORDERED);
    tagSIZE size{};
    MGetTextSize(WideText("AB"), &size);
    EXPECT_EQ(size.cx, 2 * kFakeAdvance + 4);
    EXPECT_EQ(size.cy, kFakeHeight + 2);
    EXPECT_EQ(MDrawText(3, 4, WideText("AB")), 1);
    EXPECT_EQ(Drawn(), (Box{4, 5, 3 + 2 * (kFakeAdvance + 2), 4 + kFakeHeight + 2}));
}

TEST_F(TextDrawTest, RectangleFlagsPlaceTheText) {
    const tagRECT rect = {10, 5, 50, 35};
    const int w = 2 * kFakeAdvance, h = kFakeHeight;
    const struct {
        unsigned flags;
        int x, y;
    } cases[] = {
        {0, 10, 5},
        {kTextAlignCentre | kTextAlignBottom, (10 + 50 - w) >> 1, 35 - h},
        {kTextAlignMiddleWithCentre, 10, 5},
        {kTextAlignCentre | kTextAlignMiddleWithCentre, (10 + 50 - w) >> 1, (5 + 35 - h) >> 1},
        {kTextAlignRight, 50 - w, 5},
        {kTextAlignCentre | kTextAlignRight, (10 + 50 - w) >> 1, 5},
        {kTextAlignMiddle, 10, (5 + 35 - h) >> 1},
        {kTextAlignBottom | kTextAlignRight, 50 - w, 35 - h},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        Begin(16);
        EXPECT_EQ(MDrawText(rect, WideText("AB"), c.flags), 1);
        EXPECT_EQ(Drawn(), (Box{c.x, c.y, c.x + w - 1, c.y + h - 1}));
    }
}

// The rectangle cuts at its right and bottom edges; centring a wider text starts at the left.
TEST_F(TextDrawTest, RectangleCutsAtItsRightAndBottom) {
    Begin(16);
    EXPECT_EQ(MDrawText(tagRECT{10, 5, 30, 35}, WideText("ABCDE"), kTextAlignCentre), 1);
    EXPECT_EQ(Drawn(), (Box{10, 5, 29, 5 + kFakeHeight - 1}));
    Begin(16);
    EXPECT_EQ(MDrawText(tagRECT{10, 5, 50, 10}, WideText("AB"), 0), 1);
    EXPECT_EQ(Drawn(), (Box{10, 5, 10 + 2 * kFakeAdvance - 1, 9}));
    Begin(16);
    EXPECT_EQ(MDrawText(tagRECT{10, 5, 50, 35}, WideText("ABCDEFGHIJ"), kTextAlignRight), 1);
    // Starting at 50 - 80: clusters wholly left of the rectangle are dropped, the one straddling
    // its left edge (2 to 9) is drawn whole.
    EXPECT_EQ(Drawn(), (Box{2, 5, 49, 5 + kFakeHeight - 1}));
}

// A text straddling the rectangle's top (placed at its bottom) is drawn whole.
TEST_F(TextDrawTest, TextStraddlingTheTopIsDrawnWhole) {
    Begin(16);
    EXPECT_EQ(MDrawText(tagRECT{10, 5, 50, 12}, WideText("AB"), kTextAlignBottom), 1);
    EXPECT_EQ(Drawn(), (Box{10, 2, 10 + 2 * kFakeAdvance - 1, 11}));
}

TEST_F(TextDrawTest, QuadFormDrawsTheFirstClusterOnly) {
    Begin(24);
    EXPECT_EQ(MDrawText(4, 2, 20, 2, 20, 22, 4, 22, WideText("AB")), 1);
    EXPECT_EQ(Drawn(), (Box{4, 2, 19, 21}));
    ASSERT_EQ(Counts().renderedTexts.size(), 1u);
    EXPECT_EQ(Counts().renderedTexts[0], u"A");
}

// The back end gets a cluster's base and all its marks, so that it composes them into one image.
TEST_F(TextDrawTest, ClustersAreRenderedWithAllTheirMarks) {
    Begin(16);
    std::vector<unsigned short> units = fixtures::Wide(u"\u0E01\u0E34\u0E48\u0E02\u0E33");
    EXPECT_EQ(MDrawText(0, 0, units.data()), 1);
    ASSERT_EQ(Counts().renderedTexts.size(), 3u);
    EXPECT_EQ(Counts().renderedTexts[0], u"\u0E01\u0E34\u0E48");
    EXPECT_EQ(Counts().renderedTexts[1], u"\u0E02\u0E4D");
    EXPECT_EQ(Counts().renderedTexts[2], u"\u0E32");
}

TEST_F(TextDrawTest, ColoursTravelThroughTheSetters) {
    Begin(24);
    const unsigned red = MRGB(255, 0, 0);
    EXPECT_EQ(MSetTextColor(red), kWhite);
    EXPECT_EQ(MSetTextColor(red), red);
    MDrawText(0, 0, WideText("A"));
    unsigned colour = 0;
    MDibGetPixel(&m_target, 2, 2, &colour, nullptr);
    EXPECT_EQ(colour, red);
    EXPECT_EQ(MSetTextBorderColor(5), 0u);
    EXPECT_EQ(MSetTextBorderColor(0), 5u);
    EXPECT_EQ(MSetTextPlateColor(7), 0u);
    EXPECT_EQ(MSetTextPlateColor(0), 7u);
}

TEST_F(TextDrawTest, StyleSetterRecordsOnlyKnownStyles) {
    EXPECT_EQ(MSetTextStyle(static_cast<TEXT_STYLE>(3)), TEXT_STYLE_PLAIN);
    EXPECT_EQ(MGetTextStyle(), TEXT_STYLE_PLAIN);
    EXPECT_EQ(MSetTextStyle(TEXT_STYLE_PLATE), TEXT_STYLE_PLAIN);
    EXPECT_EQ(MSetTextStyle(TEXT_STYLE_PLAIN), TEXT_STYLE_PLATE);
}

// The pair is chosen at MSetTextStyle from the last batch draw's depth (after a batch that failed
// on an 8-bit surface it stays), and drawn with the renderers of the current target's depth.
TEST_F(TextDrawTest, RendererPairFollowsTheStyleAndTheTargetDepth) {
    M_DIB indexed{nullptr, 255, nullptr, nullptr};
    ASSERT_EQ(MDibCreate(&indexed, 8, 8, 8, 0), 1);
    EXPECT_EQ(MBeginBatchDraw(&indexed), 0);
    MDibRelease(&indexed);
    MSetTextStyle(TEXT_STYLE_BORDERED);
    Begin(16);
    MDrawText(3, 4, WideText("A"));
    EXPECT_EQ(Drawn(), (Box{3, 4, 3 + kFakeAdvance + 1, 4 + kFakeHeight + 1})) << "still the plain pair";
    Begin(24);
    MSetTextStyle(TEXT_STYLE_BORDERED);
    MEndBatchDraw();
    Begin(16);
    MDrawText(3, 4, WideText("A"));
    EXPECT_EQ(Drawn(), (Box{4, 5, 3 + kFakeAdvance + 2, 4 + kFakeHeight + 2})) << "bordered, at 16 bits";
}

TEST_F(TextDrawTest, WithoutAFontNothingIsMeasuredOrDrawn) {
    fake_font::DefaultFont() = nullptr;
    BuildCaches(kDefaultMaxFontSize, kDefaultFontCacheBytes);
    Begin(16);
    tagSIZE size{1, 1};
    MGetTextSize(WideText("AB"), &size);
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, 0);
    EXPECT_EQ(MDrawText(0, 0, WideText("AB")), 1);
    EXPECT_EQ(MDrawText(tagRECT{0, 0, 40, 40}, WideText("AB"), kTextAlignCentre), 1);
    EXPECT_EQ(MDrawText(0, 0, 8, 0, 8, 8, 0, 8, WideText("AB")), 1);
    EXPECT_EQ(Drawn(), Nothing());
}

}  // namespace
