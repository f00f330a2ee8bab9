#include "threed/clip_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/threed/pool_heap_environment.h"

namespace {

const tagRECT kRect{0, 0, 100, 100};
// The same square as a quadrilateral running counter-clockwise with y upwards.
const tagPOINT kQuad[5] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};

std::vector<int32_t> Flatten(const std::vector<tagPOINT>& points) {
    std::vector<int32_t> flat;
    for (const tagPOINT& p : points) {
        flat.push_back(p.x);
        flat.push_back(p.y);
    }
    return flat;
}

// Signed shoelace area of a closed polygon (positive counter-clockwise with y upwards).
double SignedArea(const std::vector<tagPOINT>& points) {
    double twice = 0.0;
    for (size_t i = 1; i < points.size(); ++i) {
        twice += static_cast<double>(points[i - 1].x) * points[i].y -
                 static_cast<double>(points[i].x) * points[i - 1].y;
    }
    return twice / 2.0;
}

// Winding number of the closed polygon around (px, py).
int Winding(const std::vector<tagPOINT>& polygon, double px, double py) {
    int winding = 0;
    for (size_t i = 1; i < polygon.size(); ++i) {
        const double x0 = polygon[i - 1].x, y0 = polygon[i - 1].y, x1 = polygon[i].x, y1 = polygon[i].y;
        const double side = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
        if (y0 <= py && py < y1 && side > 0) {
            ++winding;
        } else if (y1 <= py && py < y0 && side < 0) {
            --winding;
        }
    }
    return winding;
}

// The area of the polygon inside the square [0, 100]^2, counted with its winding number at the
// centres of the unit cells: what the signed area of a clipped polygon must come to.
double WindingAreaInSquare(const std::vector<tagPOINT>& polygon) {
    double area = 0.0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            area += Winding(polygon, x + 0.5, y + 0.5);
        }
    }
    return area;
}

std::vector<tagPOINT> ClipRect(const std::vector<tagPOINT>& in, int capacity = 64) {
    const std::vector<int32_t> flat = Flatten(in);
    std::vector<int32_t> out(2 * capacity, -7);
    const int count = clip_polygon(kRect, static_cast<int>(in.size()), flat.data(), out.data(), capacity);
    std::vector<tagPOINT> result;
    for (int i = 0; i < count; ++i) {
        result.push_back({out[2 * i], out[2 * i + 1]});
    }
    return result;
}

std::vector<tagPOINT> ClipQuad(const std::vector<tagPOINT>& in, int capacity = 64) {
    std::vector<tagPOINT> out(capacity);
    const int count = clip_polygon(kQuad, in.data(), static_cast<int>(in.size()), out.data(), capacity);
    out.resize(count);
    return out;
}

bool Same(tagPOINT a, tagPOINT b) {
    return a.x == b.x && a.y == b.y;
}

TEST(ClipPolygonRect, InsideSquareComesBackUnchanged) {
    const std::vector<tagPOINT> square = {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}};
    const std::vector<tagPOINT> result = ClipRect(square);
    ASSERT_EQ(result.size(), square.size());
    for (size_t i = 0; i < square.size(); ++i) {
        EXPECT_TRUE(Same(result[i], square[i])) << i;
    }
}

TEST(ClipPolygonRect, OutsideSquareGivesSinglePointAtOrigin) {
    const std::vector<tagPOINT> square = {{200, 10}, {290, 10}, {290, 90}, {200, 90}, {200, 10}};
    const std::vector<tagPOINT> result = ClipRect(square);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(Same(result[0], {0, 0}));
}

TEST(ClipPolygonRect, OverlapWithRightEdgeAddsTwoPointsNearIt) {
    const std::vector<tagPOINT> square = {{50, 20}, {150, 20}, {150, 80}, {50, 80}, {50, 20}};
    const std::vector<tagPOINT> result = ClipRect(square);
    ASSERT_EQ(result.size(), 5u);
    int nearRight = 0;
    for (size_t i = 1; i < result.size(); ++i) {
        // A crossing lies within one unit of x = right, on either side.
        EXPECT_LE(result[i].x, 101);
        nearRight += std::abs(result[i].x - 100) <= 1;
    }
    EXPECT_EQ(nearRight, 2);
    // True area 50 x 60; each crossing may sit one unit inside x = 100.
    EXPECT_NEAR(std::fabs(SignedArea(result)), 3000.0, 60.0);
}

