// The navigation kick-off: its start-up, the fixes it takes or ignores, the passes it starts, and
// the simulated drive with its restart hold, frame by frame on a fake clock.
#include "app/processes/navi_kickoff_process.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/functions/navi_function_app.h"
#include "app/processes/map_fetch_process.h"
#include "app/processes/map_motion_march_process.h"
#include "app/processes/navi_guidance_pass_process.h"
#include "app/processes/navi_ramp_detect_process.h"
#include "app/processes/navi_road_info_process.h"
#include "app/processes/navi_route_simulate_process.h"
#include "app/processes/navi_scale_spy_process.h"
#include "foundation/math_tables.h"
#include "tests/app/app_scene_session.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/route_follow_harness.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::OriginAt;

// Does not start navigation in SetUp, because several tests must set the status first: the hold,
// the panned map or the simulation are read at the kick-off's first step.
class NaviKickOffTest : public app_scenes::AppSceneSession {
protected:
    void SetUp() override {
        // The base class comes first: the lines below already write through g_pCoreData.
        AppSceneSession::SetUp();
        MMathInit();
        SWendaxCfg_General& general = g_pCoreData->m_SystemConfig.GetConfig().general;
        // A known centre gives the march a known start, which the first test compares with the
        // map's heart.
        general.SetInt(SWendaxCfg_General::kNaviCentreX, kOriginX);
        general.SetInt(SWendaxCfg_General::kNaviCentreY, kOriginY);
    }

    // Lists the kick-off process and runs its first step.
    void StartNavigation() {
        // The core data must be on the target before the first step. The cast gives null both for
        // a failed insertion and for another class, and the assertion catches either.
        m_target.GetTarget()->SetData(g_pCoreData, 0);
        m_kickOff = dynamic_cast<CNaviKickOffModeProcess*>(g_obProcessFunctionApp.InsertStdTargetProcess(
            m_target.GetTarget(), APP_PROCESS_NAVI_KICK_OFF, PROCESS_PRIORITY_DEFAULT));
        ASSERT_NE(m_kickOff, nullptr);
        Frame();
        // An assertion in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(m_kickOff->IsStarted());
    }
    // The id of the process now on one of the kick-off's own targets, or 0 when none runs there.
    int Instruction(CNaviKickOffModeProcess::EOwner owner) const {
        return m_kickOff->GetOwnerTarget(owner)->GetInstruction();
    }

