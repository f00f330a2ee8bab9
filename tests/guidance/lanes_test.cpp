// The turn-arrow path sampled along a route, the side of a directed line and the packed lane word.
#include "guidance/lanes.h"

#include <gtest/gtest.h>

#include <vector>

#include "mapengine/routing/route_search.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/guidance_map.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::OriginAt;

// The side of c follows the sign of the cross product (b - a) x (c - a): the first case gives 10 *
// -3 - 0 * 5 = -30, negative and so right. A product of zero means c is on the line, and the
// answer then depends only on which way the line runs, not on where c lies along it.
TEST(GetSubDirection, RightIsOneLeftIsTwo) {
    struct Case {
        tagPOINT a, b, c;
        int side;
    };
    // In the last case the product is 500000 * -1000000 = -5e11, far outside 32 bits; truncated
    // arithmetic could flip its sign and with it the side.
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, -3}, 1},
        {{0, 0}, {10, 0}, {5, 3}, 2},
        {{0, 0}, {0, 10}, {4, 5}, 1},      // north: east is right
        {{0, 0}, {-10, -10}, {-9, 0}, 1},  // south-west: north-west is right
        // On the line itself.
        {{0, 0}, {-10, 0}, {5, 0}, 2},      // west along a parallel
        {{0, 0}, {0, 10}, {0, 20}, 2},      // north along a meridian
        {{0, 0}, {10, 10}, {20, 20}, 2},    // eastward, rising
        {{0, 0}, {10, -10}, {-5, 5}, 2},    // eastward, falling
        {{0, 0}, {10, 0}, {20, 0}, 1},      // east along a parallel
        {{0, 0}, {0, -10}, {0, 5}, 1},      // south along a meridian
        {{0, 0}, {-10, 10}, {-20, 20}, 1},  // westward at a slope
        // Micro-degree coordinates whose products overflow 32 bits.
        {{116000000, 39000000}, {116500000, 39000000}, {116200000, 38000000}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSubDirection(c.a, c.b, c.c), c.side)
            << c.b.x << "," << c.b.y << " / " << c.c.x << "," << c.c.y;
    }
}

TEST(CNav2LandStand, SetLaneOrsTheNamedArrowsIntoItsLane) {
    struct Case {
        int lane;
        const char* text;
        unsigned int value;
    };
    // Each known character sets one bit: 1 gives 1, 4 gives 2, 7 gives 4, and a or A gives 8, so
    // "14a" is 1 + 2 + 8 = 11. The x adds nothing, and an empty text counts as 1. Lane 6 is left
    // out and must stay 0.
    const Case cases[] = {
        {0, "", 1}, {1, "47", 6}, {2, "7", 4}, {3, "Aa", 8}, {4, "x1", 1}, {5, "14a", 11}, {7, "4", 2},
    };
    CNav2LandStand lanes;
    uint32_t expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(lanes.SetLane(c.lane, fixtures::WideText(c.text).data()), c.value) << c.text;
        // A lane takes four bits, lane 0 lowest, so lane 5 with value 11 fills bits 20 to 23. The
        // whole table adds up to 0x20B18461.
        expected |= c.value << (4 * c.lane);
    }
    // The low word holds lanes 0 to 3 and the high word lanes 4 to 7.
    EXPECT_EQ(lanes.GetLaneInfo_LW() | static_cast<uint32_t>(lanes.GetLaneInfo_HW()) << 16, expected);
    // The return value is the text's own value even when the lane is out of range and nothing is
    // stored. A null text reads like an empty one and gives 1.
    EXPECT_EQ(lanes.SetLane(8, fixtures::WideText("7").data()), 4u);  // no lane 8: the word stays
    EXPECT_EQ(lanes.SetLane(-1, nullptr), 1u);
    EXPECT_EQ(lanes.GetLaneInfo_LW() | static_cast<uint32_t>(lanes.GetLaneInfo_HW()) << 16, expected);
}

TEST(CNav2LandStand, LaneDetailValueAndPassing) {
    CNav2LandStand lanes;
    lanes.SetLaneInfo(0x0B06, 0x0040);  // lane 0: 6, lane 2: 11, lane 5: 4
    S_NAV2_LANE_DEF def{};
    // 11 is 1 + 2 + 8, so entries 0, 1 and 3 are set; GetLaneValue puts the same number together
    // again. Lane 9 does not exist and reads as 0.
    EXPECT_EQ(lanes.GetLaneDetail(2, &def), 11u);
    EXPECT_EQ(def.bits[0], 1);
    EXPECT_EQ(def.bits[1], 1);
    EXPECT_EQ(def.bits[2], 0);
    EXPECT_EQ(def.bits[3], 1);
    EXPECT_EQ(CNav2LandStand::GetLaneValue(&def), 11u);
    EXPECT_EQ(lanes.GetLaneDetail(9, &def), 0u);

    // A lane passes when it has the wanted arrow among its own: 6 (binary 0110) contains 4 (0100),
    // but shares no bit with 9 (1001). The structure and number overloads must agree on this rule.
    S_NAV2_LANE_DEF straightLeft{{1, 1, 0, 0}}, left{{0, 1, 0, 0}}, right{{0, 0, 1, 0}};
    EXPECT_EQ(CNav2LandStand::IsPassingLane(&straightLeft, &left), 1);
    EXPECT_EQ(CNav2LandStand::IsPassingLane(&left, &right), 0);
    EXPECT_EQ(CNav2LandStand::IsPassingLane(6u, 4u), 1);
    EXPECT_EQ(CNav2LandStand::IsPassingLane(6u, 9u), 0);
}

