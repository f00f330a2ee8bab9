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
#include "app/core/load_string.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/processes/gps_profile_switch_process.h"
#include "app/search/find_function_app.h"
#include "app/search/search_result_file.h"
#include "app/settings/system_config_blocks.h"
#include "foundation/str_token.h"
#include "guidance/route_ctrl.h"
#include "host/local_socket.h"
#include "mapengine/database/gis_object.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/scenes/map_atlas_scene_pulse.h"
#include "mapview/scenes/map_preview_scene_navi.h"
#include "screens/browse/poi_info.h"
#include "screens/find/find_target_dialog.h"
#include "screens/find/show_message_confirm.h"
#include "screens/menus/navi_toolbar.h"
#include "screens/menus/navi_zoom_panel.h"
#include "screens/scale_ruler_text.h"
#include "tests/fixtures/png_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/host/jvm/drive_fixture.h"
#include "tests/screens/screen_taps.h"
#include "tests/screens/screen_ui_set.h"
#include "tests/service/program_runner.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_text.h"
#include "raster/dib_pixels.h"
#include "raster/pixel_convert.h"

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
constexpr uint32_t kFlatNavigationJob = 0x01010000;
constexpr uint32_t kPerspectiveJob = 0x01020000;
constexpr uint32_t kHelpJob = 0x07020000;
// The fix of the drive where the tests look: well into the drive, on a long straight road.
constexpr size_t kLookFix = 40;
// The scale index of the golden pictures: the streets around the car with their names.
constexpr int kGoldenScale = 3;

std::string Screen() {
    return std::to_string(DRIVE_SCREEN_WIDTH) + "x" + std::to_string(DRIVE_SCREEN_HEIGHT);
}

CUINaviToolbarCN* Toolbar() {
    return dynamic_cast<CUINaviToolbarCN*>(CSceneBase::Find(kToolbar));
}
CUINaviZoomCN* ZoomPanel() {
    return dynamic_cast<CUINaviZoomCN*>(CSceneBase::Find(kZoomPanel));
}
CNaviPreviewScene* Preview() {
    return dynamic_cast<CNaviPreviewScene*>(CSceneBase::Find(SCENE_NAVI_PREVIEW));
}
CUIBase* ToolbarObject(unsigned short id) {
    return screentest::ScreenObject(kToolbar, id);
}
bool Shown(int scene, unsigned short id) {
    const CUIBase* object = screentest::ScreenObject(scene, id);
    return object && object->GetVisible();
}
SNaviDeviceStatusData& Status() {
    return g_pCoreData->m_Status;
}
uint32_t RequestedJob() {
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
        // The start-up thread reads the configuration while it opens the map: the test changes it
        // only once that thread is done.
        ASSERT_TRUE(FramesUntilThreadDone([] { return !Running(APP_PROCESS_STARTUP); }));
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
    // the data root's style profiles, into the data root the test's host starts on.
    void InstallScreens() {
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

    // The navigation job opened afresh (the help job between), so that its scenes are made again.
    void ReopenNavigation(uint32_t job = kFlatNavigationJob) {
        g_obSystemFunctionApp.ChangeJob(kHelpJob, -1, nullptr);
        ASSERT_TRUE(FramesUntil([] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kHelpJob; }, 20));
        g_obSystemFunctionApp.ChangeJob(job, -1, nullptr);
        ASSERT_TRUE(FramesUntil([job] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == job && Toolbar(); }, 20));
        Frame();
    }
    // Navigation stopped and the route gone: the toolbar shows its browse row.
    void ClearRoute() {
        g_obNaviFunctionApp.StopNavi();
        g_obDataFunctionApp.Route_DeleteAllNodes();
        ASSERT_TRUE(FramesUntil([] { return Shown(kToolbar, CUINaviToolbarCN::kPointInfoButton); }, 10));
    }
    // A fix from the position service at the car's place, valid ('A') or not ('V').
    void SendFixOfStatus(char status) {
        const tagPOINT at = CarAt();
        ASSERT_TRUE(m_gps.SendToReceiver(fixtures::LocationMessage(status, at.y, at.x, 0, 450, 0, 5, IpcPeerCheckWord())));
        Frame();
        Frame();
    }
    // A tap on the map (no drag) at the screen point of the ground point.
    void TapMapAt(tagPOINT gis) {
        const tagPOINT screen = g_obMapFunctionApp.GetSrnCoordinate(gis);
        Touch(kDown, screen.x, screen.y);
        Touch(kUp, screen.x, screen.y);
    }
    // Where the navigation map follows the car: its matched point on the road, else its fix.
    static tagPOINT FollowedPoint() {
        const SNaviCtrlData& navi = g_pCoreData->m_NaviCtrlData;
        return navi.goodMatch ? navi.matched.point : tagPOINT{navi.fix.x, navi.fix.y};
    }
    // The name of the road the car is matched to, its first field.
    static std::string MatchedRoadName() {
        const SGisObject* road = g_pCoreData->m_NaviCtrlData.matched.object;
        if (!road) {
            return {};
        }
        unsigned short name[SGisObject::kNameUnits];
        FindFirstToken(road->name, '|', name, SGisObject::kNameUnits - 1);
        return fixtures::Narrow(name);
    }
    static std::string TargetName(int index) {
        const SROUTINGNODE_DATA* node = g_pCoreData->m_RouteCtrl.GetTargetNode(index);
        return node ? fixtures::Narrow(node->name) : std::string();
    }

    std::vector<SCPS_BASE_RIPINFO> m_track;
    size_t m_next = 0;
};


