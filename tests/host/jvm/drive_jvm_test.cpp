// The drive through the real Java host to the destination, with a recording voice player: the
// map centre must follow the car and the guidance prompts must reach the voice player; the drive
// is kept in a track log that is then replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/processes/gps_track_log_process.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/core/voice_players.h"
#include "app/core/wendax_core_data.h"
#include "host/position_device.h"
#include "host/process_core.h"
#include "host/socket_clients.h"
#include "tests/fixtures/core_data_fakes.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/drive_fixture.h"

namespace {

using drive::kSpeedKmh;
using drive::Metres;
using fixtures::Narrow;
using fixtures::WideText;

constexpr long kCatchUpFixes = 4;
constexpr long kTunnelAtFix = 100;
constexpr unsigned kTunnelSeconds = 5;
constexpr size_t kReplayedFixes = 20;
constexpr uint32_t kJobBrowseMap = 0x09010000;
// Navigation finishes a few seconds after the arrival.
constexpr int kArrivalFrames = 80;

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

class DriveJvmTest : public drive::DriveJvmFixture {
protected:
    static void SetUpTestSuite() {
        DriveJvmFixture::SetUpTestSuite();
        CVoicePlayers::SetMaker(&fixtures::FakeVoicePlayers::Make);
    }

    // The fix is lost for kTunnelSeconds: the imitated fixes published meanwhile.
    std::vector<tagPOINT> DriveThroughTunnel() {
        ImitatedFixListener listener;
        EXPECT_TRUE(
            m_gps.SendToReceiver(fixtures::LocationMessage('V', 0, 0, 0, 0, 0, 0, IpcPeerCheckWord())));
        for (unsigned ms = 0; ms < kTunnelSeconds * 1000; ms += drive::kFrameMs) {
            Frame();
        }
        return listener.positions;
    }
    static fixtures::RecordingVoicePlayer* Voice() {
        return dynamic_cast<fixtures::RecordingVoicePlayer*>(g_pCoreData->GetActivePlaySound());
    }
};

TEST_F(DriveJvmTest, NavigateCommandPlansAndGuidesTheCarToTheDestination) {
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    EXPECT_FALSE(ProgressShown().empty());
    EXPECT_TRUE(std::is_sorted(ProgressShown().begin(), ProgressShown().end()));
    CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    const tagPOINT destination = route.GetTargetNode(0)->point.snapped;
    EXPECT_LT(Metres(destination, drive::kDestination), 200.0);

    const std::vector<SCPS_BASE_RIPINFO> drive = RouteTrack();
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
        DriveFix(fix);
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
            tagGpsLogItem item{kept->x, kept->y, 'A', kSpeedKmh, kept->heading, {}};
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

    // Arrived: navigation finishes and the free browse map opens, in the browse view's profile.
    ASSERT_TRUE(FramesUntil([] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kJobBrowseMap; },
                            kArrivalFrames));
    EXPECT_EQ(g_pCoreData->m_ZoomCtrl.m_pProfile, g_pCoreData->m_MapProfile.GetProfile(0));
    EXPECT_EQ(g_pCoreData->m_Status.m_byBrowseView, 1);
}

}  // namespace
