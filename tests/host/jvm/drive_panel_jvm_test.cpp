// The navigation panel during the drive through the real Java host: the screen's UI folder holds
// the navigation icons and the panel's layouts as the data root's tool writes them; while the car
// drives the route the panel scene shows a layout with the distance to the next turn, counting
// down fix by fix to the turn, and the car scene draws the car where the car is. A frame of the
// screen is left as drive_panel.png in the test's build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/scene_classes.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/processes/navi_kickoff_process.h"
#include "databuilder/navi_scene_package.h"
#include "mapview/painters/map_view_state.h"
#include "mapview/scenes/map_gps_scene.h"
#include "mapview/scenes/map_gps_scene_navi.h"
#include "mapview/scenes/plot_car_navi_layout.h"
#include "mapview/scenes/plot_car_navi_map_scene.h"
#include "raster/dib_fill.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/drive_fixture.h"
#include "tools/mapstyle/icon_packages.h"
#include "tools/mapstyle/style_profile.h"
#include "ui/controls/ui_text.h"
#include "ui/packages/ui_dy_group.h"

namespace {

namespace fs = std::filesystem;
using drive::Metres;

constexpr int kVehicleSceneID = 3005;
constexpr uint8_t kFlatMapPlot = 1;
// The fix after which the frame is written: well into the drive, before a turn.
constexpr size_t kPictureFix = 40;
// The free browse job navigation ends in.
constexpr uint32_t kBrowseMapJob = 0x09010000;
// How far the fall of the distance to go may differ from the distance driven: the fixes lie on the
// route, but the straight line between two of them cuts its corners.
constexpr double kToGoSlackMetres = 5;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// What the panel shows after a fix: its layout, the number of its turn distance text (-1 when the
// layout has none or it is empty), the minutes of its time to go (-1 likewise), and the
// navigation's distances to the turn and to the destination and the fix's speed.
struct SPanelShot {
    uint32_t layout = 0;
    double shown = -1;
    int minutesToGo = -1;
    uint32_t turnDistance = 0;
    int32_t distanceToGo = 0;
    uint16_t speed = 0;
};

// The text of object id of the layout group, empty when it has none.
std::string ShownText(CUIDyGroupObject& group, uint16_t id) {
    const auto* text = dynamic_cast<const CUIText*>(group.TestFindID(id));
    return text && text->GetText() ? fixtures::Narrow(text->GetText()) : std::string();
}

// The minutes of a time "HH:MM"; -1 for any other text.
int Minutes(const std::string& time) {
    int hours = 0;
    int minutes = 0;
    char end = 0;
    return std::sscanf(time.c_str(), "%d:%d%c", &hours, &minutes, &end) == 2 ? hours * 60 + minutes : -1;
}

class DrivePanelJvmTest : public drive::DriveJvmFixture {
protected:
    void SetUp() override {
        DriveJvmFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The UI folder of the 800 x 480 screen and the map's UI set 000, as the data root has it.
        const fs::path root = fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT));
        const fs::path ui = root / "800x480/000";
        fs::create_directories(ui);
        ASSERT_NO_FATAL_FAILURE(WriteFile(ui / "NaviCommonObject.psu", mapstyle::NaviIconPackage()));
        ASSERT_NO_FATAL_FAILURE(WriteFile(ui / "NaviSence.psu", fixtures::NaviScenePackage(800, 480)));
        // The data root's style profiles in the map folder.
        std::string error;
        ASSERT_TRUE(mapstyle::WriteProfiles((root / "Maps/CN").string(), &error)) << error;
        // Navigation on the flat map (the scenario's plot 1), north up.
        g_obNaviFunctionApp.SwitchScenarioPlot(kFlatMapPlot);
    }

    static CPlotCarNaviMapScene* Panel() {
        return dynamic_cast<CPlotCarNaviMapScene*>(CSceneBase::Find(CPlotCarNaviMapScene::kSceneID));
    }
    // The screen as the host shows it: the root scene's back buffer.
    static M_DIB* Screen() { return CSceneBase::Find(SCENE_ROOT)->GetBackBuffer(); }
    static CNaviGPSScene* Vehicle() {
        return dynamic_cast<CNaviGPSScene*>(CSceneBase::Find(kVehicleSceneID));
    }

    static SPanelShot Shot(CPlotCarNaviMapScene& panel) {
        SPanelShot shot;
        shot.layout = panel.GetLayout();
        shot.turnDistance = g_pCoreData->m_NaviCtrlData.turnInfo.turnDistance;
        shot.distanceToGo = g_pCoreData->m_NaviCtrlData.arrivalDistance;
        shot.speed = g_pCoreData->m_NaviCtrlData.fix.speed;
        fixtures::NaviTurnIds ids{};
        CUIDyGroupObject* group = panel.GetLayoutGroups().FindUIResource(static_cast<int>(shot.layout));
        if (!group || !fixtures::NaviPanelTurnIds(shot.layout, &ids)) {
            return shot;
        }
        const std::string turnDistance = ShownText(*group, ids.turnDistance);
        if (!turnDistance.empty()) {
            shot.shown = std::atof(turnDistance.c_str());
        }
        shot.minutesToGo = Minutes(ShownText(*group, ids.routeTime));
        return shot;
    }
};

