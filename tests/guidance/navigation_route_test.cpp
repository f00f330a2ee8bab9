// Route following over a built map: the search settings by speed and accuracy, standing still,
// the prompts a fix gives in order, stop prompts and arrival at via points and the destination,
// far-turn distance prompts, the map centre and fixes away from every road.
#include "guidance/navigation_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/geodesic.h"
#include "foundation/tick_clock.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/route_follow_harness.h"

namespace {

using Names = std::vector<std::string>;

using namespace fixtures::metre_grid;

constexpr uint16_t kNorth = 0;
constexpr uint16_t kEast = 270;

// A road north from (0, 0) to (0, 3000) in three 1,000 m pieces, and a road east from (0, 2000)
// to (2000, 2000) in two: the route north then right.
fixtures::MapScene TurnScene() {
    fixtures::StraightRoadScene s;
    s.Road(At(0, 0), At(0, 1000), "North 1");
    s.Road(At(0, 1000), At(0, 2000), "North 2");
    s.Road(At(0, 2000), At(0, 3000), "North 3");
    s.Road(At(0, 2000), At(1000, 2000), "East 1");
    s.Road(At(1000, 2000), At(2000, 2000), "East 2");
    return s.scene;
}

unsigned int g_ticks = 1;
unsigned int FakeTicks() {
    return g_ticks;
}

class NavigationRouteTest : public ::testing::Test {
protected:
    NavigationRouteTest() : built(TurnScene()), h(*built.map) { MSetTickSource(FakeTicks); }
    ~NavigationRouteTest() override { MSetTickSource(nullptr); }

    void Plan(const std::vector<tagPOINT>& targets) {
        ASSERT_TRUE(built.map);
        ASSERT_EQ(h.Plan(At(0, 100), targets), 1);
        ASSERT_TRUE(h.Leg0());
    }
    // Fixes every 10 m from northMetres on along the north road, one second apart.
    void DriveNorth(int32_t fromMetres, int32_t toMetres, uint16_t speed = 50) {
        for (int32_t m = fromMetres; m <= toMetres; m += 10) {
            g_ticks += 1000;
            h.Drive(At(0, m), speed, kNorth);
        }
    }
    uint32_t RoadId(int i) const { return built.layout.roadIds[static_cast<size_t>(i)]; }

    fixtures::BuiltEngineMap built;
    fixtures::RouteFollowHarness h;
};

TEST(StickyRoadParams, SearchAndHistorySettingsFollowSpeedAndAccuracy) {
    struct Case {
        uint16_t speed;
        uint32_t accuracy;
        SStickyRoadParams expected;
    };
    const Case cases[] = {
        {45, 0, {80, 90, 30, 5, 10}},
        {25, 5, {65, 75, 40, 10, 15}},
        {20, 14, {74, 84, 30, 30, 30}},
        {0, 15, {100, 110, 30, 30, 30}},
        {41, 0xFFFFFFFF, {10085, 10095, 30, 5, 10}},  // a wild accuracy is capped
    };
    for (const Case& c : cases) {
        const SStickyRoadParams p = StickyRoadParams(c.speed, c.accuracy);
        EXPECT_EQ(p.range, c.expected.range) << c.speed << " " << c.accuracy;
        EXPECT_EQ(p.evaluation, c.expected.evaluation) << c.speed << " " << c.accuracy;
        EXPECT_EQ(p.weight, c.expected.weight) << c.speed << " " << c.accuracy;
        EXPECT_EQ(p.window, c.expected.window) << c.speed << " " << c.accuracy;
        EXPECT_EQ(p.eraseThreshold, c.expected.eraseThreshold) << c.speed << " " << c.accuracy;
    }
}

TEST_F(NavigationRouteTest, At45KmHTheHistoryKeepsFiveScoresAtThirtyPercent) {
    Plan({At(1500, 2000)});
    for (int i = 0; i < 8; ++i) {
        g_ticks += 1000;
        h.Drive(At(0, 500), 45, kNorth);
    }
    EXPECT_EQ(built.map->LastFindRange(), 80);
    ASSERT_TRUE(h.follower.IsMatched());
    CStickyPathRank& matcher = h.navi.stickyPathRank;
    const SStickyPathInfo* best = matcher.GetBestStickyPath();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->road, RoadId(0));
    for (int slot = 0; slot < CStickyPathRank::kHistorySlots; ++slot) {
        const SStickyHistory& record = matcher.GetHistory(slot);
        if (record.road == RoadId(0)) {
            // On the road, heading along it: 20 + 4 + 10 = 34 points, 30 % of it, five of them.
            EXPECT_EQ(record.accumulated, 5 * (34 * 30 / 100));
        }
    }
}

