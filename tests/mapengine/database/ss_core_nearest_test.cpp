// Nearest points of roads: the nearest point of one line, the nearest road within the query box
// with its one-way rules, and the position correction walk of the road snapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::WideText;

// Every scene region lies far enough from the others that a query box of one meets nothing of
// another. Coordinates are multiples of 8 so that they pass through floats exactly.
constexpr int32_t kY = 39000000;
constexpr int32_t kTwoWayX = 116000000;   // road 0 (layer 0) and road 1 (layer 1, 800 north)
constexpr int32_t kOneWay1X = 117000000;  // road 2, one-way along its points
constexpr int32_t kOneWay2X = 118000000;  // road 3, one-way against its points
constexpr int32_t kEdgeX = 119000000;     // road 4 begins 10,000 east of the edge query
constexpr int32_t kBendX = 120000000;     // road 5, an L of two segments
constexpr int32_t kNamedX = 121000000;    // roads 6 to 8 of the position correction

fixtures::MapRoad Road(uint32_t id, uint8_t layer, std::vector<tagPOINT> points, uint8_t oneWay = 0,
                       const char* name = "") {
    fixtures::MapRoad road;
    road.id = id;
    road.layer = layer;
    road.points = std::move(points);
    road.oneWay = oneWay;
    road.name = name;
    road.town = static_cast<uint16_t>(id % 2);
    return road;
}

fixtures::MapScene RoadScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}};
    s.lineLayers = {{"Main", 1, 0}, {"Minor", 1, 0}};
    s.polygonLayers = {{"Water", 1, 0}};
    s.cities = {
        {"Beijing", {kTwoWayX, kY}, {{"Haidian", {kTwoWayX, kY}, 0}, {"Xicheng", {kTwoWayX, kY}, 0}}}};
    s.roads = {
        Road(0, 0, {{kTwoWayX, kY}, {kTwoWayX + 8000, kY}}),
        Road(1, 1, {{kTwoWayX, kY + 800}, {kTwoWayX + 8000, kY + 800}}),
        Road(2, 0, {{kOneWay1X, kY}, {kOneWay1X + 8000, kY}}, 1),
        Road(3, 0, {{kOneWay2X, kY}, {kOneWay2X + 8000, kY}}, 2),
        Road(4, 0, {{kEdgeX + 10000, kY}, {kEdgeX + 12000, kY}}),
        Road(5, 0, {{kBendX, kY}, {kBendX + 4000, kY}, {kBendX + 4000, kY + 4000}}),
        Road(6, 0, {{kNamedX, kY}, {kNamedX + 8000, kY}}, 0, "Xian Lu"),
        Road(7, 0, {{kNamedX, kY + 200}, {kNamedX + 8000, kY + 200}}, 0, "Other"),
        Road(8, 0, {{kNamedX, kY + 400}, {kNamedX + 8000, kY + 400}}, 1, "Changping"),
    };
    return s;
}

class SSCoreNearest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
    void SetUp() override {
        fixtures::WriteMapFolder(RoadScene(), dir.File("map"), fixtures::kMapTestKeys);
        ASSERT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
    }
    void TearDown() override { core.Close(); }

    // The uid of the nearest road, -1 when none was found.
    int64_t NearestRoad(tagPOINT query, tagPOINT other = {0, 0}, int highestLayer = 1) {
        SGisObject road{};
        return core.GetNearestGisRoutableSLine_FromDB_ByGisXY(query, other, &road, highestLayer)
                   ? int64_t{road.uid}
                   : -1;
    }

    fixtures::ScratchDir dir;
    CSSCore core;
};

TEST_F(SSCoreNearest, FindsTheNearestPointOfALine) {
    tagSLineElemHdr bend;
    ASSERT_EQ(core.GetHdrByUID_SLine(5, &bend), 1);
    struct Case {
        tagPOINT query;
        tagPOINT nearest;
        uint32_t segment;
    };
    const Case cases[] = {
        {{kBendX + 2000, kY + 200}, {kBendX + 2000, kY}, 0},          // foot on the first segment
        {{kBendX + 4200, kY + 2000}, {kBendX + 4000, kY + 2000}, 1},  // foot on the second
        {{kBendX + 4000, kY + 5000}, {kBendX + 4000, kY + 4000}, 1},  // beyond the last point
        {{kBendX - 1000, kY - 1000}, {kBendX, kY}, 0},                // before the first point
        {{kBendX + 4304, kY - 304}, {kBendX + 4000, kY}, 0},          // the bend: the first segment keeps it
    };
    for (const Case& c : cases) {
        tagPOINT nearest{};
        uint32_t segment = 99;
        ASSERT_EQ(core.GetNearestSLineSeg_ByID(&bend, c.query, &nearest, &segment), 1) << c.query.x;
        EXPECT_EQ(nearest.x, c.nearest.x) << c.query.x;
        EXPECT_EQ(nearest.y, c.nearest.y) << c.query.x;
        EXPECT_EQ(segment, c.segment) << c.query.x;
    }

    tagPOINT nearest{};
    uint32_t segment = 0;
    tagSLineElemHdr noLayer = bend;
    noLayer.layer = 2;  // not a line layer of the index
    EXPECT_EQ(core.GetNearestSLineSeg_ByID(&noLayer, {kBendX, kY}, &nearest, &segment), 0);
    tagSLineElemHdr noPoints = bend;
    noPoints.pointOffset = kNoElemOffset;
    EXPECT_EQ(core.GetNearestSLineSeg_ByID(&noPoints, {kBendX, kY}, &nearest, &segment), 0);
}