// While a route is planned the toolbar shows the navigation row and the strip: the speed of the
// fix, the name of the road the car drives on with its area; the zoom panel names the ruler's
// length; neither covers the navigation panel.
TEST_F(DriveToolbarJvmTest, TheToolbarAndTheZoomPanelLieOverTheNavigationView) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    for (unsigned short id : {CUINaviToolbarCN::kMapBrowserButton, CUINaviToolbarCN::kSaveFavouriteButton,
                              CUINaviToolbarCN::kNaviRowPlate, CUINaviToolbarCN::kRoadText,
                              CUINaviToolbarCN::kNorthUpButton, CUINaviToolbarCN::kLeavePanningButton}) {
        EXPECT_TRUE(Shown(kToolbar, id)) << id;
    }
    for (unsigned short id : {CUINaviToolbarCN::kPointInfoButton, CUINaviToolbarCN::kMainMenuButton,
                              CUINaviToolbarCN::kStartOrDestinationButton, CUINaviToolbarCN::kHeadingUpButton,
                              CUINaviToolbarCN::kPerspectiveButton, CUINaviToolbarCN::kHiddenPanMode}) {
        EXPECT_FALSE(Shown(kToolbar, id)) << id;
    }
    // The zoom panel's own objects are its, not the toolbar's.
    for (unsigned short id : {CUINaviZoomCN::kZoomInButton, CUINaviZoomCN::kZoomOutButton, CUINaviZoomCN::kRulerText}) {
        EXPECT_EQ(ToolbarObject(id), nullptr) << id;
        EXPECT_TRUE(Shown(kZoomPanel, id)) << id;
    }
    EXPECT_FALSE(Shown(kZoomPanel, CUINaviZoomCN::kPanModeButton));

    EXPECT_EQ(screentest::ObjectText(kToolbar, CUINaviToolbarCN::kSpeedText),
              std::to_string(g_pCoreData->m_NaviCtrlData.fix.speed));
    const std::string road = screentest::ObjectText(kToolbar, CUINaviToolbarCN::kRoadText);
    ASSERT_FALSE(MatchedRoadName().empty());
    EXPECT_EQ(road.rfind(MatchedRoadName() + " ", 0), 0u) << road;
    unsigned short ruler[CUINaviZoomCN::kRulerUnits];
    FormatScaleRuler(g_obMapFunctionApp.GetScaleRuleWidth(-1), ruler, CUINaviZoomCN::kRulerUnits);
    EXPECT_EQ(screentest::ObjectText(kZoomPanel, CUINaviZoomCN::kRulerText), fixtures::Narrow(ruler));

    // Every object the toolbar and the zoom panel show lies outside the panel's turn box and its
    // bars (in landscape the box at the left and the bars along the bottom, upright the top rows).
    const bool upright = DRIVE_SCREEN_HEIGHT > DRIVE_SCREEN_WIDTH;
    const tagRECT panelParts[] = {upright ? tagRECT{0, 0, DRIVE_SCREEN_WIDTH, 296} : tagRECT{0, 0, 232, 232},
                                  upright ? tagRECT{0, 0, 0, 0} : tagRECT{0, 416, DRIVE_SCREEN_WIDTH, 480}};
    for (int scene : {kToolbar, kZoomPanel}) {
        CUIView* view = screentest::OpenScreen(scene);
        ASSERT_NE(view, nullptr);
        for (CUIBase* object = view->StartGetHeadUI(); object; object = view->GetNextUI()) {
            tagRECT at{};
            if (!object->GetVisible() || !screentest::ObjectScreenRect(scene, object->GetID(), &at)) {
                continue;
            }
            for (const tagRECT& part : panelParts) {
                const bool overlaps =
                    at.left < part.right && part.left < at.right && at.top < part.bottom && part.top < at.bottom;
                EXPECT_FALSE(overlaps) << "object " << object->GetID() << " of scene " << scene;
            }
        }
    }
}

