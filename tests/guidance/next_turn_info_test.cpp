// The next-turn facts on hand-made northbound legs: prompt staging by distance and class, the
// following turn, the destination road, freeway facilities, the motorway exit number, the ramp
// direction and the road's extra data.
#include "guidance/next_turn_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "foundation/math_tables.h"
#include "guidance/route_plan.h"
#include "mapengine/database/gis_object.h"
#include "tests/fixtures/guidance_map.h"

namespace {

// Node 0 of each leg built here lies at this point, and the other nodes share its x. A distance
// along a leg is therefore a difference in y alone, which is why one latitude scale is enough and
// no longitude scale is needed.
constexpr int32_t kX = 116000000;
constexpr int32_t kY = 30000000;
constexpr double kMicroDegreesPerMetre = 8.99888;  // of latitude, on the engine's sphere
// Node ids count up from 0 and road ids from 100, so an expectation on a road can't be met by
// mistake with a node number.
constexpr uint32_t kFirstRoad = 100;
// Stands in the tables both for "no stage is due at this fix" and for "the plan of this turn is
// used up", since stageDue and voicePlan take the same value in those cases.
constexpr uint8_t kNone = 0xE0;

// Adding 0.5 before the cast rounds to the nearest unit for zero and positive lengths, which is
// what the callers pass: Metres(1000) is 8998.88 + 0.5, cut to 8999. The rounding at each node is
// why distances are compared with a tolerance of 1 or 2 m.
int32_t Metres(double m) {
    return static_cast<int32_t>(m * kMicroDegreesPerMetre + 0.5);
}

// Reads up to the terminating zero, so the buffer must hold one; a buffer that starts with zero
// gives an empty string, the value expected where no text was found.
std::u16string Text(const unsigned short* s) {
    std::u16string out;
    for (; *s; ++s) {
        out.push_back(static_cast<char16_t>(*s));
    }
    return out;
}

// The fake map with names of any script and extra data, which the plain fake cannot hold.
class RichRoadsMap : public fixtures::FakeGuidanceMap {
public:
    std::map<uint32_t, std::u16string> names;
    std::map<uint32_t, std::vector<uint16_t>> extraValues;

    // The base fills the object first and the entries of the two maps are then laid over it, so a
    // road without an entry keeps what the base gave. An id the base doesn't know returns 0 before
    // either map is consulted.
    int GetSLineObjectByID(uint32_t road, SGisObject* obj) override {
        if (!FakeGuidanceMap::GetSLineObjectByID(road, obj)) {
            return 0;
        }
        auto name = names.find(road);
        if (name != names.end()) {
            // The copy has no length check: a test name must fit obj->name with one place left for
            // the terminator. The terminator is written explicitly because a shorter name would
            // otherwise keep the tail of the one the base put there. An empty entry blanks the
            // name.
            std::copy(name->second.begin(), name->second.end(), obj->name);
            obj->name[name->second.size()] = 0;
        }
        auto extra = extraValues.find(road);
        if (extra != extraValues.end()) {
            // Only as many values as the test supplied are overwritten; the later places stay as
            // the base left them.
            std::copy(extra->second.begin(), extra->second.end(), obj->extraValues);
        }
        return 1;
    }
};

// Value initialisation clears the remaining fields, the exit number among them, so a test that
// needs one sets it on the returned record. The exit angle is set explicitly to its "none" value
// instead of being left at zero.
SRtPathNavInfo Turn(uint8_t situation, uint8_t guidance, uint8_t plan) {
    SRtPathNavInfo r{};
    r.situation = situation;
    r.guidance = guidance;
    r.exitAngle = kNoExitAngle;
    r.voicePlan = plan;
    return r;
}

// One step of a straight northbound leg: the road that reaches node k and what happens there.
struct Step {
    uint32_t length = 1000;  // metres
    uint8_t layer = 3;
    // A cleared record is a node where nothing happens; tests fill it only at the nodes that carry
    // an instruction.
    SRtPathNavInfo record{};
    std::vector<uint32_t> links;  // links of node k; default: the road onward
    uint8_t formByte = 0;
};

// A leg whose node k lies the first k lengths north of the origin; road kFirstRoad + k runs from
// node k - 1 to node k. Step 0 is the start record (its length is not used). The destination lies
// 30 m before the last node.
struct LegScene {
    RichRoadsMap map;
    SRoutingPath leg;
    CVoiceNavigation nav;

