// The main menu through the Java host, on the extract's map: the start-up ends on it; the main
// job's parameter picks the page; a finger swiped sideways through the host turns the pages; every
// tile and row button tapped through the host asks for its job (its screen shows where it is
// built, and the menu comes back when the job goes back), drives home when home is set and opens
// the home dialog when it is not, or asks before ending the application; the button row follows
// the route; golden pictures of each page, with and without a planned route, in both sizes, by
// day, by night and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/core/foreground_job_info.h"
#include "app/core/scene_classes.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/processes/route_planning_process.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "host/process_core.h"
#include "screens/browse/ui_dragging_menu.h"
#include "screens/find/find_result_screen.h"
#include "screens/find/keyword_find_group.h"
#include "screens/menus/main_menu.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_text.h"
#include "ui/packages/ui_group_data.h"
#include "ui/views/layout_mode_view.h"

namespace {

using screentest::CScreenSession;

constexpr uint32_t kMainJob = 0x02000000;
constexpr int kMenuScene = 3020;
constexpr int kKeywordScene = 3169;
constexpr int kNearbyScene = 3052;
// The back button of a find screen's drawer.
constexpr unsigned short kDrawerBack = 30002;
constexpr int kDown = 0;
constexpr int kUp = 1;
constexpr int kMove = 2;
// Vaduz, Städtle, and Schaan on the extract's map, in map micro-degrees.
constexpr tagPOINT kStart{9521500, 47139500};
constexpr tagPOINT kHome{9510000, 47166000};

// The dialogs the menu opens, as the test's own: each keeps what it was opened with.
class StandInDialog final : public CUILayoutModeDialog {
public:
    StandInDialog(CSceneBase* parent, int id) : CUILayoutModeDialog(parent, id, 1, 0) {}
    void InitParam(void* text, void* stringID) override {
        openedText = text;
        openedString = reinterpret_cast<intptr_t>(stringID);
    }
    void* openedText = reinterpret_cast<void*>(1);
    intptr_t openedString = 0;
};

CSceneBase* MakeStandIn(CSceneBase* parent, int id) {
    return new StandInDialog(parent, id);
}

void* Param(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

CUIMainMenu* Menu() {
    return dynamic_cast<CUIMainMenu*>(screentest::OpenScreen(kMenuScene));
}

CForegroundJobInfo& Jobs() {
    return g_pCoreData->m_ForegroundJobInfo;
}

unsigned RootBackColour() {
    return CSceneBase::Find(SCENE_ROOT)->GetBackColor();
}

// The route-planning process is idle again: the planning thread's result has been taken.
bool PlanningIdle() {
    auto* planning =
        dynamic_cast<CRoutingPathProcess*>(g_ProcessCore.FindProcess(APP_PROCESS_ROUTING_PATH, 1, 0));
    return planning && planning->GetStep() == CRoutingPathProcess::STEP_IDLE;
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        // The first test of the process finds the application as the start-up left it.
        static const uint32_t jobAfterStartUp = Jobs().m_nActiveJob;
        s_jobAfterStartUp = jobAfterStartUp;
        for (int dialog : {CUIMainMenu::kHomeDialog, CUIMainMenu::kOfficeDialog, CUIMainMenu::kExitDialog}) {
            ASSERT_EQ(RegisterSceneClass(dialog, &MakeStandIn), 1);
        }
        session->UseScreen(800, 480);
        session->UseUISet("000");
        g_obDataFunctionApp.Route_DeleteAllNodes();
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        session->Host().TakeHostCalls();
    }
    void TearDown() override {
        if (session) {
            g_obDataFunctionApp.Route_DeleteAllNodes();
            g_pCoreData->m_MyPOICtrl.DeleteAll();
        }
    }

    // The menu's pages, or null.
    static CUIDraggingMenu* Pages() {
        CUIMainMenu* menu = Menu();
        return menu ? menu->GetDraggingMenu() : nullptr;
    }
    // The page the pages show, once no slide runs.
    static int Page() {
        tagRECT window;
        Pages()->GetSourceRect(&window);
        return -window.left / Pages()->GetWidth();
    }
    bool OpenMenu(intptr_t param) { return session->OpenJob(kMainJob, Param(param)) && Pages() != nullptr; }
    // The menu on the page that holds the button.
    bool OpenMenuOnPage(int page) { return OpenMenu(page == 0 ? -1 : page == 2 ? 1 : 0) && Page() == page; }
    bool TapButton(unsigned short id) {
        CUIView* holder = Menu()->Find(id, 0) ? static_cast<CUIView*>(Menu()) : Pages();
        return screentest::TapViewObject(session->Host(), *holder, id);
    }
    // Where a swipe runs: across the tiles, or across the page's title above them.
    enum class EAcross { kTiles, kTitle };
    // A finger pressed at x, held for some frames, moved to x + dx in four steps within one
    // frame, lifted; then the frames of the slide.
    void Swipe(int x, int dx, unsigned heldFrames = 0, EAcross across = EAcross::kTiles) {
        jvmtest::JvmHost& host = session->Host();
        const int y = across == EAcross::kTiles ? 56 + Pages()->GetHeight() / 2 : 56 + 30;
        host.CallInt("setMouseMessage", "(III)I", kDown, x, y);
        for (unsigned i = 0; i < heldFrames; ++i) {
            session->Frame();
        }
        for (int step = 1; step <= 4; ++step) {
            host.CallInt("setMouseMessage", "(III)I", kMove, x + dx * step / 4, y);
        }
        host.CallInt("setMouseMessage", "(III)I", kUp, x + dx, y);
        for (int frame = 0; frame < 12; ++frame) {
            session->Frame();
        }
    }
    // Plans a route from Vaduz to Schaan on the planning thread and waits until it is stored.
    void PlanRoute() {
        g_obDataFunctionApp.Route_AddRouteNode(0, kStart, fixtures::WideText("Vaduz"), 0, -1);
        g_obDataFunctionApp.Route_AddRouteNode(1, kHome, fixtures::WideText("Schaan"), 0, -1);
        g_obNaviFunctionApp.RouteDoneCheck();
        ASSERT_TRUE(FramesUntilPlanned());
    }
    bool FramesUntilPlanned() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!g_obDataFunctionApp.IsRouted() || !PlanningIdle()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            session->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A result file of the keyword search, as a search leaves it.
    static std::filesystem::path LeftResultFile() {
        unsigned short path[260];
        g_obFindFunctionApp.GetPath_FindResult(static_cast<EFQ9ResultType>(3), path, 260);
        const std::filesystem::path file = fixtures::Narrow(path);
        std::ofstream(file) << "left by a search";
        return file;
    }
    void AddFavourite(unsigned char layer, tagPOINT point, const char* name) {
        tagMYPOI_INFOQ3 record{};
        record.point = point;
        const fixtures::WideText wide(name);
        for (int i = 0; wide[i] && i < 63; ++i) {
            record.name[i] = wide[i];
        }
        RecordLayer(record) = layer;
        ASSERT_EQ(g_pCoreData->m_MyPOICtrl.AddNew(&record), 1);
    }

    CScreenSession* session = nullptr;
    static inline uint32_t s_jobAfterStartUp = 0;
};

TEST_F(MainMenuTest, TheStartUpEndsOnTheMenuWithItsFrameAndTheSearchPage) {
    EXPECT_EQ(s_jobAfterStartUp, kMainJob);
    ASSERT_TRUE(OpenMenu(0));
    EXPECT_EQ(screentest::ObjectText(kMenuScene, 13101), "主菜单");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Pages()->GetPageWidth(), 800);
    EXPECT_EQ(Pages()->GetSwipeThreshold(), 20);
    EXPECT_FLOAT_EQ(Pages()->GetSwipeTimeLimit(), 0.4f);
    EXPECT_EQ(Pages()->IsEnableDragging(), 0) << "the pages turn, they are not dragged freely";
    EXPECT_EQ(RootBackColour(), CUIMainMenu::kMenuBackColor);
    auto* caption = dynamic_cast<CUIText*>(Pages()->Find(29140, 0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(screentest::Utf8Text(caption->GetText()), "搜索地点");
}

// The page shown, with a tile of it on the screen and the tile's caption (a text, which the
// framework places without a draw offset) on the tile, not left at the first page's place.
TEST_F(MainMenuTest, TheJobParameterPicksThePage) {
    struct Case {
        intptr_t param;
        int page;
        unsigned short tile;
    };
    const Case cases[] = {{-1, 0, CUIMainMenu::kMyPOIButton},
                          {1, 2, CUIMainMenu::kSettingButton},
                          {0, 1, CUIMainMenu::kPOIButton},
                          {7, 1, CUIMainMenu::kPOIButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        ASSERT_TRUE(OpenMenu(c.param));
        EXPECT_EQ(Page(), c.page);
        tagRECT tile{};
        tagRECT caption{};
        ASSERT_TRUE(screentest::ViewObjectScreenRect(*Pages(), c.tile, &tile));
        ASSERT_TRUE(screentest::ViewObjectScreenRect(*Pages(), c.tile + 100, &caption));
        EXPECT_TRUE(tile.left >= 0 && tile.right <= 800) << "the tile is on the screen";
        EXPECT_TRUE(caption.left >= tile.left && caption.right <= tile.right && caption.top >= tile.top &&
                    caption.bottom <= tile.bottom)
            << "the caption lies on its tile";
    }
}

TEST_F(MainMenuTest, AQuickSwipeThroughTheHostTurnsThePageAndTapsNothing) {
    ASSERT_TRUE(OpenMenu(0));
    Swipe(600, -200);
    EXPECT_EQ(Page(), 2) << "the finger went left: the page to the right comes in";
    Swipe(300, 200);
    Swipe(300, 200);
    EXPECT_EQ(Page(), 0);
    Swipe(300, 200);
    EXPECT_EQ(Page(), 0) << "no page before the first";
    EXPECT_EQ(Jobs().m_nRequestedJob, kMainJob) << "the swipes began on tiles but tapped none";

    // Across the title, where a release that turns no page taps nothing either.
    Swipe(300, -20, 0, EAcross::kTitle);
    EXPECT_EQ(Page(), 0) << "20 pixels are not a swipe";
    Swipe(300, -100, 11, EAcross::kTitle);
    EXPECT_EQ(Page(), 0) << "held longer than 0.4 s: not a swipe";
    Swipe(300, -21, 0, EAcross::kTitle);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Jobs().m_nRequestedJob, kMainJob);
}

// How the test goes back from a button's job: by the screen's own back button, tapped through
// the host, where the job's screen is built; else by going back as that back button would.
enum class EWayBack { kJob, kGroupBack, kDrawerBack };

void GoBackFrom(jvmtest::JvmHost& host, int scene, EWayBack way) {
    switch (way) {
        case EWayBack::kGroupBack:
            ASSERT_TRUE(screentest::TapObject(host, scene, CUIGroupFindQ9KW::kBackID));
            break;
        case EWayBack::kDrawerBack: {
            auto* screen = dynamic_cast<CFindResultScreen*>(screentest::OpenScreen(scene));
            ASSERT_NE(screen, nullptr);
            ASSERT_TRUE(screentest::TapViewObject(host, *screen->GetDrawerMenu(), kDrawerBack));
            break;
        }
        case EWayBack::kJob:
            g_obSystemFunctionApp.GoBackJob();
            break;
    }
}

// Each tile and row button, tapped through the host on its page: its job and parameter asked
// for, the find results of earlier searches deleted, the root's colour back to the start-up one;
// once the job is set up its screen is shown (the keyword group of the kind), and going back
// from it brings the menu again.
TEST_F(MainMenuTest, EveryButtonAsksForItsJobAndGoingBackReturnsToTheMenu) {
    struct Case {
        const char* name;
        int page;
        unsigned short button;
        uint32_t job;
        bool routed;
        int scene;  // the job's screen where it is built, else 0
        EWayBack wayBack;
        int keywordKind;  // the keyword group's kind, or -1
    };
    const Case cases[] = {
        {"favourites", 0, CUIMainMenu::kMyPOIButton, 0x40060000, false, 3064, EWayBack::kJob, -1},
        {"travel book", 0, CUIMainMenu::kTravelBookButton, 0x0A000000, false, 3186, EWayBack::kJob, -1},
        {"find a place", 1, CUIMainMenu::kPOIButton, 0x40010000, false, kKeywordScene, EWayBack::kGroupBack,
         CUIGroupFindQ9KW::kKindPoi},
        {"find a road", 1, CUIMainMenu::kRoadButton, 0x40020000, false, kKeywordScene, EWayBack::kGroupBack,
         CUIGroupFindQ9KW::kKindRoad},
        {"road by district", 1, CUIMainMenu::kDistrictRoadButton, 0x40030000, false, kKeywordScene,
         EWayBack::kGroupBack, CUIGroupFindQ9KW::kKindDistrictRoad},
        {"nearby", 1, CUIMainMenu::kNearbyButton, 0x40230000, false, kNearbyScene, EWayBack::kDrawerBack, -1},
        {"settings", 2, CUIMainMenu::kSettingButton, 0x03000000, false, 3144, EWayBack::kJob, -1},
        {"route overview", 1, CUIMainMenu::kRouteBrowseButton, 0x09060000, true, 3034, EWayBack::kJob, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.routed && !g_obDataFunctionApp.IsRouted()) {
            PlanRoute();
        }
        ASSERT_TRUE(OpenMenuOnPage(c.page));
        const std::filesystem::path results = LeftResultFile();
        ASSERT_TRUE(TapButton(c.button));
        EXPECT_EQ(Jobs().m_nRequestedJob, c.job);
        EXPECT_EQ(Jobs().m_pJobParam, nullptr);
        EXPECT_FALSE(std::filesystem::exists(results));
        EXPECT_EQ(RootBackColour(), CUIMainMenu::kRootBackColor);
        ASSERT_TRUE(session->FramesUntil([&] { return Jobs().m_nActiveJob == c.job; }, 20));
        session->Frame();
        EXPECT_EQ(Menu(), nullptr) << "the menu went with its job";
        if (c.scene) {
            ASSERT_NE(screentest::OpenScreen(c.scene), nullptr) << "the job shows its screen";
        }
        if (c.keywordKind >= 0) {
            auto* group = dynamic_cast<CUIGroupFindQ9KW*>(screentest::OpenScreen(c.scene));
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->GetKind(), c.keywordKind);
        }
        GoBackFrom(session->Host(), c.scene, c.wayBack);
        ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kMainJob && Pages(); }, 20));
        EXPECT_EQ(RootBackColour(), CUIMainMenu::kMenuBackColor);
    }
}

