// The navigation panel during the drive through the real Java host: the screen's UI folder holds
// the navigation icons and the panel's layouts as the data root's tool writes them; while the car
// drives the route the panel scene shows a layout with the distance to the next turn, counting
// down fix by fix to the turn, and the car scene draws the car where the car is. A frame of the
// screen is left as drive_panel.png in the test's build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "databuilder/navi_scene_package.h"
#include "mapview/painters/map_view_state.h"
#include "mapview/scenes/map_gps_scene_navi.h"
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

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// What the panel shows after a fix: its layout, the number of its turn distance text (-1 when the
// layout has none or it is empty), and the navigation's distance to the turn.
struct SPanelShot {
    uint32_t layout = 0;
    double shown = -1;
    uint32_t turnDistance = 0;
};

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
    static CNaviGPSScene* Vehicle() {
        return dynamic_cast<CNaviGPSScene*>(CSceneBase::Find(kVehicleSceneID));
    }

    static SPanelShot Shot(CPlotCarNaviMapScene& panel) {
        SPanelShot shot;
        shot.layout = panel.GetLayout();
        shot.turnDistance = g_pCoreData->m_NaviCtrlData.turnInfo.turnDistance;
        fixtures::NaviTurnIds ids{};
        CUIDyGroupObject* group = panel.GetLayoutGroups().FindUIResource(static_cast<int>(shot.layout));
        if (!group || !fixtures::NaviPanelTurnIds(shot.layout, &ids)) {
            return shot;
        }
        const auto* text = dynamic_cast<const CUIText*>(group->TestFindID(ids.turnDistance));
        if (text && text->GetText() && text->GetText()[0]) {
            shot.shown = std::atof(fixtures::Narrow(text->GetText()).c_str());
        }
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

}  // namespace
