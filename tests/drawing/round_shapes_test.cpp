// Discs, wide segments with round caps and the border bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/aa_lines.h"
#include "drawing/circles.h"
#include "drawing/filled_triangles.h"
#include "drawing/parallelograms.h"
#include "drawing/round_bands.h"
#include "drawing/round_segments.h"
#include "drawing/segment_offsets.h"
#include "drawing/shape_tables.h"
#include "drawing_surface.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;
using namespace shapes;

constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kHalf = 0x808080;

class RoundShapesTest : public drawing_test::WithShapeTables<64, 64> {};

// Radius 0 is a single solid pixel. Radius 1 fills a 3 x 3 block whose corners are half covered,
// and CountDrawn includes those blended corners, hence 9.
TEST_F(RoundShapesTest, SmallDiscs) {
    {
        DrawingSurface surface(8, 8, 24);
        Circle_0N(3, 3, 0, kWhite);
        EXPECT_EQ(surface.CountDrawn(), 1);
        EXPECT_EQ(surface.Pixel(3, 3), kWhite);
    }
    DrawingSurface surface(8, 8, 24);
    Circle_0N(3, 3, 1, kWhite);
    const unsigned int expected[3][3] = {{kHalf, kWhite, kHalf}, {kWhite, kWhite, kWhite}, {kHalf, kWhite, kHalf}};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            EXPECT_EQ(surface.Pixel(3 + dx, 3 + dy), expected[dy + 1][dx + 1]) << dx << "," << dy;
        }
    }
    EXPECT_EQ(surface.CountDrawn(), 9);
}

TEST_F(RoundShapesTest, ClippedDiscsAndRadiiWithoutATable) {
    // In the first case the disc spans rows -2 to 4 and the clip removes those above row 1. The
    // rows at distance 0, 1 and 2 from the centre are 7 pixels wide and the one at distance 3 is 5
    // wide, 26 in all. Radii below 0 or above 51 draw nothing.
    const struct {
        std::string name;
        void (*circle)(int, int, int, unsigned int);
        int cx, cy, r;
        int drawn;
    } cases[] = {
        {"rows above the clip skipped", Circle_0, 4, 1, 3, 7 + 7 + 7 + 5},  // rows 1..4 of a radius-3 disc
        {"radius 0 outside the clip rows", Circle_1, 4, -1, 0, 0},
        {"radius 0 inside", Circle_2, 4, 5, 0, 1},
        {"radius 52", Circle_0, 8, 8, 52, 0},
        {"negative radius", Circle_0N, 8, 8, -1, 0},
        {"radius 51 cut to the clip", Circle_1, 8, 8, 51, 15 * 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(16, 16, 24);
        // Right and bottom are exclusive, so columns 0 to 14 and rows 1 to 15 remain. That area is
        // 15 x 15, which the radius-51 disc fills completely.
        tagRECT clip{0, 1, 15, 16};
        MSetBatchDrawValidRect(&clip, nullptr);
        c.circle(c.cx, c.cy, c.r, kWhite);
        EXPECT_EQ(surface.CountDrawn(), c.drawn);
    }
}

TEST_F(RoundShapesTest, HorizontalBodyIsOneRectangle) {
    DrawingSurface surface(32, 32, 24);
    // The ends are given right to left, and the body must still run from column 4 to 10. Radius 2
    // around row 20 gives rows 18 to 22, and without caps nothing extends past the end points.
    _fill_circle_aa_match_0N(10, 20, 4, 20, 2, kWhite, kCapNone);
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(surface.Drawn(y), (y >= 18 && y <= 22) ? Columns(4, 10) : std::vector<int>{}) << y;
    }
}

