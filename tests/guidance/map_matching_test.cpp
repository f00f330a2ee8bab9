// Map matching: scores, evaluation of candidate roads, the score history, the lock with its
// release and hand-over, the neighbourhood search and matching to the planned route.
#include "guidance/map_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "guidance/route_plan.h"
#include "mapengine/database/map_header.h"
#include "mapengine/search/keyword_search.h"

namespace {

constexpr int32_t kX = 116300000;
constexpr int32_t kY = 39900000;

tagPOINT At(int32_t dx, int32_t dy) {
    return {kX + dx, kY + dy};
}

// Roads with end nodes, nodes with links, and a find that returns every road of an enabled layer.
class FakeMatchMap : public IMapMatchingMap {
public:
    struct Road {
        std::vector<tagPOINT> points;
        uint32_t from = 0;
        uint32_t to = 0;
        uint8_t layer = 8;
        uint8_t oneWay = 0;
        uint8_t form = 0;
    };
    struct Link {
        uint32_t road;  // the whole road word: bit 31 marks an unusable link
        uint32_t farNode;
        uint16_t length;
    };
    struct Node {
        tagPOINT position{};
        std::vector<Link> links;
    };

    std::map<uint32_t, Road> roads;
    std::map<uint32_t, Node> nodes;
    bool headerOpen = true;
    int refuseFind = 0;  // non-zero: Find answers -1
    SFindInParams lastRequest{};
    std::vector<uint32_t> lastLayers;

    FakeMatchMap() { SetHighestRoadLayer(9); }

    void SetHighestRoadLayer(int32_t layer) {
        for (int i = 0; i < 4; ++i) {
            m_head.bytes[228 + i] = static_cast<unsigned char>(static_cast<uint32_t>(layer) >> (8 * i));
        }
    }

    // A road between two nodes at its end points, each node linked to the other by it.
    Road& AddRoad(uint32_t id, std::vector<tagPOINT> points, uint32_t from, uint32_t to) {
        Road& road = roads[id];
        road.points = std::move(points);
        road.from = from;
        road.to = to;
        nodes[from].position = road.points.front();
        nodes[to].position = road.points.back();
        nodes[from].links.push_back({id, to, 100});
        nodes[to].links.push_back({id, from, 100});
        return road;
    }

    const SMmfFileHead* GetMmfHead() override { return headerOpen ? &m_head : nullptr; }

    int Find(SFindInParams* params, const SRoutingResult*) override {
        lastRequest = *params;
        lastLayers.assign(params->layers.flags, params->layers.flags + params->layers.count);
        if (refuseFind) {
            return -1;
        }
        int count = 0;
        for (const auto& [id, road] : roads) {
            if (count < params->capacity && road.layer < params->layers.count &&
                params->layers.flags[road.layer]) {
                Fill(id, road, &params->results[count++]);
            }
        }
        return count;
    }

    const tagPOINT* GetSLineByID_StaticBuffer(uint32_t id, unsigned short* count) override {
        auto it = roads.find(id);
        *count = it == roads.end() ? 0 : static_cast<unsigned short>(it->second.points.size());
        if (!*count) {
            return nullptr;
        }
        m_points = it->second.points;
        return m_points.data();
    }

    int GetSLineObjectByID(uint32_t id, SGisObject* obj) override {
        auto it = roads.find(id);
        if (it == roads.end()) {
            return 0;
        }
        Fill(id, it->second, obj);
        return 1;
    }

    int GetSNodeInfo_BySNodeID(uint32_t id, SNodeFRT* out) override {
        auto it = nodes.find(id);
        if (it == nodes.end()) {
            return 0;
        }
        const Node& node = it->second;
        delete[] out->links;
        out->links = new SNodeLink[node.links.size() + 1]();
        out->linkCount = static_cast<uint8_t>(node.links.size());
        for (size_t i = 0; i < node.links.size(); ++i) {
            out->links[i].road = node.links[i].road;
            out->links[i].target = node.links[i].farNode;
            out->links[i].length = node.links[i].length;
        }
        out->id = id;
        // The stored words carry flag bits above the 28-bit coordinates.
        out->xWord = static_cast<uint32_t>(node.position.x) | 0x10000000u;
        out->yWord = static_cast<uint32_t>(node.position.y) | 0x20000000u;
        return 1;
    }

    int GetSNodeInfo_BySPathID_SGisObject(const SGisObject* obj, SNodeFRT* from, SNodeFRT* to) override {
        auto it = roads.find(obj->uid);
        return it != roads.end() && GetSNodeInfo_BySNodeID(it->second.from, from) &&
                       GetSNodeInfo_BySNodeID(it->second.to, to)
                   ? 1
                   : 0;
    }

private:
    static void Fill(uint32_t id, const Road& road, SGisObject* obj) {
        *obj = SGisObject{};
        obj->uid = id;
        obj->layer = road.layer;
        obj->attributes[1] = road.oneWay;
        obj->attributes[3] = road.form;
    }

