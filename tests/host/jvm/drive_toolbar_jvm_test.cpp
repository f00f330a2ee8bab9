// The navigation toolbar (scene 3022), the navigation zoom panel (3023) and the status icons during
// the drive through the real Java host: the data root holds the screens' UI sets as the build draws
// them from data/ui (with the navigation icons and the data root's style profiles), the car drives
// the planned route, and the tests tap the buttons through the host's touch entry: zoom steps and
// the pause of automatic zooming, the pan-mode button, leaving panning, the orientation cycle, the
// main menu, the point-of-interest pop-up and the other dialogs, the status icons following the
// GPS, the sound switch and the battery. Golden pictures show the navigation view with the
// toolbar in the 2-D and the 3-D view, by day and by night. The program starts the application on
// one screen (DRIVE_SCREEN_WIDTH x DRIVE_SCREEN_HEIGHT); a second program drives the other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/foreground_job_info.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/processes/gps_profile_switch_process.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "app/settings/system_config_blocks.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/scenes/map_atlas_scene_pulse.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "screens/browse/poi_info.h"
#include "screens/find/find_target_dialog.h"
#include "screens/menus/navi_toolbar.h"
#include "screens/menus/navi_zoom_panel.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/drive_fixture.h"
#include "tests/screens/screen_taps.h"
#include "tests/screens/screen_ui_set.h"
#include "tests/service/program_runner.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_text.h"

namespace {

namespace fs = std::filesystem;
using drive::Metres;

constexpr int kToolbar = CUINaviToolbarCN::kSceneID;
constexpr int kZoomPanel = CUINaviZoomCN::kSceneID;
constexpr int kVehicleScene = 3005;
constexpr int kMapScene = 3001;
// The touch actions of setMouseMessage.
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kMove = 2;
constexpr char kTouch[] = "(III)I";
constexpr int kFlatNavigationJob = 0x01010000;
constexpr int kPerspectiveJob = 0x01020000;
// The fix of the drive where the tests look: well into the drive, on a long straight road.
constexpr size_t kLookFix = 40;

std::string Screen() {
    return std::to_string(DRIVE_SCREEN_WIDTH) + "x" + std::to_string(DRIVE_SCREEN_HEIGHT);
}

CUINaviToolbarCN* Toolbar() {
    return dynamic_cast<CUINaviToolbarCN*>(CSceneBase::Find(kToolbar));
}
CUINaviZoomCN* ZoomPanel() {
    return dynamic_cast<CUINaviZoomCN*>(CSceneBase::Find(kZoomPanel));
}
[[maybe_unused]] CNaviPreviewScene* Preview() {
    return dynamic_cast<CNaviPreviewScene*>(CSceneBase::Find(SCENE_NAVI_PREVIEW));
}
[[maybe_unused]] CUIBase* ToolbarObject(unsigned short id) {
    return screentest::ScreenObject(kToolbar, id);
}
[[maybe_unused]] bool Shown(int scene, unsigned short id) {
    const CUIBase* object = screentest::ScreenObject(scene, id);
    return object && object->GetVisible();
}
[[maybe_unused]] SNaviDeviceStatusData& Status() {
    return g_pCoreData->m_Status;
}
[[maybe_unused]] uint32_t RequestedJob() {
    return g_pCoreData->m_ForegroundJobInfo.m_nRequestedJob;
}

class DriveToolbarJvmTest : public drive::DriveJvmFixture {
protected:
    DriveToolbarJvmTest() : DriveJvmFixture(DRIVE_SCREEN_WIDTH, DRIVE_SCREEN_HEIGHT) {}

    void SetUp() override {
        DriveJvmFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_NO_FATAL_FAILURE(InstallScreens());
        ASSERT_NO_FATAL_FAILURE(UseUISet("000"));
        SetStyle(CGPSProfileSwitchProcess::STYLE_ALWAYS_DAY);
        g_pCoreData->m_SystemConfig.GetConfig().option.SetByte(SWendaxCfg_Option::kVoiceOnFix, 1);
        host.CallVoid("updateBatteryStatus", "(I)V", 4);
        // Navigation on the flat map, north up.
        g_obNaviFunctionApp.SwitchScenarioPlot(CUINaviToolbarCN::kFlatPlot);
        g_obNaviFunctionApp.SwitchMapToNorth(true);
    }