    // Start road 501 north to node 1, road 502 east to node 2, road 503 north: a track of 7 records.
    void PlanSimulatedDrive() {
        m_map.AddRoad(
            501, {{OriginAt(0, 0), OriginAt(0, 100), OriginAt(0, 200), OriginAt(0, 300)}, "Road", 3, 0, 0});
        // The points run from node 2 back to node 1, so this road is driven against its point
        // order, unlike 501 and 503.
        m_map.AddRoad(502, {{OriginAt(200, 300), OriginAt(100, 300), OriginAt(0, 300)}, "Road", 3, 0, 0});
        m_map.AddRoad(503, {{OriginAt(200, 300), OriginAt(200, 400), OriginAt(200, 500)}, "Road", 3, 0, 0});
        m_map.AddNode(1, OriginAt(0, 300));
        m_map.AddNode(2, OriginAt(200, 300));
        m_map.AddNode(3, OriginAt(200, 500));
        CRouteCtrl& ctrl = g_pCoreData->m_RouteCtrl;
        ctrl.SetMapEngine(&m_map);
        // Segments count from 0. The start at 150 lies between the points at 100 and 200, which is
        // segment 1 of road 501; the end at 450 lies between 400 and 500, segment 1 of road 503.
        SROUTINGNODE_DATA start = fixtures::RouteNode(OriginAt(0, 150).x, OriginAt(0, 150).y, "S", 501, 0);
        start.point.segment = 1;
        SROUTINGNODE_DATA end = fixtures::RouteNode(OriginAt(200, 450).x, OriginAt(200, 450).y, "E", 503, 0);
        end.point.segment = 1;
        ctrl.SetStartRouteNode(&start);
        ctrl.AddRouteNode(-1, &end);
        fixtures::FakeRouteMap::Search search;
        // The search answer in driving order: the start without a road, then nodes 1, 2 and 3,
        // each with the road that leads to it. It has to be queued before MakeRouting asks the
        // fake map for it.
        search.records = {{0, kNoTopologyId, 0}, {1, 501, 1}, {2, 502, 1}, {3, 503, 1}};
        m_map.QueueSearch(search);
        ASSERT_EQ(ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
        g_pCoreData->m_RouteSimulate.MakeSimulateResult();
        // Start, end and the five points between them: (0,150), (0,200), (0,300), (100,300),
        // (200,300), (200,400), (200,450). The two junction points count once although two roads
        // share each.
        ASSERT_EQ(g_pCoreData->m_RouteSimulate.GetRecordCount(), 7u);
    }

    fixtures::FakeRouteMap m_map;
    CProcessTargetOwner m_target;
    // Borrowed from the process core and not freed here. It must not be used once the run has
    // ended.
    CNaviKickOffModeProcess* m_kickOff = nullptr;
};

// The status decides what becomes of the fix: 'A' is valid, 'V' invalid and 'S' simulated. The
// remaining values are fixed so that the tests can compare them.
SCPS_BASE_RIPINFO Fix(tagPOINT p, char status) {
    SCPS_BASE_RIPINFO fix{};
    fix.x = p.x;
    fix.y = p.y;
    fix.speed = 40;
    fix.heading = 90;
    fix.status = status;
    fix.accuracy = 5;
    return fix;
}

TEST_F(NaviKickOffTest, FirstStepStartsTheMarchWithTheAutoZoomAsItsChild) {
    g_pCoreData->m_pStatus->m_bPanOn = 1;  // the last navigation ended with the map panned
    StartNavigation();
    CBaseProcess* march = m_kickOff->GetLocalProcess();
    ASSERT_NE(march, nullptr);
    // By id, 264 is the map march and 285 the scale spy, as the factory test at the end confirms.
    EXPECT_EQ(march->GetProcessID(), 264);
    ASSERT_NE(march->GetLocalProcess(), nullptr);
    EXPECT_EQ(march->GetLocalProcess()->GetProcessID(), 285);
    EXPECT_EQ(g_pCoreData->m_pStatus->m_bAutoZoomOn, 1u);
    EXPECT_EQ(g_pCoreData->m_pStatus->m_bZoomHeld, 0u);
    EXPECT_EQ(g_pCoreData->m_pStatus->m_bPanOn, 0) << "the map follows the car";
    // 5 outside simulation; a simulated drive gives 2.
    EXPECT_EQ(m_kickOff->GetNoteFlags(), 5);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_ROUTE_SIMULATION), 0);
    // The march starts from the stored navigation centre.
    EXPECT_EQ(g_pCoreData->m_ZoomCtrl.m_ptHeart.x, kOriginX);
    EXPECT_EQ(g_pCoreData->m_ZoomCtrl.m_ptHeart.y, kOriginY);
    EXPECT_TRUE(g_pCoreData->m_NaviCtrlData.IsLinked());
}

TEST_F(NaviKickOffTest, NavigationHoldDoesNothing) {
    g_pCoreData->m_pStatus->m_nNaviHold = 1;
    // Repeats the listing instead of calling StartNavigation, which would fail on a kick-off that
    // stays unstarted.
    m_target.GetTarget()->SetData(g_pCoreData, 0);
    m_kickOff = dynamic_cast<CNaviKickOffModeProcess*>(g_obProcessFunctionApp.InsertStdTargetProcess(
        m_target.GetTarget(), APP_PROCESS_NAVI_KICK_OFF, PROCESS_PRIORITY_DEFAULT));
    ASSERT_NE(m_kickOff, nullptr);
    Frame();
    EXPECT_FALSE(m_kickOff->IsStarted());
    EXPECT_EQ(m_kickOff->GetLocalProcess(), nullptr);
}

TEST_F(NaviKickOffTest, InvalidFixChangesNothingAndStartsNoPass) {
    StartNavigation();
    const tagPOINT before = g_pCoreData->m_RouteCtrl.GetCarPosition();
    // A copy, not a reference, so that it keeps the values from before the fix.
    const SNaviFix fixBefore = g_pCoreData->m_NaviCtrlData.fix;
    SCPS_BASE_RAWINFO raw{};
    // Lies away from the stored centre, so a position taken over by mistake would show.
    SCPS_BASE_RIPINFO fix = Fix(OriginAt(500, 500), 'V');
    CPositionDevice::SendGPSData(&raw, &fix);
    // Refused as it is sent: the state is checked before a frame runs. The two frames that follow
    // would be enough for a pass to start.
    EXPECT_EQ(m_kickOff->GetFixState(), CNaviKickOffModeProcess::FIX_NONE);
    Frame();
    Frame();
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetCarPosition().x, before.x);
    EXPECT_EQ(g_pCoreData->m_NaviCtrlData.fix.x, fixBefore.x);
    EXPECT_EQ(g_pCoreData->m_NaviCtrlData.fix.validity, fixBefore.validity);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_JUNCTION_VIEW), 0);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_ROAD_INFO), 0);
}