    SMmfFileHead m_head{};
    std::vector<tagPOINT> m_points;
};

// One fix as route following runs the matcher, with its speed-dependent settings.
struct SFix {
    tagPOINT position;
    int heading;
    int speed;
};

void RunFix(CStickyPathRank& matcher, FakeMatchMap& map, const SRoutingPath* route, const SFix& fix) {
    const SStickyPathInfo* previous = matcher.GetBestStickyPath();
    const uint32_t previousBest = previous ? previous->road : kNoTopologyId;
    matcher.SetMapEngine(&map);
    matcher.SetRoute(route);
    matcher.SetPosition(fix.position);
    matcher.FindLine(80);
    matcher.EvaluateStickyPathResult(200);
    const int32_t heading = fix.speed > 4 ? fix.heading : kNoHeading;
    matcher.SetLockHeading(heading);
    matcher.SetEvaluateDistance(200);
    matcher.P2_SetAngleDiff(fix.speed);
    matcher.Rank(heading);
    const int threshold = fix.speed > 40 ? 10 : fix.speed > 20 ? 15 : 30;
    const int window = fix.speed > 40 ? 5 : fix.speed > 20 ? 10 : 30;
    const bool erased = matcher.EraseIntersectionPath(previousBest, threshold);
    matcher.AssortRank(erased ? 5 : window, 0, 100, 0);
    matcher.P2_SetLockMode(matcher.GetBestStickyPath(), fix.speed, 0);
    matcher.GetStickyRoutePath();
}

// A road due north from (x, 0) to (x, 2000), driven both ways.
FakeMatchMap::Road& AddNorthRoad(FakeMatchMap& map, uint32_t id, int32_t x) {
    return map.AddRoad(id, {At(x, 0), At(x, 2000)}, id * 10, id * 10 + 1);
}

SRoutingPath RouteOfRoads(const std::vector<uint32_t>& roads) {
    SRoutingPath route;
    route.records.push_back({1, kNoTopologyId, 0});
    for (uint32_t road : roads) {
        route.records.push_back({static_cast<uint32_t>(route.records.size() + 1), road, 100});
    }
    route.navInfo.resize(route.records.size());
    return route;
}

class MapMatching : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    CStickyPathRank matcher;
    FakeMatchMap map;
};

TEST(StickyPathScores, StepTablesAndFoldedAngles) {
    struct Case {
        float distance;
        int distanceScore;
    };
    for (const Case& c : std::vector<Case>{{0, 20},
                                           {29.9f, 20},
                                           {30.5f, 19},
                                           {139, 9},
                                           {141, 8},
                                           {499, 2},
                                           {501, -5},
                                           {650, -15},
                                           {999, -100},
                                           {1001, -999}}) {
        EXPECT_EQ(CStickyPathRank::GetRankScore_AwayDist(c.distance), c.distanceScore) << c.distance;
    }
    struct AngleCase {
        int angle;
        int score;
    };
    for (const AngleCase& c : std::vector<AngleCase>{{0, 10},
                                                     {10, 10},
                                                     {11, 9},
                                                     {25, 8},
                                                     {60, 1},
                                                     {61, -10},
                                                     {90, -20},
                                                     {125, -30},
                                                     {126, -40},
                                                     {180, -40}}) {
        EXPECT_EQ(CStickyPathRank::GetRankScore_Angle(c.angle), c.score) << c.angle;
    }
    struct ClassCase {
        unsigned int layer;
        float distance;
        int score;
    };
    for (const ClassCase& c :
         std::vector<ClassCase>{{0, 0, 7}, {1, 100, 6}, {2, 299, 3}, {7, 10, 2}, {0, 300, 0}, {8, 10, 0}}) {
        EXPECT_EQ(CStickyPathRank::GetRankScore_Class(c.layer, c.distance), c.score)
            << c.layer << " " << c.distance;
    }
    struct FoldCase {
        int a;
        int b;
        int angle;
    };
    for (const FoldCase& c :
         std::vector<FoldCase>{{10, 350, 20}, {0, 180, 180}, {0, 181, 179}, {90, 90, 0}, {-1, 100, 101}}) {
        EXPECT_EQ(CStickyPathRank::angled(c.a, c.b), c.angle) << c.a << " " << c.b;
        EXPECT_EQ(CStickyPathRank::angled(c.b, c.a), c.angle);
    }
}

TEST_F(MapMatching, ScoresDistanceClassAndTheBetterDirection) {
    // A road due north, fix 25 units east of it; node 10 at its first point, node 11 at its last.
    struct Case {
        uint8_t oneWay;
        int heading;
        int score;
        uint32_t directionCount;
        uint32_t chosenNode;
    };
    const Case cases[] = {
        {1, 5, 20 + 7 + 10, 1, 11},    // one-way along the points, driven 5 degrees off
        {2, 5, 20 + 7 - 40, 1, 10},    // one-way against the points: 175 degrees off
        {0, 5, 20 + 7 + 10, 2, 11},    // both ways: toward the last point
        {0, 175, 20 + 7 + 10, 2, 10},  // both ways: toward the first point
        {0, kNoHeading, 20 + 7, 2, 10},
        {3, 5, 20 + 7, 0, kNoTopologyId},  // unknown one-way code: no direction
    };
    for (const Case& c : cases) {
        FakeMatchMap roads;
        FakeMatchMap::Road& road = roads.AddRoad(1, {At(0, 0), At(0, 1000)}, 10, 11);
        road.layer = 0;
        road.oneWay = c.oneWay;
        CStickyPathRank rank;
        rank.SetMapEngine(&roads);
        rank.SetPosition(At(25, 500));
        ASSERT_EQ(rank.FindLine(80), 1);
        rank.EvaluateStickyPathResult(200);
        rank.Rank(c.heading);
        ASSERT_EQ(rank.GetCandidateCount(), 1);
        const SStickyPathInfo& info = *rank.GetCandidate(0);
        EXPECT_EQ(info.score, c.score) << int(c.oneWay) << " " << c.heading;
        EXPECT_EQ(info.directionCount, c.directionCount);
        EXPECT_EQ(info.Chosen().node, c.chosenNode) << int(c.oneWay) << " " << c.heading;
    }
}

