// The first drive from end to end, on the imported road network of Liechtenstein: a route is
// planned through route control, its simulation track is played through the position device into
// a GPS listener that runs route following and off-route detection, as the application's
// processes do. The car must stay on the route, every turn's prompts must fall due in stage order,
// and the destination must be reached; with jittered fixes the car must still stay matched.
// Skips when the shared data is absent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/geodesic.h"
#include "foundation/tick_clock.h"
#include "guidance/route_simulate.h"
#include "host/position_device.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/extract_map_folder.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/route_follow_harness.h"
#include "tests/fixtures/steady_track.h"

namespace {

constexpr double kFixSpacingMetres = 15;
constexpr uint32_t kMsPerFix = 300;  // about 180 km/h at the spacing above
constexpr uint8_t kNothingDue = 0xE0;

unsigned int g_ticks = 1;
unsigned int FakeTicks() {
    return g_ticks;
}

// What route following made of one fix.
struct FixOutcome {
    bool matched;
    bool onRoute;
    uint32_t voiceNode;
    uint8_t stageDue;
    uint32_t followOutRoad;  // the road after the manoeuvre announced as "then"; kNoTopologyId none
};

// The GPS listener of the drive: simulated positions into the navigation data, then route
// following and off-route detection.
class DriveListener : public CGPSServiceNote {
public:
    explicit DriveListener(fixtures::RouteFollowHarness& h) : m_h(h) { SetNoteFlags(kSimulatedPosition); }

    int ServiceNote(SCPS_BASE_RAWINFO*, SCPS_BASE_RIPINFO* fix) override {
        SNaviFix navi;
        navi.x = fix->x;
        navi.y = fix->y;
        navi.speed = fix->speed;
        navi.heading = fix->heading;
        navi.validity = static_cast<uint8_t>(fix->status);
        m_h.Drive(navi);
        const SNextTurnInfo& info = m_h.navi.turnInfo;
        const bool follows = info.followPrompt != kFollowPromptNone;
        outcomes.push_back({m_h.follower.IsMatched(), m_h.follower.IsOnRoute(), info.voiceNode, info.stageDue,
                            follows ? info.followOutRoad : kNoTopologyId});
        return 1;
    }

    std::vector<FixOutcome> outcomes;

private:
    fixtures::RouteFollowHarness& m_h;
};

// The same fixes moved by up to maxMetres in any direction and turned by up to maxDegrees.
std::vector<SCPS_BASE_RIPINFO> Jittered(std::vector<SCPS_BASE_RIPINFO> fixes, double maxMetres,
                                        int maxDegrees) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> turn(-maxDegrees, maxDegrees);
    for (SCPS_BASE_RIPINFO& fix : fixes) {
        const double radius = maxMetres * std::sqrt(unit(random));
        const double angle = 2 * M_PI * unit(random);
        const double metresPerMicroDegree = 6367000.0 * M_PI / 180 / 1e6;
        const double lonScale = std::cos(fix.y / 1e6 * M_PI / 180);
        fix.x += static_cast<int32_t>(radius * std::cos(angle) / (metresPerMicroDegree * lonScale));
        fix.y += static_cast<int32_t>(radius * std::sin(angle) / metresPerMicroDegree);
        fix.heading = static_cast<unsigned short>((fix.heading + 360 + turn(random)) % 360);
    }
    return fixes;
}

class EndToEndDrive : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<fixtures::EngineMapFolder>();
        extract = fixtures::WriteExtractMapFolder(folder->Folder());
        if (extract) {
            folder->Open(extract->layout);
        }
    }
    static void TearDownTestSuite() {
        folder.reset();
        extract.reset();
    }

    void SetUp() override {
        REQUIRE_SHARED_DATA(fixtures::kLiechtensteinExtract);
        ASSERT_TRUE(folder->map);
        MSetTickSource(FakeTicks);
        h = std::make_unique<fixtures::RouteFollowHarness>(*folder->map);
        std::copy(fixtures::RouteTestFactors(), fixtures::RouteTestFactors() + 12,
                  h->routeCtrl.Preset(0).weights);
        h->naviMode.routeSimulation = 1;
        ASSERT_TRUE(PlanRouteWithTurns());
    }
    void TearDown() override { MSetTickSource(nullptr); }

    // A route of 3 to 8 km in a straight line with at least three announced turns.
    bool PlanRouteWithTurns() {
        std::mt19937 random(11);
        for (int attempt = 0; attempt < 200; ++attempt) {
            SRoutingPoint from{};
            SRoutingPoint to{};
            if (!fixtures::RandomSnappedPoint(folder->engine.Routing(), extract->osm.scene, random, &from) ||
                !fixtures::RandomSnappedPoint(folder->engine.Routing(), extract->osm.scene, random, &to)) {
                continue;
            }
            const float straight = DistLoLa_WGS84_Haversine(from.snapped, to.snapped);
            if (straight < 3000 || straight > 8000) {
                continue;
            }
            h->routeCtrl.ClearAll();
            if (h->Plan(from.snapped, {to.snapped}) != 1 || !h->Leg0() || Turns().size() < 3) {
                continue;
            }
            return true;
        }
        return false;
    }

    struct Turn {
        uint32_t roadAfter;
        uint32_t metresFromNodeBefore;
    };
    // The nodes of leg 0 whose record plans a prompt.
    std::map<uint32_t, Turn> Turns() {
        std::map<uint32_t, Turn> turns;
        const SRoutingPath* leg = h->Leg0();
        for (int k = 1; k + 1 < leg->Count(); ++k) {
            const SRtPathNavInfo& record = leg->navInfo[static_cast<size_t>(k)];
            if ((record.guidance & kTurnKindMask) && (record.voicePlan & kVoicePlanDistanceMask) &&
                record.voicePlan != kVoicePlanNone) {
                const SRoutingResultRec& step = leg->records[static_cast<size_t>(k)];
                turns[step.node] = {leg->records[static_cast<size_t>(k + 1)].road, step.length};
            }
        }
        return turns;
    }

    std::vector<SCPS_BASE_RIPINFO> TrackFixes() {
        CRouteSimulate track(&h->routeCtrl);
        track.MakeSimulateResult();
        EXPECT_GT(track.GetRecordCount(), 2u);
        return fixtures::SteadyTrack(track, kFixSpacingMetres);
    }

    // Plays the fixes through the position device to every listener of simulated positions, as
    // the simulation process does.
    static void Play(std::vector<SCPS_BASE_RIPINFO> fixes) {
        CPositionDevice device;
        for (SCPS_BASE_RIPINFO& fix : fixes) {
            g_ticks += kMsPerFix;
            device.SimulateGPSData(&fix);
        }
    }

    static std::unique_ptr<fixtures::EngineMapFolder> folder;
    static std::unique_ptr<fixtures::ExtractMap> extract;
    std::unique_ptr<fixtures::RouteFollowHarness> h;
};

