// Turn instructions along route legs on small built maps, one leg per rule family: crossroads at
// the keep thresholds, plain bends, U-turn merges, motorway exits and tunnels, roundabouts,
// bridges and the voice plan; the roundabout state shared by two threads; and routes on the
// imported real map. Skips the real-map part when the shared data is absent.
#include "guidance/situation_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "guidance/roundabout_state.h"
#include "guidance/route_plan.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/osm_import.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/view/cord_trans.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/guidance_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/street_map_scene.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;
constexpr uint8_t kSpare = 0xA5;

// The point length units from origin toward heading (degrees counter-clockwise from north), the
// latitude offset divided by ratio so that the heading holds after the latitude correction.
tagPOINT Toward(const tagPOINT& origin, double heading, double length, double ratio) {
    const double a = heading * kRadiansPerDegree;
    return {origin.x + static_cast<int32_t>(std::lround(-std::sin(a) * length)),
            origin.y + static_cast<int32_t>(std::lround(std::cos(a) * length / ratio))};
}

// A road leaving a route node that the route does not take.
struct SideRoad {
    SideRoad(double heading, uint8_t layer = 3, std::string name = "")
        : heading(heading), layer(layer), name(std::move(name)) {}

    double heading;
    uint8_t layer;
    std::string name;
};

// One road of a route: it leaves the end of the road before it along heading.
struct RouteRoad {
    explicit RouteRoad(double heading) : heading(heading) {}

    double heading;
    uint32_t metres = 500;  // the step's length in the leg
    uint8_t layer = 3;
    uint8_t form = 0;  // the bits-5-9 attribute value
    std::string name;
    uint8_t oneWay = 0;
    std::vector<SideRoad> sides;  // at the road's end node
};

RouteRoad Road(double heading, uint32_t metres = 500, uint8_t layer = 3, uint8_t form = 0) {
    RouteRoad road{heading};
    road.metres = metres;
    road.layer = layer;
    road.form = form;
    return road;
}

RouteRoad Motorway(uint32_t metres, uint8_t form = 0) {
    RouteRoad road = Road(0, metres, kLayerMotorway, form);
    road.oneWay = 1;
    return road;
}

// Routes built into one map folder, each far from the others, with the legs that drive them.
class BuiltLegs : public ::testing::Test {
protected:
    static constexpr int32_t kX = 116000000;
    static constexpr int32_t kY = 30000000;
    static constexpr double kSegment = 2000;

    struct Route {
        std::vector<RouteRoad> roads;
        std::vector<tagPOINT> ends;  // ends[0] the start, ends[i + 1] the end of road i
        std::vector<uint32_t> ids;
    };

    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }

    void SetUp() override { scene = fixtures::StreetMapScene({kX, kY}); }
    void TearDown() override { engine.Close(); }

    uint32_t AddSceneRoad(const std::vector<tagPOINT>& points, uint8_t layer, uint8_t form,
                          const std::string& name, uint8_t oneWay) {
        fixtures::MapRoad road;
        road.id = static_cast<uint32_t>(scene.roads.size()) + 1;
        road.layer = layer;
        road.attributeHigh = form;
        road.name = name;
        road.oneWay = oneWay;
        road.points = points;
        scene.roads.push_back(road);
        return road.id;
    }

    // Adds a route at the next free place; returns its index.
    std::size_t AddRoute(const std::vector<RouteRoad>& roads) {
        Route route{roads, {{kX + static_cast<int32_t>(routes.size()) * 100000, kY}}, {}};
        const double ratio = CCordTrans().GetEarthRatio(route.ends[0]);
        for (const RouteRoad& r : roads) {
            const tagPOINT from = route.ends.back();
            const std::vector<tagPOINT> points = {from, Toward(from, r.heading, kSegment / 2, ratio),
                                                  Toward(from, r.heading, kSegment, ratio)};
            route.ids.push_back(AddSceneRoad(points, r.layer, r.form, r.name, r.oneWay));
            route.ends.push_back(points.back());
            for (const SideRoad& side : r.sides) {
                AddSceneRoad({points.back(), Toward(points.back(), side.heading, kSegment, ratio)},
                             side.layer, 0, side.name, 0);
            }
        }
        routes.push_back(route);
        return routes.size() - 1;
    }

    void Build() {
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        ASSERT_EQ(engine.OpenFolder(dir.File("map")), 1);
        owner.SetMapEngine(&map);
        generator.SetOwner(&owner);
    }

    // The leg of a route with its guidance generated: step i + 1 is road i.
    // unsetStart: the start point is given as (0, 0).
    SRoutingPath Generate(std::size_t index, bool unsetStart = false) {
        const Route& route = routes[index];
        SRoutingPath leg;
        leg.start.snapped = unsetStart ? tagPOINT{0, 0} : route.ends.front();
        leg.end.snapped = route.ends.back();
        leg.records.push_back({layout.NodeAt(route.ends[0]), kNoTopologyId, 0});
        for (std::size_t i = 0; i < route.roads.size(); ++i) {
            leg.records.push_back({layout.NodeAt(route.ends[i + 1]), route.ids[i], route.roads[i].metres});
        }
        leg.navInfo.assign(leg.records.size(), SRtPathNavInfo{9, 9, 9, 9, 9, kSpare, 9, 9});
        generator.GetPathDirection(&leg);
        return leg;
    }

    fixtures::MapScene scene;
    std::deque<Route> routes;
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    fixtures::TestMapEngine engine;
    CEngineMap map{engine};
    CRouteBase owner;
    CRouteRstChina generator;
};