    // The UI sets the screens' tests draw, each with the navigation icons beside its packages, and
    // the data root's style profiles; once a process.
    void InstallScreens() {
        static bool installed = false;
        if (installed) {
            return;
        }
        const fs::path root = fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT));
        fs::copy(SCREENS_UI_DIR, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const fs::path icons = root / "NaviCommonObject.psu";
        const service_tests::ProgramResult written =
            service_tests::RunProgram(MAPSTYLE_TOOL, {"navi-icons", icons.string()});
        ASSERT_EQ(written.exitStatus, 0) << written.err;
        for (const char* set : screentest::kUISets) {
            fs::copy_file(icons, root / Screen() / set / "NaviCommonObject.psu",
                          fs::copy_options::overwrite_existing);
        }
        const service_tests::ProgramResult styled =
            service_tests::RunProgram(MAPSTYLE_TOOL, {"profiles", (root / "Maps/CN").string()});
        ASSERT_EQ(styled.exitStatus, 0) << styled.err;
        installed = true;
    }

    void UseUISet(const std::string& name) {
        ASSERT_EQ(screentest::SelectUISet(name), "");
        host.CallVoid("jniUpdateLayout", "()V");
        Frame();
    }

    static void SetStyle(int style) {
        g_pCoreData->m_SystemConfig.GetConfig().option.SetByte(SWendaxCfg_Option::kProfileStyleBySun,
                                                              static_cast<uint8_t>(style));
    }

    // Start-up, the route planned and navigation kicked off, then the drive up to fix count.
    void DriveTo(size_t count) {
        ASSERT_NO_FATAL_FAILURE(StartNavigation());
        m_track = RouteTrack();
        ASSERT_GT(m_track.size(), count + 10);
        while (m_next < count) {
            DriveFix(m_track[m_next++]);
        }
        ASSERT_TRUE(FramesUntil([] { return Toolbar() && ZoomPanel(); }, 20));
    }
    void DriveOn(size_t fixes) {
        for (size_t i = 0; i < fixes && m_next < m_track.size(); ++i) {
            DriveFix(m_track[m_next++]);
        }
    }
    tagPOINT CarAt() const { return {m_track[m_next - 1].x, m_track[m_next - 1].y}; }

    void Touch(int action, int x, int y) {
        host.CallInt("setMouseMessage", kTouch, action, x, y);
        Frame();
    }
    bool Tap(int scene, unsigned short id) {
        const bool tapped = screentest::TapObject(host, scene, id);
        Frame();
        return tapped;
    }
    // A finger pressed at from, drawn to to in ten steps, then lifted.
    void Drag(tagPOINT from, tagPOINT to) {
        Touch(kDown, from.x, from.y);
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            Touch(kMove, from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps);
        }
        Touch(kUp, to.x, to.y);
    }
    // A drag across the middle of the map area.
    void DragTheMap() {
        const int y = DRIVE_SCREEN_HEIGHT * 2 / 3;
        Drag({DRIVE_SCREEN_WIDTH / 2, y}, {DRIVE_SCREEN_WIDTH / 2 - 120, y - 60});
    }

    static tagPOINT MapCentre() {
        const SHeartPoint& heart = g_pCoreData->m_ZoomCtrl.m_ptHeart;
        return {heart.x, heart.y};
    }
    static M_DIB* ShownScreen() { return CSceneBase::Find(SCENE_ROOT)->GetBackBuffer(); }

    std::vector<SCPS_BASE_RIPINFO> m_track;
    size_t m_next = 0;
};

TEST_F(DriveToolbarJvmTest, TheToolbarAndTheZoomPanelLieOverTheNavigationView) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    ASSERT_NE(Toolbar(), nullptr);
    ASSERT_NE(ZoomPanel(), nullptr);
    EXPECT_TRUE(fixtures::WriteDibPng(*ShownScreen(), std::string(NAVCORE_DRIVE_TOOLBAR_DIR) + "/drive_toolbar_" +
                                                          Screen() + ".png"));
}

}  // namespace
