// The generic generator on in-memory maps: the look-ahead point 450 units along a road, slow
// carriageways, its road forms for entries and roundabouts, the node with one usable link, and
// its U-turn merge.
#include "guidance/turn_instruction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/math_tables.h"
#include "guidance/roundabout_state.h"
#include "guidance/route_plan.h"
#include "tests/fixtures/guidance_map.h"

namespace {

constexpr uint8_t kSlow = 18;

// One road of a leg, from the end of the road before it to `to`.
struct LegRoad {
    explicit LegRoad(tagPOINT to) : to(to) {}

    tagPOINT to;
    uint8_t form = 0;
    std::string name;
    uint32_t metres = 500;
    uint8_t layer = 5;
    bool oneWay = false;  // not drivable back from its end node
};

LegRoad To(int32_t x, int32_t y, uint8_t form = 0, const std::string& name = "") {
    LegRoad road({x, y});
    road.form = form;
    road.name = name;
    return road;
}

// A leg over an in-memory map: node k is the end of road k (node 0 the start), road ids are
// step numbers, side roads get ids from 100.
class GenericLegs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MMathInit(); }

    void SetUp() override {
        owner.SetMapEngine(&map);
        generator.SetOwner(&owner);
        CRoundaboutStateLock().State().Leave();
    }

    void BuildLeg(const std::vector<LegRoad>& roads, tagPOINT start = {0, 0}) {
        map.nodes[0] = {start, {}};
        leg.records = {{0, kNoTopologyId, 0}};
        tagPOINT at = start;
        for (uint32_t k = 1; k <= roads.size(); ++k) {
            const LegRoad& r = roads[k - 1];
            fixtures::FakeGuidanceMap::Road& road = map.roads[k];
            road.points = {at, r.to};
            road.layer = r.layer;
            road.formByte = r.form;
            road.name = r.name;
            map.nodes[k - 1].roads.push_back(k);
            map.nodes[k] = {r.to, {}};
            if (!r.oneWay) {
                map.nodes[k].roads.push_back(k);
            }
            leg.records.push_back({k, k, r.metres});
            at = r.to;
        }
        leg.navInfo.assign(leg.records.size(), SRtPathNavInfo{});
    }

    void AddSide(uint32_t node, tagPOINT to, const std::string& name = "", uint8_t form = 0) {
        const uint32_t id = 100 + static_cast<uint32_t>(map.roads.size());
        map.roads[id].points = {map.nodes[node].position, to};
        map.roads[id].name = name;
        map.roads[id].formByte = form;
        map.nodes[node].roads.push_back(id);
    }

    const SRtPathNavInfo& Generate(int k) {
        generator.GetPathDirection(&leg);
        return leg.navInfo[k];
    }

    fixtures::FakeGuidanceMap map;
    CRouteBase owner;
    CRouteRst generator;
    SRoutingPath leg;
};

TEST_F(GenericLegs, LookAheadPointIs450UnitsAlongTheRoad) {
    const struct {
        std::vector<tagPOINT> points;
        tagPOINT from, expected;
    } cases[] = {
        {{{0, 0}, {300, 0}, {300, 400}, {300, 1000}}, {0, 0}, {300, 150}},       // crosses 450 in segment 2
        {{{0, 0}, {300, 0}, {300, 400}, {300, 1000}}, {300, 1000}, {300, 550}},  // from the other end
        {{{0, 0}, {2000, 0}}, {0, 0}, {2000, 0}},                                // two points: the neighbour
        {{{0, 0}, {100, 0}, {200, 0}}, {0, 0}, {100, 0}},                        // shorter than 450
        {{{0, 0}, {0, 0}, {0, 450}, {0, 900}}, {0, 0}, {0, 450}},  // a repeated point, exactly 450
    };
    for (const auto& c : cases) {
        map.roads[1].points = c.points;
        tagPOINT out{};
        ASSERT_EQ(generator.GetNextNode(1, &c.from, &out), 1);
        EXPECT_EQ(out.x, c.expected.x) << c.points.size();
        EXPECT_EQ(out.y, c.expected.y) << c.points.size();
    }
    tagPOINT out{};
    EXPECT_EQ(generator.GetNextNode(77, &cases[0].from, &out), 0);
}

TEST_F(GenericLegs, MainAndSlowCarriagewaysOfOneRoad) {
    const struct {
        uint8_t formA, formB;
        const char* nameB;
        uint8_t situation, guidance;
    } cases[] = {
        {0, kSlow, "Ring", kSituationMainToSlow, kTurnKeepLeft},
        {kSlow, 0, "Ring", kSituationSlowToMain, kTurnKeepLeft},
        {0, kSlow, "Side", kSituationMainToSlow, kTurnKeepLeft},  // an ordinary left turn onto it
        {kSlow, kSlow, "Ring", kSituationNone, kTurnNone},
        {kSlow, 0, "Side", kSituationTurn, kTurnLeft},
    };
    for (const auto& c : cases) {
        map = fixtures::FakeGuidanceMap();
        BuildLeg({To(0, 2000, c.formA, "Ring"), To(-2000, 2000, c.formB, c.nameB), To(-4000, 2000)});
        AddSide(1, {0, 4000}, "Ring");
        const SRtPathNavInfo& record = Generate(1);
        EXPECT_EQ(record.situation, c.situation) << int(c.formA) << " " << c.nameB;
        EXPECT_EQ(record.guidance, c.guidance) << int(c.formA) << " " << c.nameB;
    }
}

