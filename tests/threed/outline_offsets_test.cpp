/*
 * Checks the corner points of bands and arrow heads drawn along a segment. Exact coordinates are
 * compared where the direction lies on an axis. For slanted directions the offset of each result
 * is turned into a part along the segment and a part across it, and these are compared within the
 * error that tables and rounding allow. Segments of no length are checked apart, since they have
 * no direction to measure against. The math tables have to be set up before the first test runs.
 */
#include "threed/outline_offsets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math_tables.h"

namespace {

class OutlineOffsets : public ::testing::Test {
protected:
    // Runs once before the tests of this suite; the functions under test take roots and angles
    // from the tables it fills.
    static void SetUpTestSuite() { MMathInit(); }
};

// Offset of p from the base point as seen along the unit direction (ux, uy) and its right-hand
// normal (uy, -ux) (y upwards).
struct Frame {
    double along;
    double normal;
};

// Works in double and subtracts the base first, so large map coordinates cost no precision. The
// points a and b must differ, or the length divides by zero. Example: from (0, 0) to (300, 400)
// the offset (80, -60) has the normal part (80 * 400 + 60 * 300) / 500 = 100 and the along part 0.
Frame InFrame(double px, double py, tagPOINT base, tagPOINT a, tagPOINT b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double ox = px - base.x, oy = py - base.y;
    return {(ox * dx + oy * dy) / len, (ox * dy - oy * dx) / len};
}

// Here p1 and p2 are the right and left corners at a, and p3 and p4 those at b. GetRectBy2Points
// orders its corners differently.
TEST_F(OutlineOffsets, GisBandOnAxes) {
    struct Case {
        const char* name;
        tagPOINT a, b;
        tagPOINT p1;
    } cases[] = {
        {"eastwards", {100, 200}, {500, 200}, {100, 190}},
        {"westwards", {500, 200}, {100, 200}, {500, 210}},
        {"northwards", {100, 200}, {100, 900}, {110, 200}},
        {"southwards", {100, 900}, {100, 200}, {90, 900}},
    };
    for (const Case& c : cases) {
        tagPOINT p1{}, p2{}, p3{}, p4{};
        GetRectBy2PointsGis(c.a, c.b, 10, &p1, &p2, &p3, &p4);
        EXPECT_EQ(p1.x, c.p1.x) << c.name;
        EXPECT_EQ(p1.y, c.p1.y) << c.name;
        // p2 mirrors p1 about a; p3 and p4 are the same offsets at b.
        EXPECT_EQ(p2.x, 2 * c.a.x - p1.x) << c.name;
        EXPECT_EQ(p2.y, 2 * c.a.y - p1.y) << c.name;
        EXPECT_EQ(p3.x - c.b.x, p1.x - c.a.x) << c.name;
        EXPECT_EQ(p4.y - c.b.y, p2.y - c.a.y) << c.name;
    }
}

TEST_F(OutlineOffsets, GisBandOnDiagonalsIsPerpendicular) {
    const tagPOINT ends[][2] = {
        {{0, 0}, {300, 400}}, {{0, 0}, {-300, 400}}, {{0, 0}, {-400, -300}}, {{5, 5}, {1005, -995}}};
    for (const auto& e : ends) {
        tagPOINT p1{}, p2{}, p3{}, p4{};
        GetRectBy2PointsGis(e[0], e[1], 100, &p1, &p2, &p3, &p4);
        const Frame f = InFrame(p1.x, p1.y, e[0], e[0], e[1]);
        // Each offset component rounds by half a unit; MSqrt adds 0.05 %.
        EXPECT_NEAR(f.normal, 100.0, 1.0) << e[1].x;
        EXPECT_NEAR(f.along, 0.0, 1.0) << e[1].x;
        const Frame g = InFrame(p4.x, p4.y, e[1], e[0], e[1]);
        EXPECT_NEAR(g.normal, -100.0, 1.0) << e[1].x;
    }
    // Without a length there is no direction, and the four corners fall on the point itself.
    tagPOINT p[4];
    GetRectBy2PointsGis({7, 8}, {7, 8}, 10, &p[0], &p[1], &p[2], &p[3]);
    for (const tagPOINT& q : p) {
        EXPECT_EQ(q.x, 7);
        EXPECT_EQ(q.y, 8);
    }
}

TEST_F(OutlineOffsets, DoubleBandWithinOneDegree) {
    const tagPOINT ends[][2] = {{{0, 0}, {1000, 0}},
                                {{0, 0}, {0, 1000}},
                                {{0, 0}, {-300, 400}},
                                {{0, 0}, {-400, -300}},
                                {{116000000, 39000000}, {116000500, 38999000}}};
    // A whole-degree direction: the offset may turn by up to one degree, so its component along
    // the segment stays below w sin(1 degree) plus rounding.
    const double w = 100.0, alongTolerance = w * std::sin(1.0 * M_PI / 180.0) + 1e-6;
    for (const auto& e : ends) {
        SFPOINT p1{}, p2{}, p3{}, p4{};
        // In this function p1 and p2 are the right side at a and b, and p3 and p4 the left side at
        // a and b.
        GetRectBy2Points(e[0], e[1], 100, &p1, &p2, &p3, &p4);
        const Frame right = InFrame(p1.x, p1.y, e[0], e[0], e[1]);
        // Turning by a degree costs the normal part only 100 * (1 - cos 1°), about 0.015, while
        // the part along the segment may reach about 1.75.
        EXPECT_NEAR(right.normal, w, w * (1 - std::cos(1.0 * M_PI / 180.0)) + 1e-6) << e[1].x;
        EXPECT_LE(std::fabs(right.along), alongTolerance) << e[1].x;
        const Frame left = InFrame(p4.x, p4.y, e[1], e[0], e[1]);
        EXPECT_NEAR(left.normal, -w, w * (1 - std::cos(1.0 * M_PI / 180.0)) + 1e-6) << e[1].x;
        EXPECT_NEAR(p2.x - p1.x, e[1].x - e[0].x, 1e-6);
        // p3 mirrors p1 about a, so the step between them is twice the offset of p1, reversed.
        EXPECT_NEAR(p3.y - p1.y, -2 * (p1.y - e[0].y), 1e-6);
    }
    SFPOINT q[4];
    GetRectBy2Points({7, 8}, {7, 8}, 10, &q[0], &q[1], &q[2], &q[3]);
    for (const SFPOINT& p : q) {
        EXPECT_EQ(p.x, 7.0);
        EXPECT_EQ(p.y, 8.0);
    }
}

TEST_F(OutlineOffsets, ArrowHeadEastwardsIsExact) {
    // Near 116000000 neighbouring floats are 8 apart, so a tip at 116000820 could not be held in
    // single precision.
    const tagPOINT bases[][2] = {{{0, 0}, {100, 0}}, {{116000000, 39000000}, {116000800, 39000000}}};
    for (const auto& e : bases) {
        const tagPOINT b = e[1];
        tagPOINT left{}, right{}, tip{};
        GetTrigPoints(e[0], b, 20, &left, &right, &tip);
        EXPECT_EQ(left.x, b.x);
        // The point called left has the smaller y. Eastwards and with y upwards that is the
        // right-hand side, which is why the next test expects a positive normal part for it.
        EXPECT_EQ(left.y, b.y - 20);
        EXPECT_EQ(right.x, b.x);
        EXPECT_EQ(right.y, b.y + 20);
        EXPECT_NEAR(tip.x, b.x + 20, 1);  // MSqrt's length
        EXPECT_EQ(tip.y, b.y);
    }
}

TEST_F(OutlineOffsets, ArrowHeadInOtherDirections) {
    const tagPOINT ends[][2] = {{{0, 0}, {0, 100}},    {{0, 0}, {-100, 0}},     {{0, 0}, {0, -100}},
                                {{0, 0}, {300, 400}},  {{0, 0}, {-300, 400}},   {{0, 0}, {-400, -300}},
                                {{0, 0}, {400, -300}}, {{0, 0}, {60000, 80000}}};
    const double w = 50.0;
    // Whole degrees, the 512-step table and truncation: about 1.2 degrees and one unit.
    const double tolerance = w * std::sin(1.5 * M_PI / 180.0) + 1.0;
    for (const auto& e : ends) {
        const tagPOINT b = e[1];
        tagPOINT left{}, right{}, tip{};
        GetTrigPoints(e[0], b, 50, &left, &right, &tip);
        const Frame l = InFrame(left.x, left.y, b, e[0], b);
        const Frame r = InFrame(right.x, right.y, b, e[0], b);
        const Frame t = InFrame(tip.x, tip.y, b, e[0], b);
        EXPECT_NEAR(l.normal, w, tolerance) << b.x << "," << b.y;
        EXPECT_NEAR(l.along, 0.0, tolerance) << b.x << "," << b.y;
        EXPECT_NEAR(r.normal, -w, tolerance) << b.x << "," << b.y;
        EXPECT_NEAR(t.along, w, 1.5) << b.x << "," << b.y;
        EXPECT_NEAR(t.normal, 0.0, 1.5) << b.x << "," << b.y;
    }
    tagPOINT left{}, right{}, tip{};
    // With equal ends the three points collapse onto the end point.
    GetTrigPoints({3, 4}, {3, 4}, 10, &left, &right, &tip);
    EXPECT_EQ(left.x, 3);
    EXPECT_EQ(right.y, 4);
    EXPECT_EQ(tip.x, 3);
}

}  // namespace