TEST_F(SSCoreNearest, FillsTheRoadFieldsOfTheNearestRoad) {
    SGisObject road{};
    road.name[0] = 'K';  // names are not written
    road.attributes[2] = 9;
    const tagPOINT query{kTwoWayX + 4000, kY + 700};
    ASSERT_EQ(core.GetNearestGisRoutableSLine_FromDB_ByGisXY(query, {0, 0}, &road, 1), 1);
    EXPECT_EQ(road.category, 1u);
    EXPECT_EQ(road.uid, 1u);
    EXPECT_EQ(road.layer, 1);
    EXPECT_EQ(road.town, 1);
    EXPECT_EQ(road.attributes[0], 0);
    EXPECT_EQ(road.attributes[1], 0);
    EXPECT_EQ(road.attributes[2], 9);
    EXPECT_EQ(road.name[0], 'K');
    EXPECT_EQ(road.pointCount, 2);
    EXPECT_EQ(road.box.left, kTwoWayX);
    EXPECT_EQ(road.box.right, kTwoWayX + 8000);
    EXPECT_EQ(road.x, query.x);
    EXPECT_EQ(road.y, query.y);
    EXPECT_EQ(road.snappedX, kTwoWayX + 4000);
    EXPECT_EQ(road.snappedY, kY + 800);
    EXPECT_EQ(road.segment, 0u);
    EXPECT_EQ(road.distance, 100);

    ASSERT_EQ(core.GetNearestGisRoutableSLine_FromDB_ByGisXY({kBendX + 4200, kY + 3000}, {0, 0}, &road, 1),
              1);
    EXPECT_EQ(road.uid, 5u);
    EXPECT_EQ(road.segment, 1u);
    EXPECT_EQ(road.attributes[1], 0);
}

TEST_F(SSCoreNearest, WalksLayersUpToTheHighest) {
    const tagPOINT query{kTwoWayX + 4000, kY + 700};
    EXPECT_EQ(NearestRoad(query, {0, 0}, 0), 0);  // road 1 lies on layer 1
    EXPECT_EQ(NearestRoad(query, {0, 0}, 1), 1);
    EXPECT_EQ(NearestRoad(query, {0, 0}, 1000), 1);
    EXPECT_EQ(NearestRoad(query, {0, 0}, -1), -1);
}

TEST_F(SSCoreNearest, SearchesOnlyRoadsWhoseBoxMeetsTheQueryBox) {
    for (int highestLayer : {0, 1, 255}) {
        EXPECT_EQ(NearestRoad({kEdgeX, kY}, {0, 0}, highestLayer), 4) << "box edge touches";
        EXPECT_EQ(NearestRoad({kEdgeX - 8, kY}, {0, 0}, highestLayer), -1) << "box just short";
        EXPECT_EQ(NearestRoad({kEdgeX, kY + 10008}, {0, 0}, highestLayer), -1) << "box north of it";
    }
    SGisObject road{};
    ASSERT_EQ(core.GetNearestGisRoutableSLine_FromDB_ByGisXY({kEdgeX, kY}, {0, 0}, &road, 0), 1);
    EXPECT_NEAR(road.distance, 10000, 1);  // through the table square root
}

TEST_F(SSCoreNearest, TakesOneWayRoadsOnlyInTheirDirection) {
    // The query lies 4,000 along the road from its first point; the other point lies before
    // (2,000) or beyond (6,000) it, or nowhere (x = 0), or straight north (same x: no direction).
    struct Case {
        int32_t roadX;
        int32_t otherAlong;
        bool otherGiven;
        bool sameX;
        int64_t expected;
    };
    const Case cases[] = {
        {kOneWay1X, 0, false, false, 2},    {kOneWay1X, 2000, true, false, 2},
        {kOneWay1X, 6000, true, false, -1}, {kOneWay1X, 0, true, true, 2},
        {kOneWay2X, 0, false, false, 3},    {kOneWay2X, 2000, true, false, -1},
        {kOneWay2X, 6000, true, false, 3},  {kOneWay2X, 0, true, true, 3},
    };
    for (const Case& c : cases) {
        const tagPOINT query{c.roadX + 4000, kY + 96};
        tagPOINT other{0, 0};
        if (c.sameX) {
            other = {query.x, kY + 5000};
        } else if (c.otherGiven) {
            other = {c.roadX + c.otherAlong, kY};
        }
        EXPECT_EQ(NearestRoad(query, other), c.expected) << c.roadX << " other " << other.x;
    }
}