// The zoom buttons step the scale at the press and hold automatic zooming off until 20 seconds
// after the last press; at the ends of the scale table the button towards the end is disabled
// (a table of one scale disables zooming in only), and a disabled button does nothing.
TEST_F(DriveToolbarJvmTest, TheZoomButtonsStepTheScaleAndPauseAutomaticZooming) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(10));
    constexpr int kFramesPerSecond = 1000 / drive::kFrameMs;
    ASSERT_TRUE(Status().m_bAutoZoomOn);
    g_obMapFunctionApp.SetScale(5);
    Status().m_bAutoZoomOn = 0;
    Frame();
    Status().m_bAutoZoomOn = 1;
    ASSERT_TRUE(Tap(kZoomPanel, CUINaviZoomCN::kZoomInButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), 4);
    EXPECT_EQ(Status().m_bAutoZoomOn, 0u);
    for (int i = 0; i < 10 * kFramesPerSecond; ++i) {
        Frame();
    }
    ASSERT_TRUE(Tap(kZoomPanel, CUINaviZoomCN::kZoomOutButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), 5);
    // The second press starts the 20 seconds again.
    for (int i = 0; i < 19 * kFramesPerSecond; ++i) {
        Frame();
    }
    EXPECT_EQ(Status().m_bAutoZoomOn, 0u);
    EXPECT_TRUE(FramesUntil([] { return Status().m_bAutoZoomOn != 0; }, 2 * kFramesPerSecond));
    EXPECT_FALSE(ZoomPanel()->GetZoomPause().IsEnabled());

    struct SScaleCase {
        int levels;  // 0: the profile's
        int index;   // -1: the last
        bool zoomIn;
        bool zoomOut;
    };
    const uint8_t levels = g_obMapFunctionApp.GetScaleLevel();
    ASSERT_GT(levels, 2);
    for (const SScaleCase& c : {SScaleCase{0, 0, false, true}, SScaleCase{0, -1, true, false},
                                SScaleCase{0, 3, true, true}, SScaleCase{1, 0, false, true}}) {
        Status().m_bAutoZoomOn = 0;
        g_pCoreData->m_ZoomCtrl.m_nScaleNum = c.levels ? static_cast<uint8_t>(c.levels) : levels;
        g_obMapFunctionApp.SetScale(c.index < 0 ? levels - 1 : c.index);
        Frame();
        const int index = g_obMapFunctionApp.GetScale();
        EXPECT_EQ(screentest::ScreenObject(kZoomPanel, CUINaviZoomCN::kZoomInButton)->GetEnabled() != 0, c.zoomIn)
            << c.levels << " " << c.index;
        EXPECT_EQ(screentest::ScreenObject(kZoomPanel, CUINaviZoomCN::kZoomOutButton)->GetEnabled() != 0, c.zoomOut)
            << c.levels << " " << c.index;
        if (c.zoomIn && c.zoomOut) {
            continue;
        }
        const unsigned short disabled = c.zoomIn ? CUINaviZoomCN::kZoomOutButton : CUINaviZoomCN::kZoomInButton;
        ASSERT_TRUE(Tap(kZoomPanel, disabled));
        EXPECT_EQ(g_obMapFunctionApp.GetScale(), index);
        EXPECT_FALSE(ZoomPanel()->GetZoomPause().IsEnabled());
    }
    g_pCoreData->m_ZoomCtrl.m_nScaleNum = levels;
    Status().m_bAutoZoomOn = 1;
}

// A drag of the map pans it: the zoom panel shows its pan-mode button, which switches between
// moving and turning; the map stays where the finger left it while the car drives on, until the
// toolbar's button gives it back to the car: the pan word is cleared, the pan-mode button hidden,
// the push pin gone, and the map follows the car again.
TEST_F(DriveToolbarJvmTest, LeavingPanningGivesTheMapBackToTheCar) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    EXPECT_LT(Metres(MapCentre(), FollowedPoint()), 30.0) << "the map follows the car";
    DragTheMap();
    EXPECT_EQ(Status().m_bPanOn, 1);
    EXPECT_TRUE(Shown(kZoomPanel, CUINaviZoomCN::kPanModeButton));
    const tagPOINT panned = MapCentre();
    DriveOn(4);
    EXPECT_LT(Metres(MapCentre(), panned), 1.0) << "the map stays where the finger left it";
    EXPECT_GT(Metres(MapCentre(), FollowedPoint()), 50.0);

    // Pan, turning, pan; from no mode the first press gives pan.
    EXPECT_EQ(Status().m_byPanMode, 1);
    for (int expected : {2, 1, 2}) {
        ASSERT_TRUE(Tap(kZoomPanel, CUINaviZoomCN::kPanModeButton));
        EXPECT_EQ(Status().m_byPanMode, expected);
    }
    Status().m_byPanMode = 0;
    ASSERT_TRUE(Tap(kZoomPanel, CUINaviZoomCN::kPanModeButton));
    EXPECT_EQ(Status().m_byPanMode, 1);
    TapMapAt(MapCentre());  // the car may have driven off the screen
    EXPECT_FALSE(IsZeroPoint(Preview()->GetPushPinPOI()));

    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kLeavePanningButton));
    EXPECT_EQ(Status().m_bPanOn, 0);
    EXPECT_FALSE(Shown(kZoomPanel, CUINaviZoomCN::kPanModeButton));
    EXPECT_TRUE(IsZeroPoint(Preview()->GetPushPinPOI()));
    DriveOn(2);
    EXPECT_LT(Metres(MapCentre(), FollowedPoint()), 30.0) << "the map follows the car again";
}