TEST_F(MainMenuTest, BackToTheMapAndResumingNavigationStartTheNavigationJob) {
    for (bool routed : {false, true}) {
        SCOPED_TRACE(routed ? "resume navigation" : "back to the map");
        if (routed) {
            PlanRoute();
        }
        ASSERT_TRUE(OpenMenu(0));
        ASSERT_NE(Menu()->FindGroup(routed ? CUIMainMenu::kRouteRowGroupID : CUIMainMenu::kPlainRowGroupID),
                  nullptr);
        ASSERT_TRUE(TapButton(CUIMainMenu::kNavigateButton));
        EXPECT_EQ(RootBackColour(), CUIMainMenu::kRootBackColor);
        EXPECT_TRUE(session->FramesUntil([] { return (Jobs().m_nActiveJob >> 24) == 0x01; }, 20));
    }
}

TEST_F(MainMenuTest, TheButtonRowFollowsTheRoute) {
    ASSERT_TRUE(OpenMenu(0));
    EXPECT_NE(Menu()->FindGroup(CUIMainMenu::kPlainRowGroupID), nullptr);
    EXPECT_EQ(Menu()->FindGroup(CUIMainMenu::kRouteRowGroupID), nullptr);
    EXPECT_EQ(screentest::ObjectText(kMenuScene, CUIMainMenu::kNavigateButton), "返回地图");

    PlanRoute();
    ASSERT_TRUE(OpenMenu(0));
    EXPECT_EQ(Menu()->FindGroup(CUIMainMenu::kPlainRowGroupID), nullptr);
    EXPECT_NE(Menu()->FindGroup(CUIMainMenu::kRouteRowGroupID), nullptr);
    EXPECT_EQ(screentest::ObjectText(kMenuScene, CUIMainMenu::kNavigateButton), "继续导航");

    // The route gone while the menu is shown: its next update shows the plain row again.
    g_obDataFunctionApp.Route_DeleteAllNodes();
    Menu()->UpdateUI();
    EXPECT_NE(Menu()->FindGroup(CUIMainMenu::kPlainRowGroupID), nullptr);
    EXPECT_EQ(Menu()->FindGroup(CUIMainMenu::kRouteRowGroupID), nullptr);
    Menu()->UpdateUI();
    int groups = 0;
    for (auto* node = Menu()->GetGroups().GetHead(); node; node = node->next) {
        ++groups;
    }
    EXPECT_EQ(groups, 3) << "frame, body and one row, never both rows";
}

