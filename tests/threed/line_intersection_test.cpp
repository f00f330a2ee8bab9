// The visible ground of the tilted view and the point and box tests against it.
#include "threed/line_intersection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/threed/square_view.h"

namespace {

using threed_test::UseSquareView;
using threed_test::UseTiltedCamera;

constexpr tagPOINT kCentre{116400000, 39900000};

// Each outcode bit stands for one edge of the square from -100 to 100: 1 for y above 100, 2 for x
// below -100, 4 for y below -100, 8 for x above 100. A coordinate of exactly 100 sets no bit.
TEST(LineIntersection, PointTestsCountTheEdgeLineAsInside) {
    CLineIntersection view;
    UseSquareView(view);
    struct Case {
        tagPOINT p;
        int outcode;
    } cases[] = {
        {{0, 0}, 0},    {{0, 100}, 0},  {{100, -100}, 0}, {{0, 101}, 1},
        {{-101, 0}, 2}, {{0, -101}, 4}, {{101, 0}, 8},    {{150, 150}, 1 | 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.AABBvsFrustum2DInfo(&c.p, nullptr), c.outcode) << c.p.x << "," << c.p.y;
        // For a point the answer is 6 inside and 7 outside. Edge -1 asks about all four edges and
        // 0 to 3 about that one alone: (150, 150) has outcode 9, so it is outside for edges 0 and
        // 3 and inside for 1 and 2.
        EXPECT_EQ(view.AABBvsFrustum2D(&c.p, -1, nullptr), c.outcode ? 7 : 6);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(view.AABBvsFrustum2D(&c.p, e, nullptr), (c.outcode >> e) & 1 ? 7 : 6);
        }
    }
}

// A box adds a third answer: 6 is wholly inside, 7 wholly beyond one edge, 8 crossing. The crossed
// edges use the outcode bits, and as a rejected box can keep bits from edges tested earlier, the
// mask describes a crossing only together with 8.
TEST(LineIntersection, BoxTestRejectsAcceptsAndNamesTheCrossedEdges) {
    CLineIntersection view;
    UseSquareView(view);
    struct Case {
        tagPOINT a, b;
        int result;
        int crossed;
    } cases[] = {
        {{-50, -50}, {50, 50}, 6, 0},
        {{-50, 50}, {50, 150}, 8, 1},
        {{-150, -150}, {150, 150}, 8, 15},
        // Crosses the far edge's line, then lies wholly beyond the left edge: the bit stays.
        {{-300, 50}, {-200, 150}, 7, 1},
        {{101, 101}, {150, 150}, 7, 0},
        {{90, 90}, {150, 150}, 8, 1 | 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.AABBvsFrustum2D(&c.a, &c.b, nullptr), c.result) << c.a.x << "," << c.a.y;
        EXPECT_EQ(view.m_nCrossEdges, c.crossed) << c.a.x << "," << c.a.y;
    }
}

TEST(LineIntersection, SteepViewsUseTheLoweredQuadrilateralsFromTwentyDegrees) {
    CLineIntersection view;
    UseSquareView(view);
    // Corners run far right, far left, near left, near right, and the first is repeated so that
    // edge i lies between points i and i + 1.
    const tagPOINT lowered[5] = {{50, 50}, {-50, 50}, {-50, -50}, {50, -50}, {50, 50}};
    std::copy(lowered, lowered + 5, view.m_ptRoadVisible);
    const tagPOINT a{-10, 60};
    const tagPOINT b{10, 70};  // inside the main square, beyond the lowered far edge
    // 0.3490658 radians is 20 degrees, and there the main square still decides: y from 60 to 70 is
    // within 100. Just above it, at 0.35, the road quadrilateral takes over and the same box lies
    // beyond its far edge at 50.
    view.SetRotateView(0, 0.3490658f, 0);
    EXPECT_EQ(view.AABBvsFrustum2D_LineRoad(&a, &b), 6);
    view.SetRotateView(0, 0.35f, 0);
    EXPECT_EQ(view.AABBvsFrustum2D_LineRoad(&a, &b), 7);
}

TEST(LineIntersection, SegmentCrossingsLieOnTheEdge) {
    CLineIntersection view;
    UseSquareView(view);
    const tagPOINT inside{0, 0};
    const tagPOINT north{0, 300};
    tagPOINT crossing{};
    ASSERT_EQ(view.LineFrustum2DIntersection(&inside, &north, 0, &crossing), 1);
    EXPECT_EQ(crossing.x, 0);
    EXPECT_EQ(crossing.y, 100);
    EXPECT_EQ(view.LineFrustum2DIntersection(&inside, &north, 2, &crossing), 0);
    // The result is an edge number, so 0 is a hit on the far edge and -1 means no crossing. The
    // mask 2 | 4 | 8 leaves out the far edge, the only one this segment meets.
    EXPECT_EQ(view.FirstCrossing(inside, north, 2 | 4 | 8, &crossing), -1);
    EXPECT_EQ(view.FirstCrossing(inside, north, 15, &crossing), 0);
}