    // Works in two passes over the steps: the first places nodes and roads and fills the leg's
    // records, the second hangs the links on the nodes. Node k, records[k], navInfo[k] and
    // steps[k] share one index, and the tests rely on that when they read leg.navInfo[2] for the
    // turn at node 2.
    explicit LegScene(const std::vector<Step>& steps) {
        MMathInit();
        int32_t y = kY;
        for (size_t k = 0; k < steps.size(); ++k) {
            const uint32_t road = kFirstRoad + static_cast<uint32_t>(k);
            // Node 0 has no road leading to it, so its record carries kNoTopologyId and length 0.
            if (k > 0) {
                y += Metres(steps[k].length);
                fixtures::FakeGuidanceMap::Road r;
                // The points run in the direction of travel, so node k is the last point of its
                // road. The extra-data test depends on this order and reverses it for its second
                // half.
                r.points = {map.nodes[static_cast<uint32_t>(k - 1)].position, {kX, y}};
                r.layer = steps[k].layer;
                r.formByte = steps[k].formByte;
                map.roads[road] = r;
            }
            map.nodes[static_cast<uint32_t>(k)].position = {kX, y};
            leg.records.push_back(
                {static_cast<uint32_t>(k), k ? road : kNoTopologyId, k ? steps[k].length : 0});
            leg.navInfo.push_back(steps[k].record);
        }
        for (size_t k = 0; k < steps.size(); ++k) {
            std::vector<uint32_t> links = steps[k].links;
            // A default link exists only while there is a next road, so the last node stays
            // without links. A step that gives its own list must include the onward road itself,
            // in the position the test wants.
            if (links.empty() && k + 1 < steps.size()) {
                links.push_back(kFirstRoad + static_cast<uint32_t>(k + 1));
            }
            map.nodes[static_cast<uint32_t>(k)].roads = links;
        }
        leg.start.road = kFirstRoad + 1;
        leg.start.snapped = map.nodes[0].position;
        leg.end.road = kFirstRoad + static_cast<uint32_t>(steps.size() - 1);
        // Each road is a single straight piece between two points, so the end point can only lie
        // on segment 0.
        leg.end.segment = 0;
        // At() reads the node positions, so this has to come after the loop that sets them. With
        // four steps the destination lies 30 m south of node 3, on road 103.
        leg.end.snapped = At(static_cast<int>(steps.size() - 1), 30);
        // nav is handed the addresses of this scene's own map and leg. Tests change names, extra
        // values or shapes after construction and expect the next analysis to see it, so work on
        // the scene in place and don't copy it.
        nav.SetMapEngine(&map);
        nav.SetRoutingPath(&leg);
    }

    // The road lies off to the side and touches no node by its geometry. It becomes a branch only
    // because a step lists its id in links, so the id used there and here must agree.
    void AddSideRoad(uint32_t id, uint8_t layer, std::u16string name = u"", uint8_t formByte = 0) {
        fixtures::FakeGuidanceMap::Road r;
        r.points = {{kX - 1000, kY}, {kX - 2000, kY}};
        r.layer = layer;
        r.formByte = formByte;
        map.roads[id] = r;
        map.names[id] = name;
    }

    // The point metres before node k on road k.
    tagPOINT At(int k, double metres) const {
        const tagPOINT node = map.nodes.at(static_cast<uint32_t>(k)).position;
        return {node.x, node.y - Metres(metres)};
    }

