// Overlay lines and dashed overlay lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/aa_lines.h"
#include "drawing/dash_lines.h"
#include "drawing/overlay_lines.h"
#include "drawing/shape_tables.h"
#include "drawing_surface.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::DrawingSurface;

constexpr unsigned int kRoute = 0xFF8000;

class OverlayLinesTest : public drawing_test::WithShapeTables<800, 480> {};

TEST_F(OverlayLinesTest, WidthsAndTheMask) {
    DrawingSurface surface(32, 32, 24);
    MLineOverlay(2, 2, 28, 2, kRoute, 52, kCapBoth);
    MLineOverlay(2, 2, 28, 2, kRoute, -1, kCapBoth);
    MLineOverlay(2, 2, 52, 28, 2, 1, kRoute, kCapBoth);
    tagPOINT line[] = {{2, 2}, {28, 2}};
    MLineOverlay(line, 2, kRoute, 52);
    MLineOverlay(line, 1, kRoute, 1);
    EXPECT_EQ(surface.CountDrawn(), 0);
    MLineOverlay(2, 5, 28, 9, kRoute, 0, kCapBoth);  // the thin plain line
    DrawingSurface thin(32, 32, 24);
    AALine_0N(2, 5, 28, 9, kRoute);
    EXPECT_EQ(surface.Pixels(), thin.Pixels());
    MLineOverlay(2, 20, 28, 24, kRoute, 3, kCapBoth);
    for (int mask : surface.MaskBytes()) {
        ASSERT_EQ(mask, 0);  // overlays never mark
    }
}

TEST_F(OverlayLinesTest, PolylineSkipsRepeatedPointsAndCapsTheFirstDrawnSegment) {
    tagPOINT repeated[] = {{4, 4}, {4, 4}, {20, 10}, {28, 26}};
    DrawingSurface surface(32, 32, 24);
    MLineOverlay(repeated, 4, kRoute, 2);
    DrawingSurface expected(32, 32, 24);
    MLineOverlay(4, 4, 20, 10, kRoute, 2, kCapBoth);
    MLineOverlay(20, 10, 28, 26, kRoute, 2, kCapSecond);
    EXPECT_EQ(surface.Pixels(), expected.Pixels());
}

// The round dots of radius w at the given x on row y.
std::vector<unsigned int> Dots(const std::vector<int>& xs, int y, int w) {
    DrawingSurface surface(48, 16, 24);
    for (int x : xs) {
        MLineOverlay(x, y, x, y, kRoute, w, kCapBoth);
    }
    return surface.Pixels();
}

TEST_F(OverlayLinesTest, DashCellsAlongAHorizontalLine) {
    const struct {
        std::string name;
        unsigned int pattern;
        std::vector<unsigned int> (*expected)();
    } cases[] = {
        // Cells of 4 pixels begin at x = 0, 4, 8, ...; every other one is on: dots at 0, 8, ... 40.
        {"alternate cells", 0x55555555u, [] { return Dots({0, 8, 16, 24, 32, 40}, 8, 1); }},
        {"every cell", 0xFFFFFFFFu,
         [] {
             DrawingSurface surface(48, 16, 24);
             MLineOverlay(0, 8, 40, 8, kRoute, 1, kCapBoth);
             return surface.Pixels();
         }},
        {"no cell", 0u, [] { return Dots({}, 8, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned int> expected = c.expected();
        DrawingSurface surface(48, 16, 24);
        MDashLineOverlay(0, 8, 40, 8, 1, kRoute, c.pattern, true);
        EXPECT_EQ(surface.Pixels(), expected);
    }
}

TEST_F(OverlayLinesTest, ThePhaseCarriesOverBetweenCalls) {
    {
        // An open dash continues from the joint of a polyline drawn segment by segment.
        DrawingSurface surface(48, 48, 24);
        MDashLineOverlay(4, 4, 30, 4, 2, kRoute, 0xFFFFFFFFu, true);
        MDashLineOverlay(30, 4, 30, 40, 2, kRoute, 0xFFFFFFFFu, false);
        DrawingSurface expected(48, 48, 24);
        MLineOverlay(4, 4, 30, 4, kRoute, 2, kCapBoth);
        MLineOverlay(30, 4, 30, 40, kRoute, 2, kCapBoth);
        EXPECT_EQ(surface.Pixels(), expected.Pixels());
    }
    // A zero-length call takes one bit of the pattern and draws a dot only when it is set.
    DrawingSurface surface(48, 48, 24);
    MDashLineOverlay(10, 10, 10, 10, 2, kRoute, 0x2u, true);
    EXPECT_EQ(surface.CountDrawn(), 0);
    MDashLineOverlay(10, 10, 10, 10, 2, kRoute, 0x2u, false);
    EXPECT_EQ(surface.Pixel(10, 10), kRoute);
    // The tapering overload keeps a phase of its own.
    MDashLineOverlay(30, 30, 1, 30, 30, 1, kRoute, 0x2u, true);
    EXPECT_EQ(surface.Pixel(30, 30), 0u);
}

TEST_F(OverlayLinesTest, AWalkLongerThanTheDiagonalDrawsNothingAndKeepsThePhase) {
    DrawingSurface surface(48, 48, 24);
    MDashLineOverlay(-2000, 5, 2000, 9, 1, kRoute, 0x1u, true);
    EXPECT_EQ(surface.CountDrawn(), 0);
    // The phase is still that of the restart: bit 0 rules the next cell.
    MDashLineOverlay(20, 20, 20, 20, 1, kRoute, 0x1u, false);
    EXPECT_EQ(surface.Pixel(20, 20), kRoute);
}

TEST_F(OverlayLinesTest, TaperedDashesFollowTheWidth) {
    DrawingSurface surface(80, 24, 24);
    MDashLineOverlay(4, 12, 1, 76, 12, 5, kRoute, 0x33333333u, true);
    EXPECT_EQ(surface.Pixel(4, 12), kRoute);    // the first dash starts at A
    EXPECT_EQ(surface.Pixel(4, 15), 0u);        // narrow there
    EXPECT_EQ(surface.Pixel(76, 12), kRoute);   // the last cells are on: the dash ends at B
    EXPECT_EQ(surface.Pixel(74, 15), kRoute);   // wide there
}

TEST_F(OverlayLinesTest, DashedRouteAcrossSegmentJoins) {
    const tagPOINT route[] = {{10, 90}, {60, 40}, {130, 52}, {150, 20}, {190, 20}, {220, 85}, {160, 100}};
    DrawingSurface surface(240, 120, 24, 0x404040);
    for (size_t i = 1; i < sizeof(route) / sizeof(route[0]); ++i) {
        MDashLineOverlay(route[i - 1].x, route[i - 1].y, route[i].x, route[i].y, 2, kRoute, 0xDDDDDDDDu, i == 1);
    }
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "drawing", "dashed_route"), "");
}

}  // namespace