// The orientation button cycles the views: the flat map north up, heading up (with the compass
// image of the heading on the button), the 3-D view, north up again.
TEST_F(DriveToolbarJvmTest, TheOrientationButtonCyclesTheNavigationViews) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    struct SStep {
        unsigned short tapped;
        unsigned short shown;
        uint8_t plot;
        bool northUp;
        uint32_t job;
    };
    const SStep steps[] = {
        {CUINaviToolbarCN::kNorthUpButton, CUINaviToolbarCN::kHeadingUpButton, 1, false, kFlatNavigationJob},
        {CUINaviToolbarCN::kHeadingUpButton, CUINaviToolbarCN::kPerspectiveButton, 0, false, kPerspectiveJob},
        {CUINaviToolbarCN::kPerspectiveButton, CUINaviToolbarCN::kNorthUpButton, 1, true, kFlatNavigationJob},
    };
    for (const SStep& step : steps) {
        ASSERT_TRUE(Shown(kToolbar, step.tapped)) << step.tapped;
        ASSERT_TRUE(Tap(kToolbar, step.tapped)) << step.tapped;
        ASSERT_TRUE(FramesUntil([&] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == step.job && Toolbar(); },
                                20));
        DriveOn(2);
        EXPECT_EQ(g_obNaviFunctionApp.GetCurScenarioPlotType(), step.plot);
        EXPECT_EQ(g_obNaviFunctionApp.IsMapToNorth() != 0, step.northUp);
        for (unsigned short button : {CUINaviToolbarCN::kNorthUpButton, CUINaviToolbarCN::kHeadingUpButton,
                                      CUINaviToolbarCN::kPerspectiveButton}) {
            EXPECT_EQ(Shown(kToolbar, button), button == step.shown) << step.tapped << " then " << button;
        }
        // The compass only on the heading-up button: the image of the car's heading.
        for (int i = 0; i < CUINaviToolbarCN::kCompassImages; ++i) {
            const bool expected = step.shown == CUINaviToolbarCN::kHeadingUpButton &&
                                  i == CUINaviToolbarCN::CompassIndex(g_pCoreData->m_NaviCtrlData.fix.heading);
            EXPECT_EQ(Shown(kToolbar, static_cast<unsigned short>(CUINaviToolbarCN::kFirstCompassImage + i)), expected)
                << "image " << i;
        }
    }
}

// Without a route the browse row is shown; its menu button stops navigation and asks for the
// main menu.
TEST_F(DriveToolbarJvmTest, TheMenuButtonOfTheBrowseRowOpensTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(5));
    ASSERT_NO_FATAL_FAILURE(ClearRoute());
    for (unsigned short id : {CUINaviToolbarCN::kMapBrowserButton, CUINaviToolbarCN::kSaveFavouriteButton,
                              CUINaviToolbarCN::kNaviRowPlate, CUINaviToolbarCN::kRoadText}) {
        EXPECT_FALSE(Shown(kToolbar, id)) << id;
    }
    EXPECT_TRUE(Shown(kToolbar, CUINaviToolbarCN::kStartOrDestinationButton));
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kMainMenuButton));
    EXPECT_EQ(RequestedJob(), CUINaviToolbarCN::kMainMenuJob);
    EXPECT_FALSE(Running(APP_PROCESS_NAVI_KICK_OFF));
}

// The point button opens the place pop-up (scene 3185) over the frozen map with the place under
// the push pin; choosing it as the destination adds it under its own name and starts navigation;
// the map draws again. With the navigation preview hidden the pop-up has no place, and choosing
// adds nothing.
TEST_F(DriveToolbarJvmTest, ThePointButtonOpensThePlacePopupWhoseDestinationKeepsThePlacesName) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    // The road the car stands on, before the route (which the car is matched to) goes.
    const std::string road = MatchedRoadName();
    ASSERT_FALSE(road.empty());
    ASSERT_NO_FATAL_FAILURE(ClearRoute());
    // Without a route the car has no matched point: the tap is at its fix, on the road.
    TapMapAt(CarAt());
    const tagPOINT pin = Preview()->GetPushPinPOI();
    ASSERT_FALSE(IsZeroPoint(pin));
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kPointInfoButton));
    auto* popup = dynamic_cast<CUIPOI_Info*>(CSceneBase::Find(CUIPOI_Info::kSceneID));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetOwner(), static_cast<CDialogOwner*>(Toolbar()));
    EXPECT_EQ(screentest::ObjectText(CUIPOI_Info::kSceneID, CUIPOI_Info::kNameTextID), road);
    EXPECT_EQ(CUIPOI_Info::m_infoMyPOI.point.x, pin.x);
    EXPECT_EQ(CUIPOI_Info::m_infoMyPOI.point.y, pin.y);
    // The map under the pop-up is frozen.
    EXPECT_FALSE(CSceneBase::Find(kMapScene)->IsRenderEnabled());
    for (int scene : {static_cast<int>(SCENE_NAVI_PREVIEW), kZoomPanel, kVehicleScene}) {
        EXPECT_FALSE(CSceneBase::Find(scene)->IsVisible()) << scene;
    }
    EXPECT_FALSE(Toolbar()->IsRenderEnabled());

    ASSERT_TRUE(Tap(CUIPOI_Info::kSceneID, CUIPOI_Info::kDestinationButtonID));
    Frame();
    EXPECT_EQ(CSceneBase::Find(CUIPOI_Info::kSceneID), nullptr);
    ASSERT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 1);
    EXPECT_EQ(TargetName(0), road);
    // The route to it is planned; then the navigation view draws again.
    ASSERT_TRUE(FramesUntilThreadDone([] {
        const CSceneBase* map = CSceneBase::Find(kMapScene);
        return map && map->IsRenderEnabled() && Toolbar();
    }));
    for (int scene : {static_cast<int>(SCENE_NAVI_PREVIEW), kZoomPanel, kVehicleScene}) {
        const CSceneBase* shown = CSceneBase::Find(scene);
        EXPECT_TRUE(shown && shown->IsVisible()) << scene;
    }
    EXPECT_TRUE(Toolbar()->IsRenderEnabled());

    // No preview shown: a pop-up without a place, whose destination adds no node.
    ASSERT_NO_FATAL_FAILURE(ClearRoute());
    Preview()->SetVisible(0);
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kPointInfoButton));
    ASSERT_NE(CSceneBase::Find(CUIPOI_Info::kSceneID), nullptr);
    EXPECT_TRUE(IsZeroPoint(CUIPOI_Info::m_infoMyPOI.point));
    ASSERT_TRUE(Tap(CUIPOI_Info::kSceneID, CUIPOI_Info::kDestinationButtonID));
    Frame();
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0);
    EXPECT_TRUE(Preview()->IsVisible());
}