TEST(ClipPolygonBoundary, RectangleKeepsAndQuadrilateralDropsPointsOnTheBoundary) {
    const std::vector<tagPOINT> onBottomLine = {{10, 0}, {90, 0}, {50, 0}, {10, 0}};
    EXPECT_EQ(ClipRect(onBottomLine).size(), onBottomLine.size());
    const std::vector<tagPOINT> dropped = ClipQuad(onBottomLine);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_TRUE(Same(dropped[0], {0, 0}));
}

TEST(ClipPolygonQuad, OverlappingSquareKeepsTheCommonPart) {
    const std::vector<tagPOINT> square = {{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}};
    const std::vector<tagPOINT> result = ClipQuad(square);
    ASSERT_GE(result.size(), 5u);
    EXPECT_TRUE(Same(result.front(), result.back()));
    for (const tagPOINT& p : result) {
        EXPECT_TRUE(p.x >= 50 && p.x <= 100 && p.y >= 50 && p.y <= 100) << p.x << "," << p.y;
    }
    EXPECT_NEAR(std::fabs(SignedArea(result)), 2500.0, 1.0);  // the square [50, 100]^2, crossings exact here
}

// A concave polygon of 6 points whose clipped result has 14 points, more than a list of 2n + 1.
const std::vector<tagPOINT> kConcave = {{-140, 248}, {56, 0}, {232, 391}, {-94, -38}, {216, 23}, {-140, 248}};

TEST(ClipPolygonCapacity, ConcavePolygonBeyondTwoNPlusOneIsClippedWithoutOverflow) {
    const std::vector<tagPOINT> result = ClipQuad(kConcave, 64);
    ASSERT_GT(result.size(), 2 * kConcave.size() + 1);
    EXPECT_TRUE(Same(result.front(), result.back()));
    for (const tagPOINT& p : result) {
        // Crossings truncate toward zero, so they may sit on the edge line.
        EXPECT_TRUE(p.x >= 0 && p.x <= 100 && p.y >= 0 && p.y <= 100) << p.x << "," << p.y;
    }
    // Without a capacity the output is taken to hold 2n + 1 points: the result does not fit.
    std::vector<tagPOINT> out(2 * kConcave.size() + 1, tagPOINT{-7, -7});
    EXPECT_EQ(clip_polygon(kQuad, kConcave.data(), static_cast<int>(kConcave.size()), out.data()), 0);
    for (const tagPOINT& p : out) {
        EXPECT_TRUE(Same(p, {-7, -7}));
    }
}

TEST(ClipPolygonCapacity, ResultLargerThanCapacityReturnsZeroAndLeavesOutAlone) {
    const std::vector<tagPOINT> square = {{50, 20}, {150, 20}, {150, 80}, {50, 80}, {50, 20}};
    const std::vector<int32_t> flat = Flatten(square);
    std::vector<int32_t> out(8, -7);
    EXPECT_EQ(clip_polygon(kRect, 5, flat.data(), out.data(), 4), 0);
    EXPECT_EQ(out, std::vector<int32_t>(8, -7));
}

// Concave and self-crossing polygons, partly outside the square.
const std::vector<tagPOINT> kShapes[] = {
    kConcave,
    {{-50, 10}, {150, 10}, {150, 90}, {60, 90}, {60, 30}, {40, 30}, {40, 90}, {-50, 90}, {-50, 10}},  // U
    {{50, -80}, {70, 40}, {190, 50}, {70, 60}, {50, 180}, {30, 60}, {-90, 50}, {30, 40}, {50, -80}},  // star
    {{-20, -20}, {120, 120}, {120, -20}, {-20, 120}, {-20, -20}},  // bow tie through the corners
    {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},              // the square itself
};