TEST_F(NaviKickOffTest, ValidFixStartsOnePassWithItsCompanions) {
    StartNavigation();
    SCPS_BASE_RAWINFO raw{};
    // A value other than zero, so that the byte comparison below cannot succeed on a block that
    // was merely left empty.
    raw.altitude = 123.5;
    const tagPOINT p = OriginAt(500, 500);
    SCPS_BASE_RIPINFO fix = Fix(p, 'A');
    CPositionDevice::SendGPSData(&raw, &fix);
    // The fix is taken over while it is sent, and the navigation data already holds it; the passes
    // wait for the next frame.
    EXPECT_EQ(m_kickOff->GetFixState(), CNaviKickOffModeProcess::FIX_READY);
    const SNaviFix& navi = g_pCoreData->m_NaviCtrlData.fix;
    EXPECT_EQ(navi.x, p.x);
    EXPECT_EQ(navi.y, p.y);
    EXPECT_EQ(navi.speed, 40);
    EXPECT_EQ(navi.heading, 90);
    EXPECT_EQ(navi.validity, 'A');
    EXPECT_EQ(navi.accuracy, 5u);
    EXPECT_EQ(std::memcmp(g_pCoreData->m_NaviCtrlData.sharedBlock, &raw, sizeof(raw)), 0);
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetCarPosition().x, p.x);
    Frame();
    // The frame uses up the fix, so one fix starts one guidance pass.
    EXPECT_EQ(m_kickOff->GetFixState(), CNaviKickOffModeProcess::FIX_NONE);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_CAR_ROUTE), 271);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_JUNCTION_VIEW), 286);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_ROAD_INFO), 287);
    // The guidance pass runs once and ends; its companions go on every frame.
    Frame();
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_CAR_ROUTE), 0);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_JUNCTION_VIEW), 286);
}

// Each pass publishes the car's road match for the painters and route planning: the road, the
// node it drives toward and the segment; none once the car is off every road or navigation stops.
TEST_F(NaviKickOffTest, EachPassPublishesTheRoadMatch) {
    using fixtures::metre_grid::At;
    fixtures::EngineMapFolder folder;
    fixtures::StraightRoadScene scene;
    scene.scene.roads.push_back({});
    fixtures::MapRoad& road = scene.scene.roads.back();
    road.layer = 3;
    // The middle point splits the road into two segments: a car at 300 is on segment 0, a car at
    // 700 on segment 1.
    road.points = {At(0, 0), At(0, 500), At(0, 1000)};
    const fixtures::MapLayout layout = fixtures::WriteMapFolder(scene.scene, folder.Folder(), fixtures::kMapTestKeys);
    // Static, so the address given to the map engine stays valid after the test has returned.
    static const SScreenCfg kScreen{800, 480, 400, 240};
    ASSERT_EQ(g_pCoreData->m_MapEngine.Open(folder.Folder().c_str(), "", nullptr, &kScreen, nullptr), 1);
    StartNavigation();
    const SWendaxNaviState& state = g_pCoreData->m_NaviState;
    // Needs two frames: the first starts the guidance pass, and by the end of the second it has
    // run. The heading is set to north along the road, so that the node ahead is the road's end
    // node.
    auto drive = [&](tagPOINT p) {
        SCPS_BASE_RAWINFO raw{};
        SCPS_BASE_RIPINFO fix = Fix(p, 'A');
        fix.heading = 0;  // north
        CPositionDevice::SendGPSData(&raw, &fix);
        Frame();
        Frame();
    };
    drive(At(0, 300));
    EXPECT_EQ(state.m_nMatchedLineId, static_cast<int32_t>(layout.roadIds[0]));
    EXPECT_EQ(state.m_nAheadNodeId, static_cast<int32_t>(layout.roadToNode[0]));
    EXPECT_EQ(state.m_nSegmentIndex, 0);
    drive(At(0, 700));
    EXPECT_EQ(state.m_nSegmentIndex, 1);
    // Far from every road, so all three published values have to fall back to -1 and not keep the
    // last match.
    drive(At(5000, 5000));
    EXPECT_EQ(state.m_nMatchedLineId, -1);
    EXPECT_EQ(state.m_nAheadNodeId, -1);
    EXPECT_EQ(state.m_nSegmentIndex, -1);

    drive(At(0, 300));
    // The match must be back before the stop, or the -1 after it would prove nothing.
    ASSERT_NE(state.m_nMatchedLineId, -1);
    g_obNaviFunctionApp.StopNavi();
    EXPECT_EQ(state.m_nMatchedLineId, -1);
    // Closed while the local folder still exists, because the folder goes at the end of this test
    // and the engine belongs to the core data.
    g_pCoreData->m_MapEngine.Close();
}