TEST_F(MapMatching, EvaluationFindsTheNearestSegmentAndTheWayToEachEndNode) {
    // Three segments north; the fix lies 40 units west of the middle one.
    map.AddRoad(1, {At(0, 0), At(0, 1000), At(0, 2000), At(0, 3000)}, 10, 11);
    matcher.SetMapEngine(&map);
    matcher.SetPosition(At(-40, 1500));
    matcher.FindLine(80);
    matcher.EvaluateStickyPathResult(200);
    ASSERT_EQ(matcher.GetCandidateCount(), 1);
    const SStickyPathInfo& info = *matcher.GetCandidate(0);
    EXPECT_EQ(info.segment, 1);
    EXPECT_NEAR(info.distance, 40.0f, 0.1f);
    EXPECT_EQ(info.nearest.x, kX);
    EXPECT_EQ(info.nearest.y, kY + 1500);
    // A toward node 10 at the first point: south, along the whole way back (1,500 units ~ 167 m).
    constexpr double kMetresPerUnit = 0.11112;
    EXPECT_EQ(info.nodes[0].node, 10u);
    EXPECT_EQ(info.nodes[0].heading, 180);
    EXPECT_NEAR(info.nodes[0].distanceToNode, 1500 * kMetresPerUnit, 1.5);
    EXPECT_NEAR(info.nodes[0].distanceToSegmentEnd, 500 * kMetresPerUnit, 1.5);
    // B toward node 11 at the last point: north; only the rest of the segment is counted.
    EXPECT_EQ(info.nodes[1].node, 11u);
    EXPECT_EQ(info.nodes[1].heading, 0);
    EXPECT_NEAR(info.nodes[1].distanceToNode, 500 * kMetresPerUnit, 1.5);
    EXPECT_EQ(info.nodes[1].distanceToSegmentEnd, info.nodes[1].distanceToNode);
}

TEST_F(MapMatching, DirectionFilterTakesOnlySegmentsDrivenAlongItsHeading) {
    // North, east, then back south; the fix lies nearest the southbound leg.
    const tagPOINT points[] = {At(0, 0), At(0, 1000), At(100, 1000), At(100, 0)};
    SNodeFRT first;
    first.xWord = static_cast<uint32_t>(kX) | 0x10000000u;
    first.yWord = static_cast<uint32_t>(kY);
    SNodeFRT last;
    last.xWord = static_cast<uint32_t>(kX + 100);
    last.yWord = static_cast<uint32_t>(kY);
    struct Case {
        const SNodeFRT* node;
        int heading;
        int found;
        int segment;
    };
    const Case cases[] = {
        {nullptr, 0, 1, 2},  // no filter: the nearest segment
        {&last, 0, 1, 0},    // driven toward the last point heading north: the first leg
        {&last, 180, 1, 2},  // ... heading south
        {&first, 0, 1, 2},   // toward the first point, north: the last leg driven backwards
        {&last, 90, 0, -1},  // no segment runs west toward the last point
    };
    for (const Case& c : cases) {
        SNearestSlineSegSNodeRefer filter;
        filter.nodeRecord = c.node;
        filter.heading = c.heading;
        filter.tolerance = 30;
        float distance = 0;
        tagPOINT nearest{};
        int32_t segment = -1;
        EXPECT_EQ(CStickyPathRank::GetNearestSLineSeg_ByID(At(90, 500), points, 4, &distance, &nearest,
                                                           &segment, &filter),
                  c.found)
            << c.heading;
        if (c.found) {
            EXPECT_EQ(segment, c.segment) << c.heading;
        }
    }
    // A filter is only applied to roads of more than 20 shape points.
    map.AddRoad(1, std::vector<tagPOINT>(points, points + 4), 10, 11);
    SGisObject road{};
    road.uid = 1;
    SNearestSlineSegSNodeRefer filter;
    filter.node = 11;
    filter.heading = 0;
    filter.tolerance = 30;
    SStickyPathInfo info;
    matcher.SetMapEngine(&map);
    EXPECT_EQ(matcher.EvaluateStickyPath(At(90, 500), &info, &road, &filter), 0);
    EXPECT_EQ(matcher.EvaluateStickyPath(At(90, 500), &info, &road, nullptr), 1);
}

