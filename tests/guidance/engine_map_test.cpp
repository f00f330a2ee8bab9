// Guidance over the real map engine facade: a route planned by route control through the adapter,
// with its legs and turn instructions; fixes along it matched to the route; and planning refused
// cleanly while the engine is closed.
#include "guidance/engine_map.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "guidance/map_matching.h"
#include "guidance/route_ctrl.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/map_engine.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/street_map_scene.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr int32_t kX = 116300000;
constexpr int32_t kY = 39900000;
constexpr int32_t kBlock = 4000;  // about 440 m north-south, 340 m east-west
constexpr uint8_t kOrdinaryLayer = 3;
const SScreenCfg kScreen{800, 480, 400, 240};

tagPOINT At(int32_t blocksEast, int32_t blocksNorth) {
    return {kX + blocksEast * kBlock, kY + blocksNorth * kBlock};
}

// Two crossings one block apart on an east-west street (road kWest). The drive comes north on
// kNorthIn, turns left into kWest at the east crossing and right into kNorthOut at the west one;
// the other arms (kStraightOn, kEastArm, kSouthArm) are roads the drive passes by.
enum Road : uint32_t { kNorthIn = 1, kStraightOn, kEastArm, kWest, kNorthOut, kSouthArm };

fixtures::MapScene TwoCrossings() {
    fixtures::MapScene scene = fixtures::StreetMapScene(At(0, 0));
    const struct {
        Road id;
        tagPOINT from, to;
    } roads[] = {
        {kNorthIn, At(0, 0), At(0, 1)}, {kStraightOn, At(0, 1), At(0, 2)}, {kEastArm, At(0, 1), At(1, 1)},
        {kWest, At(0, 1), At(-1, 1)},   {kNorthOut, At(-1, 1), At(-1, 2)}, {kSouthArm, At(-1, 1), At(-1, 0)},
    };
    for (const auto& r : roads) {
        fixtures::MapRoad road;
        road.id = r.id;
        road.layer = kOrdinaryLayer;
        road.name = "R" + std::to_string(r.id);
        road.points = {r.from, {(r.from.x + r.to.x) / 2, (r.from.y + r.to.y) / 2}, r.to};
        scene.roads.push_back(road);
    }
    return scene;
}

class EngineMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        dir = new fixtures::ScratchDir;
        layout = fixtures::WriteMapFolder(TwoCrossings(), dir->File("map"), fixtures::kMapTestKeys);
    }
    static void TearDownTestSuite() { delete dir; }

    EngineMapTest() : nodeFile(dir->File("RouteTmp17.dat").c_str()) {
        ctrl.SetMapEngine(&map);
        ctrl.SetFileName(nodeFile);
    }
    void OpenEngine() { ASSERT_EQ(engine.Open(dir->File("map").c_str(), "", nullptr, &kScreen, nullptr), 1); }
    void TearDown() override { engine.Close(); }

    // A node of the plan at the point snapped onto its road through the adapter.
    SROUTINGNODE_DATA Snapped(const tagPOINT& p) {
        SROUTINGNODE_DATA node{};
        EXPECT_EQ(map.GetRoutingPoint(p, tagPOINT{0, 0}, &node.point), 1);
        return node;
    }
    // Start a quarter block up the road north, target three quarters of a block up the road out.
    void PlanTheDrive() {
        const SROUTINGNODE_DATA start = Snapped({At(0, 0).x + 20, At(0, 0).y + kBlock / 4});
        const SROUTINGNODE_DATA target = Snapped({At(-1, 1).x - 20, At(-1, 1).y + 3 * kBlock / 4});
        ctrl.SetStartRouteNode(&start);
        ctrl.AddRouteNode(-1, &target);
    }

    static fixtures::ScratchDir* dir;
    static fixtures::MapLayout layout;
    fixtures::WideText nodeFile;
    CMapEngine engine;
    CEngineMap map{engine};
    CRouteCtrl ctrl{1};
};

fixtures::ScratchDir* EngineMapTest::dir = nullptr;
fixtures::MapLayout EngineMapTest::layout;

uint32_t Metres(const tagPOINT& a, const tagPOINT& b) {
    return static_cast<uint32_t>(DistLoLa_WGS84_Haversine(a, b));
}

