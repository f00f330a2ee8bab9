/*
 * Checks the rectangle helpers: setting, copying, testing a point and intersecting. Rectangles are
 * half-open, so the right and bottom edges lie outside, and rectangles that merely touch do not
 * overlap. A failed intersection returns 0 and must leave the output as it was.
 */
#include "raster/rect.h"

#include <gtest/gtest.h>

namespace {

bool Same(const tagRECT& a, const tagRECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(RectTest, SetAndCopyStoreLeftTopRightBottom) {
    tagRECT rect{};
    SetRect(&rect, 1, -2, 30, 40);
    EXPECT_TRUE(Same(rect, tagRECT{1, -2, 30, 40}));
    tagRECT copy{};
    CopyRect(&copy, &rect);
    EXPECT_TRUE(Same(copy, rect));
}

TEST(RectTest, PointInsideExcludesRightAndBottom) {
    const tagRECT rect{0, 0, 10, 10};
    const struct {
        tagPOINT point;
        int inside;
    } cases[] = {{{10, 5}, 0}, {{0, 9}, 1}, {{0, 0}, 1}, {{9, 10}, 0}, {{-1, 5}, 0}, {{5, -1}, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PtInRect(&rect, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

struct IntersectCase {
    const char* what;
    tagRECT a, b;
    int result;
    tagRECT expected;
};

// The overlap takes the larger left and top and the smaller right and bottom. For the inverted b
// that gives left 6 and right 4, which is empty, so the result is 0.
TEST(RectTest, IntersectGivesTheOverlapOrLeavesTheResultAlone) {
    // No expected overlap uses -7, so a stray write is noticed.
    const tagRECT untouched{-7, -7, -7, -7};
    const IntersectCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, 1, {5, 5, 10, 10}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, 1, {2, 3, 4, 5}},
        {"touching sides", {0, 0, 10, 10}, {10, 0, 20, 10}, 0, untouched},
        {"touching top", {0, 10, 10, 20}, {0, 0, 10, 10}, 0, untouched},
        {"apart", {0, 0, 2, 2}, {5, 5, 8, 8}, 0, untouched},
        {"empty a", {3, 3, 3, 8}, {0, 0, 10, 10}, 0, untouched},
        {"inverted b", {0, 0, 10, 10}, {6, 2, 4, 8}, 0, untouched},
        {"inverted vertically", {0, 6, 10, 4}, {0, 0, 10, 10}, 0, untouched},
    };
    for (const IntersectCase& c : cases) {
        SCOPED_TRACE(c.what);
        tagRECT out = untouched;
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.result);
        EXPECT_TRUE(Same(out, c.expected));
    }
}

TEST(RectTest, IntersectMayWriteOverAnInputAndRefusesNull) {
    tagRECT a{0, 0, 10, 10};
    const tagRECT b{5, -5, 15, 5};
    // The output is also the first input: left max(0, 5), top max(0, -5), right min(10, 15),
    // bottom min(10, 5).
    ASSERT_EQ(IntersectRect(&a, &a, &b), 1);
    EXPECT_TRUE(Same(a, tagRECT{5, 0, 10, 5}));
    tagRECT out{1, 1, 1, 1};
    EXPECT_EQ(IntersectRect(&out, nullptr, &b), 0);
    EXPECT_EQ(IntersectRect(&out, &b, nullptr), 0);
    EXPECT_TRUE(Same(out, tagRECT{1, 1, 1, 1}));
}

}  // namespace
