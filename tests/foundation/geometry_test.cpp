/*
 * Checks the planar geometry helpers: point in polygon, distances to points, segments and
 * polylines, rectangle tests and segment crossings. Small figures stand next to micro-degree
 * coordinates, whose products need more than 32 bits. Tests that rest on MSqrt use the Geometry
 * fixture, which calls MMathInit once beforehand, and allow for its relative error; the others are
 * plain tests without that set-up.
 */
#include "foundation/geometry.h"

#include <gtest/gtest.h>

#include "foundation/math_tables.h"

namespace {

// Relative accuracy of MSqrt.
constexpr float kRootAccuracy = 0.0005f;

class Geometry : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }
};

TEST(PointInPolygon, EvenOddRule) {
    const tagPOINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // A U shape: the notch between x = 4 and x = 6 above y = 5 is outside.
    const tagPOINT notched[] = {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 5}, {4, 5}, {4, 10}, {0, 10}};
    // Micro-degree polygon whose crossing products overflow 32 bits.
    const tagPOINT city[] = {{121000000, 31000000}, {121500000, 31000000}, {121500000, 31500000}};
    struct Case {
        const char* name;
        const tagPOINT* polygon;
        int n;
        tagPOINT pt;
        int expected;
    } cases[] = {
        {"centre", square, 4, {5, 5}, 1},
        {"right of it", square, 4, {15, 5}, 0},
        {"no vertices", square, 0, {5, 5}, 0},
        {"in the notch", notched, 8, {5, 8}, 0},
        {"beside the notch", notched, 8, {2, 8}, 1},
        {"below the notch", notched, 8, {5, 2}, 1},
        {"GIS triangle inside", city, 3, {121400000, 31100000}, 1},
        {"GIS triangle outside", city, 3, {121100000, 31400000}, 0},
    };
    // In the city triangle a side of 500000 times an offset of 400000 is 2 * 10^11, far past 2^31.
    // Measured from its first corner, the slanted side is y = x: (400000, 100000) lies below it
    // and inside, (100000, 400000) above it and outside.
    for (const Case& c : cases) {
        EXPECT_EQ(pnpoly(c.n, c.polygon, c.pt), c.expected) << c.name;
    }
}

TEST_F(Geometry, PlanarDistances) {
    EXPECT_NEAR(Dist_2D({0, 0}, {3, 4}), 5.0f, 5.0f * kRootAccuracy);
    EXPECT_NEAR(Dist_2D({-2000000000, 0}, {2000000000, 0}), 4.0e9f, 4.0e9f * kRootAccuracy)
        << "difference beyond 32 bits";
    EXPECT_NEAR(Dist_3D({1, 2, 3}, {1, 2, 5}), 2.0f, 2.0f * kRootAccuracy);
    EXPECT_EQ(Get2PointDist({0, 0}, {3, 4}), 5u);
    // Floats near 121 million are 8 apart, so the 7 survives only if the difference is taken
    // before any rounding to float.
    EXPECT_EQ(Get2PointDist({121000000, 31000000}, {121000007, 31000000}), 7u);
    EXPECT_EQ(Get2PointDist({0, 0}, {2, 2}), 2u) << "2.83 truncated";
    // The diagonal is about 6.07 * 10^9, which a 32-bit result cannot hold; it must stop at the
    // largest value instead of wrapping.
    EXPECT_EQ(Get2PointDist({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}), 0xFFFFFFFFu) << "saturates";
}

TEST_F(Geometry, PointToSegment) {
    const tagXYZ a = {0, 0, 0};
    const tagXYZ b = {10, 0, 0};
    struct Case {
        const char* name;
        tagXYZ p;
        tagXYZ segmentEnd;
        float distance;
        tagXYZ foot;
    } cases[] = {
        {"foot inside", {5, 5, 0}, b, 5.0f, {5, 0, 0}},
        {"before a", {-3, 4, 0}, b, 5.0f, a},
        {"beyond b", {13, -4, 0}, b, 5.0f, b},
        {"segment of no length", {3, 4, 0}, a, 5.0f, a},
    };
    // The foot is clamped to the segment: (-3, 4) projects before a, so the distance is the one to
    // a itself, sqrt(9 + 16) = 5. With both ends equal there is no direction to project on, and
    // the foot is a.
    for (const Case& c : cases) {
        float distance = -1.0f;
        tagXYZ foot = {-1, -1, -1};
        EXPECT_EQ(Dist_PointToLine(&c.p, &a, &c.segmentEnd, &distance, &foot), 1) << c.name;
        EXPECT_NEAR(distance, c.distance, 0.01f) << c.name;
        EXPECT_NEAR(foot.x, c.foot.x, 0.01f) << c.name;
        EXPECT_NEAR(foot.y, c.foot.y, 0.01f) << c.name;
    }
}