TEST_F(MainMenuTest, DecliningToKeepTheRouteDeletesItAndItsRow) {
    PlanRoute();
    ASSERT_TRUE(OpenMenu(0));
    CSceneBase keepRoute(nullptr, CUIMainMenu::kKeepRouteDialog, 0);
    Menu()->DialogEndCallback(&keepRoute, 2);
    EXPECT_FALSE(g_obDataFunctionApp.IsRouted());
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0);
    EXPECT_NE(Menu()->FindGroup(CUIMainMenu::kPlainRowGroupID), nullptr);
    EXPECT_EQ(Menu()->FindGroup(CUIMainMenu::kRouteRowGroupID), nullptr);
}

TEST_F(MainMenuTest, KeepingTheRouteResumesNavigation) {
    PlanRoute();
    ASSERT_TRUE(OpenMenu(0));
    CSceneBase keepRoute(nullptr, CUIMainMenu::kKeepRouteDialog, 0);
    Menu()->DialogEndCallback(&keepRoute, 1);
    EXPECT_TRUE(g_obDataFunctionApp.IsRouted());
    EXPECT_TRUE(session->FramesUntil([] { return (Jobs().m_nActiveJob >> 24) == 0x01; }, 20));
}

TEST_F(MainMenuTest, HomeOrOfficeWithoutAPlaceOpensItsDialogAndPlansNothing) {
    struct Case {
        unsigned short button;
        int dialog;
    };
    for (const Case& c : {Case{CUIMainMenu::kHomeButton, CUIMainMenu::kHomeDialog},
                          Case{CUIMainMenu::kOfficeButton, CUIMainMenu::kOfficeDialog}}) {
        SCOPED_TRACE(c.dialog);
        ASSERT_TRUE(OpenMenuOnPage(0));
        ASSERT_TRUE(TapButton(c.button));
        auto* dialog = dynamic_cast<StandInDialog*>(CSceneBase::Find(c.dialog));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetParent(), Menu());
        EXPECT_TRUE(dialog->IsModal() && dialog->IsTopMost() && dialog->IsVisible());
        EXPECT_EQ(dialog->GetOwner(), static_cast<CDialogOwner*>(Menu()));
        EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0);
        EXPECT_EQ(Jobs().m_nRequestedJob, kMainJob);
        EXPECT_EQ(RootBackColour(), CUIMainMenu::kMenuBackColor) << "the menu stays";
        dialog->EndDialog(2);
        session->Frame();
        EXPECT_EQ(CSceneBase::Find(c.dialog), nullptr);
        EXPECT_TRUE(Menu()->IsRenderEnabled() && Menu()->IsVisible());
    }
}

