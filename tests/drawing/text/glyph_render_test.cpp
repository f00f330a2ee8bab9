// The glyph renderers on synthetic glyph images, on 16- and 24-bit targets.
#include "drawing/text/glyph_render.h"

#include <gtest/gtest.h>

#include <functional>

#include "drawing/batch_draw.h"
#include "drawing/text/glyph_image.h"
#include "drawing/shape_tables.h"
#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"

namespace {

// Grey is the background that the fixture paints, so a pixel that still reads grey counts as
// untouched. The other colours must stay distinct from it and from each other, also at 16 bits, or
// the pixel counts would mix them up.
constexpr unsigned kGrey = MRGB(96, 96, 96);
constexpr unsigned kWhite = MRGB(255, 255, 255);
constexpr unsigned kBlack = 0;
constexpr unsigned kRed = MRGB(255, 0, 0);
constexpr unsigned kPlate = MRGB(0, 0, 255);

// Palette entries hold blue first, then green and red, so the fields are filled in that order.
tagRGBQUAD Entry(unsigned colour) {
    return tagRGBQUAD{static_cast<uint8_t>(MGetBlue(colour)), static_cast<uint8_t>(MGetGreen(colour)),
                      static_cast<uint8_t>(MGetRed(colour)), 0};
}

// The target colour after widening: a 16-bit target keeps 5, 6 and 5 bits.
unsigned Stored(unsigned colour, int bitCount) {
    // Sending the expected colour through the same narrowing and widening keeps comparisons exact
    // at 16 bits, however the widening fills the low bits.
    return bitCount == 16 ? MRGB565ToColor(MColorToRGB565(colour)) : colour;
}

// The parameter is the target's bit depth, and each test gets a freshly painted target that is
// also the active batch draw target. Renderers take no target argument: they draw to whatever
// batch draw is active, while the helpers read pixels straight from the target.
class GlyphRenderTest : public ::testing::TestWithParam<int> {
protected:
    static constexpr int kTargetSize = 32;
    void SetUp() override {
        MGraphShapeInit(64, 64);
        ASSERT_EQ(MDibCreate(&m_target, kTargetSize, kTargetSize, Depth(), 0), 1);
        MDibFillRect(&m_target, 0, 0, kTargetSize, kTargetSize, kGrey);
        ASSERT_EQ(MBeginBatchDraw(&m_target), 1);
    }
    void TearDown() override {
        MEndBatchDraw();
        MDibRelease(&m_target);
        MGraphShapeExit();
    }
    int Depth() const { return GetParam(); }
    // A glyph image of width × height whose coverage is coverage(column, display row).
    M_DIB* Glyph(int width, int height, const std::function<unsigned char(int, int)>& coverage) {
        // The block holds a single image and stays its owner. A fatal assertion cannot be used
        // here, because the function returns a value.
        EXPECT_TRUE(m_glyphs.Build(1, width, height));
        M_DIB* image = m_glyphs.Image(0);
        const int stride = static_cast<int>(MDibMaskStride(width));
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                // Mask rows are stored bottom up and lie a stride apart, which need not equal the
                // width. With height 12, display row 5 goes to mask row 6.
                image->lpMask[(height - 1 - r) * stride + c] = coverage(c, r);
            }
        }
        tagRGBQUAD* palette = MDibPalette(image->lpbi);
        // Default colours are a black border, white text and a blue plate; a test may overwrite an
        // entry before drawing.
        palette[kGlyphBorderEntry] = Entry(kBlack);
        palette[kGlyphTextEntry] = Entry(kWhite);
        palette[kGlyphPlateEntry] = Entry(kPlate);
        return image;
    }
    unsigned Pixel(int x, int y) {
        unsigned colour = 0;
        MDibGetPixel(&m_target, x, y, &colour, nullptr);
        return colour;
    }
    GlyphPointRenderer Point(int style) const { return MGlyphPointRendererFor(style, Depth()); }
    GlyphQuadRenderer Quad(int style) const { return MGlyphQuadRendererFor(style, Depth()); }
    int CountPixels(unsigned colour) {
        int count = 0;
        for (int y = 0; y < kTargetSize; ++y) {
            for (int x = 0; x < kTargetSize; ++x) {
                count += Pixel(x, y) == Stored(colour, Depth());
            }
        }
        return count;
    }

    M_DIB m_target{nullptr, 255, nullptr, nullptr};
    GlyphImageBlock m_glyphs;
};

