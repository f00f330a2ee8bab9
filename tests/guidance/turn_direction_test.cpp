// Turn kinds from heading changes, and the node decisions on small built maps: crossroads at the
// keep thresholds, plain bends, splits, motorway junctions, road shape, fork points and the other
// road's name.
#include "guidance/turn_direction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "guidance/guidance_records.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/view/cord_trans.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/guidance_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/street_map_scene.h"
#include "tests/fixtures/wide_text.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979 / 180;

// The point length units from origin toward heading (degrees counter-clockwise from north), with
// the latitude offset divided by ratio so that the heading holds in square units.
tagPOINT Toward(const tagPOINT& origin, double heading, double length, double ratio = 1.0) {
    const double a = heading * kRadiansPerDegree;
    return {origin.x + static_cast<int32_t>(std::lround(-std::sin(a) * length)),
            origin.y + static_cast<int32_t>(std::lround(std::cos(a) * length / ratio))};
}

TEST(GetAngleDifference, FoldsToHalfATurn) {
    const struct {
        uint16_t a, b, difference;
    } cases[] = {{10, 350, 20}, {350, 10, 20}, {0, 180, 180}, {5, 5, 0}, {200, 10, 170}, {90, 300, 150}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetAngleDifference(c.a, c.b), c.difference) << c.a << " " << c.b;
    }
}

TEST(GetTurnInstruction, HeadingChangeBands) {
    // Arriving heading h1, leaving heading h2: d = h2 - h1, positive to the left.
    const struct {
        int h1, h2;
        uint8_t ordinary, freeway;
    } cases[] = {
        {0, 30, kTurnKeepLeft, kTurnKeepLeft},       // d 30
        {0, 29, kTurnStraight, kTurnKeepLeft},       // d 29
        {0, 10, kTurnStraight, kTurnKeepLeft},       // d 10
        {0, 9, kTurnStraight, kTurnStraight},        // d 9
        {0, 45, kTurnKeepLeft, kTurnKeepLeft},       // d 45 is keep left
        {0, 46, kTurnLeft, kTurnLeft},               // d 46
        {0, 170, kTurnLeft, kTurnLeft},              // d 170
        {0, 171, kTurnStraight, kTurnStraight},      // within 10 of a reversal
        {0, 180, kTurnStraight, kTurnStraight},      // a reversal is no turn here
        {0, 190, kTurnRight, kTurnRight},            // d 190
        {0, 315, kTurnKeepRight, kTurnKeepRight},    // d 315 is keep right
        {0, 330, kTurnKeepRight, kTurnKeepRight},    // d 330
        {0, 331, kTurnStraight, kTurnKeepRight},     // d 331
        {0, 350, kTurnStraight, kTurnKeepRight},     // d 350
        {0, 351, kTurnStraight, kTurnStraight},      // d 351
        {180, 135, kTurnKeepRight, kTurnKeepRight},  // d -45
        {180, 150, kTurnKeepRight, kTurnKeepRight},  // d -30
        {180, 151, kTurnStraight, kTurnKeepRight},   // d -29
        {180, 10, kTurnRight, kTurnRight},           // d -170
        {350, 35, kTurnKeepLeft, kTurnKeepLeft},     // d -315
        {350, 40, kTurnLeft, kTurnLeft},             // d -310
        {350, 20, kTurnKeepLeft, kTurnKeepLeft},     // d -330
        {350, 19, kTurnStraight, kTurnKeepLeft},     // d -331
    };
    const CTurnDirection direction;  // without a map: no latitude correction
    const tagPOINT p3{116000000, 30000000};
    for (const auto& c : cases) {
        const tagPOINT p2 = Toward(p3, c.h1 + 180, 100000);
        const tagPOINT p4 = Toward(p3, c.h2, 100000);
        EXPECT_EQ(direction.GetDirection(p2, p3, p4), c.ordinary) << c.h1 << " -> " << c.h2;
        EXPECT_EQ(direction.GetInterFreewayDirection(p2, p3, p4), c.freeway) << c.h1 << " -> " << c.h2;
    }
}

