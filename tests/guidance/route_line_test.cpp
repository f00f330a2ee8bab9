/*
 * Checks the lookups from guidance codes to icon, voice and road type numbers, and the line lists
 * built from a calculated route. The fixture fills a fake map, queues a search result and lets a
 * CRouteCtrl calculate one leg from it, then edits that leg in place so that lengths and guidance
 * points are known. CRouteLine joins neighbouring records of one name into lines, while
 * CRouteLineTurn keeps the stretches that follow guidance points ahead of the car. Map, route
 * nodes and queued search must be in place before MakeRouting, and situations before a list is
 * built.
 */
#include "guidance/route_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/math_tables.h"
#include "guidance/route_ctrl.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::FakeRouteMap;
using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::RouteNode;

// Types 36 and 37 also depend on the third value: 36/7 gives 38, 40 or 42 for 0, 12 or 36. Type 1
// has no icon for sub values 0 and 8, just outside 1 to 7. No icon is -1, because 0 is a valid
// index (32/7).
TEST(GuidanceGetters, DirectionIcons) {
    struct Case {
        int type, sub, extra, icon;
    };
    const Case cases[] = {
        {36, 7, 12, 40}, {37, 7, 255, 35}, {19, 1, 0, -1}, {10, 1, 0, -1}, {36, 7, 0, 38}, {36, 7, 36, 42},
        {37, 7, 30, 37}, {36, 1, 12, -1},  {1, 1, 0, 1},   {32, 7, 0, 0},  {2, 5, 0, 13},  {3, 7, 0, 9},
        {18, 7, 0, 54},  {19, 6, 0, 4},    {35, 7, 0, 10}, {33, 1, 0, 21}, {39, 1, 0, -1}, {0, 1, 0, -1},
        {1, 0, 0, -1},   {1, 8, 0, -1},    {25, 2, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.icon, GetNavModeDirectionBmpIndex(c.type, c.sub, c.extra))
            << c.type << "/" << c.sub << "/" << c.extra;
    }
}

TEST(GuidanceGetters, VoiceTypesRoadTypesAndCodeFields) {
    const int voiceTypes[][2] = {{35, 1}, {33, 2}, {34, 2}, {1, 1},  {9, 1},  {10, 0},
                                 {16, 1}, {20, 0}, {32, 1}, {38, 1}, {39, 0}, {0, 0}};
    for (const auto& c : voiceTypes) {
        EXPECT_EQ(c[1], GetRouteVoiceGuidanceVoiceType(c[0])) << c[0];
    }
    // Pairs of type and expected index. A type without a picture gives -1, since 0 already belongs
    // to type 2.
    const int roadTypes[][2] = {{2, 0},  {3, 1},   {4, 7},   {9, 3},  {16, 4}, {33, 2},
                                {34, 2}, {10, -1}, {32, -1}, {1, -1}, {35, -1}};
    for (const auto& c : roadTypes) {
        EXPECT_EQ(c[1], GetNaviModeRoadTypeBmpIndex(c[0])) << c[0];
    }
    EXPECT_EQ(0x06, GetRouteVoiceGuidanceTurn(0x56));
    // The status keeps its place in the high half of the byte: 0x56 gives 0x50, not 5.
    EXPECT_EQ(0x50, GetRouteVoiceGuidanceStatus(0x56));
    // 0xED is 11101101 in binary and the flag is its low three bits, 101. Bit 3 belongs to the
    // reminder, which is why 0xE8 gives 1 and 0xE7 gives 0 below.
    EXPECT_EQ(0x05, GetRouteVoiceGuidanceDistFlag(0xED));
    EXPECT_EQ(1, GetRouteVoiceGuidanceReminder(0xE8));
    EXPECT_EQ(0, GetRouteVoiceGuidanceReminder(0xE7));
    EXPECT_EQ(4, GetNavModeStopBmpIndex(fixtures::WideText("Stop")));
    EXPECT_EQ(5, GetNavModeStopBmpIndex(fixtures::WideText("Destination")));
    // The stop name is matched with regard to case.
    EXPECT_EQ(-1, GetNavModeStopBmpIndex(fixtures::WideText("stop")));
}

