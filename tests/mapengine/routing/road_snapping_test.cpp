/*
 * Checks how CNavi turns a position into a point on a road, from the heading arithmetic up to
 * matching on a small map. The first tests feed plain numbers to the angle and one-way rules. The
 * map tests write a four-road folder, open it through a CSSCore and send requests to
 * StickyRoad_V7, which tries the given route first and falls back on the nearest road. Two kinds
 * of state outlive a call: the recent matches in CNavi, cleared by ResetParam, and the global
 * gLastRedoRet, the route record where matching left off. Tests reset them wherever an earlier
 * call would change the answer.
 */
#include "mapengine/routing/road_snapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/routing/route_search.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

using fixtures::OriginAt;

class RoadSnappingTest : public ::testing::Test {
protected:
    void SetUp() override { MMathInit(); }

    CNavi m_navi;
};

// Degrees between two headings, the short way round.
int HeadingGap(int a, int b) {
    // For 359 and 1 the difference is 358 and the result min(358, 2) = 2, so headings on both
    // sides of north count as close.
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// Headings grow counter-clockwise from north: west is 90, south 180, east 270. The offsets place q
// relative to p, so a q to the east (qdx = 1000) means going west to reach p, hence 90. The
// Beijing row follows the same way: 37.5 degrees east of north is 360 - 37.5 = 322.5.
TEST_F(RoadSnappingTest, HeadingFromQToP) {
    const tagPOINT equator = {100000000, 0};
    const tagPOINT beijing = {116400000, 39900000};
    struct Case {
        const char* what;
        tagPOINT p;
        int qdx;  // q = p + (qdx, qdy)
        int qdy;
        int heading;
        int tolerance;
    };
    // The far-apart row puts q at longitude -179000000. The expected 270 is the plain eastward way
    // from q to p, not the short way over the date line, and the difference of 358,000,000 has a
    // square far beyond 32 bits.
    const Case cases[] = {
        {"q due south: north", beijing, 0, -1000, 0, 0},
        {"q due east: west", beijing, 1000, 0, 90, 0},
        {"q due north: south", beijing, 0, 1000, 180, 0},
        {"q due west: east", beijing, -1000, 0, 270, 0},
        {"same point", beijing, 0, 0, 0, 0},
        {"q south-east: north-west", equator, 1000, -1000, 45, 1},
        {"q north-east: south-west", equator, 1000, 1000, 135, 1},
        {"q north-west: south-east", equator, -1000, 1000, 225, 1},
        {"q south-west: north-east", equator, -1000, -1000, 315, 1},
        // One micro-degree of longitude is shorter than one of latitude away from the equator:
        // ground bearing atan(cos 39.9 deg) = 37.5 degrees east of north.
        {"q south-west at Beijing", beijing, -1000, -1000, 322, 1},
        {"q nearly due south, where the table root falls short of dy", equator, -1, -1997, 0, 1},
        {"far apart", {179000000, 0}, -358000000, 1, 270, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tagPOINT q = {c.p.x + c.qdx, c.p.y + c.qdy};
        const int heading = m_navi.GetAngle_WithModifyEarthRatio(c.p, q);
        // HeadingGap works modulo 360, so a heading of 360 would pass there as 0. The range
        // therefore needs checks of its own.
        EXPECT_GE(heading, 0);
        EXPECT_LT(heading, 360);
        EXPECT_LE(HeadingGap(c.heading, heading), c.tolerance) << heading;
    }
}

// Only the offset from the reference is scaled, and only in y: 1000 becomes about 1303 while x
// keeps its 500. A point equal to the reference has no offset and must not move.
TEST_F(RoadSnappingTest, EarthRatioStretchesLatitudeAroundTheReference) {
    const tagPOINT ref = {116400000, 39900000};
    tagPOINT p = {ref.x + 500, ref.y + 1000};
    CNavi::ModifyEarthRatio(ref, &p);
    EXPECT_EQ(ref.x + 500, p.x);
    // 1 / cos(39.9 degrees) = 1.303
    EXPECT_NEAR(1303, p.y - ref.y, 5);
    tagPOINT same = ref;
    CNavi::ModifyEarthRatio(ref, &same);
    EXPECT_EQ(ref.y, same.y);
}

// With d = heading - roadHeading, direction 1 accepts up to 45 degrees to either side: 100 against
// 55 agrees, 100 against 54 does not. Direction 2 first turns the heading round: 190 becomes 10,
// which agrees with a road heading of 0, while 359 becomes 179, which is 46 away from 225.
// Directions 0, 3 and -1 give 0 even for equal headings.
TEST_F(RoadSnappingTest, OneWayDirectionAgainstHeading) {
    struct Case {
        int direction;
        int heading;
        int roadHeading;
        int agrees;
    };
    const Case cases[] = {
        {1, 10, 350, 1},  // d = -340: across north
        {1, 350, 10, 0},  // d = 340 lies in neither range
        {1, 100, 55, 1}, {1, 100, 54, 0}, {1, 0, 45, 1},    {1, 0, 46, 0}, {1, 0, 315, 1}, {1, 0, 314, 0},
        {1, 180, 0, 0},  {2, 190, 0, 1},  // against the road: the heading turned round
        {2, 10, 0, 0},   {2, 0, 180, 1},  {2, 359, 225, 0}, {0, 0, 0, 0},  {3, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction << " " << c.heading << " " << c.roadHeading);
        EXPECT_EQ(c.agrees, m_navi.CheckOneway2(c.direction, c.heading, c.roadHeading));
    }
}

// Unlike the one-way check, driving against the line counts as being along it. For a line heading
// of 0 the headings 45, 135 and 225 are the last ones accepted, and 46, 134 and 226 the first ones
// refused.
TEST_F(RoadSnappingTest, LineAngleInEitherDirection) {
    struct Case {
        int lineHeading;
        int heading;
        int along;
    };
    const Case cases[] = {
        {0, 180, 1},  {0, 0, 1},    {0, 45, 1},  {0, 46, 0},  {0, 90, 0},   {0, 134, 0}, {0, 135, 1},
        {0, 225, 1},  {0, 226, 0},  {200, 0, 1}, {350, 5, 1}, {10, 350, 0},  // d = 340 lies in no range
        {90, 270, 1}, {90, 181, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lineHeading << " " << c.heading);
        EXPECT_EQ(c.along, CNavi::CheckLineAngle(c.lineHeading, c.heading));
    }
}

// ---------------------------------------------------------------------------------------------
// Snapping onto the route and onto the nearest road

constexpr uint32_t kNoRoad = 0xFFFFFFFF;

// The order of the points matters once oneWay is 1: travel then runs from a to b, so Main East,
// given with its west end first, is open eastward only.
fixtures::MapRoad Road(tagPOINT a, tagPOINT b, const char* name, uint8_t oneWay = 0) {
    fixtures::MapRoad road;
    road.points = {a, b};
    road.name = name;
    road.oneWay = oneWay;
    return road;
}

// Two route roads running east along y = 0, the second one-way eastward, and two parallel roads
// to the north, 400 and 640 micro-degrees (44 and 71 m) away.
class RoadSnappingOnMap : public ::testing::Test {
protected:
    // Indices into scene.roads and the layout arrays; they must keep the order in which SetUp
    // lists the roads.
    enum { kWest, kEast, kSide, kOther };

    // The keys have to be in place before SetUp opens the map, since the folder is written with
    // kMapTestKeys.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
    void SetUp() override {
        fixtures::MapScene scene;
        scene.lineLayers = {{"Road", 1, 0}};
        scene.roads = {Road(OriginAt(0, 0), OriginAt(8000, 0), "Main West"),
                       Road(OriginAt(8000, 0), OriginAt(16000, 0), "Main East", 1),
                       Road(OriginAt(0, 400), OriginAt(16000, 400), "Side"),
                       Road(OriginAt(0, 640), OriginAt(16000, 640), "Other")};
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        ASSERT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
        ASSERT_EQ(navi.Open(&core), 1);
        // This global survives from test to test, so each one starts again from the first record.
        gLastRedoRet = 0;
        // The route: its start, then along the west and the east road.
        records = {{layout.roadFromNode[kWest], kNoRoad, 0},
                   {layout.roadToNode[kWest], layout.roadIds[kWest], 0},
                   {layout.roadToNode[kEast], layout.roadIds[kEast], 0}};
        // The route only points into the vector. A test that resizes records must set this pointer
        // and the count again.
        route.records = records.data();
        route.count = static_cast<int32_t>(records.size());
    }
    // CNavi was opened on the core, so it is closed first.
    void TearDown() override {
        navi.Close();
        core.Close();
    }

    static SStickyRoadStut_V7 Request(tagPOINT p, float tolerance,
                                      int heading = SStickyRoadStut_V7::kNoHeading, int speed = 0,
                                      const SRoutingResult* onRoute = nullptr) {
        // Everything not set here is zero. The road starts as kNoRoad rather than 0, so that a
        // request without a match can be told from one that found a road.
        SStickyRoadStut_V7 request{};
        request.position = p;
        request.heading = heading;
        request.speed = speed;
        request.tolerance = tolerance;
        request.route = onRoute;
        request.road = kNoRoad;
        return request;
    }

    // Declared first and so destroyed last, after the core and the CNavi that work on the folder.
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    CSSCore core;
    CNavi navi;
    std::vector<SRoutingResultRec> records;
    SRoutingResult route{};
};

TEST_F(RoadSnappingOnMap, SnapsOntoTheRouteElseOntoTheNearestRoad) {
    struct Case {
        const char* what;
        tagPOINT p;
        float tolerance;
        int heading;
        int speed;
        int matched;
        int road;  // scene index
        int onRoute;
    };
    // The third row shows the route limit: 0.9 * 40 m is 36 m, but 350 micro-degrees are about 39
    // m, so Side wins from 50 micro-degrees away. In the fourth row the heading rules out the
    // route match, yet the nearest-road step returns the same two-way road with onRoute 0. In the
    // fifth row Main East is refused in both steps, leaving Side at 300 micro-degrees, about 33 m.
    const Case cases[] = {
        {"near the route", OriginAt(4000, 100), 50, SStickyRoadStut_V7::kNoHeading, 0, 1, kWest, 1},
        {"along the route, heading west", OriginAt(4000, 100), 50, 90, 30, 1, kWest, 1},
        {"route beyond 0.9 of the tolerance: nearest road", OriginAt(4000, 350), 40,
         SStickyRoadStut_V7::kNoHeading, 0, 1, kSide, 0},
        {"heading across the route road: nearest road", OriginAt(4000, 100), 50, 0, 30, 1, kWest, 0},
        {"one-way route road against a fast heading is passed over", OriginAt(12000, 100), 50, 90, 30, 1,
         kSide, 0},
        {"a slow heading is not trusted for one-way roads", OriginAt(12000, 100), 50, 90, 5, 1, kEast, 1},
        {"along the one-way road", OriginAt(12000, 100), 50, 270, 30, 1, kEast, 1},
        {"no road within the tolerance", OriginAt(4000, -5000), 50, SStickyRoadStut_V7::kNoHeading, 0, 0, -1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the last matched road would influence the next row, and the results would
        // depend on the order of the rows.
        navi.ResetParam();
        gLastRedoRet = 0;
        SStickyRoadStut_V7 request = Request(c.p, c.tolerance, c.heading, c.speed, &route);
        ASSERT_EQ(c.matched, navi.StickyRoad_V7(&request));
        // The row without a match has road index -1, so it must leave the loop before roadIds is
        // indexed.
        if (!c.matched) {
            EXPECT_EQ(kNoRoad, request.road);
            continue;
        }
        EXPECT_EQ(layout.roadIds[c.road], request.road);
        EXPECT_EQ(c.onRoute, request.onRoute);
        // The rows expect only Side or a road at y = 0. All roads run due east, so the matched
        // point keeps the x of the position.
        const int32_t roadY = c.road == kSide ? 400 : 0;
        EXPECT_NEAR(c.p.x, request.matched.x, 2);
        EXPECT_NEAR(OriginAt(0, roadY).y, request.matched.y, 2);
        EXPECT_NEAR(DistLoLa_WGS84_Haversine(c.p, request.matched), request.distance, 0.01);
        if (c.onRoute) {
            EXPECT_EQ(c.road == kWest ? 1 : 2, gLastRedoRet.load());
        }
    }
    EXPECT_EQ(0, navi.StickyRoad_V7(nullptr));
}

TEST_F(RoadSnappingOnMap, OffTheRouteTheLastMatchedRoadIsPreferredByName) {
    // At y = 660 Other is 20 micro-degrees away and Side 260, so this call plainly matches Other
    // and leaves it as the last matched road.
    SStickyRoadStut_V7 first = Request(OriginAt(4000, 660), 50);
    ASSERT_EQ(1, navi.StickyRoad_V7(&first));
    EXPECT_EQ(layout.roadIds[kOther], first.road);
    // Side lies 100 micro-degrees away, Other 140.
    SStickyRoadStut_V7 between = Request(OriginAt(4000, 500), 50);
    ASSERT_EQ(1, navi.StickyRoad_V7(&between));
    EXPECT_EQ(layout.roadIds[kOther], between.road);
    // The position stays the same, so the change from Other to the nearer Side comes from
    // forgetting the last match.
    navi.ResetParam();
    ASSERT_EQ(1, navi.StickyRoad_V7(&between));
    EXPECT_EQ(layout.roadIds[kSide], between.road);
}

// With a tolerance of 10 m the box around the last two matches reaches about 116 micro-degrees
// east and west of them.
TEST_F(RoadSnappingOnMap, ARouteMatchThatJumpsAwayTwiceInARowIsDropped) {
    // When 1200 arrives there is only one earlier match. 1600 lies beyond 1200 + 116 = 1316, a
    // first jump, which is still accepted. 2000 lies beyond 1600 + 116 = 1716, the second in a
    // row, so the road is still found but no longer as part of the route.
    const std::pair<int32_t, int> steps[] = {{1000, 1}, {1200, 1}, {1600, 1}, {2000, 0}, {2100, 1}};
    for (const auto& [x, onRoute] : steps) {
        SCOPED_TRACE(x);
        // The offset of 50 micro-degrees is about 5.6 m, within 0.9 * 10 m, so distance alone
        // never costs the route match. The calls share the history, hence no ResetParam between
        // them.
        SStickyRoadStut_V7 request = Request(OriginAt(x, 50), 10, SStickyRoadStut_V7::kNoHeading, 0, &route);
        ASSERT_EQ(1, navi.StickyRoad_V7(&request));
        EXPECT_EQ(layout.roadIds[kWest], request.road);
        EXPECT_EQ(onRoute, request.onRoute);
    }
}

TEST_F(RoadSnappingOnMap, DistanceToTheRouteLooksAroundWhereSnappingLeftOff) {
    // The east road as records 2 to 12.
    records.resize(13, records.back());
    // The resize may have moved the records, so the old pointer can no longer be used.
    route.records = records.data();
    route.count = static_cast<int32_t>(records.size());
    const tagPOINT p = OriginAt(4000, 100);
    EXPECT_NEAR(11.1, navi.DistToRoutingPath(p, &route), 0.1);
    EXPECT_EQ(1, gLastRedoRet.load());
    // The look back covers ten records, 12 - 10 = 2. What remains is the east road, whose closest
    // point is its west end at x = 8000. Its eleven records are equally near, and the first of
    // them, 2, is kept.
    gLastRedoRet = 12;  // the west road lies outside records 2 to 12
    EXPECT_NEAR(DistLoLa_WGS84_Haversine(p, OriginAt(8000, 0)), navi.DistToRoutingPath(p, &route), 0.1);
    EXPECT_EQ(2, gLastRedoRet.load());
    gLastRedoRet = 50;  // past the route: no record to look at
    EXPECT_EQ(0, navi.DistToRoutingPath(p, &route));
    EXPECT_EQ(50, gLastRedoRet.load());
    EXPECT_EQ(0, navi.DistToRoutingPath(p, nullptr));
    // A single record is only the start, with no road to measure to, so the distance is 0.
    route.count = 1;
    gLastRedoRet = 0;
    EXPECT_EQ(0, navi.DistToRoutingPath(p, &route));
}

TEST_F(RoadSnappingOnMap, ANewRouteSearchScansTheWholeRouteAgain) {
    CRouting routing;
    ASSERT_EQ(1, routing.Open(&core));
    int zones[3][2] = {{5, 7}, {20, 6}, {60, 3}};
    float factors[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ASSERT_EQ(1, routing.SetRoutingWeight(zones, factors, RoutingMode(4), 0));
    SRoutingPoint from{};
    SRoutingPoint to{};
    // At y = 10 the main roads are 10 micro-degrees away and Side 390, so both ends land on the
    // main roads. The trip runs eastward, as the one-way Main East demands.
    ASSERT_EQ(1, routing.GetRoutingPoint(OriginAt(2000, 10), {0, 0}, &from));
    ASSERT_EQ(1, routing.GetRoutingPoint(OriginAt(12000, 10), {0, 0}, &to));
    // A leftover from an earlier route; if the search kept it, matching on the new route would
    // begin at the wrong record.
    gLastRedoRet = 7;
    ASSERT_EQ(1, routing.Dijkstra_Global(from, to, nullptr, nullptr, false));
    EXPECT_EQ(0, gLastRedoRet.load());
    // The result is read from the routing object itself, so this has to come before Close. 10
    // micro-degrees are about 1.1 m.
    EXPECT_NEAR(1.1, navi.DistToRoutingPath(OriginAt(2000, 10), routing.GetRoutingResult()), 0.1);
    routing.Close();
}

}  // namespace