// The start-or-destination button asks the target dialog (scene 3183) about the place under the
// push pin, named after the map's object there; the destination it answers is added under that
// name. With no place (the preview hidden) the button does nothing.
TEST_F(DriveToolbarJvmTest, TheStartOrDestinationButtonAsksTheTargetDialog) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    const std::string road = MatchedRoadName();
    ASSERT_FALSE(road.empty());
    ASSERT_NO_FATAL_FAILURE(ClearRoute());
    Preview()->SetVisible(0);
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kStartOrDestinationButton));
    EXPECT_EQ(CSceneBase::Find(CUIFindTargetDialog::kKindPlaceChoice), nullptr);
    Preview()->SetVisible(1);

    TapMapAt(FollowedPoint());
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kStartOrDestinationButton));
    auto* dialog = dynamic_cast<CUIFindTargetDialog*>(CSceneBase::Find(CUIFindTargetDialog::kKindPlaceChoice));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(fixtures::Narrow(dialog->GetDisplayName()), road);
    ASSERT_TRUE(Tap(CUIFindTargetDialog::kKindPlaceChoice, CUIFindTargetDialog::kDestinationButtonID));
    Frame();
    ASSERT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 1);
    EXPECT_EQ(TargetName(0), road);
}

// The first toolbar of the run with a planned route asks once whether to continue it (scene 3094,
// naming the route's last node); answering no deletes the route's nodes; later toolbars never ask.
TEST_F(DriveToolbarJvmTest, TheFirstToolbarWithARouteOffersItOnce) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(5));
    CUINaviToolbarCN::ResetRunState();
    ASSERT_NO_FATAL_FAILURE(ReopenNavigation());
    auto* dialog = dynamic_cast<CUIFindTargetDialog*>(CSceneBase::Find(CUIFindTargetDialog::kKindKeepRoute));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(fixtures::Narrow(dialog->GetDisplayName()), TargetName(g_pCoreData->m_RouteCtrl.GetTargetCount() - 1));
    ASSERT_TRUE(Tap(CUIFindTargetDialog::kKindKeepRoute, CUIFindTargetDialog::kNoButtonID));
    Frame();
    EXPECT_EQ(CSceneBase::Find(CUIFindTargetDialog::kKindKeepRoute), nullptr);
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0);

    ASSERT_NO_FATAL_FAILURE(StartNavigation());
    // While navigation kicks off it asks for its job every frame: the car drives off first.
    m_next = 0;
    DriveOn(5);
    ASSERT_NO_FATAL_FAILURE(ReopenNavigation());
    EXPECT_EQ(CSceneBase::Find(CUIFindTargetDialog::kKindKeepRoute), nullptr);
}

// During a demo drive a drag of the map asks whether to end it (scene 3182 with string 40528);
// yes ends the simulation and real navigation goes on.
TEST_F(DriveToolbarJvmTest, PanningDuringADemoDriveAsksToEndIt) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(5));
    g_obDataFunctionApp.MakeSimulation();
    ASSERT_TRUE(g_obDataFunctionApp.IsInSimulationg());
    Frame();
    DragTheMap();
    auto* confirm = dynamic_cast<CUIShowMessageConfirm*>(CSceneBase::Find(CUINaviToolbarCN::kConfirmDialog));
    ASSERT_NE(confirm, nullptr);
    unsigned short question[CUIShowMessageDialog::kTextUnits] = {};
    LoadString(CUINaviToolbarCN::kEndSimulationString, question, CUIShowMessageDialog::kTextUnits - 1);
    EXPECT_EQ(fixtures::Narrow(confirm->GetText()), fixtures::Narrow(question));
    ASSERT_TRUE(Tap(CUINaviToolbarCN::kConfirmDialog, CUIShowMessageConfirm::kYesButtonID));
    ASSERT_TRUE(FramesUntil([] { return !g_obDataFunctionApp.IsInSimulationg(); }, 10));
}