TEST_F(MainMenuTest, HomeWithAPlaceDrivesThere) {
    AddFavourite(7, kHome, "Home");
    AddFavourite(8, kStart, "Work");
    ASSERT_TRUE(OpenMenuOnPage(0));
    const int usedBefore = g_pCoreData->m_MyPOICtrl.GetHomeItem()->useCount;
    const int officeUsedBefore = g_pCoreData->m_MyPOICtrl.GetOfficeItem()->useCount;
    // Planning starts where the car stands.
    g_pCoreData->m_RouteCtrl.SetCarPosition(kStart);
    ASSERT_TRUE(TapButton(CUIMainMenu::kHomeButton));
    EXPECT_EQ(CSceneBase::Find(CUIMainMenu::kHomeDialog), nullptr);
    EXPECT_EQ(RootBackColour(), CUIMainMenu::kRootBackColor);
    const CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    ASSERT_EQ(route.GetTargetCount(), 1);
    EXPECT_EQ(fixtures::Narrow(route.GetTargetNode(0)->name), "Home");
    // Once for the choice, once more as the route node the destination is also kept as lands on
    // the same place.
    EXPECT_EQ(g_pCoreData->m_MyPOICtrl.GetHomeItem()->useCount, usedBefore + 2);
    EXPECT_EQ(g_pCoreData->m_MyPOICtrl.GetOfficeItem()->useCount, officeUsedBefore);
    ASSERT_TRUE(FramesUntilPlanned());
    EXPECT_TRUE(session->FramesUntil([] { return (Jobs().m_nActiveJob >> 24) == 0x01; }, 40))
        << "navigation to the place starts once it is planned";
}