// The shown number in metres: kilometres from 1000 m on.
double ShownMetres(const SPanelShot& shot) {
    return shot.turnDistance >= 1000 ? shot.shown * 1000 : shot.shown;
}

TEST_F(DrivePanelJvmTest, ThePanelCountsTheTurnDistanceDownAndTheCarIsDrawnAtTheCar) {
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    const std::vector<SCPS_BASE_RIPINFO> drive = RouteTrack();
    ASSERT_GT(drive.size(), 50u);

    std::vector<SPanelShot> shots;
    size_t carAtCar = 0;
    for (const SCPS_BASE_RIPINFO& fix : drive) {
        DriveFix(fix);
        CPlotCarNaviMapScene* panel = Panel();
        ASSERT_NE(panel, nullptr) << "no panel at fix " << shots.size();
        shots.push_back(Shot(*panel));
        CNaviGPSScene* vehicle = Vehicle();
        ASSERT_NE(vehicle, nullptr);
        const SNaviCtrlData& navi = g_pCoreData->m_NaviCtrlData;
        const tagPOINT car = navi.goodMatch ? navi.matched.point : tagPOINT{fix.x, fix.y};
        carAtCar += Metres(vehicle->VehiclePoint(), car) < 15.0 ? 1 : 0;
        if (shots.size() == kPictureFix) {
            const std::string png = std::string(NAVCORE_DRIVE_PANEL_DIR) + "/drive_panel.png";
            EXPECT_TRUE(fixtures::WriteDibPng(*panel->GetBackBuffer(), png)) << png;
        }
    }
    EXPECT_GE(carAtCar, drive.size() * 95 / 100);

    // Nearly every fix shows a turn layout whose number is the navigation's distance to the turn:
    // metres, by tens from 100 m, and kilometres with one decimal from 1000 m.
    size_t shown = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
        const SPanelShot& s = shots[i];
        if (s.shown < 0) {
            continue;
        }
        ++shown;
        const double tolerance = s.turnDistance >= 1000 ? 50 : s.turnDistance >= 100 ? 10 : 0.5;
        EXPECT_NEAR(ShownMetres(s), s.turnDistance, tolerance) << "fix " << i << " layout " << s.layout;
    }
    EXPECT_GE(shown, shots.size() * 9 / 10);

    // Count-downs: runs of fixes over which the number never rises. The route's turns are counted
    // down from far off to the turn itself, over many fixes.
    int countDownsToTheTurn = 0;
    size_t runStart = 0;
    for (size_t i = 1; i <= shots.size(); ++i) {
        const bool runEnds = i == shots.size() || shots[i].shown < 0 || shots[i - 1].shown < 0 ||
                             ShownMetres(shots[i]) > ShownMetres(shots[i - 1]);
        if (!runEnds) {
            continue;
        }
        const double from = ShownMetres(shots[runStart]);
        const double to = ShownMetres(shots[i - 1]);
        countDownsToTheTurn += i - runStart >= 20 && from >= 300 && to <= drive::kFixSpacingMetres ? 1 : 0;
        runStart = i;
    }
    EXPECT_GE(countDownsToTheTurn, 2);
}