// One arm of a junction: a road leaving the junction point at a heading.
struct Arm {
    Arm(double heading, uint8_t layer = 3, uint8_t oneWay = 0)
        : heading(heading), layer(layer), oneWay(oneWay) {}

    double heading;
    uint8_t layer;
    uint8_t oneWay;  // 2: drivable only toward the junction
    int points = 3;
    std::string name;
};

// A built map of separate junctions; arms are 2,000 units per segment.
class BuiltJunctions : public ::testing::Test {
protected:
    static constexpr int32_t kX = 116000000;
    static constexpr int32_t kY = 30000000;
    static constexpr double kSegment = 2000;

    struct Junction {
        tagPOINT position;
        std::vector<uint32_t> roads;  // in arm order
    };

    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }

    void SetUp() override { scene = fixtures::StreetMapScene({kX, kY}); }
    void TearDown() override { engine.Close(); }

    // Adds a junction of arms at the next free place; the arriving road is usually arm 0.
    const Junction& AddJunction(const std::vector<Arm>& arms) {
        const tagPOINT at{kX + static_cast<int32_t>(junctions.size()) * 100000, kY};
        const double ratio = CCordTrans().GetEarthRatio(at);
        Junction junction{at, {}};
        for (const Arm& arm : arms) {
            fixtures::MapRoad road;
            road.id = static_cast<uint32_t>(scene.roads.size()) + 1;
            road.layer = arm.layer;
            road.oneWay = arm.oneWay;
            road.name = arm.name;
            for (int i = 0; i < arm.points; ++i) {
                road.points.push_back(Toward(at, arm.heading, kSegment * i, ratio));
            }
            junction.roads.push_back(road.id);
            scene.roads.push_back(road);
        }
        junctions.push_back(junction);
        return junctions.back();
    }

    void Build() {
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        ASSERT_EQ(engine.OpenFolder(dir.File("map")), 1);
        owner.SetMapEngine(&map);
        direction.SetOwner(&owner);
    }

    uint32_t NodeOf(const Junction& j) const { return layout.NodeAt(j.position); }

    fixtures::MapScene scene;
    std::deque<Junction> junctions;  // stable references
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    fixtures::TestMapEngine engine;
    CEngineMap map{engine};
    CRouteBase owner;
    CTurnDirection direction;
};

// Arriving from the south (arm 0 leaves toward 180) and leaving at d to the left.
TEST_F(BuiltJunctions, CrossroadsAtTheKeepThresholds) {
    struct Case {
        double d;
        uint8_t ordinary, freeway;
    };
    const Case cases[] = {
        {30, kTurnKeepLeft, kTurnKeepLeft},    {29, kTurnStraight, kTurnKeepLeft},
        {10, kTurnStraight, kTurnKeepLeft},    {9, kTurnStraight, kTurnStraight},
        {-30, kTurnKeepRight, kTurnKeepRight}, {-29, kTurnStraight, kTurnKeepRight},
    };
    for (const Case& c : cases) {
        AddJunction({{180}, {c.d}, {90}, {270}});  // no arm continues straight on
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Junction& j = junctions[i];
        EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], j.roads[1], 0), cases[i].ordinary)
            << cases[i].d;
        EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], j.roads[1], 1), cases[i].freeway)
            << cases[i].d;
    }
}

TEST_F(BuiltJunctions, CrossroadsWithAStraightContinuation) {
    // A slight bend (161-164 degrees at the node) off a road that goes on straight is a keep;
    // more is a turn; less than 16 degrees is no turn at all.
    struct Case {
        double d;
        uint8_t kind;
    };
    const Case cases[] = {{17, kTurnKeepLeft}, {40, kTurnLeft},     {-17, kTurnKeepRight},
                          {-40, kTurnRight},   {14, kTurnStraight}, {90, kTurnLeft}};
    for (const Case& c : cases) {
        AddJunction({{180}, {c.d}, {0}, {c.d > 0 ? 270.0 : 90.0}});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Junction& j = junctions[i];
        EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], j.roads[1], 0), cases[i].kind) << cases[i].d;
    }
}