TEST(CNav2LandStand, LaneNumberCountsUpToTheHighestLaneInUse) {
    struct Case {
        uint16_t low, high;
        int lanes;
    };
    // Empty lanes below the highest one in use still count: 0x0101 fills lanes 0 and 2 and gives
    // 3. In the high word 0x0020 is lane 5, hence 6.
    const Case cases[] = {{0, 0, 0}, {0x0101, 0, 3}, {0x0001, 0, 1}, {0, 0x1000, 8}, {0, 0x0020, 6}};
    for (const Case& c : cases) {
        CNav2LandStand lanes;
        lanes.SetLaneInfo(c.low, c.high);
        EXPECT_EQ(lanes.GetLaneNum(), c.lanes) << std::hex << c.low << " " << c.high;
    }
}

struct ArrowPoint {
    int32_t x, y;
    uint16_t heading, vertex;
    uint32_t road;
};

std::vector<ArrowPoint> PointsOf(const CRoutePathArrow& arrow) {
    std::vector<ArrowPoint> points;
    for (uint32_t i = 0; i < arrow.GetCount(); ++i) {
        const SRoutePathArrowPoint& p = arrow.GetPoints()[i];
        points.push_back({p.x, p.y, p.heading, p.vertex, p.road});
    }
    return points;
}

void ExpectPoints(const CRoutePathArrow& arrow, const std::vector<ArrowPoint>& expected) {
    const std::vector<ArrowPoint> points = PointsOf(arrow);
    // A fatal assertion, because the loop indexes both lists by the same number and would run past
    // the shorter one.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, expected[i].x) << i;
        EXPECT_EQ(points[i].y, expected[i].y) << i;
        EXPECT_EQ(points[i].heading, expected[i].heading) << i;
        EXPECT_EQ(points[i].vertex, expected[i].vertex) << i;
        EXPECT_EQ(points[i].road, expected[i].road) << i;
    }
}

TEST(CRoutePathArrow, SegmentSampledEveryStepWithTheRestCarriedOn) {
    CRoutePathArrow arrow;
    arrow.step = 10;
    arrow.MakeBy2Point({1000, 1000}, {1025, 1000});
    // The segment's start is not stored and the last 5 units hold no point. Headings run
    // counter-clockwise from north, so east is 270.
    ExpectPoints(arrow, {{1010, 1000, 270, 0, 0}, {1020, 1000, 270, 0, 0}});
    // 5 carried: the next point comes 5 into the next segment, heading north.
    arrow.MakeBy2Point({1025, 1000}, {1025, 1012});
    EXPECT_EQ(arrow.GetCount(), 3u);
    EXPECT_EQ(arrow.GetPoints()[2].x, 1025);
    EXPECT_EQ(arrow.GetPoints()[2].y, 1005);
    EXPECT_EQ(arrow.GetPoints()[2].heading, 0);
}

TEST(CRoutePathArrow, HoldsAtMost255PointsAndNoneWithAZeroCoordinate) {
    CRoutePathArrow arrow;
    arrow.step = 1;
    arrow.MakeBy2Point({0, 500}, {0, 900});  // on the meridian x = 0: nothing stored
    EXPECT_EQ(arrow.GetCount(), 0u);

    CRoutePathArrow full;
    full.step = 1;
    full.MakeBy2Point({100, 100}, {100, 100000});
    EXPECT_EQ(full.GetCount(), CRoutePathArrow::kMaxPoints);
    // The first point lies one step past y = 100, so the 255th, at index 254, is at 355, although
    // the segment has room for 99900.
    EXPECT_EQ(full.GetPoints()[254].y, 355);
    // Neither coordinate is zero, so it is the full list alone that turns this point away.
    full.AddRecord({7, 7}, 0);
    EXPECT_EQ(full.GetCount(), CRoutePathArrow::kMaxPoints);
    EXPECT_EQ(full.GetPoints()[255].x, 0);  // the last slot stays empty
}

