#include "tests/host/jvm/drive_fixture.h"

#include <filesystem>
#include <string>

#include "app/core/scene_classes.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/processes/route_planning_process.h"
#include "app/processes/route_progress_view.h"
#include "host/process_core.h"
#include "mapengine/database/map_key_file.h"
#include "mapengine/style/map_profile.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/wide_text.h"
#include "ui/scenes/scene_base.h"

namespace drive {

namespace {

namespace fs = std::filesystem;

constexpr char kCommand[] = "(ILjava/lang/String;II)V";
constexpr int kRunAtOnce = 10;
// The start detection kicks navigation off within a few frames of the route's arrival.
constexpr int kKickOffFrames = 40;

// The route-planning screen: it keeps every percentage the planning process hands it.
std::vector<int> g_progressShown;
class PlanningScreen final : public CSceneBase, public IRoutePlanProgressView {
public:
    explicit PlanningScreen(CSceneBase* parent)
        : CSceneBase(parent, CRoutingPathProcess::kPlanningSceneID, 1) {}
    void SetRoutingProgress(int percent) override { g_progressShown.push_back(percent); }
};
CSceneBase* MakePlanningScreen(CSceneBase* parent, int) {
    return new PlanningScreen(parent);
}

bool PlanningIdle() {
    auto* planning =
        dynamic_cast<CRoutingPathProcess*>(g_ProcessCore.FindProcess(APP_PROCESS_ROUTING_PATH, 1, 0));
    return planning && planning->GetStep() == CRoutingPathProcess::STEP_IDLE;
}

}  // namespace

void DriveJvmFixture::SetUpTestSuite() {
    RegisterSceneClass(CRoutingPathProcess::kPlanningSceneID, &MakePlanningScreen);
}

void DriveJvmFixture::SetUp() {
    // The build writes the map when it finds the extract at configure time.
    REQUIRE_SHARED_DATA(fixtures::kLiechtensteinExtract);
    ASSERT_TRUE(fs::exists(fs::path(NAVCORE_DRIVE_MAP) / "J8_Q2_SSC.hdr"))
        << "no map built from the extract in " << NAVCORE_DRIVE_MAP << " (configure again)";
    // The keys the map builder made for the map, from the key file it wrote beside the folder.
    ASSERT_EQ(LoadMapKeyFile(NAVCORE_DRIVE_MAP ".keys"), 1);
    host.SetScreen(m_screenWidth, m_screenHeight);
    host.SetInt("width", m_screenWidth);
    host.SetInt("height", m_screenHeight);
    ASSERT_NE(host.StartUp().first, 0);
    ASSERT_NE(g_pCoreData, nullptr);
    InstallMap();
    // Every test meets the services afresh: a speech service of a test before has gone with it.
    ASSERT_TRUE(m_feed.Connect(host));
}

void DriveJvmFixture::TearDown() {
    if (g_pCoreData) {
        g_obNaviFunctionApp.StopNavi();
        g_obDataFunctionApp.Route_DeleteAllNodes();
        Frame();
    }
}

void DriveJvmFixture::InstallMap() {
    const fs::path maps =
        fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT)) + "Maps/CN";
    fs::create_directories(maps);
    for (const fs::directory_entry& file : fs::directory_iterator(NAVCORE_DRIVE_MAP)) {
        fs::copy_file(file.path(), maps / file.path().filename(), fs::copy_options::skip_existing);
    }
    CMMapProfile profile;
    profile.InitiateProfile();
    ASSERT_EQ(
        profile.SaveMPB(fixtures::WideText((maps / "Standard.mb6").c_str()), fixtures::WideText("Standard")),
        1);
}

void DriveJvmFixture::Frame() {
    m_clock.Advance(kFrameMs);
    host.CallInt("updateMap", "()I");
}

void DriveJvmFixture::SendFix(tagPOINT p, int heading, int speedKmh) {
    ASSERT_TRUE(m_feed.Send(p, heading, speedKmh));
}

void DriveJvmFixture::DriveFix(const SCPS_BASE_RIPINFO& fix) {
    ASSERT_TRUE(m_feed.SendDriven(fix, kFramesPerFix * kFrameMs / 1000.0));
    for (int frame = 0; frame < kFramesPerFix; ++frame) {
        Frame();
    }
}

void DriveJvmFixture::StartNavigation(tagPOINT start, tagPOINT destination, const char* destinationName) {
    // Start-up: the loading thread opens the map and the standard processes start.
    ASSERT_TRUE(FramesUntilThreadDone([] { return !Running(APP_PROCESS_STARTUP); }));
    ASSERT_TRUE(Running(APP_PROCESS_MAP_FETCH)) << "the map did not open";
    ASSERT_TRUE(Running(APP_PROCESS_ROUTING_PATH));

    // The car stands at the start: its first fix is where route planning starts from.
    SendFix(start, 0, 0);
    Frame();

    // Another app asks for navigation to the destination; the route is planned on the planning
    // thread, the planning screen shows the progress, then navigation kicks off.
    g_progressShown.clear();
    host.CallVoid("commandxWendax", kCommand, kRunAtOnce, host.String(destinationName), destination.x,
                  destination.y);
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    // The route is there once the thread has stored it; the planning is over once the frame thread
    // has taken the result (its last progress, the prompt) and gone back to idle.
    ASSERT_TRUE(
        FramesUntilThreadDone([&] { return route.GetNavigatorResult(0) != nullptr && PlanningIdle(); }));
    ASSERT_TRUE(FramesUntil([] { return Running(APP_PROCESS_NAVI_KICK_OFF); }, kKickOffFrames));
}

const std::vector<int>& DriveJvmFixture::ProgressShown() {
    return g_progressShown;
}

std::vector<SCPS_BASE_RIPINFO> DriveJvmFixture::RouteTrack() {
    return PlannedRouteTrack(kFixSpacingMetres);
}

bool DriveJvmFixture::Running(int id) {
    return g_ProcessCore.FindProcess(id, 1, 0) != nullptr;
}

}  // namespace drive