TEST_F(MainMenuTest, ExitAsksAndEndsTheApplicationOnlyOnYes) {
    for (unsigned answer : {0u, 1u}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(OpenMenuOnPage(2));
        session->Host().TakeHostCalls();
        ASSERT_TRUE(TapButton(CUIMainMenu::kExitButton));
        auto* dialog = dynamic_cast<StandInDialog*>(CSceneBase::Find(CUIMainMenu::kExitDialog));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->openedText, nullptr);
        EXPECT_EQ(dialog->openedString, CUIMainMenu::kExitQuestion);
        EXPECT_EQ(dialog->GetParent(), Menu());
        EXPECT_TRUE(dialog->IsModal() && dialog->IsTopMost());
        EXPECT_TRUE(Menu()->IsRenderEnabled()) << "the menu stays drawn under the question";
        dialog->EndDialog(answer);
        EXPECT_EQ(RootBackColour(), CUIMainMenu::kMenuBackColor);
        const std::vector<std::string> calls = session->Host().TakeHostCalls();
        const bool exited = std::find(calls.begin(), calls.end(), "AppExit") != calls.end();
        EXPECT_EQ(exited, answer == 1);
        session->Frame();
        EXPECT_EQ(CSceneBase::Find(CUIMainMenu::kExitDialog), nullptr);
    }
}

