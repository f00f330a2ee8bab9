// Off-route detection over a built map: a growing distance to the next turn, a car on roads away
// from the route, the time since it was last on the route, and the conditions without which no
// reroute happens. Time is the fake tick clock.
#include "guidance/route_away.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tick_clock.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/route_follow_harness.h"

namespace {

using namespace fixtures::metre_grid;

constexpr uint16_t kNorth = 0;
constexpr uint16_t kSouth = 180;

// The route north then right (as in the route following tests) and two side roads 150 m and
// 160 m east of the first piece, joined to nothing.
fixtures::MapScene AwayScene() {
    fixtures::StraightRoadScene s;
    s.Road(At(0, 0), At(0, 1000));
    s.Road(At(0, 1000), At(0, 2000));
    s.Road(At(0, 2000), At(0, 3000));
    s.Road(At(0, 2000), At(1000, 2000));
    s.Road(At(1000, 2000), At(2000, 2000));
    s.Road(At(150, 200), At(150, 900));
    s.Road(At(160, 200), At(160, 900));
    return s.scene;
}
constexpr int kSideRoad = 5;

unsigned int g_ticks = 1;
unsigned int FakeTicks() {
    return g_ticks;
}

class RouteAwayTest : public ::testing::Test {
protected:
    RouteAwayTest() : built(AwayScene()), h(*built.map) {
        MSetTickSource(FakeTicks);
        g_ticks = 100000;
    }
    ~RouteAwayTest() override { MSetTickSource(nullptr); }

    void SetUp() override { Replan(); }
    // A fresh plan of the route; no reroute noted.
    void Replan() {
        ASSERT_TRUE(built.map);
        h.routeCtrl.ClearAll();
        ASSERT_EQ(h.Plan(At(0, 100), {At(1500, 2000)}), 1);
        h.player.Clear();
        h.naviMode.rerouteRequested = 0;
    }
    void Tick(uint32_t ms = 1000) { g_ticks += ms; }
    bool Rerouted() {
        return h.naviMode.rerouteRequested == 1 && !h.Leg0() && h.routeCtrl.GetRerouteMode() == 1 &&
               h.player.CallsOf("Rerouting").size() == 1;
    }
    // Northwards on the route's second piece until locked onto it.
    void WarmUpNorth(int32_t toMetres) {
        for (int32_t m = toMetres - 100; m <= toMetres; m += 10) {
            Tick();
            h.Drive(At(0, m), 50, kNorth);
        }
        ASSERT_TRUE(h.navi.stickyPathRank.GetLock().locked);
        ASSERT_TRUE(h.follower.IsOnRoute());
    }

