// Area polygons, wide lines and route arrows in the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/threed/square_view.h"
#include "threed/band_outline.h"
#include "threed/line_intersection.h"
#include "threed/point_in_polygon.h"

namespace {

using threed_test::UseSquareView;

// Copies the points out, since the next call on the view refills its buffer and may replace it
// with a larger one.
std::vector<tagPOINT> Screen(const CLineIntersection& view) {
    return std::vector<tagPOINT>(view.m_pScreenPoints.get(),
                                 view.m_pScreenPoints.get() + view.m_nScreenCount);
}

// A polygon with its bounding box, as the map data hands it over.
struct Polygon {
    // Needs at least one point. The parameter hides the member of the same name and has been moved
    // from, so the body has to go through this->points.
    explicit Polygon(std::vector<tagPOINT> points) : points(std::move(points)) {
        low = high = this->points[0];
        for (const tagPOINT& p : this->points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        // The line points into this object's own vector and corner members. A copied Polygon would
        // still refer to the original, so objects are built in place and must outlive the calls
        // that use them.
        line = SBoundingLine{this->points.data(), static_cast<int32_t>(this->points.size()), &low, &high};
    }
    std::vector<tagPOINT> points;
    tagPOINT low{}, high{};
    SBoundingLine line{};
};

class PolygonOutlines : public ::testing::Test {
protected:
    // Each test gets a new view; the expected values below rest on a visible square from -100 to
    // 100 in both directions.
    void SetUp() override { UseSquareView(view); }
    CLineIntersection view;
};

TEST_F(PolygonOutlines, BoxTestDecidesBetweenProjectingClippingAndNothing) {
    Polygon inside({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    EXPECT_EQ(view.MakeTrimPolygonGis(&inside.line, 0), 4);
    EXPECT_EQ(Screen(view), inside.points);  // identity projection, not clipped

    // The box lies wholly to the right of the visible square, so nothing is produced and the
    // caller's points stay untouched.
    Polygon beyond({{200, 0}, {300, 0}, {300, 50}});
    const std::vector<tagPOINT> before = beyond.points;
    EXPECT_EQ(view.MakeTrimPolygonGis(&beyond.line, 0), 0);
    EXPECT_EQ(beyond.points, before);

    // Fewer than three points enclose no area, even though both are visible.
    Polygon two({{0, 0}, {10, 10}});
    EXPECT_EQ(view.MakeTrimPolygonGis(&two.line, 0), 0);

    Polygon repeats({{-10, -10}, {-10, -10}, {10, -10}, {10, 10}, {10, 10}});
    EXPECT_EQ(view.MakeTrimPolygonGis(&repeats.line, 0), 3);  // each point once

    // Only part of the box is visible, so the polygon is cut at x = 100. The number of points
    // depends on the cut, so the test asks for a minimum only.
    Polygon crossing({{0, 0}, {200, 0}, {200, 50}, {0, 50}, {0, 0}});
    const int count = view.MakeTrimPolygonGis(&crossing.line, 0);
    ASSERT_GE(count, 4);
    for (const tagPOINT& p : Screen(view)) {
        EXPECT_LE(p.x, 100);
    }
    EXPECT_EQ(view.ClipPolygon(&crossing.line), view.m_nScreenCount);
}

// The polygon lies at y 60 to 70, inside the full square but outside the lowered one that ends at
// 50. It is therefore drawn as long as the full square counts, at a tilt of 0.34, and disappears
// once the lowered one does, at 0.35.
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
    // The outline runs along the right side, round the head and back along the left side, and ends
    // on its first point. With w = 5 the head is 15 wide on each side and its tip lies 30 beyond
    // the end, at (130, 0).
    const std::vector<tagPOINT> expected = {{0, -w},      {100, -w}, {100, -3 * w}, {100 + 6 * w, 0},
                                            {100, 3 * w}, {100, w},  {0, w},        {0, -w}};
    EXPECT_EQ(std::vector<tagPOINT>(out, out + 8), expected);
    // An outline that does not fit is not written at all.
    tagPOINT small[3] = {};
    // Eight points are needed and three fit. The result is 0 and the first slot is still zero, so
    // a caller never gets part of an outline.
    EXPECT_EQ(make_fatline_polygon(small, 3, line, 2, w), 0);
    EXPECT_EQ(small[0], (tagPOINT{0, 0}));
    EXPECT_EQ(make_fatline_polygon(out, 0, line, 2, w), 0);
    EXPECT_EQ(make_fatline_polygon(out, 11, line, 1, w), 0);
}

TEST_F(PolygonOutlines, TurnsGetABevelOutsideAndAMitreInside) {
    // East, then north: a left turn; the right side (south and east) is outside.
    const tagPOINT line[] = {{0, 0}, {100, 0}, {100, 100}};
    const SBandSides sides = BuildGisBand(line, 3, 10);
    // On the outside both offset corners are kept, (100, -10) from the first segment and (110, 0)
    // from the second, and the edge between them cuts the corner. On the inside the offset lines y
    // = 10 and x = 90 meet in the single point (90, 10).
    EXPECT_EQ(sides.right, (std::vector<tagPOINT>{{0, -10}, {100, -10}, {110, 0}, {110, 100}}));
    EXPECT_EQ(sides.left, (std::vector<tagPOINT>{{0, 10}, {90, 10}, {90, 100}}));
}

// Twice the signed area of triangle a, b, c (positive counter-clockwise).
int64_t Cross(tagPOINT a, tagPOINT b, tagPOINT c) {
    // Widened before subtracting, because differences of 50000 units already give products of
    // 2500000000, more than 32 bits hold.
    return (int64_t{b.x} - a.x) * (int64_t{c.y} - a.y) - (int64_t{b.y} - a.y) * (int64_t{c.x} - a.x);
}

bool OnSegment(tagPOINT a, tagPOINT b, tagPOINT p) {
    return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether the segments a-b and c-d share any point.
bool Touch(tagPOINT a, tagPOINT b, tagPOINT c, tagPOINT d) {
    // Each pair tells on which side of one segment the ends of the other lie. Strictly opposite
    // signs in both pairs mean a true crossing.
    const int64_t d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // Reached when an end may lie on the other segment, where a cross product is 0. This also
    // covers segments on one line that overlap.
    return OnSegment(c, d, a) || OnSegment(c, d, b) || OnSegment(a, b, c) || OnSegment(a, b, d);
}

// The closed outline (last point = first) is a simple polygon: no edge meets another except its
// two neighbours at their common corners, and no edge folds back over its neighbour.
bool IsSimple(const std::vector<tagPOINT>& outline) {
    // The outline must not be empty, since the unsigned size would wrap round. The caller asserts
    // at least four points first.
    const size_t edges = outline.size() - 1;
    for (size_t i = 0; i < edges; ++i) {
        const tagPOINT a = outline[i], b = outline[i + 1];
        // The index wraps past the closing point, which repeats the first: with 7 edges, edge 5 is
        // followed by outline[0] and edge 6 by outline[1].
        const tagPOINT next = outline[(i + 2) % edges == 0 && i + 2 > edges ? 1 : (i + 2) % edges];
        // Going straight on is allowed. An edge of no length fails, and so does a next corner that
        // lies back on the edge just drawn.
        if (a == b || (Cross(a, b, next) == 0 && OnSegment(a, b, next))) {
            return false;
        }
        // Starts two edges on, because the following edge shares a corner with this one and would
        // always touch it.
        for (size_t j = i + 2; j < edges; ++j) {
            if (i == 0 && j == edges - 1) {
                continue;  // the neighbours across the closing corner
            }
            if (Touch(a, b, outline[j], outline[j + 1])) {
                return false;
            }
        }
    }
    return true;
}

// A point on an edge counts as inside, by the rule of FGCInsidePolyInt. The repeated closing point
// adds only an edge of no length.
bool Inside(const std::vector<tagPOINT>& outline, tagPOINT p) {
    std::vector<int> xs, ys;
    for (const tagPOINT& q : outline) {
        xs.push_back(q.x);
        ys.push_back(q.y);
    }
    return FGCInsidePolyInt(static_cast<int>(xs.size()), xs.data(), ys.data(), p.x, p.y) != 0;
}

double DistanceToLine(const std::vector<tagPOINT>& line, tagPOINT p) {
    double nearest = 1e18;
    for (size_t i = 1; i < line.size(); ++i) {
        const double ax = line[i - 1].x, ay = line[i - 1].y;
        const double dx = line[i].x - ax, dy = line[i].y - ay;
        const double length = dx * dx + dy * dy;
        // Limiting t to 0 to 1 measures to the segment and not to its endless extension. A segment
        // of no length is treated as its first point.
        const double t = length > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / length, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
    }
    return nearest;
}

struct TurnCase {
    const char* name;
    std::vector<tagPOINT> line;
};

// Turn arrows of the guidance polylines as the route painter makes them, 168 units (28 pixels)
// wide on each side: close and sharp pairs of turns, and curves of segments shorter than the band
// is wide.
TEST_F(PolygonOutlines, TurnArrowOutlinesAreSimplePolygonsAroundTheirLine) {
    const int w = 168;
    const TurnCase cases[] = {
        // Right, then left 61 m on, the head running into the flag of the drive's target.
        {"drive to Schaan", {{9508976, 47165578}, {9509137, 47165925}, {9509513, 47165843}, {9509864, 47165688},
                             {9509963, 47165827}, {9510023, 47165936}}},
        {"right then left, close", {{0, 0}, {3000, 0}, {3000, -550}, {6000, -550}}},
        {"left then right, at once", {{0, 0}, {2000, 0}, {2000, 120}, {4000, 120}}},
        {"sharp pair, a zig-zag", {{0, 0}, {3000, 0}, {400, 900}, {3400, 900}}},
        {"hairpin narrower than the band", {{0, 0}, {2000, 0}, {2000, 200}, {0, 200}}},
        {"straight back", {{0, 0}, {2000, 0}, {1500, 0}}},
        {"tight curve of short segments", [] {
             // 46 points on a circle of radius 250, about 26 units apart, so each segment is far
             // shorter than the 168 of the band's half width.
             std::vector<tagPOINT> arc;
             for (int degrees = -90; degrees <= 180; degrees += 6) {
                 const double a = degrees * 3.14159265 / 180;
                 arc.push_back({static_cast<int>(std::lround(250 * std::cos(a))),
                                static_cast<int>(std::lround(250 * std::sin(a)))});
             }
             return arc;
         }()},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.line.size());
        // Room for four points per line point and three more, which makes 11 for a line of two.
        std::vector<tagPOINT> out(4 * static_cast<size_t>(n) + 3);
        const int count = make_fatline_polygon(out.data(), static_cast<int>(out.size()), c.line.data(), n, w);
        ASSERT_GE(count, 4);
        out.resize(static_cast<size_t>(count));
        EXPECT_EQ(out.front(), out.back());
        EXPECT_TRUE(IsSimple(out));
        // The line lies inside, and no corner strays further than the head's tip reaches.
        for (int i = 0; i < n; ++i) {
            // The last point is paired with itself, so its middle is the point again.
            const tagPOINT next = c.line[static_cast<size_t>(std::min(i + 1, n - 1))];
            const tagPOINT middle{(c.line[i].x + next.x) / 2, (c.line[i].y + next.y) / 2};
            EXPECT_TRUE(Inside(out, c.line[i]) && Inside(out, middle)) << i;
        }
        for (const tagPOINT& corner : out) {
            // The tip lies 6 * 168 = 1008 from the end of the line, and the other 2 units allow
            // for rounding.
            EXPECT_LE(DistanceToLine(c.line, corner), 6.0 * w + 2) << corner;
        }
    }
}

TEST_F(PolygonOutlines, RouteArrowIsTrimmedWidenedAndClosed) {
    tagPOINT route[] = {{-300, 0}, {0, 0}, {0, 50}};
    EXPECT_EQ(view.MakeArrowPolygonGis(route, 3, 4), 3);
    EXPECT_EQ(view.m_nGisCount, 3);
    // The route starts outside the view at x = -300 and is cut where it enters at -100. The number
    // of points stays 3.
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
    // Called this way, the line keeps its untrimmed start. It also shows that the arrow call
    // before worked on a copy and left the route as it was.
    EXPECT_EQ(view.m_pGisPoints[0], (tagPOINT{-300, 0}));
    // These two calls answer differently from the Gis ones: 1 for an outline made from three
    // points, and 0 for a single point, which has no direction.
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
    // The point at x = 500 has depth 5 and is dropped, and so is the repeated (10, 5). The
    // remaining two move to the front of the array.
    EXPECT_EQ(view.TranslatePolygon(pts, depth, 4, 0, &box, 1), 2);
    EXPECT_EQ(pts[0], (tagPOINT{10, 5}));
    EXPECT_EQ(pts[1], (tagPOINT{20, 8}));
    // Depths move up together with their points: index 1 now belongs to x = 20. The box likewise
    // covers the kept points only, from 10 to 20.
    EXPECT_NEAR(depth[1], 0.2, 1e-6);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.left, 10);
}

TEST_F(PolygonOutlines, ScreenPointsAreClampedAndCollectedOnce) {
    tagPOINT pts[] = {{-500, 0}, {0, 500}, {5, 5}};
    // The result is 0 although three points are stored, so callers have to take the number from
    // m_nScreenCount.
    EXPECT_EQ(view.MakeTrimPolygon(pts, 3), 0);
    EXPECT_EQ(Screen(view), (std::vector<tagPOINT>{{-100, 0}, {0, 100}, {5, 5}}));
    // Setting the count to 0 is enough to start a new collection; the buffer stays in place.
    view.m_nScreenCount = 0;
    view.AddPointToPolygon({1, 1});
    view.AddPointToPolygon({1, 1});
    view.AddPointToPolygon({2, 1});
    EXPECT_EQ(view.m_nScreenCount, 2);
}

TEST_F(PolygonOutlines, LargePolygonsGrowTheScreenBuffer) {
    std::vector<tagPOINT> ring;
    for (int i = 0; i < 1000; ++i) {
        // The places repeat after 180 points, so the 1000 points cover only 180 different ones,
        // with x from -90 to 89 and y at -90 or 90.
        ring.push_back({-90 + (i % 180), -90 + (i % 2) * 180});  // a zig-zag inside
    }
    Polygon big(ring);
    EXPECT_GT(view.MakeTrimPolygonGis(&big.line, 0), 3);
    // The buffer is sized from the number of points handed in, two for each and one more, and not
    // from how many remain.
    EXPECT_GE(view.m_nPointCapacity, 2001);
}

}  // namespace