TEST_F(RoundShapesTest, CapsFollowTheCapType) {
    const struct {
        CAP_TYPE cap;
        bool atA, atB;
    } cases[] = {{kCapFirst, true, false}, {kCapSecond, false, true}, {kCapBoth, true, true}, {kCapNone, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cap));
        DrawingSurface surface(32, 32, 24);
        // With radius 3 a cap can reach columns 5 to 7 on the left and 21 to 23 on the right,
        // while the body covers 8 to 20. Columns 6 and 22 therefore show one cap each, and column
        // 14 the body.
        _fill_circle_aa_match_0N(8, 10, 20, 10, 3, kWhite, c.cap);
        EXPECT_EQ(surface.Pixel(6, 10) != 0, c.atA);  // left of A: only its cap reaches there
        EXPECT_EQ(surface.Pixel(22, 10) != 0, c.atB);
        EXPECT_EQ(surface.Pixel(14, 10), kWhite);  // the body is always drawn
    }
}

TEST_F(RoundShapesTest, ExactDiagonalsDrawEdgesOnlyWhenTapered) {
    const Vertex a{6, 6};
    const Vertex b{20, 20};
    const Vertex o = PerpendicularOffset(a, b, 3);
    DrawingSurface parallelogram(32, 32, 24);
    // The casts drop the fraction, so a corner at 8.9 becomes 8. The constant-width segment must
    // match this parallelogram exactly, which leaves no room for smoothed edges.
    Parallelogram_0N(static_cast<int>(a.x + o.x), static_cast<int>(a.y + o.y), static_cast<int>(b.x + o.x),
                     static_cast<int>(b.y + o.y), static_cast<int>(b.x - o.x), static_cast<int>(b.y - o.y),
                     static_cast<int>(a.x - o.x), static_cast<int>(a.y - o.y), kWhite);
    DrawingSurface constant(32, 32, 24);
    _fill_circle_aa_match_0N(6, 6, 20, 20, 3, kWhite, kCapNone);
    EXPECT_EQ(constant.Pixels(), parallelogram.Pixels());

    DrawingSurface triangles(32, 32, 24);
    // The four corners in order round the body. The two triangles below share the diagonal from p1
    // to p3 and together cover it.
    const Vertex p1 = a + o, p2 = b + o, p3 = b - o, p4 = a - o;
    FillTriangle(p1, p2, p3, kWhite, ShapeStyle{MaskFamily::kPlain, false});
    FillTriangle(p1, p3, p4, kWhite, ShapeStyle{MaskFamily::kPlain, false});
    DrawingSurface tapered(32, 32, 24);
    // Equal radii at both ends give the same body as above but go through the tapering overload,
    // which is the path under test.
    _fill_circle_aa_match_0N(6, 6, 3, 20, 20, 3, kWhite, kCapNone);
    // The bare triangles must differ from the tapered result; otherwise the match after adding the
    // edges would not prove that edges were drawn.
    EXPECT_NE(tapered.Pixels(), triangles.Pixels());
    // Drawing goes to the surface begun last, and constructing the tapered one took that place.
    // The batch is begun here again so that the two edge lines land on the triangles.
    triangles.Begin();
    DrawAALine(p1, p2, kWhite, ShapeStyle{MaskFamily::kPlain, false});
    DrawAALine(p3, p4, kWhite, ShapeStyle{MaskFamily::kPlain, false});
    EXPECT_EQ(tapered.Pixels(), triangles.Pixels());
}