// Coverage 255 writes the text colour exactly, 0 leaves the target, anything between blends
// each field through the blend table.
TEST_P(GlyphRenderTest, PlainBlendsByCoverage) {
    // One row of three pixels: fully covered, uncovered and half covered.
    M_DIB* glyph = Glyph(3, 1, [](int c, int) { return static_cast<unsigned char>(c == 0 ? 255 : c == 1 ? 0 : 128); });
    MDibPalette(glyph->lpbi)[kGlyphTextEntry] = Entry(kRed);
    ASSERT_EQ(Point(0)(4, 5, glyph, 0, 0, 3, 1), 1);
    EXPECT_EQ(Pixel(4, 5), Stored(kRed, Depth()));
    EXPECT_EQ(Pixel(5, 5), Stored(kGrey, Depth()));
    const unsigned mixed = Pixel(6, 5);
    if (Depth() == 24) {
        // Each product is divided and truncated on its own before adding. Red is 128 + 47 = 175,
        // green and blue are 47.
        EXPECT_EQ(mixed, MRGB(128 * 255 / 255 + 127 * 96 / 255, 127 * 96 / 255, 127 * 96 / 255));
    } else {
        // At 16 bits the blend works on the narrow fields, before widening: red is 15 + 5 = 20 of
        // 31, green 11 of 63, blue 5 of 31.
        const unsigned red = 128 * 31 / 255 + 127 * (96 >> 3) / 255;
        const unsigned green = 127 * (96 >> 2) / 255;
        const unsigned blue = 127 * (96 >> 3) / 255;
        EXPECT_EQ(mixed, MRGB565ToColor((red << 11) | (green << 5) | blue));
    }
}

TEST_P(GlyphRenderTest, NegativeXStartsInsideTheImage) {
    M_DIB* glyph = Glyph(6, 1, [](int c, int) { return static_cast<unsigned char>(c == 3 ? 255 : 0); });
    // Starting at -3 cuts off columns 0 to 2, so the covered column 3 lands on target column 0.
    ASSERT_EQ(Point(0)(-3, 0, glyph, 0, 0, 6, 1), 1);
    EXPECT_EQ(Pixel(0, 0), Stored(kWhite, Depth()));
    EXPECT_EQ(CountPixels(kWhite), 1);
    // Six columns from -6 end at column -1, and the next call starts one past the last column;
    // both draw nothing and return 0.
    EXPECT_EQ(Point(0)(-6, 0, glyph, 0, 0, 6, 1), 0);
    EXPECT_EQ(Point(0)(kTargetSize, 0, glyph, 0, 0, 6, 1), 0);
}

TEST_P(GlyphRenderTest, PlateFillsTheWholeCell) {
    M_DIB* glyph = Glyph(10, 12, [](int c, int r) { return static_cast<unsigned char>(c == 4 && r == 5 ? 255 : 0); });
    ASSERT_EQ(Point(2)(2, 3, glyph, 0, 0, 10, 12), 1);
    // Uncovered pixels take the plate colour, so 119 of the 120 cell pixels are blue. The covered
    // one at (4, 5) lands on (6, 8).
    EXPECT_EQ(CountPixels(kPlate), 10 * 12 - 1);
    EXPECT_EQ(Pixel(6, 8), Stored(kWhite, Depth()));
    EXPECT_EQ(Pixel(1, 3), Stored(kGrey, Depth()));
    // The cell spans columns 2 to 11 and rows 3 to 14, so this is the first pixel diagonally past
    // its corner.
    EXPECT_EQ(Pixel(12, 15), Stored(kGrey, Depth()));
}

// One covered pixel becomes a white dot shifted by (1, 1) inside a black outline of four.
TEST_P(GlyphRenderTest, BorderedDrawsAnOutlineAroundTheShiftedGlyph) {
    M_DIB* glyph = Glyph(1, 1, [](int, int) { return static_cast<unsigned char>(255); });
    ASSERT_EQ(Point(1)(10, 10, glyph, 0, 0, 1, 1), 1);
    EXPECT_EQ(Pixel(11, 11), Stored(kWhite, Depth()));
    for (const auto& at : {std::pair<int, int>{11, 10}, {11, 12}, {10, 11}, {12, 11}}) {
        EXPECT_EQ(Pixel(at.first, at.second), Stored(kBlack, Depth())) << at.first << "," << at.second;
    }
    // Exactly four black pixels means the diagonal neighbours stay free of outline.
    EXPECT_EQ(CountPixels(kBlack), 4);
    // The text entry must still be white after drawing, so an outline drawn by changing the
    // palette has to restore it.
    EXPECT_EQ(MDibPalette(glyph->lpbi)[kGlyphTextEntry].rgbRed, 255);
}

