/*
 * Checks where two lines or segments cross, with results cut to integer points. A table drives
 * both basic functions with the same input: one accepts a crossing anywhere on the infinite lines,
 * the other only one within both segments. Further tests cover shallow lines, a null output and
 * the wrappers that choose between the two rules.
 */
#include "threed/segment_intersection.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    float a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
    // ua and ub in the case names are the positions of the crossing along the first and second
    // segment, 0 at the first point and 1 at the second. Parallel lines and a segment of zero
    // length give 0, and so do segments that share their first point (ua and ub both 0).
    int lines;  // Intersect2D_Segments
    int inner;  // Intersect2D_Segments_Inner
    tagPOINT crossing;
};

// Crossings worked out by hand from the line equations, truncated toward zero.
const Case kCases[] = {
    {"plain X", 0, 0, 10, 10, 0, 10, 10, 0, 1, 1, {5, 5}},
    {"common first point", 0, 0, 10, 0, 0, 0, 0, 10, 0, 0, {0, 0}},
    {"first point of the first only (ua 0, ub 0.5)", 0, 0, 10, 0, 0, -5, 0, 5, 1, 1, {0, 0}},
    {"first point of the second only (ua 0.5, ub 0)", 0, -5, 0, 5, 0, 0, 10, 0, 1, 1, {0, 0}},
    {"end of both (ua 1, ub 1)", 0, 0, 10, 0, 20, 20, 10, 0, 1, 1, {10, 0}},
    {"ua 1, ub 0", 0, 0, 10, 0, 10, 0, 10, 7, 1, 1, {10, 0}},
    {"beyond the first segment (ua 2)", 0, 0, 10, 0, 20, -5, 20, 5, 1, 0, {20, 0}},
    {"before the second segment (ub -1)", 0, 0, 10, 0, 5, 10, 5, 20, 1, 0, {5, 0}},
    {"parallel", 0, 0, 10, 0, 0, 5, 10, 5, 0, 0, {0, 0}},
    {"degenerate first segment", 3, 3, 3, 3, 0, 0, 10, 10, 0, 0, {0, 0}},
    {"truncated toward zero, negative", 0, 0, -10, 0, -2.5f, -5, -2.5f, 5, 1, 1, {-2, 0}},
    {"truncated toward zero, positive", 0, 0, 10, 0, 2.75f, -5, 2.75f, 5, 1, 1, {2, 0}},
};

TEST(Intersect2DSegments, LinesAndSegments) {
    for (const Case& c : kCases) {
        // No crossing lies at -99, so the value shows whether the function wrote to its output.
        tagPOINT lines{-99, -99}, inner{-99, -99};
        EXPECT_EQ(Intersect2D_Segments(c.a1x, c.a1y, c.a2x, c.a2y, c.b1x, c.b1y, c.b2x, c.b2y, &lines),
                  c.lines)
            << c.name;
        EXPECT_EQ(Intersect2D_Segments_Inner(c.a1x, c.a1y, c.a2x, c.a2y, c.b1x, c.b1y, c.b2x, c.b2y, &inner),
                  c.inner)
            << c.name;
        if (c.lines) {
            EXPECT_EQ(lines.x, c.crossing.x) << c.name;
            EXPECT_EQ(lines.y, c.crossing.y) << c.name;
        } else {
            EXPECT_EQ(lines.x, -99) << c.name << ": out untouched";
        }
        if (c.inner) {
            EXPECT_EQ(inner.x, c.crossing.x) << c.name;
            EXPECT_EQ(inner.y, c.crossing.y) << c.name;
        }
    }
}

TEST(Intersect2DSegments, PointIsTakenAlongTheFirstSegment) {
    // Shallow lines y = x / 1000 and y = 5 - x / 250 cross at (1000, 1), found along a1-a2.
    tagPOINT out{};
    // The crossing is at ua = 1000 / 2000 = 0.5. Float error may leave it just under 1000 or 1,
    // where truncation drops a whole unit, hence the tolerance of 1.
    ASSERT_EQ(Intersect2D_Segments(0, 0, 2000, 2, 0, 5, 2000, -3, &out), 1);
    EXPECT_NEAR(out.x, 1000, 1);
    EXPECT_NEAR(out.y, 1, 1);
    EXPECT_EQ(Intersect2D_Segments(0, 0, 10, 10, 0, 10, 10, 0, nullptr), 1);
}

TEST(FindIntersection, WrappersPickSegmentsOrLines) {
    tagPOINT out{};
    // The second segment ends before the first: a crossing of the lines only.
    const tagPOINT a1{0, 0}, a2{100, 0}, b1{50, 10}, b2{50, 40};
    // The tagPOINT overload works on segments, the Gis variant on lines: b1-b2 stops at y = 10 and
    // never reaches y = 0.
    EXPECT_EQ(FindIntersection(a1, a2, b1, b2, &out), 0);
    ASSERT_EQ(FindIntersectionGis(a1, a2, b1, b2, &out), 1);
    EXPECT_EQ(out.x, 50);
    EXPECT_EQ(out.y, 0);
    // The SFPOINT overload follows the line rule as well, and 30.5 is truncated to 30.
    ASSERT_EQ(FindIntersection(SFPOINT{0, 0}, SFPOINT{100, 0}, SFPOINT{30.5, 10}, SFPOINT{30.5, 40}, &out),
              1);
    EXPECT_EQ(out.x, 30);
    EXPECT_EQ(out.y, 0);
    // Now the second segment does cross y = 0, at ub = 10 / 50 = 0.2.
    ASSERT_EQ(FindIntersection(a1, a2, tagPOINT{50, -10}, tagPOINT{50, 40}, &out), 1);
    EXPECT_EQ(out.x, 50);
}

}  // namespace