TEST_F(GenericLegs, ShortStepAfterReturningToTheMainCarriagewaySaysNothing) {
    LegRoad slow = To(0, 2000, kSlow, "Ring");
    LegRoad back = To(-100, 2200, 0, "Ring");
    back.metres = 29;
    BuildLeg({slow, back, To(-2000, 2200), To(-4000, 2200)});
    EXPECT_EQ(Generate(1).situation, kSituationSlowToMain);
    EXPECT_EQ(leg.navInfo[2].situation, kSituationNone);
    EXPECT_EQ(leg.navInfo[2].guidance, kTurnNone);
}

TEST_F(GenericLegs, EntriesOntoTheRicherForms) {
    const struct {
        uint8_t form;
        uint8_t situation;
    } cases[] = {{4, kSituationElevated}, {5, kSituationBridge}, {6, kSituationTunnelEntry},
                 {8, kSituationSurface},  {9, kSituationTunnel}, {2, kSituationNone}};
    for (const auto& c : cases) {
        map = fixtures::FakeGuidanceMap();
        BuildLeg({To(0, 2000), To(0, 4000, c.form), To(0, 6000)});
        const SRtPathNavInfo& record = Generate(1);
        EXPECT_EQ(record.situation, c.situation) << int(c.form);
        EXPECT_EQ(record.guidance, c.situation ? kTurnStraight : kTurnNone) << int(c.form);
    }
}

// Approach, four ring roads with named side roads after the first three, exit.
TEST_F(GenericLegs, RoundaboutsOfBothForms) {
    const struct {
        uint8_t form;
        uint8_t entry, exit, exitNumber;
    } cases[] = {
        {7, kSituationEnterRoundabout, kSituationLeaveRoundabout, 4},
        {23, kSituationTurn, kSituationLeaveRoundabout2, 0},  // entered as a plain turn: no exit number
    };
    for (const auto& c : cases) {
        map = fixtures::FakeGuidanceMap();
        LegRoad ring[] = {To(2000, 1000, c.form), To(2000, 3000, c.form), To(0, 4000, c.form),
                          To(-2000, 3000, c.form)};
        for (LegRoad& r : ring) {
            r.oneWay = true;
        }
        BuildLeg({To(0, 0), ring[0], ring[1], ring[2], ring[3], To(-6000, 3000)}, {0, -4000});
        AddSide(2, {5000, 1000}, "Alpha");
        AddSide(3, {5000, 3000}, "Beta");
        AddSide(4, {0, 7000}, "Gamma");
        generator.GetPathDirection(&leg);
        EXPECT_EQ(leg.navInfo[1].situation, c.entry) << int(c.form);
        EXPECT_EQ(leg.navInfo[5].situation, c.exit) << int(c.form);
        EXPECT_EQ(leg.navInfo[5].exitNumber, c.exitNumber) << int(c.form);
    }
    CRoundaboutStateLock().State().Leave();
}

// At a node of one usable link the roads meeting at 110 degrees or more are not a turn.
TEST_F(GenericLegs, NodeOfOneUsableLink) {
    const struct {
        tagPOINT to;
        uint8_t kind;
    } cases[] = {{{-1732, 3000}, kTurnNone}, {{-2000, 2000}, kTurnLeft}, {{-2000, 1000}, kTurnLeft}};
    for (const auto& c : cases) {
        map = fixtures::FakeGuidanceMap();
        LegRoad in = To(0, 2000);
        in.oneWay = true;
        BuildLeg({in, LegRoad(c.to), To(c.to.x, c.to.y + 2000)});
        EXPECT_EQ(generator.GetDirection(1, 1, 2, 0), c.kind) << c.to.x << "," << c.to.y;
    }
}

// Two lefts around a middle road of up to 200 m between roads of one name running opposite ways
// are one U-turn; the same-name pass of the China generator does not run here.
TEST_F(GenericLegs, DoubleTurnUTurnNeedsTheSameName) {
    const struct {
        uint32_t middle;
        const char* backName;
        uint8_t first;
    } cases[] = {{200, "Ring", kTurnUTurnLeft}, {201, "Ring", kTurnLeft}, {100, "Side", kTurnLeft}};
    for (const auto& c : cases) {
        map = fixtures::FakeGuidanceMap();
        LegRoad middle = To(-2000, 2000);
        middle.metres = c.middle;
        BuildLeg({To(0, 2000, 0, "Ring"), middle, To(-2000, 0, 0, c.backName), To(-2000, -2000)});
        EXPECT_EQ(Generate(1).guidance, c.first) << c.middle << " " << c.backName;
    }

    map = fixtures::FakeGuidanceMap();
    BuildLeg({To(0, 2000, 0, "Ring"), To(-700, 0, 0, "Ring"), To(-700, -2000)});
    AddSide(1, {2000, 2000});
    EXPECT_EQ(Generate(1).guidance, kTurnLeft);
}

}  // namespace