// The navigation row: saving the place opens the favourite editor with the place under the push
// pin; the map browser opens where the map stands, navigation stopped.
TEST_F(DriveToolbarJvmTest, TheFavouriteButtonOpensTheEditorWithThePlaceUnderThePushPin) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    const std::string road = MatchedRoadName();
    TapMapAt(FollowedPoint());
    const tagPOINT pin = Preview()->GetPushPinPOI();
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kSaveFavouriteButton));
    EXPECT_EQ(RequestedJob(), 0x40050000u);
    unsigned short path[CWendaxCoreData::kPathUnits];
    ASSERT_TRUE(g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MYPOI, path, CWendaxCoreData::kPathUnits));
    {
        CIQ9FindBrswMyPOIJug favourite;
        ASSERT_EQ(favourite.Open(path), 1);
        EXPECT_EQ(fixtures::Narrow(favourite.m_Head.poi.name), road);
        EXPECT_EQ(favourite.m_Head.poi.point.x, pin.x);
        EXPECT_EQ(favourite.m_Head.poi.point.y, pin.y);
        EXPECT_EQ(favourite.m_Head.index, -1);
    }
}

TEST_F(DriveToolbarJvmTest, TheMapBrowserButtonOpensTheBrowserWhereTheMapStands) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    unsigned short path[CWendaxCoreData::kPathUnits];
    const tagPOINT centre = MapCentre();
    ASSERT_TRUE(Tap(kToolbar, CUINaviToolbarCN::kMapBrowserButton));
    EXPECT_EQ(RequestedJob(), CUINaviToolbarCN::kMapBrowserJob);
    EXPECT_FALSE(Running(APP_PROCESS_NAVI_KICK_OFF));
    ASSERT_TRUE(g_obFindFunctionApp.GetPath_FindResult(FQ9_BROWSE_MAP, path, CWendaxCoreData::kPathUnits));
    CIQ9FindBroswerJug handOver;
    ASSERT_EQ(handOver.Open(path), 1);
    EXPECT_EQ(handOver.m_Head.x, centre.x);
    EXPECT_EQ(handOver.m_Head.y, centre.y);
}

// The status icons follow the fix, the sound switch and the host's battery code: at most three,
// the most important first, each centred in its slot of the column under the orientation button.
TEST_F(DriveToolbarJvmTest, TheStatusIconsFollowTheFixTheSoundAndTheBattery) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(5));
    constexpr unsigned short kNoFix = CSystemStatusBtnContainer::kNoFixIcon;
    constexpr unsigned short kMuted = CSystemStatusBtnContainer::kMutedIcon;
    constexpr unsigned short kGPS = CSystemStatusBtnContainer::kGPSSettingIcon;
    struct SStatusCase {
        char fix;
        uint8_t sound;
        uint8_t gpsSetting;
        int battery;
        std::vector<unsigned short> shown;  // in the order of the slots
    };
    const SStatusCase cases[] = {
        {'A', 1, 0, 4, {13356}},
        // No fix, sound off and the GPS setting on: the GPS setting would be a fourth.
        {'V', 0, 1, 2, {kNoFix, 13354, kMuted}},
        {'A', 1, 1, 6, {13358, kGPS}},
        {'A', 1, 0, 0, {13352}},
        {'A', 1, 0, 7, {13350}},
        {'A', 1, 0, 8, {13351}},
        // Codes outside 0 to 8 have no icon.
        {'A', 1, 0, 9, {}},
        {'A', 0, 0, -1, {kMuted}},
    };
    SWendax_Config& config = g_pCoreData->m_SystemConfig.GetConfig();
    for (const SStatusCase& c : cases) {
        config.option.SetByte(CSystemStatusBtnContainer::kSoundOptionByte, c.sound);
        config.gps.SetByte(CSystemStatusBtnContainer::kGPSSettingByte, c.gpsSetting);
        host.CallVoid("updateBatteryStatus", "(I)V", c.battery);
        ASSERT_NO_FATAL_FAILURE(SendFixOfStatus(c.fix));
        std::vector<unsigned short> shown;
        for (auto* node = Toolbar()->GetButtons().GetHead(); node; node = node->next) {
            if (node->value.pIcon->GetVisible()) {
                shown.push_back(node->value.pIcon->GetID());
            }
        }
        EXPECT_EQ(shown, c.shown) << "fix " << c.fix << " battery " << c.battery;
        for (size_t slot = 0; slot < shown.size(); ++slot) {
            tagRECT icon{};
            tagRECT box{};
            ASSERT_TRUE(screentest::ObjectScreenRect(kToolbar, shown[slot], &icon));
            ASSERT_TRUE(screentest::ObjectScreenRect(
                kToolbar, static_cast<unsigned short>(CSystemStatusBtnContainer::kFirstSlot + slot), &box));
            EXPECT_EQ(icon.left + icon.right, box.left + box.right) << shown[slot];
            EXPECT_EQ(icon.top + icon.bottom, box.top + box.bottom) << shown[slot];
        }
    }
}

