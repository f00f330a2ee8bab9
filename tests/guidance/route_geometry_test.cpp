// Headings between points, angles at corners and distances along a road.
#include "guidance/route_geometry.h"

#include <gtest/gtest.h>

#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "tests/fixtures/guidance_map.h"

namespace {

// Offsets from this base keep the cases small. With At, a positive dx lies east and a positive dy
// lies north.
constexpr int32_t kX = 116000000;
constexpr int32_t kY = 30000000;

tagPOINT At(int32_t dx, int32_t dy) {
    return {kX + dx, kY + dy};
}

// Headings count counterclockwise from north, so west is 90 and east is 270. The first argument is
// handed back when both points coincide, which lets a caller keep an earlier heading.
TEST(GetAngleBy2Pnt, HeadingOfTheDirectionFromTheSecondPointToTheFirst) {
    struct Case {
        tagPOINT a;
        int heading;
    };
    const Case cases[] = {
        {At(0, 100), 0},        // north
        {At(-100, 0), 90},      // west
        {At(0, -100), 180},     // south
        {At(100, 0), 270},      // east
        {At(-100, -100), 135},  // south-west at 45 degrees
        {At(-100, 100), 45},    // north-west
        {At(100, 100), 315},    // north-east
        {At(100, -100), 225},   // south-east
        {At(-1, 1000), 0},      // 0.057 degrees off north truncates to 0
        {At(1, 1000), 0},       // 360 - 0 folds to 0
        {At(0, 0), 77},         // the same point gives the default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetAngleBy2Pnt(77, c.a, At(0, 0)), c.heading) << c.a.x - kX << "," << c.a.y - kY;
    }
}

// No map engine is set on this base, so the points are compared without a latitude correction.
TEST(CRouteBaseGetAngle, RoundsToTheNearestDegree) {
    CRouteBase base;
    // 100 west, 173 north: 30.03 degrees off north, truncated and rounded alike.
    EXPECT_EQ(base.GetAngle(At(-100, 173), At(0, 0)), 30);
    // 29.6 degrees truncates to 29 but rounds to 30.
    EXPECT_EQ(GetAngleBy2Pnt(0, At(-568, 1000), At(0, 0)), 29);
    // Same points as the line above, so the pair separates rounding from truncation: atan(568 /
    // 1000) is 29.6 degrees.
    EXPECT_EQ(base.GetAngle(At(-568, 1000), At(0, 0)), 30);
    // GetAngle takes no default, so coinciding points give 0, which a caller can't tell from due
    // north.
    EXPECT_EQ(base.GetAngle(At(0, 0), At(0, 0)), 0);
}

// The ratio stretches the latitude difference between the two points and leaves the longitude
// alone: 50 south becomes 100 south. Without it the heading from b to a would be about 297 (360
// less atan(100 / 50)), not 315.
TEST(CRouteBaseGetAngle, CorrectsTheLatitudeOffsetByTheEarthRatio) {
    fixtures::FakeGuidanceMap map;
    map.earthRatio = 2.0f;
    CRouteBase base;
    // The map is declared before base and so outlives it, which matters because the later calls
    // rely on this pointer.
    base.SetMapEngine(&map);
    tagPOINT p = At(-100, -50);
    base.ModifyRadio(At(0, 0), &p);
    EXPECT_EQ(p.y, kY - 100);
    EXPECT_EQ(p.x, kX - 100);
    // b lies 50 south of a: scaled to 100, the direction from b to a is north-east at 45.
    EXPECT_EQ(base.GetAngle(At(0, 0), At(-100, -50)), 315);
}

// Each difference is 40,000,000, whose square is 1.6e15, while 32 bits end near 4.3e9. An overflow
// would bend the heading away from the exact diagonal.
TEST(CRouteBaseGetAngle, FarApartPointsKeepTheirTrueHeading) {
    CRouteBase base;
    // dx² + dy² is far beyond 32 bits here.
    EXPECT_EQ(base.GetAngle({120000000, 50000000}, {80000000, 10000000}), 315);
    // Swapping the points turns the heading by half a circle: 315 - 180 = 135.
    EXPECT_EQ(base.GetAngle({80000000, 10000000}, {120000000, 50000000}), 135);
}

// The result is the angle between the two legs seen from the corner, not the change of course:
// going straight on gives 180 and doubling back gives 0. For the legs south (180) and north-west
// (45) it is 180 - 45 = 135.
TEST(CRouteBaseGetAngleS, AngleAtTheCornerPoint) {
    CRouteBase base;
    struct Case {
        tagPOINT b, d;
        int angle;
    };
    const Case cases[] = {
        {At(0, -100), At(100, 0), 90},                                    // right angle
        {At(0, -100), At(0, 100), 180},                                   // straight continuation
        {At(0, -100), At(0, -50), 0},                                     // reversal
        {At(0, -100), At(-100, 100), 135}, {At(0, -100), At(0, 0), 180},  // a leg of no length bends nothing
    };
    for (const Case& c : cases) {
        // The corner is passed twice, as the first and third argument, each time followed by the
        // far end of its leg.
        EXPECT_EQ(base.GetAngleS(At(0, 0), c.b, At(0, 0), c.d), c.angle) << c.d.x - kX << "," << c.d.y - kY;
    }
}

// One straight road northward whose segments are 1000, 2000 and 3000 units long, so taking a wrong
// segment changes the sum. Segment i joins points i and i + 1, which makes 0 to 2 the valid
// indexes.
class RoadDistance : public ::testing::Test {
protected:
    static constexpr uint32_t kRoad = 5;
    static void SetUpTestSuite() { MMathInit(); }
    void SetUp() override { map.roads[kRoad].points = {At(0, 0), At(0, 1000), At(0, 3000), At(0, 6000)}; }