TEST_F(MapMatching, CandidatesAreReadableRoadsWithinNineTimesTheLimit) {
    AddNorthRoad(map, 1, 500);
    AddNorthRoad(map, 2, 899);
    AddNorthRoad(map, 3, 901);
    AddNorthRoad(map, 4, 0);
    map.nodes.erase(41);  // road 4's end node cannot be read
    matcher.SetMapEngine(&map);
    matcher.SetPosition(At(0, 1000));
    EXPECT_EQ(matcher.FindLine(80), 4);
    matcher.EvaluateStickyPathResult(100);
    ASSERT_EQ(matcher.GetCandidateCount(), 2);
    EXPECT_EQ(matcher.GetCandidate(0)->road, 1u);
    EXPECT_EQ(matcher.GetCandidate(1)->road, 2u);
    EXPECT_EQ(matcher.GetCandidate(0)->object, matcher.GetFindPathInArray(1));
    EXPECT_EQ(matcher.GetFindPathInArray(4)->uid, 4u);
    EXPECT_EQ(matcher.GetFindPathInArray(77), nullptr);
    EXPECT_EQ(matcher.GetStickyPathApplicant(2), matcher.GetCandidate(1));
    EXPECT_EQ(matcher.GetStickyPathApplicant(3), nullptr);
}

TEST_F(MapMatching, FindLineAsksForTheRoadLayersAroundTheFix) {
    AddNorthRoad(map, 1, 0).layer = 3;
    AddNorthRoad(map, 2, 0).layer = 6;
    map.SetHighestRoadLayer(5);
    matcher.SetPosition(At(7, 9));
    EXPECT_EQ(matcher.FindLine(150), 0);  // no map yet
    matcher.SetMapEngine(&map);
    EXPECT_EQ(matcher.FindLine(150), 1);
    EXPECT_EQ(map.lastRequest.kind, static_cast<uint32_t>(kFindRoadAround));
    EXPECT_EQ(map.lastRequest.x, kX + 7);
    EXPECT_EQ(map.lastRequest.y, kY + 9);
    EXPECT_EQ(map.lastRequest.range, 150);
    EXPECT_EQ(map.lastRequest.capacity, CStickyPathRank::kMaxFoundRoads);
    ASSERT_EQ(map.lastLayers.size(), 64u);
    for (uint32_t i = 0; i < 64; ++i) {
        EXPECT_EQ(map.lastLayers[i], i <= 5 ? 1u : 0u) << i;
    }
    map.refuseFind = 1;
    EXPECT_EQ(matcher.FindLine(150), 0);
    map.headerOpen = false;
    map.refuseFind = 0;
    EXPECT_EQ(matcher.FindLine(150), 0);
}

TEST_F(MapMatching, HistoryKeepsTheNewest49ScoresAndSumsTheWindow) {
    FakeMatchMap::Road& road = map.AddRoad(1, {At(0, 0), At(0, 1000)}, 10, 11);
    road.layer = 0;
    road.oneWay = 1;
    matcher.SetMapEngine(&map);
    matcher.SetPosition(At(25, 500));
    // Score 37 in every fix, weighted by the fix number as percent.
    constexpr int kFixes = 120;
    for (int fix = 1; fix <= kFixes; ++fix) {
        matcher.FindLine(80);
        matcher.EvaluateStickyPathResult(200);
        matcher.Rank(5);
        matcher.AssortRank(fix == kFixes ? 60 : 5, 0, fix, 0);
    }
    const SStickyHistory& record = matcher.GetHistory(0);
    EXPECT_EQ(record.road, 1u);
    EXPECT_EQ(record.held, 49);
    EXPECT_EQ(record.fixesKept, 100);
    int32_t newest49 = 0;
    for (int fix = kFixes - 48; fix <= kFixes; ++fix) {
        newest49 += 37 * fix / 100;
    }
    EXPECT_EQ(record.accumulated, newest49);  // a window beyond the held scores sums them all
    matcher.FindLine(80);
    matcher.EvaluateStickyPathResult(200);
    matcher.Rank(5);
    matcher.AssortRank(5, 0, 100, 0);
    EXPECT_EQ(record.held, 49);
    EXPECT_EQ(record.accumulated, 37 * 120 / 100 + 37 * 119 / 100 + 37 * 118 / 100 + 37 * 117 / 100 + 37);
}

TEST_F(MapMatching, RoadsThatAreNoCandidateLeaveTheHistory) {
    AddNorthRoad(map, 1, 0);
    AddNorthRoad(map, 2, 100);
    matcher.SetMapEngine(&map);
    EXPECT_EQ(matcher.GetBestStickyPath(), nullptr);
    auto fix = [&](const tagPOINT& at, int32_t limit) {
        matcher.SetPosition(at);
        matcher.FindLine(80);
        matcher.EvaluateStickyPathResult(limit);
        matcher.Rank(kNoHeading);
        matcher.AssortRank(5, 0, 100, 0);
    };
    fix(At(50, 1000), 200);  // both 50 units away: equal scores, the lower slot wins
    ASSERT_NE(matcher.GetBestStickyPath(), nullptr);
    EXPECT_EQ(matcher.GetBestStickyPath()->road, matcher.GetHistory(0).road);
    fix(At(-50, 1000), 10);  // road 2 is 150 units away, beyond 9 x 10
    EXPECT_EQ(matcher.GetBestStickyPath()->road, 1u);
    EXPECT_EQ(matcher.GetPathIndexCandidateList(*matcher.GetCandidate(0)), 0);
    EXPECT_EQ(matcher.GetItemCandidateList(2), nullptr);
    fix(At(-5000, 1000), 10);  // no candidate at all
    EXPECT_EQ(matcher.GetBestStickyPath(), nullptr);
}

