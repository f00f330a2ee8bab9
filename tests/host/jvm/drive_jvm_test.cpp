// A drive through the real Java host on the map the project's map builder made from the
// Liechtenstein extract: the application starts up and opens the map, an external command asks
// for navigation to a destination, the route is planned on its own thread while the planning
// screen is handed the progress, navigation kicks off, and fixes along the route come in through
// the position service as a car's would, until the destination. The map centre must follow the
// car and the guidance prompts must reach the voice player; the drive is kept in a track log that
// is then replayed. Time runs on a fake clock, one 125 ms frame per host tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/data_function_app.h"
#include "app/function_apps.h"
#include "app/gps_track_log_process.h"
#include "app/navi_function_app.h"
#include "app/process_function_app.h"
#include "app/route_planning_process.h"
#include "app/route_progress_view.h"
#include "app/scene_classes.h"
#include "app/wendax_core_data.h"
#include "foundation/geodesic.h"
#include "host/position_device.h"
#include "host/process_core.h"
#include "host/socket_clients.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/style/map_profile.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/dense_track.h"
#include "tests/fixtures/host_port.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/process_harness.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/jvm_host.h"
#include "ui/scene_base.h"

namespace {

namespace fs = std::filesystem;
using fixtures::HostPort;
using fixtures::Narrow;
using fixtures::WideText;
using jvmtest::JvmHost;

constexpr unsigned kFrameMs = 125;
constexpr char kIpcInit[] = "(Ljava/lang/String;Ljava/lang/String;)I";
constexpr char kCommand[] = "(ILjava/lang/String;II)V";
constexpr int kRunAtOnce = 10;
// Vaduz, Städtle, and the destination in Schaan, in map micro-degrees.
constexpr tagPOINT kStart{9521500, 47139500};
constexpr tagPOINT kDestination{9510000, 47166000};
constexpr long kCatchUpFixes = 4;
// The start detection kicks navigation off within a few frames of the route's arrival.
constexpr int kKickOffFrames = 40;
constexpr long kTunnelAtFix = 100;
constexpr unsigned kTunnelSeconds = 5;
constexpr size_t kReplayedFixes = 20;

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

// A listener of the fixes that imitation and track replay publish.
class ImitatedFixListener final : public CGPSServiceNote {
public:
    ImitatedFixListener() {
        SetNoteFlags(kImitatedPosition);
        Connect();
    }
    ~ImitatedFixListener() { Disconnect(); }
    int ServiceNote(SCPS_BASE_RAWINFO*, SCPS_BASE_RIPINFO* fix) override {
        if (fix) {
            positions.push_back({fix->x, fix->y});
        }
        return 1;
    }
    std::vector<tagPOINT> positions;
};

double Metres(tagPOINT a, tagPOINT b) {
    return DistLoLa_WGS84_Haversine(a, b);
}

class DriveJvmTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        CVoicePlayers::SetMaker(&fixtures::FakeVoicePlayers::Make);
        RegisterSceneClass(CRoutingPathProcess::kPlanningSceneID, &MakePlanningScreen);
    }

    void SetUp() override {
        if (!fs::exists(fs::path(NAVCORE_DRIVE_MAP) / "J8_Q2_SSC.hdr")) {
            GTEST_SKIP() << "no map built from the extract";
        }
        host.SetScreen(800, 480);
        host.SetInt("width", 800);
        host.SetInt("height", 480);
        ASSERT_NE(host.StartUp().first, 0);
        ASSERT_NE(g_pCoreData, nullptr);
        InstallMap();
        // Every test meets the position service afresh.
        gps_source_client.Close();
        gps_encryption_client.Close();
        ASSERT_EQ(host.CallInt("jniIPCGInit", kIpcInit, host.String(m_gps.dir()), host.String(m_gps.name())),
                  1);
        ASSERT_TRUE(m_gps.AcceptClients());
    }

    // Navigation ends and the route is cleared, so that the application is idle again.
    void TearDown() override {
        if (g_pCoreData) {
            g_obNaviFunctionApp.StopNavi();
            g_obDataFunctionApp.Route_DeleteAllNodes();
            Frame();
        }
    }

    // The map folder and a style profile for the screen, where the configuration looks for them.
    void InstallMap() {
        const fs::path maps = Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT)) + "Maps/CN";
        fs::create_directories(maps);
        for (const fs::directory_entry& file : fs::directory_iterator(NAVCORE_DRIVE_MAP)) {
            fs::copy_file(file.path(), maps / file.path().filename(), fs::copy_options::skip_existing);
        }
        CMMapProfile profile;
        profile.InitiateProfile();
        ASSERT_EQ(profile.SaveMPB(WideText((maps / "Standard.mb6").c_str()), WideText("Standard")), 1);
    }

    // One host tick: the clock moves a frame, then the host asks for the next frame.
    void Frame() {
        m_clock.Advance(kFrameMs);
        host.CallInt("updateMap", "()I");
    }
    // Frames until done holds; false when it still does not after limit frames.
    template <typename Done>
    bool FramesUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // Frames until done holds while the loading or planning thread works beside them: each frame
    // leaves the thread a millisecond, and the wait is bounded in real time, not in frames, so
    // that a busy machine only makes it longer. False when it still does not hold after a minute.
    template <typename Done>
    bool FramesUntilThreadDone(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A valid fix from the position service at p, heading counter-clockwise from north.
    void SendFix(tagPOINT p, int heading, int speedKmh) {
        const int angle = (360 - heading) % 360;  // the service sends clockwise angles
        ASSERT_TRUE(m_gps.SendToReceiver(
            fixtures::LocationMessage('A', p.y, p.x, angle, 450, speedKmh, 5, IpcPeerCheckWord())));
    }
    // The fix is lost for kTunnelSeconds: the imitated fixes published meanwhile.
    std::vector<tagPOINT> DriveThroughTunnel() {
        ImitatedFixListener listener;
        EXPECT_TRUE(
            m_gps.SendToReceiver(fixtures::LocationMessage('V', 0, 0, 0, 0, 0, 0, IpcPeerCheckWord())));
        for (unsigned ms = 0; ms < kTunnelSeconds * 1000; ms += kFrameMs) {
            Frame();
        }
        return listener.positions;
    }
    static bool PlanningIdle() {
        auto* planning =
            dynamic_cast<CRoutingPathProcess*>(g_ProcessCore.FindProcess(APP_PROCESS_ROUTING_PATH, 1, 0));
        return planning && planning->GetStep() == CRoutingPathProcess::STEP_IDLE;
    }
    static bool Running(int id) { return g_ProcessCore.FindProcess(id, 1, 0) != nullptr; }
    static fixtures::RecordingVoicePlayer* Voice() {
        return dynamic_cast<fixtures::RecordingVoicePlayer*>(g_pCoreData->GetActivePlaySound());
    }

    JvmHost& host = JvmHost::Get();
    fixtures::FakeProcessClock m_clock;
    HostPort m_gps{"gps"};
};

