/*
 * Runs tables of segments through the plane intersection for float vectors, for integer points,
 * and for integer points against a line in 2D. All three answer 0 for no crossing, 1 for a single
 * crossing and 2 for a segment lying in the plane or line. The float results are compared with a
 * crossing recomputed in double precision, the integer ones with exact values from the table,
 * truncated toward zero.
 */
#include "threed/line_plane_intersection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The plane holds the points where ax + by + cz + d = 0, so {0, 0, 1, -4} is z = 4. No crossing is
// stored, as CrossingD works it out.
struct FloatCase {
    const char* what;
    _D3DVECTOR p0, p1;
    D3DXPLANE plane;
    int result;
};

// The crossing of the line p0 + t (p1 - p0) with the plane, in double precision.
void CrossingD(const FloatCase& c, double* out) {
    // Call it only for rows with result 1: for a segment parallel to the plane the divisor below
    // is 0. In the oblique row the numerator is 5 and the divisor 14, so t = 5/14 and the point is
    // about (0.857, 1.429, 1.714), whose coordinates add up to 4.
    const double p0[3] = {c.p0.x, c.p0.y, c.p0.z};
    const double d[3] = {c.p1.x - p0[0], c.p1.y - p0[1], c.p1.z - p0[2]};
    const double n[3] = {c.plane.a, c.plane.b, c.plane.c};
    const double t =
        -(n[0] * p0[0] + n[1] * p0[1] + n[2] * p0[2] + c.plane.d) / (n[0] * d[0] + n[1] * d[1] + n[2] * d[2]);
    for (int i = 0; i < 3; ++i) {
        out[i] = p0[i] + t * d[i];
    }
}

TEST(LinePlaneTest, SegmentsCrossPlanesWithBothEndsIncluded) {
    const FloatCase cases[] = {
        {"through the middle", {0, 0, 0}, {0, 0, 10}, {0, 0, 1, -4}, 1},
        {"t exactly 0", {1, 2, 5}, {1, 2, 15}, {0, 0, 1, -5}, 1},
        {"t exactly 1", {1, 2, -5}, {1, 2, 5}, {0, 0, 1, -5}, 1},
        {"oblique", {-2, 0, 1}, {6, 4, 3}, {1, 1, 1, -4}, 1},
        {"beyond the far end", {0, 0, 0}, {0, 0, 3}, {0, 0, 1, -4}, 0},
        {"before the near end", {0, 0, 5}, {0, 0, 9}, {0, 0, 1, -4}, 0},
        {"lying in the plane", {0, 0, 4}, {7, -3, 4}, {0, 0, 1, -4}, 2},
        {"parallel, off the plane", {0, 0, 5}, {7, -3, 5}, {0, 0, 1, -4}, 0},
        // A vertical plane: c = 0 is a plane like any other.
        {"vertical plane x = 3", {0, 1, 2}, {6, 3, 8}, {1, 0, 0, -3}, 1},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 99 marks an output that was not written. Results 0 and 2 must both leave it alone.
        _D3DVECTOR out = {99, 99, 99};
        EXPECT_EQ(IntersectLinePlane(&c.p0, &c.p1, &c.plane, &out), c.result);
        if (c.result == 1) {
            double expected[3];
            CrossingD(c, expected);
            EXPECT_NEAR(out.x, expected[0], 1e-5);
            EXPECT_NEAR(out.y, expected[1], 1e-5);
            EXPECT_NEAR(out.z, expected[2], 1e-5);
        } else {
            EXPECT_EQ(out.x, 99.0f);
        }
    }
    EXPECT_EQ(IntersectLinePlane(&cases[0].p0, &cases[0].p1, nullptr, static_cast<_D3DVECTOR*>(nullptr)), 0);
}

struct IntCase {
    const char* what;
    tagPOINT p0, p1;
    int result;
    double x, y;  // the exact crossing, truncated toward zero when result is 1
};

// The crossing is truncated toward zero: -2.5 becomes -2, 2.75 becomes 2.
TEST(LinePlaneTest, IntegerPointsAreCutAtZAndTruncatedTowardZero) {
    // Integer points lie at z = 0, so the plane's c has no effect. In the first row t = 7.5 / 20 =
    // 0.375 and the crossing (-2.5, 4.5) comes back as (-2, 4).
    const D3DXPLANE plane = {1.0f, 0.0f, 0.0f, 2.5f};  // x = -2.5
    const IntCase cases[] = {
        {"negative crossing", {-10, 3}, {10, 7}, 1, -2.5, 3 + 4 * 7.5 / 20},
        {"crossing near the far end", {-10, -3}, {-2, -3}, 1, -2.5, -3},
        {"missed", {0, 0}, {10, 10}, 0, 0, 0},
        {"parallel", {-5, 0}, {-5, 10}, 0, 0, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.what);
        tagPOINT out = {99, 99};
        EXPECT_EQ(IntersectLinePlane(&c.p0, &c.p1, &plane, &out), c.result);
        if (c.result == 1) {
            EXPECT_EQ(out.x, static_cast<int>(std::trunc(c.x)));
            EXPECT_EQ(out.y, static_cast<int>(std::trunc(c.y)));
        }
    }
    // A segment in the plane x = 4 gives 2.
    const D3DXPLANE x4 = {1.0f, 0.0f, 0.0f, -4.0f};
    const tagPOINT a = {4, -1};
    const tagPOINT b = {4, 9};
    // Left without a value because result 2 yields no point to read.
    tagPOINT out;
    EXPECT_EQ(IntersectLinePlane(&a, &b, &x4, &out), 2);
}

TEST(LinePlaneTest, LinesIn2DFindTheirPointOnEitherAxis) {
    struct Case {
        const char* what;
        D3DXPLANE2D line;
        tagPOINT p0, p1;
        int result;
        double x, y;
    };
    // A line holds the points where ax + by + c = 0, so {0, 4, -11} is y = 2.75 and {2, 0, 3} is x
    // = -1.5. The rows with a = 0 and b = 0 make sure neither coefficient is needed as a divisor.
    const Case cases[] = {
        {"horizontal line y = 2.75 (a = 0)", {0, 4, -11}, {1, -5}, {1, 5}, 1, 1, 2.75},
        {"vertical line x = -1.5 (b = 0)", {2, 0, 3}, {-9, 4}, {1, 4}, 1, -1.5, 4},
        {"diagonal x + y = 3", {1, 1, -3}, {0, 0}, {4, 4}, 1, 1.5, 1.5},
        {"t exactly 1", {1, 1, -3}, {0, 0}, {3, 0}, 1, 3, 0},
        {"segment on the line", {1, 1, -3}, {0, 3}, {3, 0}, 2, 0, 0},
        {"parallel off the line", {1, 1, -3}, {0, 0}, {3, -3}, 0, 0, 0},
        {"a = b = 0 is no line", {0, 0, 1}, {0, 0}, {3, 3}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagPOINT out = {99, 99};
        EXPECT_EQ(IntersectLinePlane2D(&c.p0, &c.p1, &c.line, &out), c.result);
        // Rows with result 0 or 2 have no point, and their x and y are not read.
        if (c.result == 1) {
            EXPECT_EQ(out.x, static_cast<int>(std::trunc(c.x)));
            EXPECT_EQ(out.y, static_cast<int>(std::trunc(c.y)));
        }
    }
}

}  // namespace