// Bands need an inner radius above 0 and two distinct end points, and the marking segment needs a
// radius above 0 and distinct ends too. Family 0 differs in accepting a single point, as the end
// of the test shows.
TEST_F(RoundShapesTest, MembersThatDrawNothing) {
    const struct {
        std::string name;
        void (*draw)();
    } cases[] = {
        {"band with inner 0", [] { _fill_circle_aa_match_2N(5, 5, 20, 9, 0, 4, kWhite, kCapBoth); }},
        {"clipped band with inner 0", [] { _fill_circle_aa_match_2(5, 5, 20, 9, 0, 4, kWhite, kCapBoth); }},
        {"band of one point", [] { _fill_circle_aa_match_2N(5, 5, 5, 5, 2, 4, kWhite, kCapBoth); }},
        {"marking segment of one point", [] { _fill_circle_aa_match_1N(5, 5, 5, 5, 3, kWhite, kCapBoth); }},
        {"marking segment of radius 0", [] { _fill_circle_aa_match_1(5, 5, 9, 9, 0, kWhite, kCapBoth); }},
        {"radius 52", [] { _fill_circle_aa_match_0(5, 5, 9, 9, 52, kWhite, kCapBoth); }},
        {"tapered radius 52", [] { _fill_circle_aa_match_0N(5, 5, 52, 9, 9, 1, kWhite, kCapBoth); }},
        {"clipped tapered of one point", [] { _fill_circle_aa_match_0(5, 5, 2, 5, 5, 2, kWhite, kCapBoth); }},
        {"tapered band of one point", [] { _fill_circle_aa_match_2N(5, 5, 1, 3, 5, 5, 1, 3, kWhite, kCapBoth); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(32, 32, 24);
        c.draw();
        EXPECT_EQ(surface.CountDrawn(), 0);
    }
    // Family 0 puts its caps on a segment of one point.
    DrawingSurface surface(32, 32, 24);
    // The same end point twice leaves no body, so the pixel can come from the caps alone. The
    // tapering overload is then tried at column 15, clear of this disc.
    _fill_circle_aa_match_0N(5, 5, 5, 5, 2, kWhite, kCapBoth);
    EXPECT_EQ(surface.Pixel(5, 5), kWhite);
    _fill_circle_aa_match_0N(15, 5, 2, 15, 5, 1, kWhite, kCapBoth);
    EXPECT_EQ(surface.Pixel(15, 5), kWhite);
}

TEST_F(RoundShapesTest, StraightBandsFillTheRingBesideTheFill) {
    // Unclipped: the strips ax − outer .. ax − inner − 1 and ax + inner .. ax + outer.
    DrawingSurface unclipped(32, 32, 24);
    // With ax = 10, inner 2 and outer 4 the strips are columns 6 to 7 and 12 to 14. The left one
    // stops a column short of 10 - 2, and the right one includes 10 + 2; the later fill covers
    // columns 8 to 12, so no gap remains.
    _fill_circle_aa_match_2N(10, 5, 10, 20, 2, 4, kWhite, kCapNone);
    EXPECT_EQ(unclipped.Drawn(12), (std::vector<int>{6, 7, 12, 13, 14}));
    // Clipped: the whole width at once.
    DrawingSurface clipped(32, 32, 24);
    _fill_circle_aa_match_2(10, 5, 10, 20, 2, 4, kWhite, kCapNone);
    EXPECT_EQ(clipped.Drawn(12), Columns(6, 14));
    // A fill drawn over either afterwards gives the same road.
    for (DrawingSurface* surface : {&unclipped, &clipped}) {
        // Begin makes this surface the drawing target again, as the clipped one was opened last.
        surface->Begin();
        // Green replaces columns 8 to 12 on both surfaces, which removes the difference between
        // them: 6, 7, 13 and 14 stay white.
        _fill_circle_aa_match_1N(10, 5, 10, 20, 2, 0x00FF00, kCapNone);
    }
    EXPECT_EQ(unclipped.Pixels(), clipped.Pixels());
}

TEST_F(RoundShapesTest, ParallelogramWithAFlatTopStartsOnThatRow) {
    DrawingSurface surface(32, 32, 24);
    // Both slanted sides move 4 columns to the right over 6 rows, about 0.667 a row. Rows 2 and 10
    // are checked as well, to catch a shape that starts early or ends late.
    Parallelogram_0N(4, 3, 10, 3, 14, 9, 8, 9, kWhite);
    EXPECT_EQ(surface.Drawn(2), std::vector<int>{});
    EXPECT_EQ(surface.Drawn(3), Columns(4, 10));
    // The bottom row is drawn; the right edge, stepped by its truncated slope, ends just short of 14.
    EXPECT_EQ(surface.Drawn(9), Columns(8, 13));
    EXPECT_EQ(surface.Drawn(10), std::vector<int>{});
}

}  // namespace
