// Winding on the screen (y down) in float and integer points, and the point and square helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "mapview/painters/map_point_rect.h"
#include "mapview/painters/winding.h"

namespace {

// Screen triangles: with y growing downwards, (0,0) (0,10) (10,0) turns negatively at every corner.
TEST(WindingTest, FloatFormAnswersOneForNegativeTurns) {
    struct SCase {
        const char* what;
        std::vector<_D3DVECTOR> points;
        int expected;
    };
    const SCase cases[] = {
        {"negative triangle", {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}}, 1},
        {"positive triangle", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, -1},
        {"negative square", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, 1},
        {"degenerate line", {{0, 0, 0}, {5, 5, 0}, {10, 10, 0}}, -1},
        {"two points", {{0, 0, 0}, {5, 5, 0}}, 0},
        // One reflex corner among three positive ones.
        {"positive arrow", {{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {5, 10, 0}}, -1},
        // Three negative corners and one positive: any negative vote is enough here.
        {"negative arrow", {{0, 0, 0}, {0, 10, 0}, {3, 5, 0}, {10, 0, 0}}, 1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ClockWise(c.points.data(), static_cast<int>(c.points.size())), c.expected) << c.what;
    }
    EXPECT_EQ(ClockWise(static_cast<const _D3DVECTOR*>(nullptr), 3), 0);
}

TEST(WindingTest, IntegerFormNeedsAStrongNegativeVote) {
    struct SCase {
        const char* what;
        std::vector<tagPOINT> points;
        int expected;
    };
    const SCase cases[] = {
        {"negative triangle", {{0, 0}, {0, 10}, {10, 0}}, 1},
        {"positive triangle", {{0, 0}, {10, 0}, {0, 10}}, -1},
        // Three negative corners and one positive: the vote is -2, not below it.
        {"negative arrow", {{0, 0}, {0, 10}, {3, 5}, {10, 0}}, -1},
        {"two points", {{0, 0}, {5, 5}}, 0},
        // Map coordinates whose cross products do not fit in 32 bits.
        {"large negative triangle", {{116000000, 39000000}, {116000000, 40000000}, {117000000, 39000000}}, 1},
        {"large positive triangle",
         {{116000000, 39000000}, {117000000, 39000000}, {116000000, 40000000}},
         -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ClockWise(c.points.data(), static_cast<int>(c.points.size())), c.expected) << c.what;
    }
}

TEST(PointRectTest, EqualityAndSquares) {
    EXPECT_EQ(Is2PointEqual({3, 4}, {3, 4}), 1);
    EXPECT_EQ(Is2PointEqual({3, 4}, {4, 3}), 0);
    struct SCase {
        int x, y, r;
        tagRECT expected;
    };
    const SCase cases[] = {
        {100, -50, 7, {93, -57, 107, -43}},
        {0, 0, 0, {0, 0, 0, 0}},
        {INT32_MAX - 2, INT32_MIN + 1, 5, {INT32_MAX - 7, INT32_MIN, INT32_MAX, INT32_MIN + 6}}};
    for (const SCase& c : cases) {
        tagRECT square{};
        MakeSquareRect(tagPOINT{c.x, c.y}, c.r, square);
        EXPECT_EQ(square.left, c.expected.left);
        EXPECT_EQ(square.top, c.expected.top);
        EXPECT_EQ(square.right, c.expected.right);
        EXPECT_EQ(square.bottom, c.expected.bottom);
    }
}

}  // namespace