TEST_F(NavigationRouteTest, StandingStillAfterAValidFixIsStopped) {
    struct Fix {
        int32_t north;
        uint16_t speed;
        uint8_t validity;
        bool stopped;
    };
    struct Case {
        const char* what;
        std::vector<Fix> fixes;
    };
    const Case cases[] = {
        {"the very first fix is never stopped", {{500, 0, 'A', false}}},
        {"standing after a valid fix", {{500, 30, 'A', false}, {500, 0, 'A', true}}},
        {"creeping is not standing", {{500, 30, 'A', false}, {500, 3, 'A', false}}},
        {"a regained fix is not stopped", {{500, 30, 'A', false}, {500, 0, 'V', true}, {500, 0, 'A', false}}},
        {"standing more than 500 m from the car position", {{500, 30, 'A', false}, {1100, 0, 'A', false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.navi.memory = SFollowMemory();
        h.routeCtrl.SetCarPosition({0, 0});
        for (const Fix& fix : c.fixes) {
            g_ticks += 1000;
            h.Drive(At(0, fix.north), fix.speed, kNorth, fix.validity);
            EXPECT_EQ(h.follower.IsStopped(), fix.stopped) << fix.north << " " << fix.speed;
        }
    }
}

TEST_F(NavigationRouteTest, AFixGivesTheFarTurnThenTheTurnPromptAndTheReminders) {
    Plan({At(1500, 2000)});
    h.player.speedCameraAnswer = 1;
    DriveNorth(300, 320);
    EXPECT_TRUE(h.follower.IsOnRoute());
    EXPECT_EQ(h.player.Names(),
              (Names{"NaviResult_NextTurnDist", "NaviResult", "Speed", "MyPOI", "SpeedCamera",
                     "TWHW_TollNRest", "NaviResult", "Speed", "MyPOI", "SpeedCamera", "TWHW_TollNRest",
                     "NaviResult", "Speed", "MyPOI", "SpeedCamera", "TWHW_TollNRest"}));
    // About 1,700 m to the turn, rounded down to hundreds; the turn leads onto the east road.
    const auto far = h.player.CallsOf("NaviResult_NextTurnDist");
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].args[5], 1700);
    EXPECT_EQ(far[0].args[4], RoadId(3));
    EXPECT_EQ(h.player.CallsOf("NaviResult")[0].args[7], RoadId(0));  // computed on the car's road
    EXPECT_EQ(h.naviMode.speedCameraResult, 1u);
    EXPECT_EQ(h.routeCtrl.Watch().nextVoiceNode, h.navi.turnInfo.voiceNode);

    // Past the turn the voice node is the destination's, 1,350 m away: its distance once.
    h.player.Clear();
    h.Drive(At(150, 2000), 50, kEast);
    h.Drive(At(160, 2000), 50, kEast);
    const auto next = h.player.CallsOf("NaviResult_NextTurnDist");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].args[5], 1300);
    EXPECT_EQ(next[0].args[4], kNoTopologyId);  // the destination ends the leg
}