    // Each call starts from a freshly reset info, so whatever carries over between fixes lives in
    // the leg's navInfo, such as the voicePlan that a spoken prompt lowers.
    SNextTurnInfo Analyse(int k, double metresBeforeNode, uint8_t facilities = 0) {
        SNextTurnInfo info;
        ResetTurnInfo(&info);
        EXPECT_EQ(nav.GetNextTurnInfo(At(k, metresBeforeNode), kFirstRoad + k, &info, 0, facilities), 1);
        return info;
    }
};

// Step 0 gets the same layer and length as the others, though neither is used for the start
// record.
std::vector<Step> Steps(int n, uint8_t layer, uint32_t length) {
    std::vector<Step> steps(static_cast<size_t>(n));
    for (Step& s : steps) {
        s.layer = layer;
        s.length = length;
    }
    return steps;
}

TEST(NextTurnInfo, PromptsFallDueOnceInEachDistanceWindowOfTheClass) {
    struct Fix {
        double metres;  // before the turn
        uint8_t stageDue;
        uint8_t planAfter;
    };
    // The fixes of one drive are a sequence, not independent cases: each planAfter is the plan the
    // next fix starts from. In the class 3 drive, 500 m speaks stage 3 and leaves 2, so 470 m is
    // silent, and 300 m speaks stage 2 and leaves 1.
    struct Drive {
        const char* what;
        uint8_t layer;
        SRtPathNavInfo turn;
        std::vector<Fix> fixes;
    };
    const Drive drives[] = {
        {"class 1: once, between 20 and 139 m",
         3,
         Turn(kSituationTurn, kTurnLeft, 1),
         {{600, kNone, 1},
          {300, kNone, 1},
          {140, kNone, 1},
          {130, 1, kNone},
          {60, kNone, kNone},
          {15, kNone, kNone}}},
        {"class 3: about 500 m, 300 m and 20-139 m",
         3,
         Turn(kSituationTurn, kTurnRight, 3),
         {{600, kNone, 3},
          {500, 3, 2},
          {470, kNone, 2},
          {300, 2, 1},
          {260, kNone, 1},
          {100, 1, kNone},
          {50, kNone, kNone}}},
        {"motorway exit of class 6: 2,001-2,199, 1,001-1,199 and 10-449 m",
         kLayerMotorway,
         Turn(kSituationMotorwayExit, kTurnKeepRight, 6),
         {{2500, kNone, 6},
          {2100, 6, 5},
          {2050, kNone, 5},
          {1500, kNone, 5},
          {1100, 5, 4},
          {800, kNone, 4},
          {400, 4, kNone},
          {200, kNone, kNone}}},
        {"a lane-hint reminder turns into the stage 4 prompt",
         kLayerMotorway,
         Turn(kSituationNone, kStatusMotorwayLane | kTurnKeepLeft, kVoicePlanReminder | 1),
         {{800, 0, 4}, {600, kNone, 4}, {300, 4, kNone}, {100, kNone, kNone}}},
        {"under 20 m nothing is due any more",
         3,
         Turn(kSituationTurn, kTurnLeft, 2),
         {{15, kNone, kNone}, {130, kNone, kNone}}},
    };
    for (const Drive& drive : drives) {
        SCOPED_TRACE(drive.what);
        // Roads of 3,000 m keep even the 2,500 m fix on road 102, so the car's road is the same
        // through the whole drive.
        std::vector<Step> steps = Steps(4, drive.layer, 3000);
        steps[2].record = drive.turn;
        // Built once per drive, outside the loop over the fixes; a new scene for each fix would
        // restore the original plan and the prompts would fall due again.
        LegScene scene(steps);
        for (const Fix& fix : drive.fixes) {
            const SNextTurnInfo info = scene.Analyse(2, fix.metres);
            EXPECT_EQ(info.stageDue, fix.stageDue) << fix.metres << " m";
            // The voice record goes to the player on its own, carrying the stage it is said at.
            EXPECT_EQ(info.voiceRecord.voiceStage, fix.stageDue) << fix.metres << " m";
            EXPECT_EQ(scene.leg.navInfo[2].voicePlan, fix.planAfter) << fix.metres << " m";
            // The node stays the voice node even after its plan is used up, for as long as the
            // turn lies ahead.
            EXPECT_EQ(info.voiceNode, 2u);
        }
    }
}

TEST(NextTurnInfo, ReportsTheNextTurnAndMarksTheNodesBehindThePassed) {
    std::vector<Step> steps = Steps(6, 3, 1000);
    steps[1].record = Turn(kSituationTurn, kTurnLeft, 3);
    steps[4].record = Turn(kSituationTurn, kTurnRight, 3);
    LegScene scene(steps);

    // The car is on road 102, 400 m before node 2. The next instruction is at node 4, so the
    // distance is 400 + 2 * 1000 = 2400 m and the road out of the turn is 105.
    const SNextTurnInfo info = scene.Analyse(2, 400);
    EXPECT_EQ(info.currentNode, 2u);
    EXPECT_EQ(info.currentRoad, kFirstRoad + 2);
    EXPECT_NEAR(info.turnDistance, 2400, 1);  // the turn at node 1 is behind the car
    EXPECT_EQ(info.turnOutRoad, kFirstRoad + 5);
    EXPECT_EQ(info.turnRecord.situation, kSituationTurn);
    EXPECT_EQ(info.turnRecord.guidance, kTurnRight);
    EXPECT_EQ(info.voiceNode, 4u);
    // The node just before the turn node, here node 3, not the car's position.
    EXPECT_EQ(info.preTurnPos.y, scene.map.nodes[3].position.y);
    EXPECT_EQ(info.nextPointKind, kNextPointTurn);
    EXPECT_EQ(info.nextPointRoad, kFirstRoad + 5);
    EXPECT_EQ(info.lastRoad, kFirstRoad + 5);
    // The car has passed nodes 0 and 1. Node 2 is the one it is driving towards, so it must not be
    // marked yet.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(scene.leg.navInfo[k].voiceStage, kVoiceStageBehind) << k;
    }
    EXPECT_NE(scene.leg.navInfo[2].voiceStage, kVoiceStageBehind);
    // The rest of road 102 plus roads 103 to 105 at full length. The 30 m between the destination
    // and node 5 are not taken off while the car is on an earlier road; on the destination road
    // the distance runs to the end point itself.
    EXPECT_NEAR(scene.nav.GetArriveDistance(scene.At(2, 400), kFirstRoad + 2, 0), 400 + 3 * 1000, 2);
}