TEST_F(MainMenuTest, ALayoutSwitchRebuildsThePagesForTheNewScreen) {
    ASSERT_TRUE(OpenMenu(0));
    session->UseScreen(480, 800);
    ASSERT_NE(Pages(), nullptr);
    EXPECT_EQ(Pages()->GetPageWidth(), 480);
    EXPECT_EQ(Page(), 1);
    ASSERT_TRUE(OpenMenuOnPage(2));
    ASSERT_TRUE(TapButton(CUIMainMenu::kSettingButton));
    EXPECT_EQ(Jobs().m_nRequestedJob, 0x03000000u);
}

TEST_F(MainMenuTest, LooksAsItsGoldenOnEveryPageWithAndWithoutARoute) {
    struct Case {
        int width, height;
        const char* set;
        int page;
        bool routed;
        const char* golden;
    };
    const Case cases[] = {
        {800, 480, "000", 1, false, "main_menu_search_800x480_day"},
        {800, 480, "000", 0, false, "main_menu_favourites_800x480_day"},
        {800, 480, "000", 2, false, "main_menu_settings_800x480_day"},
        {480, 800, "000", 1, false, "main_menu_search_480x800_day"},
        {480, 800, "en-day", 0, false, "main_menu_favourites_480x800_en"},
        {800, 480, "en-day", 2, false, "main_menu_settings_800x480_en"},
        {800, 480, "zh-night", 1, true, "main_menu_search_route_800x480_night"},
        {800, 480, "zh-night", 0, true, "main_menu_favourites_route_800x480_night"},
        {800, 480, "en-night", 1, true, "main_menu_search_route_800x480_en"},
        {480, 800, "zh-night", 1, true, "main_menu_search_route_480x800_night"},
        {480, 800, "zh-night", 2, true, "main_menu_settings_route_480x800_night"},
        {480, 800, "000", 0, true, "main_menu_favourites_route_480x800_day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        if (c.routed && !g_obDataFunctionApp.IsRouted()) {
            PlanRoute();
        }
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_TRUE(OpenMenuOnPage(c.page));
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