TEST_F(MapMatching, EraseIntersectionPathClearsTheHistoryWhenThePreviousBestFellBehind) {
    AddNorthRoad(map, 1, 0);
    AddNorthRoad(map, 2, 40);
    matcher.SetMapEngine(&map);
    struct Case {
        int32_t fixX;       // road 1 at 0, road 2 at 40
        uint32_t previous;  // the previous fix's best road
        int32_t threshold;
        int erased;
    };
    const Case cases[] = {
        {5, kNoTopologyId, 10, 0},  // no previous best
        {5, 1, 10, 0},              // the previous best is still on top
        {35, 1, 10, 1},             // road 1 (35 away) is behind road 2 (5 away) and beyond 10
        {35, 1, 40, 0},             // ... but not beyond 40
        {35, 7, 10, 0},             // the previous best is no candidate
    };
    for (const Case& c : cases) {
        matcher.SetPosition(At(c.fixX, 1000));
        matcher.FindLine(80);
        matcher.EvaluateStickyPathResult(200);
        matcher.Rank(kNoHeading);
        matcher.AssortRank(5, 0, 100, 0);
        EXPECT_EQ(matcher.EraseIntersectionPath(c.previous, c.threshold), c.erased)
            << c.fixX << " " << c.threshold;
        EXPECT_EQ(matcher.GetBestStickyPath() == nullptr, c.erased == 1);
    }
    // With a single candidate nothing is erased.
    map.roads.erase(2);
    matcher.FindLine(80);
    matcher.EvaluateStickyPathResult(200);
    matcher.Rank(kNoHeading);
    EXPECT_EQ(matcher.EraseIntersectionPath(2, 0), 0);
}

TEST(StickyPathSpeedTables, ToleranceAndLockDistances) {
    struct Case {
        int speed;
        int32_t tolerance;
        int32_t keep;
        int32_t move;
    };
    const Case cases[] = {
        {0, -1, 200, 400}, {9, -1, 200, 400},  {10, -1, 50, 100},   {14, -1, 50, 100}, {15, 150, 50, 100},
        {20, 50, 50, 100}, {30, 50, 50, 100},  {31, 50, 10, 200},   {45, 50, 10, 200}, {50, 30, 10, 200},
        {59, 30, 10, 200}, {60, 30, 200, 400}, {120, 30, 200, 400},
    };
    CStickyPathRank matcher;
    for (const Case& c : cases) {
        matcher.P2_SetAngleDiff(c.speed);
        EXPECT_EQ(matcher.GetAngleTolerance(), c.tolerance) << c.speed;
        EXPECT_EQ(CStickyPathRank::P2_GetLockAwayDist_A(c.speed), c.keep) << c.speed;
        EXPECT_EQ(CStickyPathRank::P2_GetLockAwayDist_B(c.speed), c.move) << c.speed;
    }
}

TEST_F(MapMatching, ToLockWantsAClearLead) {
    // Road 1 north at 25 units, layer 0, one-way, 5 degrees off: 37. Road 2 north-west (45
    // degrees off), layer 9: 2, 3 or -15 by distance, plus 5 for the angle.
    struct Case {
        int32_t secondDistance;
        int secondScore;
        int toLock;
    };
    const Case cases[] = {
        {450, 7, 1},    // a lead of 30
        {350, 8, 0},    // a lead of 29
        {650, -10, 1},  // the second scores below zero
        {0, 0, 1},      // a single candidate
    };
    for (const Case& c : cases) {
        FakeMatchMap roads;
        FakeMatchMap::Road& first = roads.AddRoad(1, {At(0, 0), At(0, 2000)}, 10, 11);
        first.layer = 0;
        first.oneWay = 1;
        if (c.secondDistance) {
            // Perpendicular distance from the fix (25, 1000) to the line x + y = k is (25 + 1000 - k) /
            // sqrt 2.
            const int32_t k = 1025 + static_cast<int32_t>(c.secondDistance * 1.41421356);
            FakeMatchMap::Road& second = roads.AddRoad(2, {At(k, 0), At(0, k)}, 20, 21);
            second.layer = 9;
            second.oneWay = 1;
        }
        CStickyPathRank rank;
        rank.SetMapEngine(&roads);
        rank.SetPosition(At(25, 1000));
        rank.FindLine(80);
        rank.EvaluateStickyPathResult(200);
        rank.Rank(5);
        ASSERT_EQ(rank.GetCandidate(0)->score, 37);
        if (c.secondDistance) {
            ASSERT_EQ(rank.GetCandidateCount(), 2);
            EXPECT_EQ(rank.GetCandidate(1)->score, c.secondScore) << c.secondDistance;
        }
        EXPECT_EQ(rank.P2_ToLock(1), c.toLock) << c.secondDistance;
    }
    EXPECT_EQ(matcher.P2_ToLock(1), 0);  // no candidate
}