// Arriving northward; the route leaves at d to the left, the side roads run west and east.
TEST_F(BuiltLegs, CrossroadsAtTheKeepThresholds) {
    const struct {
        double d;
        uint8_t layerB;
        uint8_t situation, guidance;
    } cases[] = {
        {30, 3, kSituationTurn, kTurnKeepLeft},
        {29, 3, kSituationNone, kTurnNone},  // straight ahead is not announced
        {-30, 3, kSituationTurn, kTurnKeepRight},
        {10, kLayerExpressway, kSituationExpresswayJunction, kTurnKeepLeft},  // freeway bands
        {9, kLayerExpressway, kSituationExpresswayJunction, kTurnStraight},
    };
    for (const auto& c : cases) {
        RouteRoad in = Road(0);
        in.sides = {{90}, {270}};
        AddRoute({in, Road(c.d, 500, c.layerB), Road(c.d)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[1].situation, cases[i].situation) << cases[i].d;
        EXPECT_EQ(leg.navInfo[1].guidance, cases[i].guidance) << cases[i].d;
    }
}

TEST_F(BuiltLegs, PlainBendIsATurnOnlyWhenItIsSharpEnough) {
    const struct {
        double d;
        uint8_t situation, guidance, roadShape;
    } cases[] = {
        {30, kSituationNone, kTurnNone, 0},  // a gentle bend
        {40, kSituationTurn, kTurnLeft, 0},  // keep left promoted; the road still goes on within 60
        {-90, kSituationTurn, kTurnRight, 1},
    };
    for (const auto& c : cases) {
        AddRoute({Road(0), Road(c.d), Road(c.d)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[1].situation, cases[i].situation) << cases[i].d;
        EXPECT_EQ(leg.navInfo[1].guidance, cases[i].guidance) << cases[i].d;
        EXPECT_EQ(leg.navInfo[1].roadShape, cases[i].roadShape) << cases[i].d;
    }
}

TEST_F(BuiltLegs, FreshRecordsAndSummaryWords) {
    AddRoute({Road(0, 120)});
    AddRoute({Road(0, 120), Road(0, 80), Road(0, 55)});
    Build();

    SRoutingPath one;
    one.records = {{0, kNoTopologyId, 7}};
    one.navInfo = {SRtPathNavInfo{1, 2, 9, 9, 9, kSpare, 9, 9}};
    generator.GetPathDirection(&one);
    const SRtPathNavInfo cleared{0, 0, 9, 9, 9, kSpare, 0, kVoicePlanNone};
    EXPECT_EQ(0, std::memcmp(&one.navInfo[0], &cleared, sizeof(cleared)));
    EXPECT_EQ(one.totalLength, 7u);

    const SRoutingPath two = Generate(0);
    const SRtPathNavInfo first{0, 0, 9, 9, 9, kSpare, 0, 9};
    EXPECT_EQ(0, std::memcmp(&two.navInfo[0], &first, sizeof(first)));
    EXPECT_EQ(0, std::memcmp(&two.navInfo[1], &cleared, sizeof(cleared)));
    EXPECT_EQ(two.totalLength, 120u);
    const Route& shortRoute = routes[0];
    EXPECT_EQ(two.bounds.minY, shortRoute.ends.front().y);
    EXPECT_EQ(two.bounds.maxY, shortRoute.ends.back().y);

    // The roads of the inner nodes widen the box of the ends; an end at 0 is unset.
    const SRoutingPath three = Generate(1, true);
    const SRtPathNavInfo inner{0, 0, kNoExitAngle, 0, 0, kSpare, 0, kVoicePlanNone};
    EXPECT_EQ(0, std::memcmp(&three.navInfo[1], &inner, sizeof(inner)));
    EXPECT_EQ(0, std::memcmp(&three.navInfo[2], &inner, sizeof(inner)));
    EXPECT_EQ(three.totalLength, 255u);
    const Route& route = routes[1];
    EXPECT_EQ(three.bounds.minX, route.ends.front().x);
    EXPECT_EQ(three.bounds.minY, route.ends.front().y);
    EXPECT_EQ(three.bounds.maxX, route.ends.front().x);
    EXPECT_EQ(three.bounds.maxY, route.ends.back().y);
}

TEST_F(BuiltLegs, NothingIsDoneForAnEmptyOrMismatchedLeg) {
    Build();
    generator.GetPathDirection(nullptr);
    SRoutingPath empty;
    generator.GetPathDirection(&empty);
    EXPECT_EQ(empty.totalLength, 0u);

    SRoutingPath mismatched;
    mismatched.records = {{0, kNoTopologyId, 0}, {1, 1, 70}, {2, 2, 30}};
    mismatched.navInfo.assign(2, SRtPathNavInfo{9, 9, 9, 9, 9, 9, 9, 9});
    generator.GetPathDirection(&mismatched);
    EXPECT_EQ(mismatched.totalLength, 0u);
    EXPECT_EQ(mismatched.navInfo[1].situation, 9);
}

// Two lefts (or two rights) around a short middle road between roads running opposite ways.
TEST_F(BuiltLegs, DoubleTurnBecomesOneUTurnOnlyWhenClose) {
    const struct {
        double turn;
        uint32_t middle;
        uint8_t first, second;
    } cases[] = {
        {90, 30, kTurnUTurnLeft, kTurnNone},
        {90, 40, kTurnUTurnLeft, kTurnNone},
        {90, 41, kTurnLeft, kTurnLeft},
        {-90, 30, kTurnUTurnRight, kTurnNone},
    };
    for (const auto& c : cases) {
        AddRoute({Road(0), Road(c.turn, c.middle), Road(180), Road(180)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[1].situation, kSituationTurn) << cases[i].middle;
        EXPECT_EQ(leg.navInfo[1].guidance, cases[i].first) << cases[i].middle;
        EXPECT_EQ(leg.navInfo[2].guidance, cases[i].second) << cases[i].middle;
        EXPECT_EQ(leg.navInfo[2].situation, cases[i].second ? kSituationTurn : kSituationNone);
    }
}

// A left turn back onto a road of the same name (first three units), directly or by a connector.
TEST_F(BuiltLegs, LeftTurnOntoTheSameNameRunningBackIsAUTurn) {
    const struct {
        bool connector;
        const char* backName;
        bool merged;
    } cases[] = {
        {false, "Changan", true}, {false, "Chaoyang", true},  // the same first three units
        {false, "Beihai", false}, {true, "Changan", true},   {true, "Beihai", false},
    };
    for (const auto& c : cases) {
        RouteRoad in = Road(0);
        in.name = "Changan";
        RouteRoad back = Road(180);
        back.name = c.backName;
        if (c.connector) {
            AddRoute({in, Road(90, 20, 3, kFormConnector), back, Road(180)});
        } else {
            back.heading = 165;
            in.sides = {{270}};  // not a plain joint: the sharp turn is a left turn here
            AddRoute({in, back, Road(165)});
        }
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        const int turn = cases[i].connector ? 2 : 1;
        EXPECT_EQ(leg.navInfo[turn].situation, kSituationTurn) << i;
        EXPECT_EQ(leg.navInfo[turn].guidance, cases[i].merged ? kTurnUTurnLeft : kTurnLeft) << i;
    }
}

// A motorway left by a ramp: an exit, unless the ramps lead to another motorway or expressway.
TEST_F(BuiltLegs, MotorwayExitOntoARampToAnotherMotorwayIsAJunction) {
    const struct {
        uint8_t beyond;
        uint8_t situation;
    } cases[] = {
        {kLayerMotorway, kSituationMotorwayJunction},
        {kLayerExpressway, kSituationExpresswayJunction},
        {4, kSituationMotorwayExit},
    };
    for (const auto& c : cases) {
        RouteRoad motorway = Motorway(2000);
        motorway.sides = {{0, kLayerMotorway}};
        AddRoute({motorway, Road(340, 300, kLayerRamp), Road(320, 300, kLayerRamp), Road(320, 500, c.beyond),
                  Road(320, 500, c.beyond)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[1].situation, cases[i].situation) << i;
        EXPECT_EQ(leg.navInfo[1].guidance, kTurnKeepRight) << i;
        EXPECT_EQ(leg.navInfo[3].situation, kSituationNone) << "from the ramp onto the fast road: " << i;
    }
}

// Approach northward, four one-way ring roads with a named side road after each of the first
// three, then the exit road.
std::vector<RouteRoad> RoundaboutRoute(const std::vector<std::string>& sideNames, double exitHeading) {
    std::vector<RouteRoad> roads = {Road(0)};
    const double ring[] = {270, 0, 90, 135};
    for (int i = 0; i < 4; ++i) {
        RouteRoad segment = Road(ring[i], 100, 3, kFormRoundabout);
        segment.oneWay = 1;
        if (i < 3) {
            segment.sides = {{ring[i] - 45, 4, sideNames[i]}};
        }
        roads.push_back(segment);
    }
    roads.push_back(Road(exitHeading));
    return roads;
}

// Three side roads of different names inside the roundabout: the route takes exit 4. The exit
// angle is the exit road's heading against the approach road's, in tens of degrees.
TEST_F(BuiltLegs, RoundaboutExitNumberAndAngle) {
    const struct {
        double exitHeading;
        uint8_t exitAngle;
    } cases[] = {{5, 18}, {95, 27}, {150, 4}, {200, 32}};
    for (const auto& c : cases) {
        AddRoute(RoundaboutRoute({"Alpha", "Beta", "Gamma"}, c.exitHeading));
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[1].situation, kSituationEnterRoundabout);
        for (int k = 2; k <= 4; ++k) {
            EXPECT_EQ(leg.navInfo[k].situation, kSituationNone) << k;
        }
        const SRtPathNavInfo& exit = leg.navInfo[5];
        EXPECT_EQ(exit.situation, kSituationLeaveRoundabout);
        EXPECT_EQ(exit.guidance, kTurnStraight);
        EXPECT_EQ(exit.exitNumber, 4);
        EXPECT_EQ(exit.exitAngle, cases[i].exitAngle) << cases[i].exitHeading;
    }
}

TEST_F(BuiltLegs, SideRoadsAlikeInTheirFirstThreeUnitsCountAsOneExit) {
    AddRoute(RoundaboutRoute({"Alphaville", "Alphaville", "Alpine"}, 0));
    Build();
    EXPECT_EQ(Generate(0).navInfo[5].exitNumber, 2);
}

TEST_F(BuiltLegs, BridgeEntryBranchAndReminder) {
    RouteRoad firstBridge = Road(0, 400, 3, kFormBridge);
    firstBridge.sides = {{20, 3}};  // the bridge forks; the route bears right
    AddRoute({Road(0), firstBridge, Road(340, 400, 3, kFormBridge), Road(340), Road(340)});
    AddRoute({Road(0), Road(0, 400, 3, kFormBridge), Road(0), Road(0)});
    Build();

    const SRoutingPath fork = Generate(0);
    EXPECT_EQ(fork.navInfo[1].situation, kSituationBridge);
    EXPECT_EQ(fork.navInfo[1].guidance, kTurnStraight);
    EXPECT_EQ(fork.navInfo[2].situation, kSituationBridge);
    EXPECT_EQ(fork.navInfo[2].guidance, kStatusBridge | kTurnKeepRight);
    EXPECT_EQ(fork.navInfo[3].guidance, kTurnNone) << "off the bridge: nothing, the bridge began earlier";

    const SRoutingPath over = Generate(1);
    EXPECT_EQ(over.navInfo[2].situation, kSituationNone);
    EXPECT_EQ(over.navInfo[2].guidance, kStatusBridge);
    EXPECT_EQ(over.navInfo[2].voicePlan, kVoicePlanReminder);
}

TEST_F(BuiltLegs, TunnelEntryFromAnOrdinaryRoad) {
    AddRoute({Road(0), Road(0, 800, 3, kFormTunnel), Road(0)});
    AddRoute({Road(0), Road(0, 800, 3, kFormElevated), Road(0)});
    Build();
    EXPECT_EQ(Generate(0).navInfo[1].situation, kSituationTunnel);
    EXPECT_EQ(Generate(0).navInfo[1].guidance, kTurnStraight);
    EXPECT_EQ(Generate(1).navInfo[1].situation, kSituationElevated);
}

// A motorway tunnel gets a reminder when it is long or the next instruction comes soon after it.
TEST_F(BuiltLegs, MotorwayTunnelStretchReminder) {
    const struct {
        uint32_t tunnel1, tunnel2, after;
        uint8_t plan;
    } cases[] = {
        {1000, 2500, 5000, kVoicePlanNone | kVoicePlanReminder},  // a 3,500 m tunnel
        {1000, 1000, 5000, kVoicePlanNone},                       // short tunnel, long stretch
        {500, 500, 500, kVoicePlanNone | kVoicePlanReminder},     // the exit follows soon
    };
    for (const auto& c : cases) {
        AddRoute({Motorway(500), Motorway(c.tunnel1, kFormTunnel), Motorway(c.tunnel2, kFormTunnel),
                  Motorway(c.after), Road(330, 500, kLayerRamp), Road(330, 500, 4)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[2].guidance, kStatusTunnel) << i;
        EXPECT_EQ(leg.navInfo[2].situation, kSituationNone) << i;
        EXPECT_EQ(leg.navInfo[3].guidance, kTurnNone) << "inside the tunnel: " << i;
        EXPECT_EQ(leg.navInfo[4].situation, kSituationMotorwayExit) << i;
        EXPECT_EQ(leg.navInfo[2].voicePlan, cases[i].plan) << i;
    }
}

// Turn prompts are classed by the distance since the last prompt.
TEST_F(BuiltLegs, VoicePlanClassesOfTurns) {
    AddRoute({Road(0, 299), Road(90, 300), Road(0, 499), Road(90, 500), Road(90, 100), Road(0, 50)});
    Build();
    const SRoutingPath leg = Generate(0);
    const uint8_t plans[] = {1, 2, 2, kVoicePlanNone, 3, kVoicePlanNone};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(leg.navInfo[j].voicePlan, plans[j - 1]) << j;
    }
    EXPECT_EQ(leg.navInfo[4].situation, kSituationNone);
}

// A motorway lane hint where the route passes a ramp, then an exit: exit prompts are classed by
// distance, and a lane hint within 2,200 m before the exit is removed.
TEST_F(BuiltLegs, VoicePlanOfExitsAndLaneHintsBeforeThem) {
    const struct {
        uint32_t toExit;
        uint8_t exitPlan;
        bool hintKept;
    } cases[] = {{500, 4, false}, {1500, 5, false}, {2300, 6, true}};
    for (const auto& c : cases) {
        RouteRoad passing = Motorway(100);
        passing.sides = {{340, kLayerRamp}};
        AddRoute({Motorway(100), passing, Motorway(c.toExit), Road(340, 300, kLayerRamp), Road(340, 500, 4)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[3].situation, kSituationMotorwayExit);
        EXPECT_EQ(leg.navInfo[3].voicePlan, cases[i].exitPlan) << cases[i].toExit;
        if (cases[i].hintKept) {
            EXPECT_EQ(leg.navInfo[2].guidance, kStatusMotorwayLane | kTurnKeepLeft);
            EXPECT_EQ(leg.navInfo[2].voicePlan, kVoicePlanReminder);
        } else {
            EXPECT_EQ(leg.navInfo[2].guidance, kTurnNone) << cases[i].toExit;
            EXPECT_EQ(leg.navInfo[2].voicePlan, kVoicePlanNone) << cases[i].toExit;
        }
    }
}

// An instruction on a short connector right after another instruction is dropped.
TEST_F(BuiltLegs, ShortConnectorAfterAnExitLosesItsInstruction) {
    const struct {
        uint32_t connector;
        bool kept;
    } cases[] = {{40, false}, {56, true}};
    for (const auto& c : cases) {
        RouteRoad connector = Road(330, c.connector, kLayerRamp, kFormConnector);
        connector.oneWay = 1;
        connector.sides = {{240, 4}};
        AddRoute({Motorway(1000), connector, Road(60, 500, 4), Road(60, 500, 4)});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SRoutingPath leg = Generate(i);
        EXPECT_EQ(leg.navInfo[1].situation, kSituationMotorwayExit);
        EXPECT_EQ(leg.navInfo[2].guidance != kTurnNone, cases[i].kept) << cases[i].connector;
    }
}

TEST(SRoundaboutState, CountsSideRoadsByTheirFirstThreeUnits) {
    SRoundaboutState state;
    state.Enter(5);
    for (const char* name : {"", "Alphaville", "Alpine", "Beta", "Beta", "Alp"}) {
        state.CountSideRoad(fixtures::WideText(name));
    }
    EXPECT_EQ(state.exitCounter, 4);  // Alp.., Bet.., Alp..
    EXPECT_EQ(fixtures::Narrow(state.lastName), "Alp");
    EXPECT_TRUE(state.HasEntryBefore(6));
    EXPECT_FALSE(state.HasEntryBefore(5));
    state.Leave();
    EXPECT_EQ(state.exitCounter, 1);
    EXPECT_FALSE(state.HasEntryBefore(100));
}

// A roundabout on an in-memory map: approach 1, ring 2-5 with side roads 7-9, exit 6.
fixtures::FakeGuidanceMap RoundaboutMap(SRoutingPath* leg) {
    fixtures::FakeGuidanceMap map;
    const tagPOINT at[] = {{0, -4000}, {0, 0},        {2000, 1000}, {2000, 3000},
                           {0, 4000},  {-2000, 3000}, {-6000, 3000}};
    for (uint32_t road = 1; road <= 6; ++road) {
        map.roads[road].points = {at[road - 1], at[road]};
        map.roads[road].formByte = road >= 2 && road <= 5 ? kFormRoundabout : kFormOrdinary;
    }
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    for (uint32_t i = 0; i < 3; ++i) {
        map.roads[7 + i].points = {at[2 + i], {at[2 + i].x + 3000, at[2 + i].y}};
        map.roads[7 + i].name = names[i];
    }
    map.nodes[0] = {at[0], {1}};
    map.nodes[1] = {at[1], {1, 2}};
    for (uint32_t i = 0; i < 3; ++i) {
        map.nodes[2 + i] = {at[2 + i], {3 + i, 7 + i}};
    }
    map.nodes[5] = {at[5], {6}};
    map.nodes[6] = {at[6], {6}};
    leg->records.push_back({0, kNoTopologyId, 0});
    for (uint32_t k = 1; k <= 6; ++k) {
        leg->records.push_back({k, k, 300});
    }
    leg->navInfo.assign(leg->records.size(), SRtPathNavInfo{});
    return map;
}

TEST(RoundaboutExit, WithoutARememberedEntryOnlyTheSituationIsSet) {
    MMathInit();
    SRoutingPath leg;
    fixtures::FakeGuidanceMap map = RoundaboutMap(&leg);
    leg.records.erase(leg.records.begin() + 1, leg.records.begin() + 3);  // starts inside the ring
    leg.navInfo.resize(leg.records.size());
    CRouteBase owner;
    owner.SetMapEngine(&map);
    CRouteRstChina generator;
    generator.SetOwner(&owner);
    CRoundaboutStateLock().State().Leave();
    generator.GetPathDirection(&leg);
    EXPECT_EQ(leg.navInfo[3].situation, kSituationLeaveRoundabout);
    EXPECT_EQ(leg.navInfo[3].guidance, kTurnNone);
    EXPECT_EQ(leg.navInfo[3].exitNumber, 0);
    EXPECT_EQ(CRoundaboutStateLock().State().exitCounter, 3) << "the counted exits stay for the next leg";
    CRoundaboutStateLock().State().Leave();
}

// Runs on the routing thread and the host's thread never see each other's roundabout counts.
TEST(RoundaboutExit, TwoThreadsEachCountTheirOwnRoundabout) {
    MMathInit();
    const auto run = [](int* wrong) {
        SRoutingPath leg;
        fixtures::FakeGuidanceMap map = RoundaboutMap(&leg);
        CRouteBase owner;
        owner.SetMapEngine(&map);
        CRouteRstChina generator;
        generator.SetOwner(&owner);
        for (int i = 0; i < 300; ++i) {
            generator.GetPathDirection(&leg);
            *wrong += leg.navInfo[5].situation != kSituationLeaveRoundabout || leg.navInfo[5].exitNumber != 4;
        }
    };
    int wrong[2] = {0, 0};
    std::thread planning(run, &wrong[0]);
    std::thread host(run, &wrong[1]);
    planning.join();
    host.join();
    EXPECT_EQ(wrong[0], 0);
    EXPECT_EQ(wrong[1], 0);
}

// Routes between random points of the imported Liechtenstein network.
TEST(RealMapLegs, EveryRecordUsesTheKnownVocabulary) {
    constexpr const char kExtract[] = "osm/liechtenstein-2013-08-03.osm.pbf";
    REQUIRE_SHARED_DATA(kExtract);
    MMathInit();
    MFileSystemInit(0xA00000);
    CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    fixtures::ScratchDir dir;
    const fixtures::OsmMap osm = fixtures::ImportOsmFile(fixtures::SharedData(kExtract));
    fixtures::WriteOsmMapFolder(osm, dir.File("li"), fixtures::kMapTestKeys);
    fixtures::TestMapEngine engine;
    ASSERT_EQ(engine.OpenFolder(dir.File("li")), 1);
    CRouting& routing = engine.Routing();
    CEngineMap map(engine);
    CRouteBase owner;
    owner.SetMapEngine(&map);
    CRouteRstChina generator;
    generator.SetOwner(&owner);

    const std::set<uint8_t> situations = {0, 1, 2, 3, 7, 9, 16, 17, 19, 33, 34, 36};
    const std::set<uint8_t> statuses = {0, kStatusBridge, kStatusTunnel, kStatusMotorwayLane,
                                        kStatusExpresswayLane};
    std::mt19937 random(20130803);
    int legs = 0;
    int instructions = 0;
    for (int attempt = 0; legs < 60 && attempt < 600; ++attempt) {
        SRoutingPoint from{}, to{};
        if (!fixtures::RandomSnappedPoint(routing, osm.scene, random, &from) ||
            !fixtures::RandomSnappedPoint(routing, osm.scene, random, &to) || from.road == to.road) {
            continue;
        }
        fixtures::SetRouteTestWeights(routing);
        SRtParamIn params{};
        params.headingNode = SRtParamIn::kNoHeadingNode;
        if (routing.Dijkstra_Global(from, to, &params, nullptr, false) != 1) {
            continue;
        }
        const SRoutingResult& result = *routing.GetRoutingResult();
        SRoutingPath leg;
        leg.start = result.start;
        leg.end = result.end;
        leg.records.assign(result.records, result.records + result.count);
        leg.navInfo.assign(leg.records.size(), SRtPathNavInfo{});
        generator.GetPathDirection(&leg);
        ++legs;
        for (const SRtPathNavInfo& r : leg.navInfo) {
            EXPECT_TRUE(situations.count(r.situation)) << int(r.situation);
            EXPECT_LE(r.guidance & kTurnKindMask, kTurnStraight);
            EXPECT_TRUE(statuses.count(r.guidance & kStatusMask)) << int(r.guidance);
            EXPECT_TRUE(r.voicePlan == kVoicePlanNone || r.voicePlan <= kVoicePlanReminder ||
                        r.voicePlan == (kVoicePlanNone | kVoicePlanReminder))
                << int(r.voicePlan);
            instructions += r.situation != kSituationNone;
        }
        EXPECT_EQ(leg.navInfo.front().situation, kSituationNone);
        EXPECT_EQ(leg.navInfo.back().situation, kSituationNone);
    }
    EXPECT_GE(legs, 30);
    EXPECT_GT(instructions, 0);
    engine.Close();
}

}  // namespace