TEST_F(DriveJvmTest, NavigateCommandPlansAndGuidesTheCarToTheDestination) {
    // Start-up: the loading thread opens the map and the standard processes start.
    ASSERT_TRUE(FramesUntilThreadDone([] { return !Running(APP_PROCESS_STARTUP); }));
    ASSERT_TRUE(Running(APP_PROCESS_MAP_FETCH)) << "the map did not open";
    ASSERT_TRUE(Running(APP_PROCESS_ROUTING_PATH));

    // The car stands at the start: its first fix is where route planning starts from.
    SendFix(kStart, 0, 0);
    Frame();

    // Another app asks for navigation to the destination; the route is planned on the planning
    // thread, the planning screen shows the progress, then navigation kicks off.
    g_progressShown.clear();
    host.CallVoid("commandxWendax", kCommand, kRunAtOnce, host.String("Schaan"), kDestination.x,
                  kDestination.y);
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    // The route is there once the thread has stored it; the planning is over once the frame thread
    // has taken the result (its last progress, the prompt) and gone back to idle.
    ASSERT_TRUE(
        FramesUntilThreadDone([&] { return route.GetNavigatorResult(0) != nullptr && PlanningIdle(); }));
    EXPECT_FALSE(g_progressShown.empty());
    EXPECT_TRUE(std::is_sorted(g_progressShown.begin(), g_progressShown.end()));
    ASSERT_TRUE(FramesUntil([] { return Running(APP_PROCESS_NAVI_KICK_OFF); }, kKickOffFrames));
    const tagPOINT destination = route.GetTargetNode(0)->point.snapped;
    EXPECT_LT(Metres(destination, kDestination), 200.0);

    // The fixes a car driving the route would send, 15 m apart, one every half second.
    g_obDataFunctionApp.MakeSimulation();
    const std::vector<SCPS_BASE_RIPINFO> drive = fixtures::DenseTrack(g_pCoreData->m_RouteSimulate, 15.0);
    g_obDataFunctionApp.StopSimulation();
    ASSERT_GT(drive.size(), 50u);

    fixtures::RecordingVoicePlayer* voice = Voice();
    ASSERT_NE(voice, nullptr);
    voice->Clear();
    CTrackLogCtrl& log = g_pCoreData->m_TrackLog;
    const std::string logPath =
        Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT)) + "drive.log";
    ASSERT_EQ(log.InitRECFile(WideText(logPath.c_str()), 1767225600, 1), 1);
    auto* trackLogProcess =
        dynamic_cast<CGPSTrackLogProcess*>(g_ProcessCore.FindProcess(APP_PROCESS_GPS_TRACK_LOG, 1, 0));
    ASSERT_NE(trackLogProcess, nullptr);

    double farthestFromFix = 0;  // the map centre from the raw fix
    // Fixes after which the centre lies on the car on its matched road: all but those where the
    // match moved on by more than a fix and the centre glides after it.
    size_t centreOnCar = 0;
    size_t centreChecks = 0;
    std::vector<tagPOINT> logged;
    std::vector<tagPOINT> imitated;
    for (const SCPS_BASE_RIPINFO& fix : drive) {
        if (&fix - drive.data() == kTunnelAtFix) {
            imitated = DriveThroughTunnel();
        }
        SendFix({fix.x, fix.y}, fix.heading, 108);
        for (int frame = 0; frame < 4; ++frame) {
            Frame();
        }
        const CZoomCtrl& zoom = g_pCoreData->m_ZoomCtrl;
        // The march starts from the stored navigation centre and glides to the car; after that
        // it keeps up.
        if (&fix - drive.data() >= kCatchUpFixes) {
            const tagPOINT centre{zoom.m_ptHeart.x, zoom.m_ptHeart.y};
            farthestFromFix = std::max(farthestFromFix, Metres(centre, {fix.x, fix.y}));
            const SNaviCtrlData& navi = g_pCoreData->m_NaviCtrlData;
            const tagPOINT car = navi.goodMatch ? navi.matched.point : tagPOINT{fix.x, fix.y};
            centreOnCar += Metres(centre, car) < 15.0 ? 1 : 0;
            ++centreChecks;
        }
        // What the track log's GPS listener holds is what a recording keeps, once a fix.
        if (const SCPS_BASE_RIPINFO* kept = trackLogProcess->GetFix().Rip()) {
            tagGpsLogItem item{kept->x, kept->y, 'A', 108, kept->heading, {}};
            log.SaveLog(&item);
            logged.push_back({kept->x, kept->y});
        }
    }
    EXPECT_GE(centreOnCar, centreChecks * 95 / 100);
    // While the fix was lost the car moved on along the route, a second at a time.
    ASSERT_GE(imitated.size(), 3u);
    const tagPOINT lost{drive[kTunnelAtFix - 1].x, drive[kTunnelAtFix - 1].y};
    for (size_t i = 1; i < imitated.size(); ++i) {
        EXPECT_GT(Metres(imitated[i], lost), Metres(imitated[i - 1], lost)) << i;
    }
    EXPECT_LT(farthestFromFix, 100.0);

    // Guidance: distance prompts before the turns, the arrival at the end.
    EXPECT_GE(voice->CallsOf("NaviResult_NextTurnDist").size(), 2u);
    const std::vector<std::string> names = voice->Names({"Speed", "MyPOI", "SpeedCamera", "TWHW_TollNRest"});
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "VoiceEnd_NextTurnDist");
    EXPECT_LT(Metres({drive.back().x, drive.back().y}, destination), 30.0);

    // The drive's track log, closed and replayed: the replay publishes the logged positions in
    // order, one a second.
    const long end = 1767225600 + static_cast<long>(drive.size() / 2);
    log.DeInitRECFile(&end, &route);
    ASSERT_GT(logged.size(), 50u);

    ImitatedFixListener replay;
    ASSERT_EQ(log.InitPLAYFile(WideText(logPath.c_str())), 1);
    g_pCoreData->m_SystemConfig.GetConfig().gps.SetByte(SWendaxCfg_GPS::kTrackReplayOff, 0);
    ASSERT_TRUE(
        FramesUntil([&] { return replay.positions.size() >= kReplayedFixes; }, 8 * (kReplayedFixes + 2)));
    g_pCoreData->m_SystemConfig.GetConfig().gps.SetByte(SWendaxCfg_GPS::kTrackReplayOff, 1);
    log.DeInitPLAYFile();
    // The log keeps a fix once the car has moved on from the last one kept, so the replay is
    // the drive's fixes in order with some left out.
    auto next = logged.begin();
    for (size_t i = 0; i < kReplayedFixes; ++i) {
        const tagPOINT p = replay.positions[i];
        next = std::find_if(next, logged.end(), [p](tagPOINT q) { return q.x == p.x && q.y == p.y; });
        ASSERT_NE(next, logged.end()) << "replayed fix " << i << " was not logged in this order";
        ++next;
    }
}

}  // namespace