TEST_F(MapMatching, ARoadBestOnRepeatedFixesBecomesLocked) {
    struct Case {
        const char* what;
        bool neighbour;  // a second road 35 units away keeps the lead small
        int speed;
        int firstHeading;
        int laterHeading;
        int lockedOnFix;
    };
    const Case cases[] = {
        {"standing, no clear lead", true, 0, 0, 0, 10},
        {"clear lead", false, 0, 0, 0, 3},
        {"steady heading at speed", true, 30, 0, 0, 3},
        {"heading turned by 15 at speed", true, 30, 0, 15, 7},
        {"heading turned by 25 at speed", true, 30, 0, 25, 10},
    };
    for (const Case& c : cases) {
        FakeMatchMap roads;
        AddNorthRoad(roads, 1, 0);
        if (c.neighbour) {
            AddNorthRoad(roads, 2, 35);
        }
        CStickyPathRank rank;
        int lockedOn = 0;
        for (int fix = 1; fix <= 12 && !lockedOn; ++fix) {
            RunFix(rank, roads, nullptr, {At(0, 1000), fix == 1 ? c.firstHeading : c.laterHeading, c.speed});
            if (rank.GetLock().locked) {
                lockedOn = fix;
            }
        }
        EXPECT_EQ(lockedOn, c.lockedOnFix) << c.what;
        EXPECT_EQ(rank.GetLock().road, 1u) << c.what;
        ASSERT_NE(rank.GetLock().candidate, nullptr) << c.what;
        EXPECT_EQ(rank.GetLock().candidate->road, 1u) << c.what;
    }
}

TEST_F(MapMatching, ALockedRoadFarFromTheFixOrDrivenAcrossIsReleased) {
    // Locked onto a road due north from (0, 0) to (0, 2000) while driving north at 30 km/h.
    struct Case {
        tagPOINT fix;
        int heading;
        uint32_t locked;
    };
    const Case cases[] = {
        {At(590, 1000), 0, 1},
        {At(650, 1000), 0, 0},  // 600 units or more away
        {At(0, 1000), 90, 0},   // driven across it, 111 m before its node
        {At(0, 1900), 90, 1},   // ... only 11 m before its node
    };
    for (const Case& c : cases) {
        FakeMatchMap roads;
        AddNorthRoad(roads, 1, 0);
        CStickyPathRank rank;
        for (int fix = 0; fix < 3; ++fix) {
            RunFix(rank, roads, nullptr, {At(0, 1000), 0, 30});
        }
        ASSERT_EQ(rank.GetLock().locked, 1u);
        RunFix(rank, roads, nullptr, {c.fix, c.heading, 30});
        EXPECT_EQ(rank.GetLock().locked, c.locked) << c.fix.x - kX << " " << c.heading;
        EXPECT_EQ(rank.GetLock().road, c.locked ? 1u : kNoTopologyId) << c.fix.x - kX << " " << c.heading;
    }
}

TEST_F(MapMatching, AtFortyFiveTheLockHandsOverOrMovesToTheAdjacentRoad) {
    // Road 2 leaves road 1's first node and runs parallel to it at some distance; the car,
    // locked onto road 1, moves onto road 2.
    struct Case {
        int32_t offset;
        uint32_t lockRoad;
    };
    for (const Case& c : {Case{150, 1}, Case{250, 2}}) {
        FakeMatchMap roads;
        AddNorthRoad(roads, 1, 0);
        roads.AddRoad(2, {At(0, 0), At(c.offset, 100), At(c.offset, 2000)}, 10, 30);
        CStickyPathRank rank;
        for (int fix = 0; fix < 3; ++fix) {
            RunFix(rank, roads, nullptr, {At(0, 1000), 0, 45});
        }
        ASSERT_EQ(rank.GetLock().locked, 1u);
        ASSERT_EQ(rank.GetLock().candidate->road, 1u);
        RunFix(rank, roads, nullptr, {At(c.offset, 1000), 0, 45});
        EXPECT_EQ(rank.GetLock().locked, 1u) << c.offset;
        EXPECT_EQ(rank.GetLock().road, c.lockRoad) << c.offset;
        ASSERT_NE(rank.GetLock().candidate, nullptr);
        EXPECT_EQ(rank.GetLock().candidate->road, 2u) << c.offset;
    }
}