std::unique_ptr<fixtures::EngineMapFolder> EndToEndDrive::folder;
std::unique_ptr<fixtures::ExtractMap> EndToEndDrive::extract;

TEST_F(EndToEndDrive, TheCarStaysOnTheRouteHearsEveryTurnInStageOrderAndArrives) {
    const std::map<uint32_t, Turn> turns = Turns();
    DriveListener listener(*h);
    Play(TrackFixes());
    ASSERT_FALSE(listener.outcomes.empty());

    // Every fix is matched, and to the route but for a few: the track's first record carries
    // heading 0, and a fix right on a junction node is as near to the road beyond it as to the
    // one it arrives on.
    size_t matched = 0;
    size_t onRoute = 0;
    for (const FixOutcome& outcome : listener.outcomes) {
        matched += outcome.matched;
        onRoute += outcome.matched && outcome.onRoute;
    }
    EXPECT_EQ(matched, listener.outcomes.size());
    EXPECT_GE(onRoute, listener.outcomes.size() * 98 / 100);
    std::printf("drive: %zu of %zu fixes on the route\n", onRoute, listener.outcomes.size());

    // Per voice node the stages that fell due, in order; and the turns announced as "then".
    std::map<uint32_t, std::vector<uint8_t>> stages;
    std::set<uint32_t> followedBy;
    for (const FixOutcome& outcome : listener.outcomes) {
        if (outcome.stageDue != kNothingDue && outcome.voiceNode != kNoTopologyId) {
            stages[outcome.voiceNode].push_back(outcome.stageDue);
        }
        followedBy.insert(outcome.followOutRoad);
    }
    for (const auto& [node, turn] : turns) {
        SCOPED_TRACE("turn at node " + std::to_string(node));
        const std::vector<uint8_t>& due = stages[node];
        // A turn shortly behind the one before is announced with it, as its "then"; one less than
        // 20 m behind it has no prompt of its own.
        EXPECT_TRUE(!due.empty() || followedBy.count(turn.roadAfter) || turn.metresFromNodeBefore < 20);
        for (size_t i = 1; i < due.size(); ++i) {
            EXPECT_LT(due[i], due[i - 1]);
        }
    }

    EXPECT_EQ(h->routeCtrl.Watch().stopStage, 3);
    const auto stops = h->player.CallsOf("VoiceEnd_NextTurnDist");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back().args[2], 3);
    EXPECT_EQ(h->naviMode.rerouteRequested, 0);
    EXPECT_EQ(h->routeCtrl.GetTargetCount(), 1);  // a simulated drive removes no target
}

TEST_F(EndToEndDrive, JitteredFixesStayMatchedToTheRoute) {
    DriveListener listener(*h);
    Play(Jittered(TrackFixes(), 15, 20));
    ASSERT_FALSE(listener.outcomes.empty());
    size_t onRoute = 0;
    for (const FixOutcome& outcome : listener.outcomes) {
        onRoute += outcome.matched && outcome.onRoute;
    }
    const double share = static_cast<double>(onRoute) / listener.outcomes.size();
    RecordProperty("onRouteShare", std::to_string(share));
    std::printf("jittered drive: %zu of %zu fixes on the route (%.1f %%)\n", onRoute,
                listener.outcomes.size(), 100 * share);
    EXPECT_GE(share, 0.95);
    EXPECT_EQ(h->naviMode.rerouteRequested, 0);
}

}  // namespace