// From the start to the arrival the distance to go falls with every fix by about the distance the
// car drove since the fix before, and the time to go is always shown: on this steady drive it
// rises by a minute at most where a corner slows the car, and never from a fix to the next at the
// same speed.
TEST_F(DrivePanelJvmTest, TheDistanceAndTheTimeToGoFallSteadilyFromTheStartToTheArrival) {
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    const std::vector<SCPS_BASE_RIPINFO> drive = RouteTrack();
    ASSERT_GT(drive.size(), 50u);

    std::vector<SPanelShot> shots;
    for (const SCPS_BASE_RIPINFO& fix : drive) {
        DriveFix(fix);
        if (!g_pCoreData->m_RouteCtrl.GetNavigatorResult(0)) {
            break;  // arrived: the destination ended the route
        }
        CPlotCarNaviMapScene* panel = Panel();
        ASSERT_NE(panel, nullptr) << "no panel at fix " << shots.size();
        shots.push_back(Shot(*panel));
    }
    ASSERT_GT(shots.size(), drive.size() * 9 / 10) << "the car arrived too early";
    for (size_t i = 1; i < shots.size(); ++i) {
        const double driven = Metres({drive[i - 1].x, drive[i - 1].y}, {drive[i].x, drive[i].y});
        EXPECT_NEAR(shots[i - 1].distanceToGo - shots[i].distanceToGo, driven, kToGoSlackMetres)
            << "fix " << i;
        ASSERT_GE(shots[i].minutesToGo, 0) << "fix " << i << " layout " << shots[i].layout;
        if (shots[i].speed == shots[i - 1].speed) {
            EXPECT_LE(shots[i].minutesToGo, shots[i - 1].minutesToGo) << "fix " << i;
        }
        EXPECT_LE(shots[i].minutesToGo, shots[i - 1].minutesToGo + 1) << "fix " << i;
    }
}

// At the destination: while the arrival is spoken the panel shows it, the destination's stop icon
// with the last distances; then navigation ends and the map is browsed where the car arrived, the
// browse view's car scene over it and no panel. Both screens are left as drive_arrival.png and
// drive_browse.png in the test's build folder for a look.
TEST_F(DrivePanelJvmTest, AtTheDestinationThePanelShowsTheArrivalThenTheMapIsBrowsed) {
    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    const std::vector<SCPS_BASE_RIPINFO> drive = RouteTrack();
    ASSERT_GT(drive.size(), 50u);
    size_t arrivalFix = 0;
    while (arrivalFix < drive.size() && g_pCoreData->m_RouteCtrl.GetNavigatorResult(0)) {
        DriveFix(drive[arrivalFix++]);
    }
    ASSERT_EQ(g_pCoreData->m_NaviCtrlData.destinationReached, 1)
        << "no arrival in " << arrivalFix << " fixes";
    const tagPOINT arrived{drive[arrivalFix - 1].x, drive[arrivalFix - 1].y};

    // The arrival stands its time, counted from the fix that reached the destination.
    const std::string folder = NAVCORE_DRIVE_PANEL_DIR;
    const int arrivalFrames =
        static_cast<int>(CNaviKickOffModeProcess::kArrivalSeconds * 1000 / drive::kFrameMs);
    int frames = drive::kFramesPerFix;
    for (; Panel() && frames <= arrivalFrames; ++frames) {
        const CPlotCarNaviMapScene& panel = *Panel();
        ASSERT_NE(panel.GetLayout(), static_cast<uint32_t>(NAVI_PANEL_NO_GUIDANCE)) << "frame " << frames;
        ASSERT_EQ(panel.m_nStopIcon, 5) << "frame " << frames;  // the destination
        if (frames == arrivalFrames / 2) {
            EXPECT_TRUE(fixtures::WriteDibPng(*Screen(), folder + "/drive_arrival.png"));
        }
        Frame();
    }
    EXPECT_GE(frames, arrivalFrames - drive::kFramesPerFix);

    ASSERT_TRUE(FramesUntil([] { return !Running(CNaviKickOffModeProcess::kProcessID) && !Panel(); }, 16));
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_nActiveJob, kBrowseMapJob);
    EXPECT_NE(dynamic_cast<CMapGPSScene*>(CSceneBase::Find(SCENE_MAP_GPS)), nullptr);
    const CZoomCtrl& zoom = g_pCoreData->m_ZoomCtrl;
    EXPECT_LT(Metres({zoom.m_ptHeart.x, zoom.m_ptHeart.y}, arrived), 30.0) << "browsed where the car arrived";
    ASSERT_NE(CSceneBase::Find(SCENE_MAP_ATLAS), nullptr);
    Frame();  // the new scenes' first frame shows nothing of them yet
    Frame();
    EXPECT_TRUE(fixtures::WriteDibPng(*Screen(), folder + "/drive_browse.png"));
}

}  // namespace