// A voice node short of a far turn (a reminder planned at the end of the first piece, with no
// turn of its own) gives way to the turn's node on the drive; the turn's distance is said once.
TEST_F(NavigationRouteTest, AFarTurnIsAnnouncedOnceWhateverVoiceNodeLiesBeforeIt) {
    Plan({At(1500, 2000)});
    SRoutingPath& leg = *h.Leg0();
    for (size_t k = 0; k < leg.records.size(); ++k) {
        if (leg.records[k].road == RoadId(0)) {
            leg.navInfo[k].guidance = 0x10;  // a status, no turn kind
            leg.navInfo[k].voicePlan |= kVoicePlanReminder;
        }
    }
    std::vector<uint32_t> voiceNodes;
    for (int32_t m = 300; m <= 1300; m += 100) {
        g_ticks += 1000;
        h.Drive(At(0, m), 50, kNorth);
        if (voiceNodes.empty() || voiceNodes.back() != h.navi.turnInfo.voiceNode) {
            voiceNodes.push_back(h.navi.turnInfo.voiceNode);
        }
    }
    ASSERT_EQ(voiceNodes.size(), 2u) << "the reminder's node, then the turn's";
    const auto far = h.player.CallsOf("NaviResult_NextTurnDist");
    ASSERT_EQ(far.size(), 1u);
    EXPECT_EQ(far[0].args[5], 1700);
}

TEST_F(NavigationRouteTest, StopPromptsApproachThenArriveAtTheDestination) {
    Plan({At(0, 1500)});  // the destination on the second piece of the north road
    struct Fix {
        int32_t north;
        std::vector<int64_t> stopCall;  // via flag, side, stage; empty: no stop prompt
    };
    const Fix fixes[] = {
        {1080, {0, 1, 1}}, {1100, {}}, {1290, {0, 1, 2}}, {1300, {}}, {1485, {0, 1, 3}},
    };
    for (const Fix& fix : fixes) {
        h.player.Clear();
        g_ticks += 1000;
        h.Drive(At(0, fix.north), 30, kNorth);
        const auto calls = h.player.CallsOf("VoiceEnd_NextTurnDist");
        ASSERT_EQ(calls.size(), fix.stopCall.empty() ? 0u : 1u) << fix.north;
        if (!fix.stopCall.empty()) {
            EXPECT_EQ(std::vector<int64_t>(calls[0].args.begin(), calls[0].args.begin() + 3), fix.stopCall)
                << fix.north;
            EXPECT_NEAR(calls[0].args[3], 1500 - fix.north, 2) << fix.north;
        }
    }
    // Arrived: no turn prompt in that fix, and the route has ended at the destination.
    EXPECT_EQ(h.player.Names({"Speed", "MyPOI", "SpeedCamera", "TWHW_TollNRest"}),
              (Names{"VoiceEnd_NextTurnDist"}));
    EXPECT_EQ(h.routeCtrl.GetTargetCount(), 0);
    EXPECT_FALSE(h.Leg0());
    EXPECT_EQ(h.navi.destinationReached, 1);
    h.Drive(At(0, 1495), 30, kNorth);
    EXPECT_EQ(h.navi.destinationReached, 1) << "until a route is followed again";
    h.navi.ResetNaviData();
    EXPECT_EQ(h.navi.destinationReached, 0);
}

// A destination 60 m past the right turn: while the turn lies ahead it is the next turn, so the
// destination's 200 m prompt is never due; past the turn the destination is nearer than 180 m.
TEST_F(NavigationRouteTest, ADestinationJustPastATurnHasNoTwoHundredMetrePrompt) {
    Plan({At(60, 2000)});
    struct Fix {
        tagPOINT at;
        uint16_t heading;
        int stage;  // of the stop prompt; 0: none
    };
    const Fix fixes[] = {
        {At(0, 1780), kNorth, 0}, {At(0, 1800), kNorth, 0}, {At(0, 1850), kNorth, 0}, {At(0, 1990), kNorth, 0},
        {At(20, 2000), kEast, 1}, {At(30, 2000), kEast, 0}, {At(45, 2000), kEast, 3},
    };
    for (const Fix& fix : fixes) {
        h.player.Clear();
        g_ticks += 1000;
        h.Drive(fix.at, 30, fix.heading);
        const auto calls = h.player.CallsOf("VoiceEnd_NextTurnDist");
        ASSERT_EQ(calls.size(), fix.stage == 0 ? 0u : 1u) << fix.at.x << "," << fix.at.y;
        if (fix.stage != 0) {
            EXPECT_EQ(calls[0].args[0], 0) << "the destination";
            EXPECT_EQ(calls[0].args[2], fix.stage);
        }
    }
    EXPECT_EQ(h.navi.destinationReached, 1);
}