TEST(NextTurnInfo, TheManoeuvreShortlyAfterTheNextGetsAFollowUpPrompt) {
    struct Case {
        uint8_t situation;  // of the following turn
        uint32_t gap;       // metres from the next turn to it
        uint8_t prompt;
        uint32_t distance;
    };
    const Case cases[] = {
        {kSituationTurn, 200, kFollowPromptTurn, 200},
        {kSituationMotorwayExit, 390, kFollowPromptExit, 390},
        {kSituationTurn, 450, kFollowPromptNone, 0},  // beyond 399 m
    };
    for (const Case& c : cases) {
        std::vector<Step> steps = Steps(5, 3, 1000);
        steps[2].record = Turn(kSituationTurn, kTurnLeft, 1);
        // Road 103 joins the two turns, so its length is the gap between them.
        steps[3].length = c.gap;
        steps[3].record = Turn(c.situation, kTurnRight, 1);
        LegScene scene(steps);
        // 100 m lies inside the 20 to 139 m window of class 1, so the first turn's own prompt is
        // due at the same fix as the follow-up.
        const SNextTurnInfo info = scene.Analyse(2, 100);
        EXPECT_EQ(info.stageDue, 1);
        EXPECT_EQ(info.followPrompt, c.prompt) << c.gap;
        EXPECT_EQ(info.followDistance, c.distance) << c.gap;
        // The second turn is at node 3, so the road out of it is 104. With a gap of 450 m the
        // follow-up fields keep their empty values.
        EXPECT_EQ(info.followOutRoad, c.distance ? kFirstRoad + 4 : kNoTopologyId) << c.gap;
        EXPECT_EQ(info.followRecord.situation, c.distance ? c.situation : 0) << c.gap;
    }
}