// Nodes 1..5 northward, 10,000 units apart; roads 501 "Main|Alt", 502 "Main", 503 unnamed (layer
// "Ring"), 504 "Side" join them in turn; one leg over all four with values 100, 200, 300, 400.
class RouteListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    RouteListTest() {
        for (uint32_t n = 1; n <= 5; ++n) {
            m_map.AddNode(n, Node(n));
        }
        const char* names[] = {"Main|Alt", "Main", "", "Side"};
        // Road r joins nodes r - 500 and r - 499, so 503 runs from node 3 to node 4.
        for (uint32_t r = 501; r <= 504; ++r) {
            m_map.AddRoad(r, {{Node(r - 500), Node(r - 499)},
                              names[r - 501],
                              static_cast<uint8_t>(r == 503 ? 4 : 3),
                              static_cast<uint16_t>(r),
                              7});
        }
        m_map.SetLayerName(4, "Ring");
        m_ctrl.SetMapEngine(&m_map);
        // The start point lies 1000 south of node 1, off the road, so the list's first line has a
        // heading of its own.
        const SROUTINGNODE_DATA start = RouteNode(kOriginX, kOriginY - 1000, "Start", 501, 1);
        const SROUTINGNODE_DATA end = RouteNode(kOriginX, kOriginY + 40000, "Dest", 504, 5);
        m_ctrl.SetStartRouteNode(&start);
        m_ctrl.AddRouteNode(-1, &end);
        FakeRouteMap::Search search;
        // Record 0 is the first node, reached by no road. Record k then holds road 500 + k and the
        // node at its far end, k + 1. The search must be queued before MakeRouting, which takes
        // its result from it.
        search.records = {{1, kNoTopologyId, 0}, {2, 501, 0}, {3, 502, 0}, {4, 503, 0}, {5, 504, 0}};
        m_map.QueueSearch(search);
        m_ctrl.MakeRouting(nullptr, 0, nullptr, 0);
        // This points into the controller's own result, so what the tests write through it is what
        // the lists read.
        m_leg = m_ctrl.GetNavigatorResult(0);
        for (int k = 1; k <= 4; ++k) {
            m_leg->records[k].length = 100 * k;
        }
    }
    static tagPOINT Node(uint32_t n) { return {kOriginX, kOriginY + 10000 * static_cast<int32_t>(n - 1)}; }
    // Only the listed records carry a situation.
    void Situations(std::vector<int> records) {
        // Clearing first makes each call replace the one before, which the turn list test needs as
        // it calls this once per case. The indexes must lie within the leg's five records.
        for (SRtPathNavInfo& nav : m_leg->navInfo) {
            nav.situation = 0;
        }
        for (int k : records) {
            m_leg->navInfo[k].situation = 1;
        }
    }

    // The map is declared before the controller that points to it, so it is destroyed after it.
    FakeRouteMap m_map;
    CRouteCtrl m_ctrl{1};
    SRoutingPath* m_leg = nullptr;
};

// The y value is where a line begins, while the distance is the running total at its end: 300,
// 600, 1000.
struct ExpectedLine {
    uint16_t kind;
    const char* name;
    uint32_t length;
    uint32_t distance;
    int32_t y;
    int heading;
};