TEST_F(BuiltJunctions, PlainBendOfTwoRoads) {
    struct Case {
        double d;
        uint8_t layerB;
        uint8_t ordinary;
    };
    const Case cases[] = {
        {30, 3, kTurnNone},                         // 150 at the node: a gentle bend
        {40, 3, kTurnLeft},                         // 140: keep left promoted to a left turn
        {-40, 3, kTurnRight},                       // keep right promoted
        {100, 3, kTurnLeft},  {160, 3, kTurnNone},  // 20 at the node: too sharp to be a turn
        {40, 2, kTurnNone},                         // onto a ramp
        {40, 0, kTurnNone},                         // onto a motorway
        {40, 9, kTurnLeft},                         // minor roads are ordinary here
    };
    for (const Case& c : cases) {
        Arm b{c.d};
        b.layer = c.layerB;
        AddJunction({{180}, b});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Junction& j = junctions[i];
        EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], j.roads[1], 0), cases[i].ordinary)
            << cases[i].d;
        EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], j.roads[1], 1), kTurnStraight) << cases[i].d;
    }
}

TEST_F(BuiltJunctions, ThreeWayJunctionOfOrdinaryRoads) {
    // Arriving from the south on "Main"; B and the third road X leave at their headings.
    struct Case {
        const char* what;
        double b, x;
        const char* nameB;
        uint8_t layerB, layerX;
        uint8_t kind;
    };
    const Case cases[] = {
        {"the same road straight on", 0, -40, "Main", 3, 3, kTurnNone},
        {"straight on beside a slight branch", 0, -25, "Other", 3, 3, kTurnKeepLeft},
        {"straight on at a tee", 0, -90, "Other", 3, 3, kTurnNone},
        {"bend with the other road close behind", 40, 145, "Other", 3, 3, kTurnKeepRight},
        {"bend with the other road far behind", 40, 155, "Other", 3, 3, kTurnKeepLeft},
        {"a real turn", 90, -90, "Other", 3, 3, kTurnLeft},
        {"onto a minor road", 90, -90, "Other", 9, 3, kTurnLeft},
        {"onto a ramp beside a minor road", 90, -90, "Other", 2, 9, kTurnNone},
    };
    for (const Case& c : cases) {
        Arm a{180};
        a.name = "Main";
        Arm b{c.b, c.layerB};
        b.name = c.nameB;
        AddJunction({a, b, Arm{c.x, c.layerX}});
    }
    Build();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Junction& j = junctions[i];
        EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], j.roads[1], 0), cases[i].kind)
            << cases[i].what;
    }
}