TEST(NextTurnInfo, OnTheDestinationRoadTheEndPointIsTheNextPoint) {
    for (bool anotherLeg : {false, true}) {
        LegScene scene(Steps(4, 3, 1000));
        scene.nav.SetNextLegFollows(anotherLeg);
        const SNextTurnInfo info = scene.Analyse(3, 100);
        EXPECT_EQ(info.nextPointRoad, kNoTopologyId);
        EXPECT_EQ(info.nextPointKind, kNextPointDestination);
        // The next point's own distance stays 0 here; the remaining way is in turnDistance: 100 m
        // to node 3 less the 30 m the end point lies before it.
        EXPECT_EQ(info.nextPointDistance, 0u);
        EXPECT_EQ(info.turnOutRoad, kNoTopologyId);
        EXPECT_EQ(Text(info.endName), anotherLeg ? u"Stop" : u"Destination");
        EXPECT_NEAR(info.turnDistance, 70, 1);
        EXPECT_NEAR(scene.nav.GetArriveDistance(scene.At(3, 100), kFirstRoad + 3, 0), 70, 1);
    }
    LegScene scene(Steps(4, 3, 1000));
    SNextTurnInfo info;
    ResetTurnInfo(&info);
    EXPECT_EQ(scene.nav.GetNextTurnInfo(scene.At(2, 10), 999, &info, 0, 0), 0);  // not a road of the leg
    // A failed lookup gives -1, which can't be confused with a distance of 0 at the destination.
    EXPECT_EQ(scene.nav.GetArriveDistance(scene.At(2, 10), 999, 0), -1);
    CVoiceNavigation withoutLeg;
    EXPECT_EQ(withoutLeg.GetNextTurnInfo(scene.At(2, 10), kFirstRoad + 2, &info, 0, 0), 0);
}