    // Drops the fraction of each piece before the pieces are added. Truncating only the final sum
    // could give a metre more: 44.6 + 44.6 is 88 by pieces but 89 as a whole.
    static unsigned int M(const tagPOINT& a, const tagPOINT& b) {
        return static_cast<unsigned int>(DistLoLa_WGS84_Haversine(a, b));
    }
    const std::vector<tagPOINT>& Points() { return map.roads[kRoad].points; }

    fixtures::FakeGuidanceMap map;
};

// The node picks the end of the road to measure to: the part of the point's own segment comes
// first, then the whole segments up to that end. From 2000 toward the first point that is 2000 to
// 1000 plus 1000 to 0.
TEST_F(RoadDistance, ToTheNextCrossingAtEitherEnd) {
    const std::vector<tagPOINT> pts = Points();
    const tagPOINT first = pts[0];
    const tagPOINT last = pts[3];
    struct Case {
        tagPOINT p;
        tagPOINT node;
        // The caller names the segment and it isn't looked up from the point: the same point at
        // 2000 gives 0 as soon as the index leaves 0 to 2.
        int segment;
        unsigned int metres;
    };
    const Case cases[] = {
        {At(0, 400), first, 0, M(first, At(0, 400))},
        {At(0, 2000), first, 1, M(pts[0], pts[1]) + M(pts[1], At(0, 2000))},
        {At(0, 5000), last, 2, M(last, At(0, 5000))},
        {At(0, 2000), last, 1, M(pts[2], pts[3]) + M(pts[2], At(0, 2000))},
        {At(0, 2000), first, -1, 0},  // before the first segment
        {At(0, 2000), last, 3, 0},    // beyond the last segment
        {At(0, 2000), last, -7, 0},
        {At(0, 2000), first, 9, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDistanceNextCrossing(c.p, kRoad, c.node, c.segment, &map), c.metres)
            << "segment " << c.segment << " node y " << c.node.y - kY;
    }
    // The expected values come from M itself, so without this check a distance function that
    // returned 0 everywhere could pass the whole table.
    EXPECT_GT(M(first, At(0, 400)), 40u);  // the distances above are real ones
}

TEST_F(RoadDistance, WithoutMapRoadOrPointsIsZero) {
    EXPECT_EQ(GetDistanceNextCrossing(At(0, 400), kRoad, At(0, 0), 0, nullptr), 0u);
    EXPECT_EQ(GetDistanceNextCrossing(At(0, 400), kNoTopologyId, At(0, 0), 0, &map), 0u);
    EXPECT_EQ(GetDistanceNextCrossing(At(0, 400), 99, At(0, 0), 0, &map), 0u);
    // The map is the first argument here but the last one of GetDistanceNextCrossing.
    EXPECT_EQ(GetDistanceInSamePath(nullptr, kRoad, At(0, 6000), At(0, 400), At(0, 500), 0, 0), 0u);
    EXPECT_EQ(GetDistanceInSamePath(&map, kNoTopologyId, At(0, 6000), At(0, 400), At(0, 500), 0, 0), 0u);
    EXPECT_EQ(GetDistanceInSamePath(&map, 99, At(0, 6000), At(0, 400), At(0, 500), 0, 0), 0u);
}

// The node is the end of the road that travel heads for, so the segment index must not fall toward
// the last point nor rise toward the first. From b to a toward the first point the pieces are 5000
// to 3000, 3000 to 1000 and 1000 to 400. A node that is neither end, such as At(9, 9), gives 0.
TEST_F(RoadDistance, BetweenTwoPointsInTheDirectionOfTravel) {
    const std::vector<tagPOINT> pts = Points();
    const tagPOINT first = pts[0];
    const tagPOINT last = pts[3];
    const tagPOINT a = At(0, 400);   // segment 0
    const tagPOINT m = At(0, 2000);  // segment 1
    const tagPOINT b = At(0, 5000);  // segment 2
    struct Case {
        tagPOINT node, from, to;
        int segmentFrom, segmentTo;
        unsigned int metres;
    };
    const Case cases[] = {
        {last, a, At(0, 700), 0, 0, M(a, At(0, 700))},
        {last, a, m, 0, 1, M(a, pts[1]) + M(pts[1], m)},
        {last, a, b, 0, 2, M(a, pts[1]) + M(pts[1], pts[2]) + M(pts[2], b)},
        {first, b, a, 2, 0, M(b, pts[2]) + M(pts[2], pts[1]) + M(pts[1], a)},
        {first, m, a, 1, 0, M(m, pts[1]) + M(pts[1], a)},
        {last, b, a, 2, 0, 0},   // against the direction toward the last point
        {first, a, b, 0, 2, 0},  // against the direction toward the first point
        {At(9, 9), a, b, 0, 2, 0},
        {last, a, b, 0, 3, 0},  // no segment 3
        {last, a, b, -1, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDistanceInSamePath(&map, kRoad, c.node, c.from, c.to, c.segmentFrom, c.segmentTo),
                  c.metres)
            << c.segmentFrom << " -> " << c.segmentTo << " node y " << c.node.y - kY;
    }
}

}  // namespace
