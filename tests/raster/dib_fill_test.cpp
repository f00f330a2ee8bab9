/*
 * Checks the rectangle and gradient fills on 16- and 24-bit surfaces: clipping, stored bytes,
 * gradient steps, refusals and the batch forms that draw on a current target. The tests create
 * pictures in the fixture's one surface, fill them, and look at raw bytes, at pixels read back by
 * picture row, or at a golden image. MDibCreate replaces the picture of the case before and gives
 * a black one, so whatever is not black was painted. Teardown ends batch drawing before it
 * releases the surface, because that surface can be the batch target.
 */
#include "raster/dib_fill.h"

#include <gtest/gtest.h>

#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/png_writer.h"

namespace {

// Colours carry red in the low byte, then green, then blue, so 0x0000FF is pure red.
constexpr unsigned int kBackground = 0x000000;
constexpr unsigned int kPaint = 0xFFFFFF;

class DibFillTest : public ::testing::Test {
protected:
    void TearDown() override {
        MEndBatchDraw();
        MDibRelease(&m_dib);
    }
    // The start value 0xDEAD is no colour the tests expect, so a refused read fails the
    // comparison.
    unsigned int Pixel(int x, int y) {
        unsigned int colour = 0xDEAD;
        MDibGetPixel(&m_dib, x, y, &colour, nullptr);
        return colour;
    }
    // White reads back with the low bits of each channel zero from a 16-bit surface.
    unsigned int PaintReadBack() { return MDibBitCount(&m_dib) == 16 ? 0xF8FCF8 : kPaint; }
    // Every pixel is painted exactly when it lies inside the expected rectangle.
    void ExpectPaintedExactly(int left, int top, int right, int bottom) {
        for (int y = 0; y < MDibHeight(&m_dib); ++y) {
            for (int x = 0; x < MDibWidth(&m_dib); ++x) {
                // Right and bottom are exclusive, so the rectangle 0, 0, 0, 0 means that nothing
                // may be painted.
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                ASSERT_EQ(Pixel(x, y), inside ? PaintReadBack() : kBackground) << x << "," << y;
            }
        }
    }
    // Starts out empty so that TearDown can release it even if no picture was created.
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
};

struct ClipCase {
    const char* what;
    int x, y, width, height;
    int result;
    int left, top, right, bottom;  // painted area after clipping
};

TEST_F(DibFillTest, FillClipsToTheImageInOrder) {
    // An empty request and an empty result differ: a width or height of zero or less returns 1 and
    // paints nothing, while a rectangle that clipping uses up returns 0. In the left cut, x = -2
    // with width 4 leaves columns 0 and 1.
    const ClipCase cases[] = {
        {"inside", 2, 3, 4, 2, 1, 2, 3, 6, 5},
        {"whole image", 0, 0, 10, 8, 1, 0, 0, 10, 8},
        {"left cut", -2, 1, 4, 2, 1, 0, 1, 2, 3},
        {"top cut", 1, -3, 2, 4, 1, 1, 0, 3, 1},
        {"right and bottom cut", 8, 6, 5, 5, 1, 8, 6, 10, 8},
        {"nothing left of the left edge", -5, 0, 5, 10, 0, 0, 0, 0, 0},
        {"nothing above", 0, -4, 3, 4, 0, 0, 0, 0, 0},
        {"right of the image", 10, 0, 3, 3, 0, 0, 0, 0, 0},
        {"below the image", 0, 9, 3, 3, 0, 0, 0, 0, 0},
        {"zero width untouched", 0, 0, 0, 10, 1, 0, 0, 0, 0},
        {"negative height untouched", 3, 3, 2, -1, 1, 0, 0, 0, 0},
    };
    for (int bitCount : {16, 24}) {
        for (const ClipCase& c : cases) {
            SCOPED_TRACE(testing::Message() << bitCount << " bits, " << c.what);
            ASSERT_EQ(MDibCreate(&m_dib, 10, 8, bitCount, 0), 1);
            EXPECT_EQ(MDibFillRect(&m_dib, c.x, c.y, c.width, c.height, kPaint), c.result);
            ExpectPaintedExactly(c.left, c.top, c.right, c.bottom);
            // Runs over the picture the fill has just painted. With white at both ends, the
            // gradient must give the same result and leave the same area white.
            EXPECT_EQ(MDibFillGradient(&m_dib, c.x, c.y, c.width, c.height, kPaint, kPaint), c.result);
            ExpectPaintedExactly(c.left, c.top, c.right, c.bottom);
        }
    }
}

TEST_F(DibFillTest, FillStoresThePixelFormOfEachDepth) {
    ASSERT_EQ(MDibCreate(&m_dib, 3, 1, 16, 0), 1);
    ASSERT_EQ(MDibFillRect(&m_dib, 0, 0, 3, 1, 0x00FF00), 1);
    // Green in 5-6-5 form is 0x07E0, stored low byte first. Pixel 2 takes bytes 4 and 5, and the 6
    // used bytes are padded to 8.
    EXPECT_EQ(m_dib.lpBits[4], 0xE0);
    EXPECT_EQ(m_dib.lpBits[5], 0x07);
    EXPECT_EQ(m_dib.lpBits[6], 0x00);  // row padding untouched
    ASSERT_EQ(MDibCreate(&m_dib, 5, 1, 24, 0), 1);
    ASSERT_EQ(MDibFillRect(&m_dib, 1, 0, 4, 1, 0x123456), 1);
    // The fill starts at x = 1, so the first three bytes stay zero; the others hold blue, green
    // and red in that order.
    const unsigned char expected[] = {0, 0, 0, 0x12, 0x34, 0x56, 0x12, 0x34, 0x56};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(m_dib.lpBits[i], expected[i]) << i;
    }
}