TEST(NextTurnInfo, FreewayFacilitiesAheadComeWithNameFormAndDistance) {
    constexpr uint32_t kSide = 500;
    struct Case {
        const char* what;
        bool sideFirst;  // the side road is the node's first link
        uint8_t sideLayer;
        std::u16string sideName;
        std::u16string onwardName;
        bool found;
        std::u16string name;
        uint8_t form;
    };
    const Case cases[] = {
        {"a slower second link", false, kLayerRamp, u"Exit", u"G2", true, u"Exit", 3},
        {"a motorway second link named service area", false, kLayerMotorway,
         u"\u6881\u5c71\u670d\u52a1\u533a", u"G2", true, u"\u6881\u5c71\u670d\u52a1\u533a", 3},
        {"the first link named service area", false, kLayerMotorway, u"G3", u"\u670d\u52a1\u533a", true,
         u"\u670d\u52a1\u533a", 0},
        {"a slower first link: name and form from it", true, kLayerRamp, u"Rest", u"G2", true, u"Rest", 3},
        {"two motorways without a service area", false, kLayerMotorway, u"G3", u"G2", false, u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Step> steps = Steps(5, kLayerMotorway, 1000);
        // The order of the links is what is tested: the leg continues on road 103 in both layouts,
        // but the first link is the side road in one and the onward road in the other.
        steps[2].links = c.sideFirst ? std::vector<uint32_t>{kSide, kFirstRoad + 3}
                                     : std::vector<uint32_t>{kFirstRoad + 3, kSide};
        LegScene scene(steps);
        // The side road has form 3 and the onward road form 0, so the reported form shows which of
        // the two links supplied the facility.
        scene.AddSideRoad(kSide, c.sideLayer, c.sideName, 3);
        scene.map.names[kFirstRoad + 3] = c.onwardName;
        const SNextTurnInfo info = scene.Analyse(1, 300, 1);
        EXPECT_EQ(info.facilities[0].found, c.found ? 1u : 0u);
        if (!c.found) {
            EXPECT_EQ(info.nextPointKind, kNextPointTurn);
            continue;
        }
        EXPECT_EQ(Text(info.facilities[0].name), c.name);
        EXPECT_EQ(info.facilities[0].form, c.form);
        // 300 m to node 1 plus the 1,000 m of road 102, as the branch is at node 2.
        EXPECT_NEAR(info.facilities[0].distance, 1300, 1);
        EXPECT_EQ(info.nextPointKind, kNextPointFacility);
        EXPECT_NEAR(info.nextPointDistance, 1300, 1);
        // The leg's onward road is reported even when the name and form come from the side road.
        EXPECT_EQ(info.nextPointRoad, kFirstRoad + 3);
    }
}

TEST(NextTurnInfo, FacilitySearchStopsAtAnInstructionAndFindsUpToThree) {
    // Facility roads (form 10-12) reach nodes 2, 3, 4 and 5; an instruction at node 4 hides the rest.
    std::vector<Step> steps = Steps(7, kLayerMotorway, 1000);
    for (int k = 2; k <= 5; ++k) {
        // Gives forms 12, 10, 11 and 12 for the roads to nodes 2, 3, 4 and 5, so the form 12
        // expected below belongs to node 2.
        steps[static_cast<size_t>(k)].formByte = static_cast<uint8_t>(10 + k % 3);
    }
    steps[4].record = Turn(kSituationMotorwayExit, kTurnKeepRight, 6);
    LegScene scene(steps);
    // The facilities argument stays at 0 here, and roads of these forms are reported all the same.
    SNextTurnInfo info = scene.Analyse(2, 100);
    EXPECT_EQ(info.facilities[0].found, 1u);
    EXPECT_NEAR(info.facilities[0].distance, 100, 1);
    EXPECT_EQ(info.facilities[0].form, 12);
    EXPECT_EQ(info.facilities[1].found, 1u);
    EXPECT_NEAR(info.facilities[1].distance, 1100, 1);
    EXPECT_EQ(info.facilities[2].found, 0u);  // node 4 carries an instruction
    EXPECT_EQ(info.facilities[2].distance, 0u);

    std::vector<Step> blocked = Steps(5, kLayerMotorway, 1000);
    blocked[2].record = Turn(kSituationMotorwayExit, kTurnKeepRight, 6);
    blocked[3].formByte = 10;
    LegScene behind(blocked);
    // The instruction at node 2 comes before the facility road to node 3, so the search ends with
    // nothing found.
    EXPECT_EQ(behind.Analyse(2, 500).facilities[0].found, 0u);
}

TEST(NextTurnInfo, ExitNumberCountsTheSideBranchesUpToTheExit) {
    constexpr uint32_t kRampA = 501;
    constexpr uint32_t kRampB = 502;
    constexpr uint32_t kExitRamp = 503;
    struct Case {
        uint32_t stepLength;
        uint8_t exitNumber;  // 1,700 m to the exit: counted; 2,500 m: the record's own
        uint32_t countFromStep2;
    };
    // The car is 500 m before node 1 and the exit is at node 3: 500 + 2 * 600 = 1700 m, or 500 + 2
    // * 1000 = 2500 m. The near exit gets 3, one branch each at nodes 1, 2 and 3 with the exit's
    // own included; the far one keeps the 7 of its record.
    for (const Case& c : {Case{600, 3, 2}, Case{1000, 7, 2}}) {
        std::vector<Step> steps = Steps(6, kLayerMotorway, c.stepLength);
        steps[1].links = {kFirstRoad + 2, kRampA};
        steps[2].links = {kFirstRoad + 3, kRampB};
        steps[3].links = {kExitRamp, kFirstRoad + 4};
        steps[3].record = Turn(kSituationMotorwayExit, kTurnKeepRight, 6);
        steps[3].record.exitNumber = 7;
        steps[4].layer = kLayerRamp;
        LegScene scene(steps);
        scene.AddSideRoad(kRampA, kLayerRamp);
        scene.AddSideRoad(kRampB, kLayerRamp);
        scene.AddSideRoad(kExitRamp, kLayerRamp);
        // The road after the exit carries the text; only the part behind the bar is expected as
        // the direction.
        scene.map.names[kFirstRoad + 4] = u"S11|Hangzhou";

        const SNextTurnInfo info = scene.Analyse(1, 500);
        EXPECT_EQ(info.voiceRecord.exitNumber, c.exitNumber) << c.stepLength;
        // Counting from step 2 leaves out the branch at node 1, so 2 remain; the result doesn't
        // depend on the distance to the exit.
        EXPECT_EQ(scene.nav.GetMotorwayRampOut(2), c.countFromStep2);
        // The ramp's direction text is announced within 2 km of the exit only.
        EXPECT_EQ(Text(info.rampDirection), c.stepLength == 600 ? u"Hangzhou" : u"") << c.stepLength;
    }
}

TEST(NextTurnInfo, RoadExtraFollowsTheDirectionOfTravel) {
    LegScene scene(Steps(4, 3, 1000));
    scene.map.extraValues[kFirstRoad + 2] = {5, 6, 7, 8};
    // Travelling towards the last point takes the second pair of the four values, last one first:
    // 8, then 7. In the reversed shape below the first pair is taken the same way: 6, then 5.
    EXPECT_EQ(scene.Analyse(2, 300).roadExtra[0], 8);  // towards the road's last point
    EXPECT_EQ(scene.Analyse(2, 300).roadExtra[1], 7);
    // Reversed shape: the node ahead is the road's first point.
    std::reverse(scene.map.roads[kFirstRoad + 2].points.begin(),
                 scene.map.roads[kFirstRoad + 2].points.end());
    // The fix comes from the node positions, which the reversal leaves alone, so only the
    // direction of the shape differs from the calls above.
    SNextTurnInfo info;
    ResetTurnInfo(&info);
    ASSERT_EQ(scene.nav.GetNextTurnInfo(scene.At(2, 300), kFirstRoad + 2, &info, 0, 0), 1);
    EXPECT_EQ(info.roadExtra[0], 6);
    EXPECT_EQ(info.roadExtra[1], 5);
}

}  // namespace

