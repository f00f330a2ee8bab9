#include "threed/half_plane.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CheckPoint, SideOfDirectedLine) {
    // Cross product (y - a.y)(b.x - a.x) - (x - a.x)(b.y - a.y) worked out by hand for each case.
    struct Case {
        const char* name;
        tagPOINT a, b;
        int x, y;
        int expected;
    } cases[] = {
        {"below an eastward line (cross -500)", {0, 0}, {100, 0}, 50, -5, 1},
        {"above an eastward line (cross 500)", {0, 0}, {100, 0}, 50, 5, 0},
        {"on the line (cross 0)", {0, 0}, {100, 0}, 70, 0, 1},
        {"on a diagonal's extension", {0, 0}, {10, 10}, -30, -30, 1},
        // GIS-sized differences: 3.6e8 x 3.6e8 = 1.3e17 does not fit 32 bits.
        {"micro-degree span, left side", {-180000000, -90000000}, {180000000, -90000000}, 0, 90000000, 0},
        {"micro-degree span, right side", {-180000000, 90000000}, {180000000, 90000000}, 0, -90000000, 1},
        // Full int32 range: products near 2^64 overflow 64 bits.
        {"full range, left side", {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, 0, INT32_MAX, 0},
        {"full range, right side", {INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MAX}, 0, INT32_MIN, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_point(c.a, c.b, c.x, c.y), c.expected) << c.name;
    }
}

TEST(CheckLine, CodesForEachPairOfSides) {
    const tagPOINT a{0, 0}, b{100, 0};  // kept side (check_point 1): y <= 0
    const tagPOINT kept{10, -10}, other{20, 10};
    struct Case {
        tagPOINT s, e;
        int expected;
    } cases[] = {{kept, kept, 1}, {other, other, 2}, {kept, other, 3}, {other, kept, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(check_line(a, b, c.s, c.e), c.expected) << c.s.x << "," << c.s.y << " -> " << c.e.x;
    }
}

TEST(GetIntersectionPoint, HalvesOntoAxisLinesWithinOneUnit) {
    // Reference crossings of the segment with the line, worked out exactly.
    struct Case {
        const char* name;
        tagPOINT a, b, s, e;
        double crossX, crossY;
    } cases[] = {
        {"horizontal line y = 50", {0, 50}, {100, 50}, {0, 0}, {100, 100}, 50.0, 50.0},
        {"horizontal line, steep edge downwards",
         {0, 7},
         {100, 7},
         {30, 1000},
         {40, -1000},
         35 - 7.0 / 200,
         7.0},
        {"vertical line x = 100", {100, 0}, {100, 100}, {300, 20}, {0, 80}, 100.0, 60.0},
        {"negative coordinates",
         {-100, 0},
         {-100, 100},
         {-333, -10},
         {-1, 10},
         -100.0,
         -10 + 20 * 233.0 / 332},
    };
    for (const Case& c : cases) {
        tagPOINT out{};
        get_intersection_point(&out, c.a, c.b, c.s, c.e);
        // Within one unit of the clip line and a step's rounding of the true crossing.
        EXPECT_NEAR(out.x, c.crossX, 2.0) << c.name;
        EXPECT_NEAR(out.y, c.crossY, 2.0) << c.name;
        const bool horizontal = c.a.y == c.b.y;
        EXPECT_LE(std::abs(horizontal ? out.y - c.a.y : out.x - c.a.x), 1) << c.name;
    }
}

TEST(GetIntersectionPoint, EdgeOnOneSideEndsWithoutCrossing) {
    tagPOINT out{};
    get_intersection_point(&out, {0, 0}, {100, 0}, {10, 50}, {20, 90});
    // The halving stops once s and e are adjacent; the point stays on the segment's side.
    EXPECT_GE(out.y, 50);
    EXPECT_LE(out.y, 90);
}

}  // namespace