// A quadrilateral of the image's size covers its rows and columns but the last.
TEST_P(GlyphRenderTest, RectangleQuadCoversAllButTheLastRowAndColumn) {
    M_DIB* glyph = Glyph(8, 6, [](int, int) { return static_cast<unsigned char>(255); });
    // Corners run clockwise from the top left. Columns 5 to 11 and rows 4 to 8 are drawn, which
    // makes 35 pixels.
    ASSERT_EQ(Quad(0)(5, 4, 12, 4, 12, 9, 5, 9, glyph), 1);
    EXPECT_EQ(CountPixels(kWhite), 7 * 5);
    EXPECT_EQ(Pixel(5, 4), Stored(kWhite, Depth()));
    EXPECT_EQ(Pixel(11, 8), Stored(kWhite, Depth()));
    EXPECT_EQ(Pixel(12, 8), Stored(kGrey, Depth()));
    EXPECT_EQ(Pixel(11, 9), Stored(kGrey, Depth()));
}

// The quad maps image columns across the span: the left half of the image lands on the left.
TEST_P(GlyphRenderTest, QuadMapsTheImageOntoTheQuadrilateral) {
    M_DIB* glyph = Glyph(4, 4, [](int c, int) { return static_cast<unsigned char>(c < 2 ? 255 : 0); });
    // The plate style makes the uncovered half visible as well. Four columns stretch over 16, so
    // the halves meet near column 8 and the samples at 2 and 13 keep clear of that edge.
    ASSERT_EQ(Quad(2)(0, 0, 16, 0, 16, 16, 0, 16, glyph), 1);
    EXPECT_EQ(Pixel(2, 8), Stored(kWhite, Depth()));
    EXPECT_EQ(Pixel(13, 8), Stored(kPlate, Depth()));
    // The sum reaches 256 only if no pixel is skipped or blended to a third colour.
    EXPECT_EQ(CountPixels(kWhite) + CountPixels(kPlate), 16 * 16);
}

TEST_P(GlyphRenderTest, QuadOutsideTheTargetDrawsNothing) {
    M_DIB* glyph = Glyph(4, 4, [](int, int) { return static_cast<unsigned char>(255); });
    EXPECT_EQ(Quad(0)(-20, 0, -10, 0, -10, 8, -20, 8, glyph), 0);
    // This quad starts at row 32, just below the last row; the one before lies wholly to the left.
    EXPECT_EQ(Quad(0)(0, kTargetSize, 8, kTargetSize, 8, 40, 0, 40, glyph), 0);
    EXPECT_EQ(CountPixels(kGrey), kTargetSize * kTargetSize);
}

TEST_P(GlyphRenderTest, BorderedQuadOutlinesTheGlyph) {
    M_DIB* glyph = Glyph(4, 4, [](int, int) { return static_cast<unsigned char>(255); });
    ASSERT_EQ(Quad(1)(10, 10, 14, 10, 14, 14, 10, 14, glyph), 1);
    // A span of 4 between corners gives four rows and columns, so all 16 covered pixels appear,
    // shifted by (1, 1) as in the point form.
    EXPECT_EQ(CountPixels(kWhite), 16);
    EXPECT_EQ(Pixel(11, 10), Stored(kBlack, Depth()));
    EXPECT_EQ(Pixel(11, 11), Stored(kWhite, Depth()));
}

// Without an active batch draw, or on a target of the other depth, nothing is written.
TEST_P(GlyphRenderTest, RefusesWithoutATargetOfItsDepth) {
    M_DIB* glyph = Glyph(2, 2, [](int, int) { return static_cast<unsigned char>(255); });
    const int otherDepth = Depth() == 16 ? 24 : 16;
    for (int style = 0; style < 3; ++style) {
        // The renderer is made for one depth while the active target has the other, so it must
        // refuse.
        EXPECT_EQ(MGlyphPointRendererFor(style, otherDepth)(0, 0, glyph, 0, 0, 2, 2), 0);
        EXPECT_EQ(MGlyphQuadRendererFor(style, otherDepth)(0, 0, 2, 0, 2, 2, 0, 2, glyph), 0);
    }
    // The fixture ends the batch draw once more on teardown, so a second call has to be harmless.
    MEndBatchDraw();
    for (int style = 0; style < 3; ++style) {
        EXPECT_EQ(Point(style)(0, 0, glyph, 0, 0, 2, 2), 0);
        EXPECT_EQ(Quad(style)(0, 0, 2, 0, 2, 2, 0, 2, glyph), 0);
    }
    // Reading goes directly to the target, so it still works after the batch draw has ended.
    EXPECT_EQ(CountPixels(kGrey), kTargetSize * kTargetSize);
    // The selectors return null for a style past 2 or a depth other than 16 and 24, so callers
    // must check before calling the result.
    EXPECT_EQ(MGlyphPointRendererFor(3, 16), nullptr);
    EXPECT_EQ(MGlyphQuadRendererFor(0, 8), nullptr);
}

// Each test runs once per depth, with the depth as the suffix of its name, such as
// PlainBlendsByCoverage/16.
INSTANTIATE_TEST_SUITE_P(Depths, GlyphRenderTest, ::testing::Values(16, 24),
                         ::testing::PrintToStringParamName());

}  // namespace
