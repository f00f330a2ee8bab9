// A cluster turned about its centre, over the counting back end whose glyphs cover their whole
// 8 x 10 cell: what is drawn shows as the cell's box, turned.
#include "drawing/text/text_rotated.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/batch_draw.h"
#include "drawing/text/text_draw.h"
#include "drawing/text/text_state.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/text/fake_font_backend.h"
#include "tests/drawing/guarded_target.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fake_font::kFakeAdvance;
using fake_font::kFakeHeight;
using fixtures::WideText;

// Draws one cluster about a centre point along a direction vector and checks the pixels it leaves
// on a grey surface, at 16 and at 24 bits. The fixture creates the surface, begins a batch on it
// and selects the plain style; tests then draw, read pixels back and compare boxes, colours or
// whole pictures. The fake glyph fills its cell, so expected edges follow from arithmetic on 8 and
// 10. A test that draws twice paints the surface grey in between, so that the second picture holds
// no pixels of the first.
constexpr unsigned kGrey = MRGB(96, 96, 96);
constexpr unsigned kWhite = MRGB(255, 255, 255);
constexpr unsigned kRed = MRGB(255, 0, 0);
// Half the diagonal of an 8 x 10 cell is about 6.4 pixels, so a cell centred near (20, 15) stays
// clear of the edges at whatever angle.
constexpr int kWidth = 48;
constexpr int kHeight = 40;

struct Box {
    int left, top, right, bottom;  // inclusive; left > right when empty
};

bool operator==(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom << ")";
}

class TextRotatedTest : public fake_font::FakeFontTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FakeFontTest::SetUp();
        ASSERT_EQ(MDibCreate(&m_target, kWidth, kHeight, GetParam(), 0), 1);
        MDibFillRect(&m_target, 0, 0, kWidth, kHeight, kGrey);
        ASSERT_EQ(MBeginBatchDraw(&m_target), 1);
        // Set after the batch has begun, since the style's renderers are chosen from the last
        // batch's depth.
        MSetTextStyle(TEXT_STYLE_PLAIN);
    }
    void TearDown() override {
        MEndBatchDraw();
        MDibRelease(&m_target);
        FakeFontTest::TearDown();
    }

    unsigned Pixel(int x, int y) {
        unsigned colour = 0;
        MDibGetPixel(&m_target, x, y, &colour, nullptr);
        return colour;
    }
    // A 16-bit surface keeps 5, 6 and 5 bits of the channels, so an expected colour takes the same
    // trip through RGB565 before it is compared with a pixel read back.
    unsigned OnTarget(unsigned colour) const {
        return GetParam() == 16 ? MRGB565ToColor(MColorToRGB565(colour)) : colour;
    }
    // The box of the pixels of the colour.
    Box BoxOf(unsigned colour) {
        // Starts inverted, so the first matching pixel sets all four sides; with no match, right
        // stays -1, which the tests for drawing nothing look for.
        Box box{kWidth, kHeight, -1, -1};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (Pixel(x, y) == OnTarget(colour)) {
                    box = Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                              std::max(box.bottom, y)};
                }
            }
        }
        return box;
    }

    M_DIB m_target{nullptr, 255, nullptr, nullptr};
};

// The point is the corner shared by four pixels, not a pixel's middle: 4 columns lie on either
// side of x = 20 and 5 rows on either side of y = 15, giving (16,10)-(23,19).
TEST_P(TextRotatedTest, UprightTheCellIsCentredOnThePoint) {
    EXPECT_EQ(MDrawTextRotated(20, 15, 1, 0, WideText("A")), 1);
    EXPECT_EQ(BoxOf(kWhite), (Box{20 - kFakeAdvance / 2, 15 - kFakeHeight / 2, 20 + kFakeAdvance / 2 - 1,
                                  15 + kFakeHeight / 2 - 1}));
}

TEST_P(TextRotatedTest, UprightOnWholePixelsItDrawsWhatThePointFormDraws) {
    MDrawTextRotated(20, 15, 1, 0, WideText("A"));
    std::vector<unsigned> turned;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            turned.push_back(Pixel(x, y));
        }
    }
    MDibFillRect(&m_target, 0, 0, kWidth, kHeight, kGrey);
    MDrawText(20 - kFakeAdvance / 2, 15 - kFakeHeight / 2, WideText("A"));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(Pixel(x, y), turned[static_cast<size_t>(y * kWidth + x)]) << x << ", " << y;
        }
    }
}

TEST_P(TextRotatedTest, AQuarterTurnLaysTheCellOnItsSide) {
    // Reading downwards: the cell's 8 pixels of width run down, its 10 of height across.
    MDrawTextRotated(20, 15, 0, 1, WideText("A"));
    // Across, 10 pixels about x = 20 are 15 to 24; down, 8 about y = 15 are 11 to 18.
    EXPECT_EQ(BoxOf(kWhite), (Box{15, 11, 24, 18}));
    // The direction's length does not matter.
    MDibFillRect(&m_target, 0, 0, kWidth, kHeight, kGrey);
    MDrawTextRotated(20, 15, 0, 7, WideText("A"));
    EXPECT_EQ(BoxOf(kWhite), (Box{15, 11, 24, 18}));
}