// Losing the fix starts every icon's animation over, once: the warning blinks from its first
// picture; a configuration change that mutes the sound starts them over too. A tap on the
// battery does nothing; a tap on the warning opens the status settings.
TEST_F(DriveToolbarJvmTest, LosingTheFixStartsTheIconsOverAndTheirTapsOpenTheStatusSettings) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(5));
    auto* warning = dynamic_cast<CUIAnimation*>(ToolbarObject(CSystemStatusBtnContainer::kNoFixIcon));
    ASSERT_NE(warning, nullptr);
    ASSERT_NO_FATAL_FAILURE(SendFixOfStatus('V'));
    ASSERT_TRUE(warning->GetVisible());
    ASSERT_TRUE(FramesUntil([&] { return warning->GetIndex() == 1; }, 10)) << "the warning blinks";
    ASSERT_NO_FATAL_FAILURE(SendFixOfStatus('V'));
    EXPECT_EQ(warning->GetIndex(), 1) << "a second fix without a fix starts nothing over";
    ASSERT_NO_FATAL_FAILURE(SendFixOfStatus('A'));
    ASSERT_NO_FATAL_FAILURE(SendFixOfStatus('V'));
    EXPECT_EQ(warning->GetIndex(), 0);

    ASSERT_TRUE(FramesUntil([&] { return warning->GetIndex() == 1; }, 10));
    g_pCoreData->m_SystemConfig.GetConfig().option.SetByte(CSystemStatusBtnContainer::kSoundOptionByte, 0);
    g_obDataFunctionApp.ConfigUpdate(0);
    EXPECT_EQ(warning->GetIndex(), 0) << "the muted icon comes up: the icons start over";
    Frame();
    EXPECT_TRUE(Shown(kToolbar, CSystemStatusBtnContainer::kMutedIcon));

    const uint32_t before = RequestedJob();
    host.CallVoid("updateBatteryStatus", "(I)V", 3);
    Frame();
    ASSERT_TRUE(Tap(kToolbar, 13355));
    EXPECT_EQ(RequestedJob(), before);
    // The request with its parameter, before the job process takes it up at the next frame.
    ASSERT_TRUE(screentest::TapObject(host, kToolbar, CSystemStatusBtnContainer::kNoFixIcon));
    EXPECT_EQ(RequestedJob(), CSystemStatusBtnContainer::kStatusSettingsJob);
    EXPECT_EQ(g_pCoreData->m_ForegroundJobInfo.m_pJobParam,
              reinterpret_cast<void*>(CSystemStatusBtnContainer::kStatusSettingsParam));
    Frame();
}

// Perceived brightness 0-255 of a pixel of the frame.
double LumaAt(M_DIB* frame, int x, int y) {
    unsigned colour = 0;
    int mask = 0;
    MDibGetPixel(frame, x, y, &colour, &mask);
    return 0.299 * MGetRed(colour) + 0.587 * MGetGreen(colour) + 0.114 * MGetBlue(colour);
}

// The texts the map's palette colours, the speed and the ruler, stand out from their plates in
// every UI set by day and at night: also with the day set's light plates on the night map (the set
// is the configuration's choice, the palette the sun's), the darkest and the lightest pixel of the
// middle of the text's box lie far apart.
TEST_F(DriveToolbarJvmTest, TheSpeedAndTheRulerStandOutOnThePlatesOfEveryUISetByDayAndAtNight) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    g_obMapFunctionApp.SetScale(kGoldenScale);
    for (const char* set : screentest::kUISets) {
        ASSERT_NO_FATAL_FAILURE(UseUISet(set));
        for (int style : {CGPSProfileSwitchProcess::STYLE_ALWAYS_DAY, CGPSProfileSwitchProcess::STYLE_ALWAYS_NIGHT}) {
            SetStyle(style);
            DriveOn(2);
            Frame();
            for (const auto& [scene, text] : {std::pair<int, unsigned short>{kToolbar, CUINaviToolbarCN::kSpeedText},
                                              {kZoomPanel, CUINaviZoomCN::kRulerText}}) {
                SCOPED_TRACE(testing::Message() << set << (style == CGPSProfileSwitchProcess::STYLE_ALWAYS_DAY
                                                               ? " by day, text "
                                                               : " at night, text ")
                                                << text);
                tagRECT box{};
                ASSERT_TRUE(screentest::ObjectScreenRect(scene, text, &box));
                // The middle third across, which lies on the plate where the plate's round ends
                // leave the map in the box's corners.
                const int third = (box.right - box.left) / 3;
                double darkest = 255, lightest = 0;
                for (int y = box.top; y < box.bottom; ++y) {
                    for (int x = box.left + third; x < box.right - third; ++x) {
                        const double luma = LumaAt(ShownScreen(), x, y);
                        darkest = std::min(darkest, luma);
                        lightest = std::max(lightest, luma);
                    }
                }
                EXPECT_GT(lightest - darkest, 150);
            }
        }
    }
    ASSERT_NO_FATAL_FAILURE(UseUISet("000"));
    SetStyle(CGPSProfileSwitchProcess::STYLE_ALWAYS_DAY);
}