TEST(NextTurnInfo, NextNodeIsTheShapePointBesideEitherEnd) {
    fixtures::FakeGuidanceMap map;
    map.roads[7].points = {{0, 0}, {10, 0}, {20, 5}, {30, 5}};
    map.roads[8].points = {{0, 0}};
    CVoiceNavigation nav;
    tagPOINT out{};
    EXPECT_EQ(nav.GetNextNode(7, {0, 0}, &out), 0) << "no map";
    nav.SetMapEngine(&map);
    // The given point selects the end: at the first point the answer is the second point, at the
    // last point the one before it.
    ASSERT_EQ(nav.GetNextNode(7, {0, 0}, &out), 1);
    EXPECT_EQ(out.x, 10);
    ASSERT_EQ(nav.GetNextNode(7, {30, 5}, &out), 1);
    EXPECT_EQ(out.x, 20);
    EXPECT_EQ(nav.GetNextNode(8, {0, 0}, &out), 0) << "a road of one point has no neighbour";
    EXPECT_EQ(nav.GetNextNode(9, {0, 0}, &out), 0) << "an unknown road";
}

TEST(NextTurnInfo, AngleIsTheRoundedHeadingFromTheSecondPointToTheFirst) {
    struct Case {
        tagPOINT a;
        int heading;
    };
    // Counter-clockwise from north: 90 west, 270 east; 30.96 degrees rounds to 31, 59.04 to 59.
    const Case cases[] = {{{0, 10}, 0},   {{-10, 0}, 90},  {{0, -10}, 180}, {{10, 0}, 270},
                          {{-3, 5}, 31},  {{-5, 3}, 59},   {{5, 3}, 301},   {{0, 0}, 0},
                          {{-10, -10}, 135}};
    for (const Case& c : cases) {
        EXPECT_EQ(CVoiceNavigation::GetAngle(c.a, {0, 0}), c.heading) << c.a.x << "," << c.a.y;
    }
}