TEST_P(TextRotatedTest, TurnedByAnAngleTheEdgesAreBlendedAndTheInkKept) {
    const float c = 0.8f, s = 0.6f;  // about 37 degrees
    MDrawTextRotated(20.3f, 15.7f, c, s, WideText("A"));
    double ink = 0;
    int partial = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned p = Pixel(x, y);
            // How much of the pixel is text: green 96 is bare grey and gives 0, 255 is white and
            // gives 1. Green is the channel with the most bits at 16-bit depth. Summed over the
            // surface, the shares approximate the covered area, 80 for the upright cell.
            const double share = (MGetGreen(p) - 96.0) / (255.0 - 96.0);
            ink += share;
            partial += share > 0.05 && share < 0.95 ? 1 : 0;
        }
    }
    EXPECT_NEAR(ink, kFakeAdvance * kFakeHeight, 6.0) << "the cell's area, give or take the blending";
    EXPECT_GT(partial, 12) << "anti-aliased edges";
    // This pixel is within two pixels of the centre (20.3, 15.7), while the nearest edge of the
    // cell is 4 away, so no blending reaches it.
    EXPECT_EQ(Pixel(20, 16), OnTarget(kWhite)) << "the cell's middle is covered";
}

// A name that moves across the screen is drawn from the glyphs turned once: moved by whole
// pixels, the picture is the same one moved; moved within a pixel, it is blended anew.
TEST_P(TextRotatedTest, MovedTheTurnedPictureMovesWithIt) {
    MSetTextStyle(TEXT_STYLE_BORDERED);
    auto picture = [this](float x, float y, int shiftX, int shiftY) {
        MDibFillRect(&m_target, 0, 0, kWidth, kHeight, kGrey);
        MDrawTextRotated(x, y, 0.8f, 0.6f, WideText("A"));
        std::vector<unsigned> pixels;
        // The compared window moves with the glyph and stays on the surface for the shifts used:
        // by (3, -2) it covers columns 11 to 36 and rows 6 to 27.
        for (int py = 8; py < 30; ++py) {
            for (int px = 8; px < 34; ++px) {
                pixels.push_back(Pixel(px + shiftX, py + shiftY));
            }
        }
        return pixels;
    };
    const std::vector<unsigned> here = picture(20.3f, 18.6f, 0, 0);
    // Both coordinates move by whole pixels and keep their fractions, .3 and .6. The values all
    // lie between 16 and 32, where floats are evenly spaced, so the fractions match exactly. The
    // last call changes .3 to .8 and must blend differently.
    EXPECT_EQ(picture(23.3f, 16.6f, 3, -2), here);
    EXPECT_EQ(picture(19.3f, 19.6f, -1, 1), here);
    EXPECT_NE(picture(20.8f, 18.6f, 0, 0), here);
}

TEST_P(TextRotatedTest, BorderedTheBorderColourRingsTheGlyph) {
    MSetTextStyle(TEXT_STYLE_BORDERED);
    const unsigned previous = MSetTextBorderColor(kRed);
    // The bordered cell is 2 wider and taller, the glyph at its top left: the fake glyph's cell
    // covers the 8 x 10 pixels about the centre and the 2 beyond them to the right and below.
    MDrawTextRotated(20, 15, 1, 0, WideText("A"));
    MSetTextBorderColor(previous);
    EXPECT_EQ(BoxOf(kWhite), (Box{16, 10, 25, 21}));
    // One pixel beyond the white box on the left (16 - 1), on the right (25 + 1) and above (10 -
    // 1); column 14 is two away and stays grey.
    EXPECT_EQ(Pixel(15, 15), OnTarget(kRed));
    EXPECT_EQ(Pixel(26, 15), OnTarget(kRed));
    EXPECT_EQ(Pixel(20, 9), OnTarget(kRed));
    EXPECT_EQ(Pixel(14, 15), OnTarget(kGrey));
    EXPECT_EQ(Pixel(15, 9), OnTarget(kGrey)) << "widened up, down, left and right, not at the corners";
}

TEST_P(TextRotatedTest, AcrossTheTargetsEdgesNothingIsWrittenOutside) {
    // The fixture's batch gives way to the guarded target's; without a batch the calls below would
    // return 0.
    MEndBatchDraw();
    drawing_test::GuardedTarget guarded(GetParam());
    // Positions wholly outside, straddling an edge and just inside, then values too large for an
    // int and NaN, whose conversion to an integer is undefined in C++. Among the directions, {0,
    // 0} has no length to divide by. Each call must still return 1.
    const float edgesX[] = {-20, -3, 0, 1, 20, 38, 40, 43, 1e9f, -1e9f, std::nanf("")};
    const float edgesY[] = {-20, -4, 0, 2, 15, 28, 30, 35, 1e9f};
    const float directions[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0.6f, -0.8f}, {-0.7f, -0.7f}, {0, 0}, {std::nanf(""), 1}};
    for (const float x : edgesX) {
        for (const float y : edgesY) {
            for (const auto& d : directions) {
                EXPECT_EQ(MDrawTextRotated(x, y, d[0], d[1], WideText("A")), 1);
            }
        }
    }
    EXPECT_TRUE(guarded.GuardsIntact());
}

TEST_P(TextRotatedTest, AnEmptyTextDrawsNothing) {
    // Empty and null texts count as success, unlike a call without a batch, which returns 0.
    EXPECT_EQ(MDrawTextRotated(20, 15, 1, 0, WideText("")), 1);
    EXPECT_EQ(MDrawTextRotated(20, 15, 1, 0, nullptr), 1);
    EXPECT_EQ(BoxOf(kWhite).right, -1);
}

TEST_P(TextRotatedTest, WithoutABatchDrawNothingIsDrawn) {
    MEndBatchDraw();
    EXPECT_EQ(MDrawTextRotated(20, 15, 1, 0, WideText("A")), 0);
    ASSERT_EQ(MBeginBatchDraw(&m_target), 1);
    EXPECT_EQ(BoxOf(kWhite).right, -1);
}

// The generator turns the depth into the test's suffix, 16bit or 24bit; GoogleTest needs these
// suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Depths, TextRotatedTest, ::testing::Values(16, 24),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

}  // namespace
