// The processes around route planning: the factory's routing ids, the start of guidance once
// planning is over, the alternative routes, the off-route check and the processes whose step does
// nothing, frame by frame on a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "app/functions/data_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/processes/route_away_process.h"
#include "app/processes/route_idle_processes.h"
#include "app/processes/route_planning_process.h"
#include "app/processes/route_start_detect_process.h"
#include "app/processes/route_supersede_process.h"
#include "app/core/subsystem_links.h"
#include "tests/app/app_scene_session.h"
#include "tests/fixtures/fake_route_map.h"

namespace {

using fixtures::OriginAt;

// Slots of the core data's process targets. Instruction() reads the process id a slot holds, and 0
// there means that no process is set on it.
constexpr int kStartDetectSlot = 18;
constexpr int kKickOffSlot = 17;
constexpr int kSupersedeSlot = 16;

// Runs the real route control on m_map, a fake map that records each search. Tests compare
// SearchCalls() before and after a step to see whether a process searched and with which options.
class RouteProcessesTest : public app_scenes::AppSceneSession {
protected:
    void SetUp() override {
        AppSceneSession::SetUp();
        // Gives the planner its data before a test starts; the test that wants no planning state
        // clears naviState again afterwards.
        SYSLIB_LinkRoutePlannerData(&g_pCoreData->m_Routing);
        // Road 501 runs north from (0, 0) to (0, 300). Road 502 is stored from its east end back
        // to that same corner, where node 1 lies, so a route from 501 to 502 passes node 1.
        m_map.AddRoad(
            501, {{OriginAt(0, 0), OriginAt(0, 100), OriginAt(0, 200), OriginAt(0, 300)}, "Road", 3, 0, 0});
        m_map.AddRoad(502, {{OriginAt(200, 300), OriginAt(100, 300), OriginAt(0, 300)}, "Road", 3, 0, 0});
        m_map.AddNode(1, OriginAt(0, 300));
        m_map.AddNode(2, OriginAt(200, 300));
        // Whatever a search asks for, the answer is road 501 followed by road 502. That fits only
        // the route PlanRoute sets up, so a test with other places needs its own answer.
        m_map.SetSearchAnswer([] {
            fixtures::FakeRouteMap::Search search;
            search.records = {{0, kNoTopologyId, 0}, {1, 501, 1}, {2, 502, 1}};
            return search;
        });
        Route().SetMapEngine(&m_map);
    }

    static CRouteCtrl& Route() { return g_pCoreData->m_RouteCtrl; }
    static SWendaxNaviState& State() { return g_pCoreData->m_NaviState; }
    static int Instruction(int slot) { return g_pCoreData->GetProcessTarget(slot)->GetInstruction(); }

    // A start and one target with its leg planned.
    void PlanRoute() {
        // The start lies between the first two points of road 501 and the target on the middle
        // point of road 502, so the leg needs both roads.
        SROUTINGNODE_DATA start = fixtures::RouteNode(OriginAt(0, 50).x, OriginAt(0, 50).y, "S", 501, 0);
        SROUTINGNODE_DATA target =
            fixtures::RouteNode(OriginAt(100, 300).x, OriginAt(100, 300).y, "T", 502, 0);
        Route().SetStartRouteNode(&start);
        Route().AddRouteNode(-1, &target);
        // A failed assertion leaves only this helper; the calling test is marked failed but runs
        // on.
        ASSERT_EQ(Route().MakeRouting(nullptr, 0, nullptr, 0), 1);
        ASSERT_NE(Route().GetNavigatorResult(0), nullptr);
    }

    fixtures::FakeRouteMap m_map;
};

// True only if the factory returns an object of the wanted class that also reports the id it was
// made for. An id that yields null gives false, and the unique_ptr deletes what the factory made.
template <typename Process>
bool MadeAs(int id) {
    std::unique_ptr<CBaseProcess> process(g_obProcessFunctionApp.CreateProcessItem(id));
    return process && dynamic_cast<Process*>(process.get()) != nullptr && process->GetProcessID() == id;
}

TEST(RouteProcessFactory, MakesEachRoutingClassByItsId) {
    EXPECT_TRUE(MadeAs<CNavigationStartDetectProcess>(APP_PROCESS_NAVI_START_DETECT));
    EXPECT_TRUE(MadeAs<CRouteDoneProcess>(APP_PROCESS_ROUTE_DONE));
    EXPECT_TRUE(MadeAs<CRoutingPathProcess>(APP_PROCESS_ROUTING_PATH));
    EXPECT_TRUE(MadeAs<CRouteAwayProcess>(APP_PROCESS_ROUTE_AWAY));
    EXPECT_TRUE(MadeAs<CRoutingSupersedePathProcess>(APP_PROCESS_SUPERSEDE_ROUTE));
    // Pins the numbers themselves, since the checks above would still pass if an id were
    // renumbered.
    EXPECT_EQ(APP_PROCESS_ROUTING_PATH, 282);
    EXPECT_EQ(APP_PROCESS_ROUTE_AWAY, 288);
}

TEST_F(RouteProcessesTest, StartDetectionWaitsForPlanningThenStartsGuidanceAndEnds) {
    // State 1 keeps the detection waiting: after five frames it still holds its own slot and the
    // kick-off slot is empty.
    State().m_nRouteState = 1;
    ASSERT_EQ(g_obNaviFunctionApp.StartNavigation(0), 1);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Instruction(kStartDetectSlot), APP_PROCESS_NAVI_START_DETECT);
    EXPECT_EQ(Instruction(kKickOffSlot), 0);

