/*
 * Checks the writers that fill a horizontal span on the current row, in their solid and blended
 * forms. Those of family 1 mark the mask, those of family 2 leave out marked pixels, and the N
 * forms ignore the clip. The order of calls matters: opening a surface installs the writers for
 * its depth, the row is selected next, and then a writer is given its columns.
 */
#include "drawing/scan_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing/batch_draw_slots.h"
#include "drawing/shape_family.h"
#include "drawing/shape_tables.h"
#include "drawing_surface.h"

namespace {

using drawing_test::DrawingSurface;

constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kHalf = 0x808080;  // white blended over black with coverage 128
constexpr unsigned int k_ = 0;            // untouched (black)

// Both vectors describe the whole row and not just the span, so a write outside the expected
// columns fails too.
struct SpanCase {
    std::string name;
    std::function<void()> draw;
    std::vector<unsigned int> pixels;  // columns 0 .. 9 of the row
    std::vector<int> mask;             // mask bytes after drawing; column 4 starts marked
};

class ScanLinesTest : public drawing_test::WithShapeTables<64, 64> {};

TEST_F(ScanLinesTest, WritersClipBlendAndHonourTheMask) {
    // The mask as it stands before drawing, expected again wherever a writer draws nothing or
    // merely reads it.
    const std::vector<int> marked4 = {0, 0, 0, 0, 255, 0, 0, 0, 0, 0};
    // A blended span needs three pixels after clipping: 6 to 9 is cut to 6 and 7 and disappears.
    // An end that the clip moved is solid, so 0 to 5 becomes 2 to 5 with column 2 white and the
    // original end, 5, blended.
    const SpanCase cases[] = {
        {"solid marking span cut to columns 2..7", [] { ScanLine_1(0, 9, kWhite); },
         {k_, k_, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, k_, k_},
         {0, 0, 255, 255, 255, 255, 255, 255, 0, 0}},
        {"cut left end drawn solid, kept right end blended", [] { ScanLine_1(0, 5, 128u, kWhite); },
         {k_, k_, kWhite, kWhite, kWhite, kHalf, k_, k_, k_, k_},
         {0, 0, 255, 255, 255, 255, 0, 0, 0, 0}},
        {"two pixels left after the cut draw nothing, not even the mask", [] { ScanLine_1(6, 9, 128u, kWhite); },
         std::vector<unsigned int>(10, k_), marked4},
        {"unclipped blended span of two pixels draws nothing", [] { ScanLine_1N_Alpha(3, 4, 128, kWhite); },
         std::vector<unsigned int>(10, k_), marked4},
        {"unclipped blended span of three pixels", [] { ScanLine_1N_Alpha(3, 5, 128, kWhite); },
         {k_, k_, k_, kHalf, kWhite, kHalf, k_, k_, k_, k_},
         {0, 0, 0, 255, 255, 255, 0, 0, 0, 0}},
        {"under span skips the marked pixel", [] { ScanLine_2(0, 9, kWhite); },
         {k_, k_, kWhite, kWhite, k_, kWhite, kWhite, kWhite, k_, k_}, marked4},
        {"under blended span, cut end solid", [] { ScanLine_2(3, 12, 128u, kWhite); },
         {k_, k_, k_, kHalf, k_, kWhite, kWhite, kWhite, k_, k_}, marked4},
        {"unclipped under span of the depth", [] { ScanLine_2N_24(0, 9, kWhite); },
         {kWhite, kWhite, kWhite, kWhite, k_, kWhite, kWhite, kWhite, kWhite, kWhite}, marked4},
        {"unclipped under blended span of the depth", [] { ScanLineA_2N_24(3, 6, 128, kWhite); },
         {k_, k_, k_, kHalf, k_, kWhite, kHalf, k_, k_, k_}, marked4},
        {"a span whose right end lies left of its left end draws nothing", [] { ScanLine_2N_24(6, 5, kWhite); },
         std::vector<unsigned int>(10, k_), marked4},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(10, 1, 24);
        // Marks the column but leaves its colour black, so a writer that skips it shows up as an
        // untouched pixel.
        MDibSetPixel(&surface.Dib(), 4, 0, 0, 255);  // column 4 is covered
        // The right side is exclusive, which leaves columns 2 to 7.
        tagRECT clip{2, 0, 8, 1};
        MSetBatchDrawValidRect(&clip, nullptr);
        // Writers take columns and no row, so the row must be chosen before the draw.
        SelectRow(0);
        c.draw();
        std::vector<unsigned int> row;
        std::vector<int> mask;
        for (int x = 0; x < 10; ++x) {
            row.push_back(surface.Pixel(x, 0));
            mask.push_back(surface.Mask(x, 0));
        }
        EXPECT_EQ(row, c.pixels);
        EXPECT_EQ(mask, c.mask);
    }
}

TEST_F(ScanLinesTest, BeginInstallsTheUnderWritersOfTheDepth) {
    {
        // The inner scope closes this surface before the 16-bit one is opened and installs its own
        // writers.
        DrawingSurface surface(4, 4, 24);
        EXPECT_EQ(g_scan_line, ScanLine_2N_24);
        EXPECT_EQ(g_scan_line_a, ScanLineA_2N_24);
    }
    DrawingSurface surface(4, 4, 16);
    EXPECT_EQ(g_scan_line, ScanLine_2N_16);
    EXPECT_EQ(g_scan_line_a, ScanLineA_2N_16);
    // 16-bit blends work on the 5- and 6-bit fields: 31 × 128 / 255 = 15, 63 × 128 / 255 = 31.
    SelectRow(1);
    // Three pixels is the shortest blended span that draws: columns 0 and 2 are blended, and
    // column 1 stays solid.
    ScanLineA_2N_16(0, 2, 128, kWhite);
    EXPECT_EQ(surface.Pixel(0, 1), MRGB565ToColor((15 << 11) | (31 << 5) | 15));
    EXPECT_EQ(surface.Pixel(1, 1), MRGB565ToColor(0xFFFF));
}

TEST_F(ScanLinesTest, WithoutAMaskPlaneMarkingAndUnderSpansDrawPlainly) {
    // The last argument leaves out the mask plane, so there is nothing to mark or to test. Columns
    // 2 and 4 stay empty to show that the three spans keep to their own ends.
    DrawingSurface surface(6, 1, 24, 0, false);
    SelectRow(0);
    ScanLine_1(0, 1, kWhite);
    ScanLine_2(3, 3, kWhite);
    g_scan_line(5, 5, kWhite);
    EXPECT_EQ(surface.Drawn(0), (std::vector<int>{0, 1, 3, 5}));
}

}  // namespace