TEST_F(SSCoreNearest, FindsNoHighway) {
    SGisObject road{};
    EXPECT_EQ(core.GetNearestGisHighWay_FromDB_ByGisXY({kTwoWayX, kY}, {0, 0}, &road, 1), 0);
}

// Answers the one-way heading test as told and records the angle it was asked for.
class CHeadingStub : public IRoadHeadingTests {
public:
    int GetAngle_WithModifyEarthRatio(tagPOINT p, tagPOINT q) override {
        angleCalls.push_back({p, q});
        return 270;
    }
    int CheckOneway2(int direction, int heading, int roadHeading) override {
        checks.push_back({direction, heading, roadHeading});
        return answer;
    }
    struct SAngleCall {
        tagPOINT p;
        tagPOINT q;
    };
    std::vector<SAngleCall> angleCalls;
    std::vector<std::vector<int>> checks;
    int answer = 1;
};

TEST_F(SSCoreNearest, CorrectsAPositionToTheNearestAndTheNamedRoad) {
    // Roads 6, 7 and 8 lie about 11 m, 33 m and 55 m north of the query; only road 8's name
    // begins like the preferred one.
    struct Case {
        const char* what;
        float maxDistance;
        uint8_t switchB;
        uint32_t heading;
        int headingAnswer;
        int64_t expectedNamed;
        std::size_t headingChecks;
    };
    const Case cases[] = {
        {"within reach", 100.0f, 1, 90, 1, 8, 1},
        {"named road too far", 40.0f, 1, 90, 1, -1, 0},
        {"heading against the one-way road", 100.0f, 1, 90, 0, -1, 1},
        {"heading test switched off", 100.0f, 0, 90, 0, 8, 0},
        {"no heading", 100.0f, 1, SRoadCorrectionContext::kNoHeading, 0, 8, 0},
    };
    const WideText preferred("Chxx");
    for (const Case& c : cases) {
        const uint8_t switches[2] = {1, c.switchB};
        SRoadCorrectionContext context{};
        context.preferredName = preferred;
        context.switches = switches;
        context.query = {kNamedX + 4000, kY - 96};
        context.heading = c.heading;
        context.maxDistance = c.maxDistance;
        context.nearest.distance = 1e9f;
        context.named.distance = 1e9f;
        CHeadingStub navi;
        navi.answer = c.headingAnswer;
        CSSCoreAux walker(ICBTravHitOP::kNoRouteCorrection, &context, &core, &navi);
        SSCSQUAREParam param{0, kCategoryLine, {kNamedX, kY - 1000, kNamedX + 8000, kY + 1000}, &walker};
        ASSERT_EQ(core.GetMapElementSquare(&param), 1) << c.what;

        EXPECT_EQ(context.found, 1) << c.what;
        EXPECT_EQ(context.nearest.road.uid, 6u) << c.what;
        EXPECT_EQ(context.nearest.road.category, 1u) << c.what;
        EXPECT_EQ(context.nearest.road.name[0], 0) << c.what;
        EXPECT_EQ(context.nearest.nearest.x, kNamedX + 4000) << c.what;
        EXPECT_EQ(context.nearest.nearest.y, kY) << c.what;
        EXPECT_NEAR(context.nearest.distance, 10.7f, 0.5f) << c.what;
        EXPECT_EQ(context.nearest.road.distance, static_cast<int32_t>(context.nearest.distance)) << c.what;
        const int64_t named = context.named.distance < 1e9f ? int64_t{context.named.road.uid} : -1;
        EXPECT_EQ(named, c.expectedNamed) << c.what;
        EXPECT_EQ(navi.checks.size(), c.headingChecks) << c.what;
        if (!navi.checks.empty()) {
            // The road's heading from shape point 0 to point 1, checked against the position's.
            EXPECT_EQ(navi.angleCalls[0].p.x, kNamedX + 8000) << c.what;
            EXPECT_EQ(navi.angleCalls[0].q.x, kNamedX) << c.what;
            EXPECT_EQ(navi.checks[0], (std::vector<int>{1, 270, 90})) << c.what;
        }
    }
}

}  // namespace
