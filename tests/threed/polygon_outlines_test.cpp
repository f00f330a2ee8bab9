// Area polygons, wide lines and route arrows in the view.
#include <gtest/gtest.h>

#include <vector>

#include "tests/threed/square_view.h"
#include "threed/band_outline.h"
#include "threed/line_intersection.h"

namespace {

using threed_test::UseSquareView;

std::vector<tagPOINT> Screen(const CLineIntersection& view) {
    return std::vector<tagPOINT>(view.m_pScreenPoints.get(),
                                 view.m_pScreenPoints.get() + view.m_nScreenCount);
}

// A polygon with its bounding box, as the map data hands it over.
struct Polygon {
    explicit Polygon(std::vector<tagPOINT> points) : points(std::move(points)) {
        low = high = this->points[0];
        for (const tagPOINT& p : this->points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        line = SBoundingLine{this->points.data(), static_cast<int32_t>(this->points.size()), &low, &high};
    }
    std::vector<tagPOINT> points;
    tagPOINT low{}, high{};
    SBoundingLine line{};
};

class PolygonOutlines : public ::testing::Test {
protected:
    void SetUp() override { UseSquareView(view); }
    CLineIntersection view;
};

TEST_F(PolygonOutlines, BoxTestDecidesBetweenProjectingClippingAndNothing) {
    Polygon inside({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    EXPECT_EQ(view.MakeTrimPolygonGis(&inside.line, 0), 4);
    EXPECT_EQ(Screen(view), inside.points);  // identity projection, not clipped

    Polygon beyond({{200, 0}, {300, 0}, {300, 50}});
    const std::vector<tagPOINT> before = beyond.points;
    EXPECT_EQ(view.MakeTrimPolygonGis(&beyond.line, 0), 0);
    EXPECT_EQ(beyond.points, before);

    Polygon two({{0, 0}, {10, 10}});
    EXPECT_EQ(view.MakeTrimPolygonGis(&two.line, 0), 0);

    Polygon repeats({{-10, -10}, {-10, -10}, {10, -10}, {10, 10}, {10, 10}});
    EXPECT_EQ(view.MakeTrimPolygonGis(&repeats.line, 0), 3);  // each point once

    Polygon crossing({{0, 0}, {200, 0}, {200, 50}, {0, 50}, {0, 0}});
    const int count = view.MakeTrimPolygonGis(&crossing.line, 0);
    ASSERT_GE(count, 4);
    for (const tagPOINT& p : Screen(view)) {
        EXPECT_LE(p.x, 100);
    }
    EXPECT_EQ(view.ClipPolygon(&crossing.line), view.m_nScreenCount);
}

TEST_F(PolygonOutlines, AreasOfSteepViewsUseTheLoweredQuadrilateral) {
    const tagPOINT lowered[5] = {{50, 50}, {-50, 50}, {-50, -50}, {50, -50}, {50, 50}};
    std::copy(lowered, lowered + 5, view.m_ptAreaVisible);
    Polygon polygon({{-10, 60}, {10, 60}, {10, 70}, {-10, 70}});
    view.SetRotateView(0, 0.34f, 0);
    EXPECT_EQ(view.MakeTrimPolygonGis_PolyArea(&polygon.line, 0), 4);
    view.SetRotateView(0, 0.35f, 0);
    EXPECT_EQ(view.MakeTrimPolygonGis_PolyArea(&polygon.line, 0), 0);
}

TEST_F(PolygonOutlines, StraightFatLineHasEightPointsWithItsHead) {
    const int w = 5;
    const tagPOINT line[] = {{0, 0}, {100, 0}};
    tagPOINT out[11];
    ASSERT_EQ(make_fatline_polygon(out, 11, line, 2, w), 8);
    const std::vector<tagPOINT> expected = {{0, -w},      {100, -w}, {100, -3 * w}, {100 + 6 * w, 0},
                                            {100, 3 * w}, {100, w},  {0, w},        {0, -w}};
    EXPECT_EQ(std::vector<tagPOINT>(out, out + 8), expected);
    // The capacity is honoured whatever the line.
    tagPOINT small[3] = {};
    EXPECT_EQ(make_fatline_polygon(small, 3, line, 2, w), 3);
    EXPECT_EQ(make_fatline_polygon(out, 0, line, 2, w), 0);
    EXPECT_EQ(make_fatline_polygon(out, 11, line, 1, w), 0);
}

TEST_F(PolygonOutlines, TurnsGetABevelOutsideAndAMitreInside) {
    // East, then north: a left turn; the right side (south and east) is outside.
    const tagPOINT line[] = {{0, 0}, {100, 0}, {100, 100}};
    const SBandSides sides = BuildGisBand(line, 3, 10);
    EXPECT_EQ(sides.right, (std::vector<tagPOINT>{{0, -10}, {100, -10}, {110, 0}, {110, 100}}));
    EXPECT_EQ(sides.left, (std::vector<tagPOINT>{{0, 10}, {90, 10}, {90, 100}}));
}

TEST_F(PolygonOutlines, RouteArrowIsTrimmedWidenedAndClosed) {
    tagPOINT route[] = {{-300, 0}, {0, 0}, {0, 50}};
    EXPECT_EQ(view.MakeArrowPolygonGis(route, 3, 4), 3);
    EXPECT_EQ(view.m_nGisCount, 3);
    EXPECT_EQ(view.m_pGisPoints[0], (tagPOINT{-100, 0}));
    const std::vector<tagPOINT> outline = Screen(view);
    ASSERT_GE(outline.size(), 8u);
    EXPECT_EQ(outline.front(), outline.back());
    int highest = 0;
    for (const tagPOINT& p : outline) {
        highest = std::max(highest, p.y);
    }
    EXPECT_GT(highest, 50);  // the head reaches beyond the end

    EXPECT_EQ(view.MakeLinePolygonGis(route, 3, 4, 0), 3);
    EXPECT_EQ(view.m_nGisCount, 3);
    EXPECT_EQ(view.m_pGisPoints[0], (tagPOINT{-300, 0}));
    EXPECT_EQ(view.MakeArrowPolygon(route, 3, 4), 1);
    EXPECT_EQ(view.MakeLinePolygon(route, 1, 4), 0);
}

TEST_F(PolygonOutlines, TranslateDropsPointsBeyondTheFarPlaneAndRepeats) {
    // The complete matrix puts depth = x / 100: x above 100 lies beyond the far plane (MaxZ 1).
    CGFMatrixMath::Identity(view.m_mComplete.m);
    view.m_mComplete.m[0][2] = 0.01f;
    view.m_mComplete.m[2][2] = 0;
    tagPOINT pts[] = {{10, 5}, {10, 5}, {500, 5}, {20, 8}};
    float depth[4];
    tagRECT box;
    EXPECT_EQ(view.TranslatePolygon(pts, depth, 4, 0, &box, 1), 2);
    EXPECT_EQ(pts[0], (tagPOINT{10, 5}));
    EXPECT_EQ(pts[1], (tagPOINT{20, 8}));
    EXPECT_NEAR(depth[1], 0.2, 1e-6);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.left, 10);
}

TEST_F(PolygonOutlines, ScreenPointsAreClampedAndCollectedOnce) {
    tagPOINT pts[] = {{-500, 0}, {0, 500}, {5, 5}};
    EXPECT_EQ(view.MakeTrimPolygon(pts, 3), 0);
    EXPECT_EQ(Screen(view), (std::vector<tagPOINT>{{-100, 0}, {0, 100}, {5, 5}}));
    view.m_nScreenCount = 0;
    view.AddPointToPolygon({1, 1});
    view.AddPointToPolygon({1, 1});
    view.AddPointToPolygon({2, 1});
    EXPECT_EQ(view.m_nScreenCount, 2);
}

TEST_F(PolygonOutlines, LargePolygonsGrowTheScreenBuffer) {
    std::vector<tagPOINT> ring;
    for (int i = 0; i < 1000; ++i) {
        ring.push_back({-90 + (i % 180), -90 + (i % 2) * 180});  // a zig-zag inside
    }
    Polygon big(ring);
    EXPECT_GT(view.MakeTrimPolygonGis(&big.line, 0), 3);
    EXPECT_GE(view.m_nPointCapacity, 2001);
}

}  // namespace