    // A single frame with state 0 is enough both to end the detection and to set the kick-off
    // process.
    State().m_nRouteState = 0;
    Frame();
    EXPECT_EQ(Instruction(kStartDetectSlot), 0);
    EXPECT_EQ(Instruction(kKickOffSlot), APP_PROCESS_NAVI_KICK_OFF);
}

TEST_F(RouteProcessesTest, StartDetectionWithoutPlanningStateKeepsWaiting) {
    // With no state to read, the detection neither starts guidance nor gives up; it stays in its
    // slot as if planning were still running.
    g_pCoreData->m_Routing.naviState = nullptr;
    ASSERT_EQ(g_obNaviFunctionApp.StartNavigation(0), 1);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Instruction(kStartDetectSlot), APP_PROCESS_NAVI_START_DETECT);
    EXPECT_EQ(Instruction(kKickOffSlot), 0);
}

TEST_F(RouteProcessesTest, AlternativesAreSearchedFromTheRouteStartWithReroutingOff) {
    PlanRoute();
    // PlanRoute has searched already, so only the calls from this index on belong to the
    // alternatives.
    const size_t planned = m_map.SearchCalls().size();
    // A heading node and a rerouting mode are set on purpose. The process must search without the
    // heading node and leave the mode at 0, which would prove nothing if both had their defaults.
    Route().SetRouteSearchNode(1);
    Route().SetRouteParam_ReRouting(2);
    ASSERT_NE(g_obDataFunctionApp.Route_MakeSupersedePath(), nullptr);
    Frame();
    const auto calls = m_map.SearchCalls();
    ASSERT_GT(calls.size(), planned);
    for (size_t i = planned; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].options.headingNode, SRtParamIn::kNoHeadingNode) << i;
    }
    EXPECT_EQ(Route().GetRerouteMode(), 0u);
    EXPECT_EQ(State().m_nRouteState, 0);
    EXPECT_NE(Route().GetSupersedePath(0), nullptr);
    EXPECT_GT(Route().GetSupersedePath(0)->Count(), 0u);
    EXPECT_EQ(Instruction(kSupersedeSlot), 0);  // it ran once and ended
}

TEST_F(RouteProcessesTest, AlternativesEndAtOnceWhilePlanningRunsOrWithoutAFirstLeg) {
    struct Case {
        const char* name;
        bool planned;
        int32_t planning;
    };
    for (const Case& c : {Case{"planning runs", true, 1}, Case{"no first leg", false, 0}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture. Without this clearing, the second would still find the leg
        // planned by the first.
        Route().ClearResultPath();
        Route().ClearAllNodes();
        if (c.planned) {
            PlanRoute();
        }
        State().m_nRouteState = c.planning;
        // Counted after PlanRoute, whose own searches must not be taken for those of the process.
        const size_t before = m_map.SearchCalls().size();
        ASSERT_NE(g_obDataFunctionApp.Route_MakeSupersedePath(), nullptr);
        Frame();
        EXPECT_EQ(m_map.SearchCalls().size(), before);
        // The process leaves the state as it found it: a 1 set by running planning stays 1 and is
        // not reset to 0.
        EXPECT_EQ(State().m_nRouteState, c.planning);
        EXPECT_EQ(Instruction(kSupersedeSlot), 0);
    }
}

TEST_F(RouteProcessesTest, OffRouteCheckReadsItsTargetsPairAndEndsAfterOneStep) {
    // The pair and the owner are locals the process works on, so they have to outlive it; it ends
    // within the one frame run below.
    SNaviDataPair pair{nullptr, &g_pCoreData->m_NaviCtrlData};
    CProcessTargetOwner owner;
    owner.GetTarget()->SetData(&pair, 0);
    auto* check = dynamic_cast<CRouteAwayProcess*>(g_obProcessFunctionApp.InsertStdTargetProcess(
        owner.GetTarget(), APP_PROCESS_ROUTE_AWAY, PROCESS_PRIORITY_DEFAULT));
    ASSERT_NE(check, nullptr);
    // No frame has run yet, so the pair's pointers are available as soon as the process is
    // inserted, null map centre included.
    EXPECT_EQ(check->GetData().navi, &g_pCoreData->m_NaviCtrlData);
    EXPECT_EQ(check->GetData().mapCentre, nullptr);
    Frame();
    EXPECT_EQ(owner.GetTarget()->GetInstruction(), 0);
    // The end shows in two places: the target's instruction is back to 0, and the process core no
    // longer finds the process.
    EXPECT_EQ(g_ProcessCore.FindProcess(APP_PROCESS_ROUTE_AWAY, 1, 0), nullptr);
}

TEST_F(RouteProcessesTest, RouteDoneRunsOnDoingNothingUntilItsInstructionIsCleared) {
    CProcessTargetOwner owner;
    ASSERT_NE(g_obProcessFunctionApp.InsertStdTargetProcess(owner.GetTarget(), APP_PROCESS_ROUTE_DONE,
                                                            PROCESS_PRIORITY_DEFAULT),
              nullptr);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(owner.GetTarget()->GetInstruction(), APP_PROCESS_ROUTE_DONE);
    // The process does not end by itself. Clearing the target's instruction makes it leave the
    // process core at the next frame.
    owner.GetTarget()->CleanInstruction();
    Frame();
    EXPECT_EQ(g_ProcessCore.FindProcess(APP_PROCESS_ROUTE_DONE, 1, 0), nullptr);
}

TEST(RoutingPlotModeDetect, StepKeepsRunning) {
    // The id comes from the constructor, and the step is called directly, with no session or
    // process core set up.
    CRoutingPlotModeDetectProcess process(300);
    EXPECT_EQ(process.GetProcessID(), 300);
    EXPECT_EQ(process.DoFunction(), PROCESS_CONTINUE);
}

}  // namespace