TEST_F(BuiltJunctions, SplitOfAOneWayRoad) {
    // The arriving road is drivable only toward the node, so the node's links are the two branches.
    Arm in{180};
    in.oneWay = 2;
    Arm motorwayIn = in;
    motorwayIn.layer = kLayerMotorway;
    const Junction& ordinary = AddJunction({in, {20}, {-20}});
    const Junction& motorway = AddJunction({motorwayIn, {20, 0}, {-20, 0}});
    Arm rampOff{-25, kLayerRamp};
    const Junction& exit = AddJunction({motorwayIn, {5, 0}, rampOff});
    const Junction& slip = AddJunction({in, {0}, rampOff});
    Build();

    for (const Junction* j : {&ordinary, &motorway}) {
        for (int freeway : {0, 1}) {
            EXPECT_EQ(direction.GetDirection(NodeOf(*j), j->roads[0], j->roads[1], freeway), kTurnKeepLeft);
            EXPECT_EQ(direction.GetDirection(NodeOf(*j), j->roads[0], j->roads[2], freeway), kTurnKeepRight);
        }
    }
    const uint32_t node = NodeOf(motorway);
    const uint32_t a = motorway.roads[0];
    EXPECT_EQ(direction.GetDirectionByMotorway(node, a, motorway.roads[1], 0), kTurnKeepLeft);
    EXPECT_EQ(direction.GetDirectionByMotorway(node, a, motorway.roads[2], 0), kTurnKeepRight);
    EXPECT_EQ(direction.GetDirectionByMotorway(node, a, motorway.roads[1], 1), kTurnKeepLeft);
    EXPECT_EQ(direction.GetDirectionByMotorway(node, a, motorway.roads[2], 1), kTurnKeepRight);
    EXPECT_EQ(direction.GetDirectionByMotorway(node, a, motorway.roads[1], 2), kTurnNone);
    // Ordinary roads and a motorway beside a ramp are no motorway junction.
    EXPECT_EQ(direction.GetDirectionByMotorway(NodeOf(ordinary), ordinary.roads[0], ordinary.roads[1], 0),
              kTurnNone);
    EXPECT_EQ(direction.GetDirectionByMotorway(NodeOf(exit), exit.roads[0], exit.roads[1], 0), kTurnNone);
    // Freeway: the ramp branch of the exit keeps right; an ordinary road straight on beside a
    // slip road is straight ahead.
    EXPECT_EQ(direction.GetDirection(NodeOf(exit), exit.roads[0], exit.roads[2], 1), kTurnKeepRight);
    EXPECT_EQ(direction.GetDirection(NodeOf(slip), slip.roads[0], slip.roads[1], 1), kTurnStraight);
}

TEST_F(BuiltJunctions, MotorwayLaneHintAtAThreeWaySplit) {
    Arm in{180, kLayerMotorway, 2};
    const Junction& j = AddJunction({in, {20, 0}, {0, 0}, {-20, 0}});
    Build();
    EXPECT_EQ(direction.GetDirectionByMotorway(NodeOf(j), j.roads[0], j.roads[2], 1), kTurnStraight);
    EXPECT_EQ(direction.GetDirectionByMotorway(NodeOf(j), j.roads[0], j.roads[2], 0), kTurnNone);
}

TEST_F(BuiltJunctions, RoadShapeTellsWhetherTheArrivingRoadGoesOn) {
    const Junction& tee = AddJunction({{180}, {90}, {270}});
    const Junction& bend = AddJunction({{180}, {30}});
    const Junction& dead = AddJunction({{180}});
    const Junction& skew = AddJunction({{180}, {-61}, {100}});
    Build();
    EXPECT_EQ(direction.GetRoadShape(NodeOf(tee), tee.roads[0]), 1);
    EXPECT_EQ(direction.GetRoadShape(NodeOf(bend), bend.roads[0]), 0);
    EXPECT_EQ(direction.GetRoadShape(NodeOf(dead), dead.roads[0]), 0);  // one link
    EXPECT_EQ(direction.GetRoadShape(NodeOf(skew), skew.roads[0]), 1);
    EXPECT_EQ(direction.GetRoadShape(NodeOf(tee), 4000), 0);  // unreadable road
    EXPECT_EQ(direction.GetRoadShape(0xFFFFFF, tee.roads[0]), 0);
}

TEST_F(BuiltJunctions, NextShapePointCountedFromTheNode) {
    Arm two{90};
    two.points = 2;
    const Junction& j = AddJunction({{180}, two});
    Build();
    const tagPOINT far = scene.roads[1].points[1];
    tagPOINT out{};
    // Only two points: index 2 (and any index outside the road) takes index 1.
    for (int index : {1, 2, 7, -1}) {
        ASSERT_EQ(direction.GetNextNode(j.roads[1], &j.position, &out, index), 1);
        EXPECT_EQ(out.x, far.x);
        EXPECT_EQ(out.y, far.y);
    }
    // Counted from the other end when the first point is not the given one.
    ASSERT_EQ(direction.GetNextNode(j.roads[0], &scene.roads[0].points[2], &out, 2), 1);
    EXPECT_EQ(out.x, j.position.x);
    EXPECT_EQ(out.y, j.position.y);
    EXPECT_EQ(direction.GetNextNode(4000, &j.position, &out, 1), 0);
}

