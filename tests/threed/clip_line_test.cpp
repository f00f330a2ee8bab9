#include "threed/clip_line.h"

#include <gtest/gtest.h>

namespace {

const tagRECT kRect{0, 0, 100, 100};

TEST(ClipLine, CasesAgainstASquare) {
    // Expected ends from the exact line equations; moved ends may be one unit off (truncation).
    struct Case {
        const char* name;
        tagPOINT p1, p2;
        int visible;
        tagPOINT e1, e2;
    } cases[] = {
        {"horizontal, left of it to right of it", {-50, 50}, {150, 50}, 1, {0, 50}, {100, 50}},
        {"wholly above: ends not moved", {10, -20}, {90, -10}, 0, {10, -20}, {90, -10}},
        {"wholly inside: untouched", {10, 20}, {30, 40}, 1, {10, 20}, {30, 40}},
        {"diagonal through two corners", {-50, -50}, {150, 150}, 1, {0, 0}, {100, 100}},
        {"vertical through top and bottom", {40, -30}, {40, 130}, 1, {40, 0}, {40, 100}},
        {"one end inside", {50, 50}, {250, 150}, 1, {50, 50}, {100, 75}},
        {"misses the corner", {-60, 30}, {30, -60}, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        tagPOINT p1 = c.p1, p2 = c.p2;
        ASSERT_EQ(clip_line(kRect, &p1, &p2), c.visible) << c.name;
        if (c.visible || c.e1.x != 0 || c.e1.y != 0) {
            EXPECT_NEAR(p1.x, c.e1.x, 1) << c.name;
            EXPECT_NEAR(p1.y, c.e1.y, 1) << c.name;
            EXPECT_NEAR(p2.x, c.e2.x, 1) << c.name;
            EXPECT_NEAR(p2.y, c.e2.y, 1) << c.name;
        }
    }
}

TEST(ClipLine, ExtremeCoordinatesEnd) {
    tagPOINT p1{INT32_MIN, INT32_MIN + 1}, p2{INT32_MAX, INT32_MAX - 3};
    const int visible = clip_line(kRect, &p1, &p2);
    EXPECT_TRUE(visible == 0 || visible == 1);
    EXPECT_EQ(clip_line(kRect, nullptr, &p2), 0);
}

TEST(CalculateIntersectingPoints, OneStepMovesEachOutsideEndOntoOneBoundary) {
    // p1 left of the square moves onto x = 0; p2 above it onto y = 0 along the line through the
    // moved p1.
    tagPOINT p1{-20, 15}, p2{60, -10};
    calculate_intersecting_points(kRect, &p1, &p2);
    // Line through (-20, 15) and (60, -10): slope -5/16; at x = 0 y = 8.75.
    EXPECT_EQ(p1.x, 0);
    EXPECT_EQ(p1.y, 8);
    // Through (0, 8) and (60, -10): slope -0.3; at y = 0 x = 26.67.
    EXPECT_EQ(p2.y, 0);
    EXPECT_EQ(p2.x, 26);
}

}  // namespace