TEST_F(NavigationRouteTest, ArrivalAtAViaPointRemovesItExceptInASimulatedDrive) {
    for (bool simulated : {false, true}) {
        SCOPED_TRACE(simulated ? "simulated" : "driven");
        h.routeCtrl.ClearAll();
        h.naviMode.routeSimulation = simulated;
        Plan({At(0, 1500), At(1500, 2000)});
        DriveNorth(1400, 1480);
        h.player.Clear();
        h.Drive(At(0, 1485), 30, kNorth);
        const auto arrival = h.player.CallsOf("VoiceEnd_NextTurnDist");
        ASSERT_EQ(arrival.size(), 1u);
        EXPECT_EQ(arrival[0].args[0], 1);  // a via point
        EXPECT_EQ(arrival[0].args[2], 3);
        EXPECT_LE(arrival[0].args[3], 19);
        EXPECT_EQ(h.player.Names({"MyPOI", "SpeedCamera", "TWHW_TollNRest"}),
                  simulated ? Names{"VoiceEnd_NextTurnDist"} : (Names{"VoiceEnd_NextTurnDist", "Speed"}));
        EXPECT_EQ(h.routeCtrl.GetTargetCount(), simulated ? 2 : 1);
        EXPECT_EQ(h.routeCtrl.Watch().stopStage, 3);
        EXPECT_EQ(h.navi.destinationReached, 0);
    }
}

TEST_F(NavigationRouteTest, SwitchesSilenceThePrompts) {
    Plan({At(1500, 2000)});
    h.config.followUpPrompt = 0;
    h.config.voiceGuidance = 0;
    DriveNorth(300, 340);
    EXPECT_TRUE(h.player.calls.empty());
    EXPECT_TRUE(h.follower.IsOnRoute());
}

TEST_F(NavigationRouteTest, TheMapCentreFollowsTheMatchedRoad) {
    Plan({At(1500, 2000)});
    h.Drive({At(0, 500).x + 20 * kEastMetre, At(0, 500).y}, 40, 5);  // 20 m east of the road
    ASSERT_TRUE(h.follower.IsMatched());
    EXPECT_EQ(h.mapCentre.valid, 1);
    EXPECT_NEAR(h.mapCentre.x, kX, 2);  // on the road, not at the fix
    EXPECT_EQ(h.mapCentre.heading, h.navi.matched.heading);
    EXPECT_EQ(h.navi.matched.road, RoadId(0));
    EXPECT_FLOAT_EQ(h.mapCentre.speed, 40);
    EXPECT_EQ(h.routeCtrl.GetCarPosition().x, h.navi.matched.point.x);
}

TEST_F(NavigationRouteTest, AFixFarFromEveryRoadMovesTheMapToTheFix) {
    Plan({At(1500, 2000)});
    const tagPOINT far{kX + 500000, kY + 500000};
    h.Drive(far, 60, 123);
    EXPECT_FALSE(h.follower.IsMatched());
    EXPECT_EQ(h.navi.matched.road, kNoTopologyId);
    EXPECT_EQ(h.mapCentre.x, far.x);
    EXPECT_EQ(h.mapCentre.heading, 123u);
    EXPECT_EQ(h.routeCtrl.GetCarPosition().y, far.y);
    EXPECT_EQ(h.player.Names(), (Names{"MyPOI", "TWHW_TollNRest"}));
}

}  // namespace