TEST_F(BuiltJunctions, ForkPointsOfATwoLinkNode) {
    Arm in{180};
    in.oneWay = 2;
    const Junction& fork = AddJunction({in, {20}, {-20}});
    const Junction& cross = AddJunction({{180}, {90}, {270}});
    Build();
    const std::vector<SRoutingResultRec> steps = {
        {1, kNoTopologyId, 0}, {NodeOf(fork), fork.roads[0], 10}, {7, fork.roads[1], 10}};
    tagPOINT a, b, c;
    ASSERT_EQ(direction.GetSubNodeABC(steps.data(), 3, 1, &a, &b, &c), 1);
    EXPECT_EQ(a.x, fork.position.x);
    EXPECT_EQ(b.x, scene.roads[1].points[1].x);
    EXPECT_EQ(c.x, scene.roads[2].points[1].x);
    EXPECT_EQ(c.y, scene.roads[2].points[1].y);

    EXPECT_EQ(direction.GetSubNodeABC(steps.data(), 3, 2, &a, &b, &c), 0);  // no step after the last
    EXPECT_EQ(a.x, -1);
    const std::vector<SRoutingResultRec> atCross = {{NodeOf(cross), cross.roads[0], 0},
                                                    {7, cross.roads[1], 0}};
    EXPECT_EQ(direction.GetSubNodeABC(atCross.data(), 2, 0, &a, &b, &c), 0);  // three links
}

TEST_F(BuiltJunctions, TheOtherRoadNameFitsItsBuffer) {
    Arm named{90};
    named.name = "Xian Lu";
    const Junction& j = AddJunction({{180}, named});
    const Junction& dead = AddJunction({{180}});
    Build();
    S_NWNode node;
    ASSERT_EQ(map.GetSNodeInfo_ByID(NodeOf(j), &node), 1);
    unsigned short name[4] = {9, 9, 9, 9};
    ASSERT_EQ(direction.GetTheOtherRoadName(&node, j.roads[0], name, 3), 1);
    EXPECT_EQ(fixtures::Narrow(name), "Xia");

    // A node whose usable links are all the given road: 1 with the name empty.
    fixtures::FakeGuidanceMap fake;
    fake.roads[5].points = {{1, 1}, {2, 2}};
    S_NWNode loop;
    fake.nodes[1] = {{1, 1}, {5, 5}};
    ASSERT_EQ(fake.GetSNodeInfo_ByID(1, &loop), 1);
    EXPECT_EQ(direction.GetTheOtherRoadName(&loop, 5, name, 3), 1);
    EXPECT_EQ(name[0], 0);

    S_NWNode single;
    ASSERT_EQ(map.GetSNodeInfo_ByID(NodeOf(dead), &single), 1);
    EXPECT_EQ(direction.GetTheOtherRoadName(&single, dead.roads[0], name, 3), 0);
}

TEST_F(BuiltJunctions, UnreadableNodeOrRoadsGiveNoKind) {
    const Junction& j = AddJunction({{180}, {40}, {270}});
    Build();
    EXPECT_EQ(direction.GetDirection(0xFFFFFF, j.roads[0], j.roads[1], 0), kTurnNone);
    EXPECT_EQ(direction.GetDirection(NodeOf(j), j.roads[0], 4000, 0), kTurnNone);
    EXPECT_EQ(direction.GetDirectionByMotorway(0xFFFFFF, j.roads[0], j.roads[1], 0), kTurnNone);
    EXPECT_EQ(CTurnDirection().GetDirection(NodeOf(j), j.roads[0], j.roads[1], 0), kTurnNone);  // no owner
}

}  // namespace