TEST_F(DibFillTest, OtherDepthsAndMissingSurfacesAreRefused) {
    // MDibCreate accepts these depths, so the refusal comes from the fills themselves.
    for (int bitCount : {1, 4, 8, 32}) {
        SCOPED_TRACE(bitCount);
        ASSERT_EQ(MDibCreate(&m_dib, 4, 4, bitCount, 0), 1);
        EXPECT_EQ(MDibFillRect(&m_dib, 0, 0, 4, 4, kPaint), 0);
        EXPECT_EQ(MDibFillGradient(&m_dib, 0, 0, 4, 4, kPaint, 0), 0);
    }
    EXPECT_EQ(MDibFillRect(nullptr, 0, 0, 4, 4, kPaint), 0);
    EXPECT_EQ(MDibFillGradient(nullptr, 0, 0, 4, 4, kPaint, 0), 0);
}

struct GradientCase {
    const char* what;
    int bitCount, y, height;
    unsigned int colour1, colour2;
    std::vector<unsigned int> rows;  // colour of each picture row from the top
};

TEST_F(DibFillTest, GradientStepsOverTheClippedHeight) {
    // The steps spread over the rows left after clipping: y = -2 with height 5 keeps three rows
    // and looks like the unclipped gradient. Half of 255 is cut to 127 in either direction. At 16
    // bits the fields are stepped instead: red goes from 31 to 0 through 15, which reads back as
    // 15 * 8 = 0x78.
    const GradientCase cases[] = {
        {"one row is colour1", 24, 0, 1, 0x102030, 0xFFFFFF, {0x102030, 0, 0}},
        {"red 255 to 0 over three rows", 24, 0, 3, 0x0000FF, 0, {0x0000FF, 0x00007F, 0}},
        {"upwards", 24, 0, 3, 0, 0xFF0000, {0, 0x7F0000, 0xFF0000}},
        {"clipped top still spans the whole gradient", 24, -2, 5, 0x0000FF, 0, {0x0000FF, 0x00007F, 0}},
        {"16 bits reaches colour2 when it divides evenly", 16, 1, 2, 0xFFFFFF, 0x000000, {0, 0xF8FCF8, 0}},
        {"16 bits truncates each field", 16, 0, 3, 0x0000FF, 0xFF0000, {0x0000F8, 0x780078, 0xF80000}},
        {"16-bit rows stored alike, then another", 16, 0, 3, 0x000000, 0x00000F, {0, 0, 0x000008}},
    };
    for (const GradientCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(MDibCreate(&m_dib, 2, 3, c.bitCount, 0), 1);
        ASSERT_EQ(MDibFillGradient(&m_dib, 0, c.y, 2, c.height, c.colour1, c.colour2), 1);
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(Pixel(0, y), c.rows[y]) << "row " << y;
            // The second column shows that a row has one colour over its whole width.
            EXPECT_EQ(Pixel(1, y), c.rows[y]) << "row " << y;
        }
    }
}

TEST_F(DibFillTest, BatchFormsDrawOnTheTargetOnlyWhileDrawingIsEnabled) {
    MGraphShapeInit(16, 16);
    ASSERT_EQ(MDibCreate(&m_dib, 4, 4, 24, 0), 1);
    // No target has been set yet, so the forms without a surface argument refuse.
    EXPECT_EQ(MDibFillRect(0, 0, 4, 4, kPaint), 0);
    EXPECT_EQ(MDibFillGradient(0, 0, 4, 4, kPaint, 0), 0);

    ASSERT_EQ(MBeginBatchDraw(&m_dib, 128), 1);  // the batch opacity does not apply to fills
    EXPECT_EQ(MDibFillRect(-1, -1, 3, 2, kPaint), 1);
    ExpectPaintedExactly(0, 0, 2, 1);
    // Clipping leaves columns 2 and 3 of a single row, and a one-row gradient is all colour1.
    EXPECT_EQ(MDibFillGradient(2, 2, 5, 1, 0x0000FF, 0), 1);
    EXPECT_EQ(Pixel(3, 2), 0x0000FFu);
    EXPECT_EQ(MDibFillRect(4, 0, 1, 1, kPaint), 0);

    // Zero opacity turns the fills off although the batch is still open; TearDown ends it.
    MSetBatchDrawOpacity(0);
    EXPECT_EQ(MDibFillRect(0, 0, 1, 1, kPaint), 0);
    EXPECT_EQ(MDibFillGradient(0, 0, 1, 1, kPaint, 0), 0);
    MGraphShapeExit();
}

TEST_F(DibFillTest, FillAndGradientSheetMatchesItsGoldenImage) {
    ASSERT_EQ(MDibCreate(&m_dib, 64, 40, 16, 0), 1);
    MDibFillRect(&m_dib, 0, 0, 64, 40, 0x404040);
    MDibFillGradient(&m_dib, 2, 2, 28, 36, 0x0000FF, 0xFF0000);
    // Starts ten rows above the picture, so its full colour range falls on rows 0 to 19.
    MDibFillGradient(&m_dib, 34, -10, 28, 30, 0x00FF00, 0xFFFFFF);
    // Clipped at the right and bottom edges to 24 by 14 pixels.
    MDibFillRect(&m_dib, 40, 26, 30, 20, 0x00FFFF);
    // An empty string means the picture matches its golden image.
    EXPECT_EQ(fixtures::CompareWithGolden(m_dib, "raster", "fill_gradient_sheet"), "");
}

}  // namespace
