/*
 * Checks the codes that place a point relative to a rectangle, the two tests that judge a segment
 * from the codes of its ends, and the swap that puts its outside end first.
 */
#include "threed/outcode.h"

#include <gtest/gtest.h>

namespace {

// Left, right, below and above add 1, 2, 4 and 8, so left and above gives 1 + 8 = 9.
TEST(Encode, CodesWithTolerance) {
    float rect[4] = {0.0f, 0.0f, 10.0f, 20.0f};
    struct Case {
        const char* name;
        float x, y;
        int expected;
    } cases[] = {
        {"inside", 5.0f, 5.0f, 0},
        {"0.0005 left of xmin is inside", -0.0005f, 5.0f, 0},
        {"0.002 left of xmin", -0.002f, 5.0f, 1},
        {"right of xmax", 10.5f, 5.0f, 2},
        {"below ymin", 5.0f, -1.0f, 4},
        {"above ymax", 5.0f, 21.0f, 8},
        {"left and above", -1.0f, 21.0f, 9},
        {"right and below", 11.0f, -1.0f, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.x, c.y, rect), c.expected) << c.name;
    }
}

// One code of 0 is enough to accept. Rejecting needs a side shared by both ends: 9 and 8 share 8,
// while 1 and 2 share none.
TEST(AcceptReject, Codes) {
    EXPECT_EQ(accept(0, 5), 1);
    EXPECT_EQ(accept(5, 0), 1);
    EXPECT_EQ(accept(1, 2), 0);
    EXPECT_EQ(reject(1, 2), 0);
    EXPECT_EQ(reject(9, 8), 1);
    EXPECT_EQ(reject(0, 15), 0);
}

TEST(SwapIfNeeded, PutsTheOutsideEndFirst) {
    _D3DVECTOR2 p1{1.0f, 2.0f}, p2{30.0f, 40.0f};
    int c1 = 0, c2 = 6;
    swap_if_needed(&p1, &p2, &c1, &c2);
    EXPECT_EQ(c1, 6);
    EXPECT_EQ(c2, 0);
    EXPECT_EQ(p1.x, 30.0f);
    EXPECT_EQ(p2.y, 2.0f);
    // Already outside first, or both outside: unchanged.
    swap_if_needed(&p1, &p2, &c1, &c2);
    EXPECT_EQ(c1, 6);
    EXPECT_EQ(p1.x, 30.0f);
}

}  // namespace