TEST_F(MapMatching, WhileLockedARoadIsReevaluatedAlongTheLockedDirection) {
    // A hairpin of 23 points: north along x = 0, then back south along x = 40. Driving north on
    // the first leg, a fix nearer the southbound leg stays on the northbound one.
    std::vector<tagPOINT> points;
    for (int y = 0; y <= 1000; y += 100) {
        points.push_back(At(0, y));
    }
    points.push_back(At(20, 1100));
    for (int y = 1000; y >= 0; y -= 100) {
        points.push_back(At(40, y));
    }
    map.AddRoad(1, points, 10, 11);
    for (int fix = 0; fix < 3; ++fix) {
        RunFix(matcher, map, nullptr, {At(0, 500), 0, 30});
    }
    ASSERT_EQ(matcher.GetLock().locked, 1u);
    RunFix(matcher, map, nullptr, {At(25, 500), 0, 30});
    const SStickyPathInfo& candidate = *matcher.GetCandidate(0);
    EXPECT_NEAR(candidate.distance, 25.0f, 0.1f);
    EXPECT_EQ(candidate.nearest.x, kX);
    EXPECT_LT(candidate.segment, 10);
    EXPECT_EQ(candidate.Chosen().node, 11u);

    CStickyPathRank unlocked;
    RunFix(unlocked, map, nullptr, {At(25, 500), 0, 30});
    EXPECT_NEAR(unlocked.GetCandidate(0)->distance, 15.0f, 0.1f);
}

TEST_F(MapMatching, TheNeighbourhoodFollowsUsableLinksWithinSixtyMetres) {
    map.AddRoad(1, {At(0, 0), At(0, 1000)}, 1, 2);
    map.nodes[1].links = {{1, 2, 111}};
    map.nodes[2].links = {
        {1, 1, 111},
        {3, 4, 30},            // on to node 4 at 30 m
        {5, 6, 3},             // too short to count, but the way on to node 6
        {0x80000006u, 7, 30},  // not usable
        {0xFFFFFF, 8, 10},     // no road, but the way on to node 8
    };
    map.nodes[4].links = {{3, 2, 30}, {7, 9, 40}, {8, 10, 20}};  // 70 m: no further; 50 m: on
    map.nodes[10].links = {{8, 4, 20}, {11, 12, 10}};            // 60 m: no further
    map.nodes[8].links = {{15, 2, 10}};
    map.nodes[9].links = {{13, 4, 40}};
    map.nodes[12].links = {{14, 10, 20}};
    map.nodes[6].links = {{17, 2, 3}, {18, 13, 20}};  // 23 m: beyond the short link
    map.nodes[7].links = {{16, 2, 30}};
    matcher.SetMapEngine(&map);
    matcher.SetPosition(At(0, 500));
    matcher.FindLine(80);
    matcher.P2_FindAdjacentPath(1);
    for (uint32_t road : {1u, 3u, 7u, 8u, 11u, 15u, 18u}) {
        EXPECT_EQ(matcher.IsAdjacentPath(road), 1) << road;
    }
    for (uint32_t road : {5u, 6u, 13u, 14u, 16u, 17u, 0xFFFFFFu}) {
        EXPECT_EQ(matcher.IsAdjacentPath(road), 0) << road;
    }
    matcher.P2_FindAdjacentPath(99);  // not a found road: nothing explored
    EXPECT_EQ(matcher.IsAdjacentPath(1), 0);
}

TEST_F(MapMatching, AdjacentCandidatesSkipConnectorsAndOtherRoads) {
    AddNorthRoad(map, 1, 0);
    map.AddRoad(3, {At(0, 2000), At(20, 2500)}, 11, 40).form = CStickyPathRank::kConnectorForm;
    map.AddRoad(7, {At(0, 2000), At(-20, 2500)}, 11, 41);
    AddNorthRoad(map, 9, 50);  // near, but not connected
    matcher.SetMapEngine(&map);
    matcher.SetPosition(At(0, 1900));
    matcher.FindLine(80);
    matcher.EvaluateStickyPathResult(200);
    matcher.Rank(kNoHeading);
    matcher.P2_FindAdjacentPath(1);
    matcher.P2_MatchAdjacentPath();
    const SStickyLockPath& lock = matcher.GetLock();
    std::vector<uint32_t> adjacent;
    for (int i = 0; i < lock.adjacentCount; ++i) {
        adjacent.push_back(lock.adjacent[i]->road);
    }
    std::sort(adjacent.begin(), adjacent.end());
    EXPECT_EQ(adjacent, (std::vector<uint32_t>{1, 7}));
}