TEST(ClipPolygonArea, BothClippersKeepTheAreaInside) {
    for (const std::vector<tagPOINT>& shape : kShapes) {
        const double expected = WindingAreaInSquare(shape);
        for (const std::vector<tagPOINT>& clipped : {ClipRect(shape), ClipQuad(shape)}) {
            // Clipped points may lie a unit off the true crossing and the cell count errs by up to a
            // cell per unit of boundary; these shapes have a few hundred units of boundary inside
            // the square, so 250 square units (2.5 % of it). Losing a corner costs thousands.
            EXPECT_NEAR(SignedArea(clipped), expected, 250.0)
                << "shape of " << shape.size() << " points, result of " << clipped.size();
        }
    }
}

// A round area of many points, more than the clippers' lists hold before they take memory from
// the heap: clipped the same, by both.
TEST(ClipPolygonArea, ManyPointsKeepTheAreaInside) {
    constexpr int kPoints = 300;
    std::vector<tagPOINT> circle;
    for (int i = 0; i <= kPoints; ++i) {
        const double angle = 6.283185307179586 * (i % kPoints) / kPoints;
        circle.push_back({static_cast<int32_t>(std::lround(70 + 60 * std::cos(angle))),
                          static_cast<int32_t>(std::lround(50 + 60 * std::sin(angle)))});
    }
    const double expected = WindingAreaInSquare(circle);
    for (const std::vector<tagPOINT>& clipped : {ClipRect(circle, 2 * kPoints), ClipQuad(circle, 2 * kPoints)}) {
        ASSERT_GT(clipped.size(), 64u);
        EXPECT_NEAR(SignedArea(clipped), expected, 250.0) << "result of " << clipped.size();
    }
}

// The shapes as the map stores areas, without their closing points: the ring clippers close them.
TEST(ClipPolygonArea, RingsWithoutTheClosingPointKeepTheSameArea) {
    for (const std::vector<tagPOINT>& shape : kShapes) {
        const std::vector<tagPOINT> ring(shape.begin(), shape.end() - 1);
        const std::vector<int32_t> flat = Flatten(ring);
        std::vector<int32_t> pairs(128);
        const int rectCount = clip_ring(kRect, static_cast<int>(ring.size()), flat.data(), pairs.data(), 64);
        std::vector<tagPOINT> byRect;
        for (int i = 0; i < rectCount; ++i) {
            byRect.push_back({pairs[2 * i], pairs[2 * i + 1]});
        }
        std::vector<tagPOINT> byQuad(64);
        byQuad.resize(clip_ring(kQuad, ring.data(), static_cast<int>(ring.size()), byQuad.data(), 64));
        EXPECT_EQ(SignedArea(byRect), SignedArea(ClipRect(shape))) << shape.size();
        EXPECT_EQ(SignedArea(byQuad), SignedArea(ClipQuad(shape))) << shape.size();
    }
}

TEST(ClipPolygonArguments, BadArgumentsReturnZero) {
    const std::vector<tagPOINT> square = {{10, 10}, {90, 10}, {90, 90}, {10, 10}};
    const std::vector<int32_t> flat = Flatten(square);
    std::vector<int32_t> out(64);
    std::vector<tagPOINT> outPoints(64);
    EXPECT_EQ(clip_polygon(kRect, 0, flat.data(), out.data()), 0);
    EXPECT_EQ(clip_polygon(kRect, -3, flat.data(), out.data()), 0);
    EXPECT_EQ(clip_polygon(kRect, 4, nullptr, out.data()), 0);
    EXPECT_EQ(clip_polygon(kRect, 4, flat.data(), nullptr), 0);
    EXPECT_EQ(clip_polygon(kRect, 4, flat.data(), out.data(), 0), 0);
    EXPECT_EQ(clip_polygon(nullptr, square.data(), 4, outPoints.data()), 0);
    EXPECT_EQ(clip_polygon(kQuad, square.data(), 4, outPoints.data(), -1), 0);
    // A single point is not a polygon: every pass yields (0, 0).
    EXPECT_EQ(clip_polygon(kQuad, square.data(), 1, outPoints.data()), 1);
    EXPECT_TRUE(Same(outPoints[0], {0, 0}));
}

}  // namespace