// A real camera: the quadrilateral's corners lie under the screen corners, the far ones on the
// top row for a coverage of 1, and the GIS box holds them all.
TEST(LineIntersection, VisibleGroundLiesUnderTheScreenCorners) {
    CLineIntersection view;
    UseTiltedCamera(view, kCentre, 0.6f, 0.3f, 3000, 1.0f);
    EXPECT_EQ(view.m_rcScreen.top, 0);
    // Screen rows count downwards, so row 0 is the far edge. The order matches the corners of
    // m_ptVisible.
    const tagPOINT corners[4] = {{320, 0}, {0, 0}, {0, 240}, {320, 240}};
    for (int i = 0; i < 4; ++i) {
        const tagPOINT& p = view.m_ptVisible[i];
        float screen[3];
        // The centre is subtracted while the values are still integers. Near 116400000 a float can
        // only step by 8, so converting first would lose the units the one-pixel tolerance depends
        // on.
        view.TransformCompleteCoord(screen, static_cast<float>(p.x - kCentre.x),
                                    static_cast<float>(p.y - kCentre.y), 0.0f);
        EXPECT_NEAR(screen[0], corners[i].x, 1.0) << i;
        EXPECT_NEAR(screen[1], corners[i].y, 1.0) << i;
        EXPECT_GE(p.x, view.m_rcMaxGis.left);
        EXPECT_LE(p.x, view.m_rcMaxGis.right);
        EXPECT_GE(p.y, view.m_rcMaxGis.top);
        EXPECT_LE(p.y, view.m_rcMaxGis.bottom);
    }
    EXPECT_EQ(view.m_ptVisible[4].x, view.m_ptVisible[0].x);
    // Looking north over the ground: the far edge is wider than the near one.
    const double far = std::hypot(view.m_ptVisible[0].x - view.m_ptVisible[1].x,
                                  view.m_ptVisible[0].y - view.m_ptVisible[1].y);
    const double near = std::hypot(view.m_ptVisible[3].x - view.m_ptVisible[2].x,
                                   view.m_ptVisible[3].y - view.m_ptVisible[2].y);
    EXPECT_GT(far, near);
    // The map centre is inside; the road quadrilateral's far edge lies nearer than the main one's.
    EXPECT_EQ(view.AABBvsFrustum2DInfo(&kCentre, nullptr), 0);
    const auto middle = [](const tagPOINT& a, const tagPOINT& b) {
        // The sums stay near 233 million, well within a 32-bit int.
        return tagPOINT{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    const tagPOINT roadFar = middle(view.m_ptRoadVisible[0], view.m_ptRoadVisible[1]);
    const tagPOINT mainFar = middle(view.m_ptVisible[0], view.m_ptVisible[1]);
    EXPECT_EQ(view.AABBvsFrustum2DInfo(&roadFar, nullptr), 0);
    // A null second argument tests against the main quadrilateral, a pointer against the one
    // given. Outcode 1 says the main far edge lies beyond the road one.
    EXPECT_EQ(view.AABBvsFrustum2DInfo(&mainFar, view.m_ptRoadVisible), 1);
    EXPECT_EQ(view.AABBvsFrustum2DInfo(&view.m_ptBuildingVisible[2], nullptr), 0);
}

TEST(LineIntersection, CoverageCutsTheTopOfTheScreen) {
    CLineIntersection view;
    UseTiltedCamera(view, kCentre, 0.9f, 0, 3000, 0.75f);
    // A coverage of 0.75 keeps 180 of the 240 rows, and the 60 that go are taken from the top.
    EXPECT_EQ(view.m_rcScreen.top, 60);
    EXPECT_EQ(view.m_rcScreen.bottom, 240);
    EXPECT_EQ(view.m_rcBuildingScreen.left, 40);
    EXPECT_EQ(view.m_rcBuildingScreen.right, 280);
}

TEST(LineIntersection, AssignmentCopiesTheProjectionAndTheMainQuadrilateralOnly) {
    CLineIntersection from;
    UseTiltedCamera(from, kCentre, 0.6f, 0, 3000);
    CLineIntersection to;
    to = from;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(to.m_ptVisible[i].x, from.m_ptVisible[i].x);
    }
    EXPECT_EQ(to.m_ptVisible[4].x, 0);  // not copied
    EXPECT_EQ(to.m_ptRoadVisible[0].x, 0);
    EXPECT_EQ(to.m_rcMaxGis.right, from.m_rcMaxGis.right);
    EXPECT_EQ(to.m_nOriginX, kCentre.x);
    // Each object keeps its own point buffer, so trimming with the copy cannot overwrite the
    // points of the source.
    EXPECT_NE(to.m_pScreenPoints.get(), from.m_pScreenPoints.get());
}

TEST(LineIntersection, EdgeLinesAreNormalisedAndPassThroughTheirCorners) {
    CLineIntersection view;
    UseSquareView(view);
    view.ExtractFrustum2D();
    const int anchors[4] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const float* line = view.m_fEdgeLine[i];
        // With a normal of length 1, line[0] * x + line[1] * y + line[2] is a distance in map
        // units, so the check below reads as at most 0.001 units off the line.
        EXPECT_NEAR(std::hypot(line[0], line[1]), 1.0, 1e-6) << i;
        const tagPOINT& p = view.m_ptVisible[anchors[i]];
        EXPECT_NEAR(line[0] * p.x + line[1] * p.y + line[2], 0, 1e-3) << i;
    }
}

}  // namespace