TEST_F(MapMatching, CandidatesMatchTheRouteInTheWindowFirst) {
    // Record k is reached by road 100 + k, except record 30, which is reached by road 103 again.
    std::vector<uint32_t> roads;
    for (uint32_t k = 1; k < 40; ++k) {
        roads.push_back(k == 30 ? 103 : 100 + k);
    }
    const SRoutingPath route = RouteOfRoads(roads);
    struct Case {
        const char* what;
        int lastMatched;  // set first through GetMatchPath
        uint32_t road;
        int speed;            // sets the tolerance
        int32_t lockHeading;  // kNoHeading: none
        uint32_t directionCount;
        int32_t chosenHeading;
        float distance;
        int matchedIndex;  // -1: refused
    };
    const Case cases[] = {
        {"no last match: the whole route", 0, 103, 0, kNoHeading, 2, 0, 10, 3},
        {"window around the last match", 28, 103, 0, kNoHeading, 2, 0, 10, 30},
        {"the first road without a last match", 0, 101, 0, kNoHeading, 2, 0, 10, 1},
        {"record 1 only over the whole route", 28, 101, 0, kNoHeading, 2, 0, 10, 1},
        {"not on the route", 0, 999, 0, kNoHeading, 2, 0, 10, -1},
        {"one-way against the lock heading", 0, 103, 0, 0, 1, 180, 10, -1},
        {"one-way 90 off", 0, 103, 0, 0, 1, 90, 10, 3},
        {"both ways ignore the one-way rule", 0, 103, 0, 0, 2, 180, 10, 3},
        {"beyond the tolerance", 0, 103, 50, 0, 2, 40, 10, -1},
        {"within the tolerance", 0, 103, 50, 0, 2, 30, 10, 3},
        {"beyond 9 x the evaluation distance", 0, 103, 0, kNoHeading, 2, 0, 1801, -1},
        {"at 9 x the evaluation distance", 0, 103, 0, kNoHeading, 2, 0, 1800, 3},
    };
    for (const Case& c : cases) {
        CStickyPathRank rank;
        rank.SetRoute(&route);
        rank.SetEvaluateDistance(200);
        rank.SetLockHeading(c.lockHeading);
        rank.P2_SetAngleDiff(c.speed);
        if (c.lastMatched) {
            ASSERT_EQ(rank.GetMatchPath(&route, c.lastMatched, c.lastMatched, 100 + c.lastMatched), 1);
        }
        SStickyPathInfo info;
        info.road = c.road;
        info.distance = c.distance;
        info.directionCount = c.directionCount;
        info.direction = c.directionCount == 2 ? SStickyPathInfo::kDirectionB : SStickyPathInfo::kDirectionA;
        info.nodes[info.direction].heading = c.chosenHeading;
        SStickyPathInfo* match = rank.GetStickyRoutePath(1, &info);
        EXPECT_EQ(match != nullptr, c.matchedIndex >= 0) << c.what;
        if (match) {
            EXPECT_EQ(rank.GetLastMatchedIndex(), c.matchedIndex) << c.what;
        }
    }

    // On the first fix a car on the route's first road stays on it, though the next road of the
    // route is a candidate too.
    CStickyPathRank first;
    first.SetRoute(&route);
    first.SetEvaluateDistance(200);
    SStickyPathInfo onFirstRoads[2];
    onFirstRoads[0].road = 101;
    onFirstRoads[1].road = 102;
    ASSERT_EQ(first.GetStickyRoutePath(2, onFirstRoads), &onFirstRoads[0]);
    EXPECT_EQ(first.GetLastMatchedIndex(), 1);
}

TEST_F(MapMatching, TheRouteMatchGivesTheDistanceToTheRoute) {
    AddNorthRoad(map, 1, 0);
    AddNorthRoad(map, 2, 300);
    const SRoutingPath route = RouteOfRoads({2, 2, 2});
    EXPECT_FLOAT_EQ(matcher.GetRouteDistance(), 9999.0f);
    // Road 1 is best, but road 2 lies on the route.
    RunFix(matcher, map, &route, {At(0, 1000), 0, 0});
    SStickyPathInfo* match = matcher.GetStickyRoutePath();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->road, 2u);
    EXPECT_FLOAT_EQ(matcher.GetRouteDistance(), DistLoLa_WGS84_Haversine(At(0, 1000), At(300, 1000)));
    EXPECT_NEAR(matcher.GetRouteDistance(), 300 * 0.11112 * 0.767, 0.5);  // cos 39.9 degrees

    const SRoutingPath elsewhere = RouteOfRoads({5, 6});
    matcher.SetRoute(&elsewhere);
    EXPECT_EQ(matcher.GetStickyRoutePath(), nullptr);
    EXPECT_FLOAT_EQ(matcher.GetRouteDistance(), 999999.0f);
    matcher.Reset();
    EXPECT_FLOAT_EQ(matcher.GetRouteDistance(), 9999.0f);
    EXPECT_EQ(matcher.GetCandidateCount(), 0);
    EXPECT_EQ(matcher.GetBestStickyPath(), nullptr);
    EXPECT_EQ(matcher.GetLock().locked, 0u);
}

TEST_F(MapMatching, ALockedRoadOffTheRouteGivesWayToACloseRankedRoadOnIt) {
    // Locked onto road 1; road 2 (on the route, not connected) runs beside it.
    struct Case {
        int32_t offset;  // of road 2: 35 scores 1 below road 1, 55 scores 3 below
        bool matched;
    };
    for (const Case& c : {Case{35, true}, Case{55, false}}) {
        FakeMatchMap roads;
        AddNorthRoad(roads, 1, 0);
        AddNorthRoad(roads, 2, c.offset);
        const SRoutingPath route = RouteOfRoads({2, 2});
        CStickyPathRank rank;
        for (int fix = 0; fix < 3; ++fix) {
            RunFix(rank, roads, &route, {At(0, 1000), 0, 30});
        }
        ASSERT_EQ(rank.GetLock().locked, 1u);
        ASSERT_EQ(rank.GetLock().candidate->road, 1u);
        SStickyPathInfo* match = rank.GetStickyRoutePath();
        EXPECT_EQ(match != nullptr, c.matched) << c.offset;
        if (match) {
            EXPECT_EQ(match->road, 2u);
        }
    }
}

}  // namespace