// Three roads: the start lies on road 1, the end on road 3; road 2 is digitised against the
// direction of travel and has a middle point.
class PathArrowRoute : public ::testing::Test {
protected:
    void SetUp() override {
        map.roads[1].points = {OriginAt(0, 0), OriginAt(100, 0)};
        map.roads[2].points = {OriginAt(100, 100), OriginAt(100, 50), OriginAt(100, 0)};
        map.roads[3].points = {OriginAt(100, 100), OriginAt(200, 100)};
        map.nodes[10] = {OriginAt(0, 0), {1}};
        map.nodes[11] = {OriginAt(100, 0), {1, 2}};
        map.nodes[12] = {OriginAt(100, 100), {2, 3}};
        map.nodes[13] = {OriginAt(200, 100), {3}};
        // Each record holds a node and the road that reaches it. The first node has no such road,
        // which is why firstIndex starts at 1.
        records = {{10, kNoTopologyId, 0}, {11, 1, 0}, {12, 2, 0}, {13, 3, 0}};
        // The first point lies 5 units off the road and the second is its place on it. Sampling
        // starts from the second: the first arrow point is at x = 30 + 40 = 70.
        result.start = {OriginAt(30, 5), OriginAt(30, 0), 0, 1, 11, 10};
        result.end = {OriginAt(150, 105), OriginAt(150, 100), 0, 3, 13, 12};
        result.records = records.data();
        result.count = static_cast<int32_t>(records.size());
        arrow.route = &result;
        arrow.step = 40;
        arrow.firstIndex = 1;
        arrow.lastIndex = 3;
    }

    fixtures::FakeGuidanceMap map;
    std::vector<SRoutingResultRec> records;
    SRoutingResult result{};
    CRoutePathArrow arrow;
};

TEST_F(PathArrowRoute, FromTheStartPointAlongTheRoadsToTheEndPoint) {
    arrow.MakePathArrow(&map);
    // Road 1 leaves 30 units over, so road 2 gets its first point 10 in. The vertex is the
    // segment's lower index in digitised order, hence 1 before 0 when walking backward. The point
    // at 50 falls exactly on the middle vertex and counts to the segment after it. From 90, 10
    // units remain, which puts the next point 30 into road 3.
    ExpectPoints(arrow, {
                            {kOriginX + 70, kOriginY, 270, 0, 1},      // 40 past the start point
                            {kOriginX + 100, kOriginY + 10, 0, 1, 2},  // road 2 walked backward
                            {kOriginX + 100, kOriginY + 50, 0, 0, 2},
                            {kOriginX + 100, kOriginY + 90, 0, 0, 2},
                            {kOriginX + 130, kOriginY + 100, 270, 0, 3},  // short of the end point
                        });
}

TEST_F(PathArrowRoute, StartAndEndOnOneRoad) {
    result.end = {OriginAt(100, 80), OriginAt(100, 80), 0, 2, 12, 11};
    // The segment index follows the digitised order too: y = 20 lies between points 1 and 2 of
    // road 2, y = 80 between points 0 and 1.
    result.start = {OriginAt(100, 20), OriginAt(100, 20), 1, 2, 12, 11};
    records = {{11, kNoTopologyId, 0}, {12, 2, 0}};
    // Assigning to the vector may move its storage, so the result's pointer has to be taken again.
    result.records = records.data();
    result.count = 2;
    arrow.step = 25;
    arrow.lastIndex = 1;
    arrow.MakePathArrow(&map);
    // One road is cut at both ends: 20 + 25 = 45, then 70, while 95 would lie past the end at 80.
    ExpectPoints(arrow, {{kOriginX + 100, kOriginY + 45, 0, 1, 2}, {kOriginX + 100, kOriginY + 70, 0, 0, 2}});
}

TEST_F(PathArrowRoute, NothingWithoutAUsableRouteOrRange) {
    struct Case {
        const char* what;
        uint32_t first, last, step;
        int32_t count;
        bool withMap;
    };
    // Each row spoils one condition of an otherwise usable route. An index of -1 arrives as the
    // largest unsigned value and means no range, unlike an index merely beyond the records, which
    // the next test shows to be cut back.
    const Case cases[] = {
        {"first index 0", 0, 3, 40, 4, true},
        {"first index -1", 0xFFFFFFFF, 3, 40, 4, true},
        {"last index -1", 1, 0xFFFFFFFF, 40, 4, true},
        {"first above last", 3, 2, 40, 4, true},
        {"no step", 1, 3, 0, 4, true},
        {"one record", 1, 3, 40, 1, true},
        {"no map", 1, 3, 40, 4, false},
    };
    for (const Case& c : cases) {
        arrow.firstIndex = c.first;
        arrow.lastIndex = c.last;
        arrow.step = c.step;
        result.count = c.count;
        arrow.MakePathArrow(c.withMap ? &map : nullptr);
        EXPECT_EQ(arrow.GetCount(), 0u) << c.what;
    }
}

TEST_F(PathArrowRoute, SkipsUnreadableRecordsAndStopsAtTheLastRecord) {
    records[2].node = 99;      // cannot be read
    result.start.segment = 7;  // beyond road 1: its part is skipped
    arrow.lastIndex = 50;      // beyond the records
    arrow.MakePathArrow(&map);
    // With roads 1 and 2 skipped nothing is carried into road 3, so its first point lies a full
    // step in, at 140; the next, at 180, would be past the end at 150.
    ExpectPoints(arrow, {{kOriginX + 140, kOriginY + 100, 270, 0, 3}});
}

}  // namespace