TEST_F(RouteListTest, DisplayListJoinsRecordsOfOneNamedStretch) {
    Situations({3});
    auto list = std::make_unique<CRouteLine>(&m_ctrl);
    list->RouteResultOutput(0, 502);
    // Records 1 and 2 become one line of 100 + 200 because "Main|Alt" and "Main" share their first
    // name. Road 503 has no name and takes that of its layer, "Ring".
    const ExpectedLine expected[] = {
        {kLineKindNode, "Start", 0, 0, kOriginY - 1000, 180},  // from the first node back to the start point
        {kLineKindRoad, "Main", 300, 300, kOriginY, 0},
        {kLineKindRoad, "Ring", 300, 600, kOriginY + 20000, 0},
        {kLineKindRoad, "Side", 400, 1000, kOriginY + 30000, 0},
        {kLineKindNode, "Dest", 0, 1000, kOriginY + 40000, 0},
    };
    ASSERT_EQ(5, list->Count());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const SROUTERESULT_LINESHOW_DATA& line = list->Line(i);
        EXPECT_EQ(expected[i].kind, line.kind);
        EXPECT_EQ(expected[i].name, fixtures::Narrow(line.name));
        EXPECT_EQ(expected[i].length, line.length);
        EXPECT_EQ(expected[i].distance, line.distance);
        EXPECT_EQ(expected[i].y, line.y);
        EXPECT_EQ(expected[i].heading, line.heading);
    }
    EXPECT_EQ(503, list->Line(2).city);
    EXPECT_EQ(4, list->Line(2).layer);
    // The line points at the leg's own entry instead of holding a copy, so the leg must stay alive
    // and unresized while the list is in use.
    EXPECT_EQ(&m_leg->navInfo[3], list->Line(2).navInfo);
    EXPECT_EQ(1, list->CurrentIndex());  // the line that holds road 502
}

// Road 502 is part of the list here too, yet with all legs shown no line is marked as current.
TEST_F(RouteListTest, WholeRouteListMarksNoCurrentRoad) {
    auto list = std::make_unique<CRouteLine>(&m_ctrl);
    Situations({});
    list->RouteResultOutput(CRouteLine::kAllLegs, 502);
    ASSERT_EQ(5, list->Count());  // start, Main, Ring, Side, destination
    EXPECT_EQ(-1, list->CurrentIndex());
    EXPECT_EQ(kLineKindNode, list->Line(4).kind);
}

TEST_F(RouteListTest, TurnListHoldsTheStretchesAfterEachGuidancePointAhead) {
    struct Case {
        const char* what;
        std::vector<int> situations;
        uint32_t carRoad;
        std::vector<std::string> lines;
        std::vector<uint32_t> lengths;
    };
    // A situation on record k marks the node at its end, so the line shown is the stretch from
    // record k + 1: a point on 3 gives "Side" (record 4). With the car on 504, the points on 2 and
    // 3 lie behind. An unknown car road counts all points as ahead.
    const Case cases[] = {
        {"one point ahead", {3}, 501, {"Side"}, {400}},
        {"one point ahead, car unknown", {3}, kNoTopologyId, {"Side"}, {400}},
        {"two points ahead", {2, 3}, 501, {"Ring", "Side"}, {300, 400}},
        {"points behind only", {2, 3}, 504, {}, {}},
        {"none", {}, 501, {}, {}},
    };
    CRouteLineTurn turns(&m_ctrl);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Situations(c.situations);
        // One object serves all cases, so each output must replace the lines of the last one.
        turns.RouteResultOutput_TurnByTurn(c.carRoad);
        ASSERT_EQ(static_cast<int>(c.lines.size()), turns.Count());
        for (int i = 0; i < turns.Count(); ++i) {
            EXPECT_EQ(c.lines[i], fixtures::Narrow(turns.Line(i).name));
            EXPECT_EQ(c.lengths[i], turns.Line(i).length);
        }
    }
}

// Add2List returns the index it filled, 0 to 6. On a full list it returns 7 and leaves the count
// alone, so a caller must check for 7 before using the result as an index.
TEST(RouteLineTurn, HoldsSevenLines) {
    CRouteLineTurn turns;
    SROUTERESULT_LINESHOW_DATA line{};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(i, turns.Add2List(line));
    }
    EXPECT_EQ(7, turns.Add2List(line));
    EXPECT_EQ(7, turns.Count());
}

}  // namespace