TEST_F(Geometry, PointToPolyline) {
    const tagPOINT line[] = {{0, 0}, {100, 0}, {100, 100}};
    float distance = 0.0f;
    tagPOINT foot = {0, 0};
    int segment = -1;
    // Segment 1 joins vertices 1 and 2 and has its foot at (100, 60), 10 away; segment 0 comes no
    // nearer than (100, 0), about 60.8 away.
    ASSERT_EQ(Dist_PointToPolyLine({110, 60}, line, 3, &distance, &foot, &segment), 1);
    EXPECT_NEAR(distance, 10.0f, 0.01f);
    EXPECT_EQ(foot.x, 100);
    EXPECT_NEAR(foot.y, 60, 1) << "truncated from a foot found through MSqrt";
    EXPECT_EQ(segment, 1);

    ASSERT_EQ(Dist_PointToPolyLine({40, -3}, line, 3, &distance, &foot, &segment), 1);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(foot.y, 0);

    EXPECT_EQ(Dist_PointToPolyLine({5, 5}, line, 1, &distance, &foot, &segment), 0) << "one vertex";
    // The nearest vertex is 4,999,900 away, beyond the search limit.
    EXPECT_EQ(Dist_PointToPolyLine({5000000, 0}, line, 3, &distance, &foot, &segment), 0)
        << "nothing nearer than 999,999";
}

TEST(Rectangles, RightAndBottomAreExclusive) {
    const tagRECT rect = {10, 20, 30, 40};
    const int ints[] = {10, 20, 30, 40};
    const float floats[] = {10.0f, 20.0f, 30.0f, 40.0f};
    struct Case {
        const char* name;
        int x, y;
        int expected;
    } cases[] = {
        {"left edge", 10, 25, 1},   {"right edge", 30, 25, 0}, {"top edge", 15, 20, 1},
        {"bottom edge", 15, 40, 0}, {"left of it", 9, 25, 0},  {"inside", 29, 39, 1},
    };
    // The three overloads take the edges in the order left, top, right, bottom and must agree:
    // whole x from 10 to 29 and y from 20 to 39 are inside.
    for (const Case& c : cases) {
        EXPECT_EQ(FGCInsideRect2D(&rect, c.x, c.y), c.expected) << c.name;
        EXPECT_EQ(FGCInsideRect2D(ints, c.x, c.y), c.expected) << c.name;
        EXPECT_EQ(FGCInsideRect2D(floats, static_cast<float>(c.x), static_cast<float>(c.y)), c.expected)
            << c.name;
    }
    // The float tolerance moves both edges to the left, so 9.9995 is already in and 29.9995
    // already out.
    EXPECT_EQ(FGCInsideRect2D(floats, 9.9995f, 25.0f), 1) << "within the tolerance left of the edge";
    EXPECT_EQ(FGCInsideRect2D(floats, 29.9995f, 25.0f), 0) << "within the tolerance of the right edge";
}

TEST(SegmentIntersection, IntegerCases) {
    struct Case {
        const char* name;
        int ax, ay, bx, by, cx, cy, dx, dy;
        int expected, x, y;
    } cases[] = {
        {"crossing diagonals", 0, 0, 10, 10, 0, 10, 10, 0, 1, 5, 5},
        {"parallel", 0, 0, 10, 0, 0, 5, 10, 5, 0, 0, 0},
        {"collinear overlap", 0, 0, 10, 0, 5, 0, 15, 0, 0, 0, 0},
        {"shared end point", 0, 0, 10, 10, 10, 10, 20, 0, 1, 10, 10},
        {"apart", 0, 0, 1, 1, 5, 0, 6, -1, 0, 0, 0},
        {"rounded to nearest", 0, 0, 9, 4, 0, 3, 9, 0, 1, 4, 2},
        {"micro-degree crossing", 121000000, 31000000, 121100000, 31100000, 121000000, 31100000, 121100000,
         31000000, 1, 121050000, 31050000},
        {"micro-degree apart", 121000000, 31000000, 121100000, 31100000, 121200000, 31000000, 121300000,
         31100000, 0, 0, 0},
    };
    // The rounding row meets at (27/7, 12/7), about (3.86, 1.71), hence (4, 2) and not the
    // truncated (3, 1). A shared end point counts as a crossing; parallel segments do not, even
    // when they overlap on one line.
    for (const Case& c : cases) {
        int x = 0;
        int y = 0;
        EXPECT_EQ(MLineIntersect(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy, &x, &y), c.expected)
            << c.name;
        if (c.expected) {
            EXPECT_EQ(x, c.x) << c.name;
            EXPECT_EQ(y, c.y) << c.name;
        }
    }
}

TEST(SegmentIntersection, SquaredDistanceToPerpendicularFoot) {
    struct Case {
        const char* name;
        int px, py, ax, ay, bx, by;
        float expected;
    } cases[] = {
        {"above the middle", 5, 5, 0, 0, 10, 0, 25.0f},
        {"foot before a", -1, 0, 0, 0, 10, 0, -1.0f},
        {"foot beyond b", 11, 3, 0, 0, 10, 0, -1.0f},
        {"on the segment", 4, 0, 0, 0, 10, 0, 0.0f},
        {"segment of no length", 3, 4, 2, 2, 2, 2, -1.0f},
        {"micro-degree segment", 121050000, 31000100, 121000000, 31000000, 121100000, 31000000, 10000.0f},
    };
    // Unlike Dist_PointToLine, this function does not clamp: a foot outside the segment, or a
    // segment of no length, gives -1. A caller looking for the smallest distance must drop
    // negative values first.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DistancePointLine_nosqrt(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.expected) << c.name;
    }
}

}  // namespace