// The navigation view draws the route line about the car, flat and in the 3-D view: to the hotel
// above Vaduz from the old town and from the hillside, whose few winding roads carry many shape
// points per route step.
TEST_F(DriveToolbarJvmTest, TheRouteLineIsDrawnAboutTheCarInTheNavigationView) {
    constexpr tagPOINT kHotel{9545078, 47117819};
    constexpr tagPOINT kStarts[] = {drive::kStart, {9538000, 47125000}};
    constexpr size_t kCarFixes = 3;
    // A scale whose view holds the route's roads with more shape points than the route has steps
    // to spare for them.
    constexpr int kWideScale = 6;
    // The 3-D view shades the ground a little.
    constexpr int kTolerance = 24;
    constexpr int kAround = 60;
    for (const tagPOINT& start : kStarts) {
        for (const auto& [plot, job] : {std::pair<uint8_t, uint32_t>{CUINaviToolbarCN::kFlatPlot, kFlatNavigationJob},
                                        {CUINaviToolbarCN::kPerspectivePlot, kPerspectiveJob}}) {
            SCOPED_TRACE(testing::Message() << "from " << start.x << "," << start.y << ", job " << std::hex << job);
            g_obNaviFunctionApp.SwitchScenarioPlot(plot);
            ASSERT_NO_FATAL_FAILURE(StartNavigation(start, kHotel, "Hotel"));
            // The car's first fixes along the route: the view follows it from there.
            m_track = RouteTrack();
            m_next = 0;
            DriveOn(kCarFixes);
            ASSERT_TRUE(FramesUntil([job = job] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == job && Toolbar(); }, 20));
            g_obMapFunctionApp.SetScale(kWideScale);
            DriveOn(1);
            const unsigned route = g_pCoreData->m_ZoomCtrl.GetColorPalette()->LineRouteRGB;
            const tagPOINT at = g_obMapFunctionApp.GetSrnCoordinate(CarAt());
            int near = 0;
            for (int y = std::max(at.y - kAround, 0); y < std::min(at.y + kAround, DRIVE_SCREEN_HEIGHT); ++y) {
                for (int x = std::max(at.x - kAround, 0); x < std::min(at.x + kAround, DRIVE_SCREEN_WIDTH); ++x) {
                    unsigned c = 0;
                    MDibGetPixel(ShownScreen(), x, y, &c, nullptr);
                    near += std::abs(static_cast<int>(MGetRed(c)) - static_cast<int>(MGetRed(route))) <= kTolerance &&
                            std::abs(static_cast<int>(MGetGreen(c)) - static_cast<int>(MGetGreen(route))) <= kTolerance &&
                            std::abs(static_cast<int>(MGetBlue(c)) - static_cast<int>(MGetBlue(route))) <= kTolerance;
                }
            }
            EXPECT_GT(near, 0);
            ASSERT_NO_FATAL_FAILURE(ClearRoute());
        }
    }
    g_obNaviFunctionApp.SwitchScenarioPlot(CUINaviToolbarCN::kFlatPlot);
}

// The navigation view as the driver sees it, heading up on the flat map (the compass on the
// orientation button) and in the 3-D view, by day and by night: the toolbar with the strip (speed,
// road, area), the zoom panel and the status icons beside the turn panel.
TEST_F(DriveToolbarJvmTest, GoldenPicturesOfTheNavigationViewWithTheToolbar) {
    ASSERT_NO_FATAL_FAILURE(DriveTo(kLookFix));
    struct SLook {
        const char* uiSet;
        int style;
        const char* name;
    };
    const SLook looks[] = {{"000", CGPSProfileSwitchProcess::STYLE_ALWAYS_DAY, "day"},
                           {"zh-night", CGPSProfileSwitchProcess::STYLE_ALWAYS_NIGHT, "night"}};
    struct SView {
        unsigned short tapped;
        uint32_t job;
        const char* name;
    };
    for (const SView& view : {SView{CUINaviToolbarCN::kNorthUpButton, kFlatNavigationJob, "2d"},
                              SView{CUINaviToolbarCN::kHeadingUpButton, kPerspectiveJob, "3d"}}) {
        ASSERT_TRUE(Tap(kToolbar, view.tapped)) << view.name;
        ASSERT_TRUE(FramesUntil([&] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == view.job && Toolbar(); },
                                20));
        for (const SLook& look : looks) {
            ASSERT_NO_FATAL_FAILURE(UseUISet(look.uiSet));
            SetStyle(look.style);
            // One scale for every picture: automatic zooming would follow the drive's history.
            Status().m_bAutoZoomOn = 0;
            g_obMapFunctionApp.SetScale(kGoldenScale);
            DriveOn(6);
            // The route arrows drawn at the start of their pulse.
            ResetRouteArrowPulse();
            Frame();
            const std::string name = std::string("navi_toolbar_") + Screen() + "_" + view.name + "_" + look.name;
            EXPECT_EQ(fixtures::CompareWithGolden(*ShownScreen(), "screens", name), "") << name;
        }
    }
    ASSERT_NO_FATAL_FAILURE(UseUISet("000"));
    SetStyle(CGPSProfileSwitchProcess::STYLE_ALWAYS_DAY);
    Status().m_bAutoZoomOn = 1;
}

}  // namespace