TEST_F(NaviKickOffTest, SimulatedFixesAreIgnoredOutsideSimulation) {
    StartNavigation();
    SCPS_BASE_RIPINFO fix = Fix(OriginAt(500, 500), 'S');
    // The same status is accepted while simulating, where the navigation data ends up with
    // validity 'S'.
    CPositionDevice::SendGPSData(nullptr, &fix);
    EXPECT_EQ(m_kickOff->GetFixState(), CNaviKickOffModeProcess::FIX_NONE);
}

TEST_F(NaviKickOffTest, EachSimulationLoopRebuildsOnceAndHoldsTheGuidanceUntilTheMarchTookTheRestart) {
    PlanSimulatedDrive();
    // Set before the start, since the first step decides from it whether the route simulation,
    // 261, is started.
    g_pCoreData->m_pStatus->m_bSimulating = 1;
    StartNavigation();
    EXPECT_EQ(m_kickOff->GetNoteFlags(), 2);
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_ROUTE_SIMULATION), 261);
    // References, so that both follow the run from frame to frame. The values from before a frame
    // are copied inside the loop.
    const SMapMarchRecord& march = m_kickOff->GetShared().march;
    const SNaviFix& navi = g_pCoreData->m_NaviCtrlData.fix;
    // The start may already have raised a restart, which the loop would not see as a change.
    int restarts = march.simulationRestarted ? 1 : 0;
    int rebuilds = 0;
    for (int frame = 0; frame < 45; ++frame) {  // three loops of 15 frames
        const bool heldBefore = march.simulationRestarted != 0;
        const bool rebuildBefore = march.rebuildTurnInstructions != 0;
        const SNaviFix fixBefore = navi;
        Frame();
        // While the restart waits, a frame must leave the fix and the rebuild request as they
        // were.
        if (heldBefore) {
            // No guidance pass while the restart waits for the march.
            EXPECT_EQ(navi.x, fixBefore.x) << frame;
            EXPECT_EQ(navi.y, fixBefore.y) << frame;
            EXPECT_EQ(march.rebuildTurnInstructions != 0, rebuildBefore) << frame;
        }
        // A request that was set before the frame and is clear after it counts as one rebuild.
        if (rebuildBefore && march.rebuildTurnInstructions == 0) {
            ++rebuilds;
        }
        // Counts the change from clear to set, so a restart held over several frames counts once.
        if (!heldBefore && march.simulationRestarted) {
            ++restarts;
        }
    }
    EXPECT_GE(restarts, 3);
    // The last restart may still wait for its rebuild when the loop ends: with 4 restarts and the
    // request still set, 3 rebuilds are right.
    EXPECT_EQ(rebuilds, restarts - (march.rebuildTurnInstructions ? 1 : 0));
    EXPECT_EQ(navi.validity, 'S');
}

TEST_F(NaviKickOffTest, StopEndsTheMarchAndItsChild) {
    StartNavigation();
    m_kickOff->StopProcess();
    // Checked without a frame in between, so the stop has to end the march at once.
    EXPECT_EQ(Instruction(CNaviKickOffModeProcess::OWNER_MARCH), 0);
    EXPECT_FALSE(m_kickOff->IsConnected());
}