    fixtures::BuiltEngineMap built;
    fixtures::RouteFollowHarness h;
};

TEST_F(RouteAwayTest, DrivingAwayFromTheNextTurnReroutesAfterFiveSeconds) {
    WarmUpNorth(1300);
    uint32_t suspectedAt = 0;
    for (int32_t m = 1290; m >= 1100 && !Rerouted(); m -= 10) {
        Tick();
        h.Drive(At(0, m), 30, kSouth);
        if (!suspectedAt && h.routeCtrl.Watch().suspicionStart) {
            suspectedAt = g_ticks;
            EXPECT_LE(m, 1300 - 35);  // not before the distance has grown by 35 m
        }
    }
    ASSERT_TRUE(Rerouted());
    EXPECT_EQ(g_ticks - suspectedAt, 6000u);  // the first fix more than 5 s later
    EXPECT_EQ(h.routeCtrl.Watch().suspicionStart, 0u);
    EXPECT_EQ(h.routeCtrl.GetStartFlag(), 0);  // planned again from the car
}

TEST_F(RouteAwayTest, GrowthOf35MetresReroutesAndOf34DoesNot) {
    struct Case {
        uint32_t growth;
        int fixes;  // one second apart, after the suspicion starts
        bool rerouted;
    };
    const Case cases[] = {{34, 7, false}, {35, 6, false}, {35, 7, true}, {60, 7, true}};
    for (const Case& c : cases) {
        Replan();
        WarmUpNorth(1300);
        SRouteWatch& watch = h.routeCtrl.Watch();
        watch.referenceDistance = h.navi.turnInfo.turnDistance - c.growth;
        watch.referenceRoad = h.navi.turnInfo.currentRoad;
        for (int i = 0; i < c.fixes; ++i) {
            Tick();
            h.Drive(At(0, 1300), 30, kNorth);  // standing on: the distance stays where it is
        }
        EXPECT_EQ(Rerouted(), c.rerouted) << c.growth << " m, " << c.fixes << " fixes";
    }
}

TEST_F(RouteAwayTest, ACarOnRoadsAwayFromTheRouteIsReroutedOnlyLockedAndWithTheCheckOn) {
    struct Case {
        const char* what;
        uint8_t check;
        uint16_t speed;  // at 15 km/h two roads close together keep the matcher from locking
        bool rerouted;
    };
    const Case cases[] = {
        {"locked, check on", 1, 30, true},
        {"check off", 0, 30, false},
        {"no lock", 1, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replan();
        h.navi.stickyPathRank.Reset();
        h.config.offRouteCheck = c.check;
        uint32_t lockedAt = 0;
        uint32_t reroutedAt = 0;
        for (int32_t m = 300; m <= 380 && !reroutedAt; m += 10) {
            Tick();
            h.Drive(At(150, m), c.speed, kNorth);
            EXPECT_FALSE(h.follower.IsOnRoute());
            if (!lockedAt && h.navi.stickyPathRank.GetLock().locked) {
                lockedAt = g_ticks;
            }
            if (Rerouted()) {
                reroutedAt = g_ticks;
            }
        }
        EXPECT_EQ(reroutedAt != 0, c.rerouted);
        if (c.rerouted) {
            EXPECT_EQ(h.navi.matched.road, built.layout.roadIds[kSideRoad]);
            // The suspicion starts at the first locked fix; the first fix more than 3 s on reroutes.
            EXPECT_EQ(reroutedAt - lockedAt, 4000u);
        }
    }
}

TEST_F(RouteAwayTest, NearTheRouteMatchTheTimeSinceOnTheRouteDecides) {
    struct Check {
        uint32_t afterMs;  // since the last fix on the route
        bool rerouted;
    };
    struct Case {
        const char* what;
        std::vector<Check> checks;
    };
    const Case cases[] = {
        {"10 s after, then more than 3 s of suspicion", {{5000, false}, {10000, false}, {13001, true}}},
        {"3 s of suspicion are not enough", {{10000, false}, {13000, false}}},
        {"after 20 s the on-route time is taken afresh", {{10000, false}, {20000, false}, {23500, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replan();
        WarmUpNorth(1300);
        ASSERT_LT(h.navi.stickyPathRank.GetRouteDistance(), 35);
        const uint32_t onRoute = g_ticks;
        // The car is taken to be on the side road now, still less than 35 m from its route match:
        // off the route's roads, so without next-turn facts.
        h.navi.matched.road = built.layout.roadIds[kSideRoad];
        h.navi.ResetNavigatorData();
        for (const Check& check : c.checks) {
            g_ticks = onRoute + check.afterMs;
            h.away.CheckRouteAway();
            EXPECT_EQ(Rerouted(), check.rerouted) << check.afterMs;
        }
    }
}

TEST_F(RouteAwayTest, NothingIsClearedForAPositionOfNoFix) {
    EXPECT_EQ(h.away.DoRouteAway({0, 0}, 7, 0), 0);
    EXPECT_TRUE(h.Leg0());
    EXPECT_EQ(h.away.DoRouteAway({0, 0}, 7, 1), 1);
    EXPECT_FALSE(h.Leg0());
    EXPECT_EQ(h.naviMode.rerouteRequested, 1);
}

}  // namespace