TEST_F(EngineMapTest, RouteControlPlansALegWithItsTurnsThroughTheFacade) {
    OpenEngine();
    PlanTheDrive();
    ASSERT_EQ(ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
    const SRoutingPath* leg = ctrl.GetNavigatorResult(0);
    ASSERT_NE(leg, nullptr);
    ASSERT_TRUE(leg->HoldsResult());
    EXPECT_EQ(leg->start.road, kNorthIn);
    EXPECT_EQ(leg->end.road, kNorthOut);

    // Record k: node k, the road that reaches it and the metres driven on it (from the start point
    // on the first road, up to the target point on the last); its guidance is the manoeuvre at
    // node k: left at the east crossing, right at the west one.
    const struct {
        tagPOINT node;
        uint32_t road;
        uint32_t metres;
        uint8_t situation, turn;
    } steps[] = {
        {At(0, 0), kNoTopologyId, 0, kSituationNone, kTurnNone},
        {At(0, 1), kNorthIn, Metres(leg->start.snapped, At(0, 1)), kSituationTurn, kTurnLeft},
        {At(-1, 1), kWest, Metres(At(0, 1), At(-1, 1)), kSituationTurn, kTurnRight},
        {At(-1, 2), kNorthOut, Metres(At(-1, 1), leg->end.snapped), kSituationNone, kTurnNone},
    };
    ASSERT_EQ(leg->Count(), static_cast<int32_t>(std::size(steps)));
    uint32_t total = 0;
    for (int k = 0; k < leg->Count(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(leg->records[k].node, layout.NodeAt(steps[k].node));
        EXPECT_EQ(leg->records[k].road, steps[k].road);
        EXPECT_NEAR(leg->records[k].length, steps[k].metres, 2);
        EXPECT_EQ(leg->navInfo[k].situation, steps[k].situation);
        EXPECT_EQ(leg->navInfo[k].guidance & kTurnKindMask, steps[k].turn);
        total += leg->records[k].length;
    }
    EXPECT_EQ(leg->totalLength, total);
}

// One fix as route following drives the matcher.
void MatchFix(CStickyPathRank& matcher, IMapMatchingMap& map, const SRoutingPath* route, const tagPOINT& fix,
              int heading) {
    constexpr int kSpeed = 30;
    const SStickyPathInfo* previous = matcher.GetBestStickyPath();
    matcher.SetMapEngine(&map);
    matcher.SetRoute(route);
    matcher.SetPosition(fix);
    matcher.FindLine(80);
    matcher.EvaluateStickyPathResult(200);
    matcher.SetLockHeading(heading);
    matcher.SetEvaluateDistance(200);
    matcher.P2_SetAngleDiff(kSpeed);
    matcher.Rank(heading);
    const bool erased = matcher.EraseIntersectionPath(previous ? previous->road : kNoTopologyId, 15);
    matcher.AssortRank(erased ? 5 : 10, 0, 100, 0);
    matcher.P2_SetLockMode(matcher.GetBestStickyPath(), kSpeed, 0);
}

TEST_F(EngineMapTest, FixesAlongThePlannedRouteMatchItsRoads) {
    OpenEngine();
    PlanTheDrive();
    ASSERT_EQ(ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
    const SRoutingPath* leg = ctrl.GetNavigatorResult(0);
    ASSERT_NE(leg, nullptr);

    // A few fixes a little off the middle half of each road of the route, driven along it.
    const struct {
        uint32_t road;
        tagPOINT from, to;
        int heading;
        int32_t record;
    } drives[] = {
        {kNorthIn, At(0, 0), At(0, 1), 0, 1},
        {kWest, At(0, 1), At(-1, 1), 90, 2},
        {kNorthOut, At(-1, 1), At(-1, 2), 0, 3},
    };
    for (const auto& drive : drives) {
        SCOPED_TRACE(drive.road);
        CStickyPathRank matcher;
        const SStickyPathInfo* matched = nullptr;
        for (int quarter = 1; quarter <= 3; ++quarter) {
            const tagPOINT fix{drive.from.x + (drive.to.x - drive.from.x) * quarter / 4 + 30,
                               drive.from.y + (drive.to.y - drive.from.y) * quarter / 4 + 30};
            MatchFix(matcher, map, leg, fix, drive.heading);
            matched = matcher.GetStickyRoutePath();
        }
        ASSERT_NE(matcher.GetBestStickyPath(), nullptr);
        EXPECT_EQ(matcher.GetBestStickyPath()->road, drive.road);
        ASSERT_NE(matched, nullptr);
        EXPECT_EQ(matched->road, drive.road);
        EXPECT_EQ(matcher.GetLastMatchedIndex(), drive.record);
        EXPECT_LT(matcher.GetRouteDistance(), 10.0f);
    }
}

TEST_F(EngineMapTest, PlanningFailsCleanlyWhileTheEngineIsClosed) {
    const struct {
        const char* what;
        bool explicitStart;
        int result;
    } cases[] = {
        {"from the car, whose position cannot be snapped", false, -1},
        {"from a given start, the search does not run", true, 0},
    };
    const tagPOINT car = At(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenEngine();
        CRouteCtrl planner(1);
        planner.SetMapEngine(&map);
        planner.SetFileName(nodeFile);
        const SROUTINGNODE_DATA start = Snapped(car);
        const SROUTINGNODE_DATA target = Snapped(At(-1, 2));
        if (c.explicitStart) {
            planner.SetStartRouteNode(&start);
        }
        planner.AddRouteNode(-1, &target);
        planner.SetCarPosition(car);
        engine.Close();

        EXPECT_EQ(planner.MakeRouting(nullptr, 0, nullptr, 0), c.result);
        EXPECT_EQ(planner.IsAnyRoutedPath(), 0);
        EXPECT_EQ(planner.GetTargetCount(), 1);
        EXPECT_EQ(planner.IsRoutePlannerInNeed(), 1);

        // The matcher finds nothing around the car either.
        CStickyPathRank matcher;
        matcher.SetMapEngine(&map);
        matcher.SetPosition(car);
        EXPECT_EQ(matcher.FindLine(80), 0);
    }
}

}  // namespace