// At the destination route following ends the route: the kick-off starts no further pass and,
// once the arrival has stood for its time, navigation ends into the free browse view. A route
// planned meanwhile is guided as ever.
TEST_F(NaviKickOffTest, TheArrivalAtTheDestinationStandsItsTimeThenTheBrowseViewOpens) {
    // 8 frames of 125 ms make one second, which turns the arrival time into a number of frames.
    constexpr int kFramesPerSecond = 8;  // of 125 ms
    constexpr int kArrivalFrames =
        static_cast<int>(CNaviKickOffModeProcess::kArrivalSeconds * kFramesPerSecond);
    for (const bool newRoute : {false, true}) {
        SCOPED_TRACE(newRoute ? "a new route meanwhile" : "arrived");
        PlanSimulatedDrive();
        ASSERT_EQ(g_obNaviFunctionApp.GoNavi(), 1);
        Frame();
        CRouteCtrl& ctrl = g_pCoreData->m_RouteCtrl;
        // What route following does at the destination.
        g_pCoreData->m_NaviCtrlData.destinationReached = 1;
        ctrl.DeleteRouteNode(1, 0);
        if (newRoute) {
            PlanSimulatedDrive();
        }
        // A guidance pass, the frame after the fix, takes back the arrival when a route is there.
        const SNaviCtrlData& navi = g_pCoreData->m_NaviCtrlData;
        int frames = 0;
        // Ends when the kick-off is gone, or two frames past the arrival time if navigation goes
        // on.
        for (; frames < kArrivalFrames + 2 && g_ProcessCore.FindProcess(APP_PROCESS_NAVI_KICK_OFF, 1, 0);
             ++frames) {
            // Checked before the frame runs. With a new route, frame 0 takes the fix and starts
            // the pass and frame 1 lets it run, so the flag is first clear at frame 2.
            EXPECT_EQ(navi.destinationReached, newRoute && frames > 1 ? 0 : 1) << frames;
            SCPS_BASE_RAWINFO raw{};
            SCPS_BASE_RIPINFO fix = Fix(OriginAt(0, 160), 'A');
            CPositionDevice::SendGPSData(&raw, &fix);
            Frame();
        }
        if (newRoute) {
            // The loop ran to its bound, so the kick-off was still listed after the arrival time.
            EXPECT_EQ(frames, kArrivalFrames + 2);
            EXPECT_EQ(navi.destinationReached, 0);
            EXPECT_NE(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob, 0x09010000u);
        } else {
            // One frame of tolerance after the arrival time, but none before it.
            EXPECT_GE(frames, kArrivalFrames);
            EXPECT_LE(frames, kArrivalFrames + 1);
            EXPECT_EQ(navi.destinationReached, 0) << "navigation stopped";
            EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob, 0x09010000u);
        }
        g_obNaviFunctionApp.StopNavi();
        // The request stays in the core data, and left standing it would fail the check that the
        // second round asks for no browse view.
        g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob = 0;
        ctrl.ClearAllNodes();
        Frame();
    }
}

// The navigation data outlives a run: once the run has gone it holds nothing of the run's, and
// the next run links its own records.
TEST_F(NaviKickOffTest, AnEndedRunLeavesTheNavigationDataWithoutItsRecords) {
    StartNavigation();
    const CNaviCtrl& navi = g_pCoreData->m_NaviCtrlData;
    ASSERT_NE(navi.config, nullptr);
    // Ends the run through its target; the frame after it lets the process core drop the process.
    m_target.GetTarget()->CleanInstruction();
    Frame();
    ASSERT_EQ(g_ProcessCore.FindProcess(APP_PROCESS_NAVI_KICK_OFF, 1, 0), nullptr);
    EXPECT_EQ(navi.config, nullptr);
    EXPECT_EQ(navi.naviMode, nullptr);
    // The same target is used again, so nothing of the first run may keep it from starting.
    StartNavigation();
    EXPECT_TRUE(navi.IsLinked());
}

}  // namespace

namespace {

// The kick-off and the map fetch start every process below by its id.
TEST(NaviProcessFactory, MakesTheNavigationAndMapMotionProcessesByID) {
    // The class is checked as well as the id, because a wrong class could still report the right
    // id. The lambdas capture nothing and so convert to plain function pointers.
    struct Case {
        int id;
        bool (*isClass)(CBaseProcess*);
    };
    const Case cases[] = {
        {261, [](CBaseProcess* p) { return dynamic_cast<CRouteSimulateProcess*>(p) != nullptr; }},
        {263, [](CBaseProcess* p) { return dynamic_cast<CFetchMapProcess*>(p) != nullptr; }},
        {264, [](CBaseProcess* p) { return dynamic_cast<CMapMarchProcess*>(p) != nullptr; }},
        {271, [](CBaseProcess* p) { return dynamic_cast<CNavigationCarRouteProcess*>(p) != nullptr; }},
        {274, [](CBaseProcess* p) { return dynamic_cast<CNaviKickOffModeProcess*>(p) != nullptr; }},
        {285, [](CBaseProcess* p) { return dynamic_cast<CRouteScaleSpyProcess*>(p) != nullptr; }},
        {286, [](CBaseProcess* p) { return dynamic_cast<CRouteRampDetectProcess*>(p) != nullptr; }},
        {287, [](CBaseProcess* p) { return dynamic_cast<CRouteRoadInfoProcess*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        CBaseProcess* process = g_obProcessFunctionApp.CreateProcessItem(c.id);
        ASSERT_NE(process, nullptr) << c.id;
        EXPECT_EQ(process->GetProcessID(), c.id);
        EXPECT_TRUE(c.isClass(process)) << c.id;
        // The process was never listed, so the test frees it. The two checks above do not leave
        // the loop, so this line is reached even when they fail.
        delete process;
    }
}

}  // namespace
