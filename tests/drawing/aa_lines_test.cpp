/*
 * Draws anti-aliased lines on small black surfaces and compares the pixels and mask bytes read
 * back with worked-out values. A DrawingSurface makes itself the current batch target when
 * constructed, so the line routines find their destination through shared batch state, and a clip
 * rectangle has to be set after the surface exists. The fixture builds the shape tables before a
 * test body runs, and one test rebuilds them for a smaller screen to reach the length limit.
 */
#include "drawing/aa_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/shape_tables.h"
#include "drawing_surface.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;

constexpr unsigned int kWhite = 0xFFFFFF;

class AALinesTest : public drawing_test::WithShapeTables<64, 64> {};

struct PixelValue {
    int x, y;
    unsigned int colour;
};

// The line rises 2 rows over 4 columns, so at column 1 the ideal height is 0.5 and two rows share
// the colour: over black, weight 127 gives 0x7F per channel and weight 128 gives 0x80.
TEST_F(AALinesTest, TwoPixelWalkWeightsByTheIdealLine) {
    DrawingSurface surface(8, 8, 24);
    AALine_0N(0, 0, 4, 2, kWhite);
    const PixelValue expected[] = {
        {0, 0, kWhite},   {2, 1, kWhite},   {4, 2, kWhite},    // on the line
        {1, 0, 0x7F7F7F}, {3, 1, 0x7F7F7F},                    // weight 255 − 128
        {1, 1, 0x808080}, {3, 2, 0x808080},                    // weight 128
        {0, 1, 0},        {2, 2, 0},        {4, 3, 0},         // weight 0: unchanged
    };
    for (const PixelValue& p : expected) {
        EXPECT_EQ(surface.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
    // Three pixels on the line plus two pairs at columns 1 and 3 make seven; the weight-0 partners
    // stay black and are not counted.
    EXPECT_EQ(surface.CountDrawn(), 7);
}

TEST_F(AALinesTest, StraightLinesAreSolidWithBothEnds) {
    const struct {
        std::string name;
        void (*line)(int, int, int, int, unsigned int);
        int x0, y0, x1, y1;
        // Drawn columns by row; a row that is not listed must stay empty.
        std::vector<std::pair<int, std::vector<int>>> rows;
        tagRECT clip;
    } cases[] = {
        {"horizontal, drawn right to left", AALine_0N, 5, 3, 1, 3, {{3, Columns(1, 5)}}, {0, 0, 16, 16}},
        {"vertical", AALine_1N, 2, 4, 2, 1, {{1, {2}}, {2, {2}}, {3, {2}}, {4, {2}}}, {0, 0, 16, 16}},
        {"exact diagonal", AALine_2N, 1, 1, 4, 4, {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}}, {0, 0, 16, 16}},
        {"one point", AALine_0, 7, 7, 7, 7, {{7, {7}}}, {0, 0, 16, 16}},
        {"clipped horizontal from outside", AALine_0, -10, 5, 10, 5, {{5, Columns(0, 10)}}, {0, 0, 16, 16}},
        {"clipped diagonal entering the clip", AALine_1, -3, -3, 3, 3, {{1, {1}}, {2, {2}}, {3, {3}}}, {1, 1, 16, 16}},
        {"clipped vertical leaving the clip", AALine_2, 6, 2, 6, 40, {{2, {6}}, {3, {6}}}, {0, 0, 16, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(16, 16, 16);
        tagRECT clip = c.clip;
        MSetBatchDrawValidRect(&clip, nullptr);
        c.line(c.x0, c.y0, c.x1, c.y1, kWhite);
        for (int y = 0; y < 16; ++y) {
            std::vector<int> expected;
            for (const auto& row : c.rows) {
                if (row.first == y) {
                    expected = row.second;
                }
            }
            EXPECT_EQ(surface.Drawn(y), expected) << "row " << y;
        }
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 16; ++y) {
                if (surface.Pixel(x, y) != 0) {
                    // A 16-bit surface cannot return 0xFFFFFF, so the comparison uses the expanded
                    // form of an all-ones pixel. A blended pixel would differ from it.
                    EXPECT_EQ(surface.Pixel(x, y), MRGB565ToColor(0xFFFF));  // full colour
                }
            }
        }
    }
}

TEST_F(AALinesTest, SpecialCaseRoutinesTakeOnlyStraightLines) {
    DrawingSurface surface(16, 16, 24);
    // 4 columns by 2 rows is neither horizontal, vertical nor diagonal, so the routine returns 0
    // and leaves the surface untouched.
    EXPECT_EQ(AALine_Special_0N(1, 1, 5, 3, 4, 2, 1, 1, kWhite), 0);
    EXPECT_EQ(surface.CountDrawn(), 0);
    EXPECT_EQ(AALine_Special_0(1, 1, 1, 5, 0, 4, 1, 1, kWhite), 1);
    EXPECT_EQ(AALine_Special_1(9, 1, 5, 5, 4, 4, -1, 1, kWhite), 1);
    // Five pixels of the vertical at column 1 and five of the diagonal from (9,1) to (5,5), with
    // none in common.
    EXPECT_EQ(surface.CountDrawn(), 10);
    // (7,3) lies on the diagonal, drawn by the marking routine; (1,3) lies on the vertical, whose
    // routine leaves the mask at 0.
    EXPECT_EQ(surface.Mask(7, 3), 255);
    EXPECT_EQ(surface.Mask(1, 3), 0);
}

TEST_F(AALinesTest, LongSlantedClippedLinesDrawNothing) {
    // Replaces the 64x64 tables from SetUp, because the limit on slanted lines follows the screen
    // size given here.
    MGraphShapeInit(16, 16);  // a diagonal of 22
    ASSERT_EQ(g_diagonal, 22);
    DrawingSurface surface(16, 16, 24);
    AALine_0(-20, 0, 20, 5, kWhite);  // 41 pixels along the major axis
    EXPECT_EQ(surface.CountDrawn(), 0);
    // Columns 0 to 15 are 16 pixels, within the diagonal of 22, so this one is drawn.
    AALine_0(0, 0, 15, 2, kWhite);  // the same line cut to the screen
    EXPECT_GT(surface.CountDrawn(), 0);
    // A straight line of any length is still drawn.
    AALine_0(3, -100, 3, 100, kWhite);
    EXPECT_EQ(surface.Pixel(3, 15), kWhite);
}

TEST_F(AALinesTest, MarkingMarksBothPixelsAndUnderLeavesThemAlone) {
    DrawingSurface surface(16, 16, 24);
    AALine_1N(1, 1, 9, 5, kWhite);
    EXPECT_EQ(surface.Mask(1, 2), 255);  // the neighbour of the first pixel, drawn with weight 0
    EXPECT_EQ(surface.Pixel(1, 2), 0u);
    const std::vector<unsigned int> before = surface.Pixels();
    const std::vector<int> maskBefore = surface.MaskBytes();
    // The same path in another colour: both pixels of a pair were marked by the first line, so
    // neither colours nor marks may change.
    AALine_2N(1, 1, 9, 5, 0x00FF00);
    EXPECT_EQ(surface.Pixels(), before);
    EXPECT_EQ(surface.MaskBytes(), maskBefore);
}

TEST_F(AALinesTest, SwappedEndsCoverTheSameMajorPositions) {
    DrawingSurface forward(16, 16, 24);
    AALine_0N(1, 2, 12, 7, kWhite);
    const std::vector<unsigned int> one = forward.Pixels();
    DrawingSurface backward(16, 16, 24);
    AALine_0N(12, 7, 1, 2, kWhite);
    const std::vector<unsigned int> other = backward.Pixels();
    // Only the columns reached are compared, so the two directions are not required to choose
    // identical pixels or weights.
    for (int x = 0; x < 16; ++x) {
        bool inOne = false;
        bool inOther = false;
        for (int y = 0; y < 16; ++y) {
            inOne = inOne || one[16 * y + x] != 0;
            inOther = inOther || other[16 * y + x] != 0;
        }
        EXPECT_EQ(inOne, x >= 1 && x <= 12) << x;
        EXPECT_EQ(inOther, x >= 1 && x <= 12) << x;
    }
}

}  // namespace
