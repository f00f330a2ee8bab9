// The route-planning screen (scene 3143) through the Java host: a navigate command on the
// extract's map plans the route on the planning thread while the screen shows the destination and
// the progress it is handed on the frame thread, and the screen closes when the search ends, or
// fails (the failure report then opens the message box); the description by the route's nodes;
// the bar and the number by the progress (0 draws no bar, 50 fills half the bar, values held within
// 0 to 100); the map not drawn while it is up; golden pictures in both sizes, by day, by night and
// in English.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "app/core/ix_wendax.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/processes/route_planning_process.h"
#include "guidance/route_ctrl.h"
#include "host/process_core.h"
#include "screens/find/show_message_dialog.h"
#include "screens/menus/route_process_dialog.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/controls/ui_text.h"
#include "ui/scenes/screen_scene.h"

namespace {

using fixtures::Text;
using screentest::CScreenSession;
using screentest::EBehind;
using screentest::PlanningProcess;
using screentest::SceneOpen;

constexpr int kPlanning = CUIRouteProcessDlg::kSceneID;
constexpr int kRouteFailureScene = 3170;
constexpr int kMapScene = 3001;
constexpr uint32_t kPlanningJob = 0x50030000;
// JNI signature of the command: an int, a string and two ints, with no result. The arguments of
// each CallVoid below must match it in number, order and type.
constexpr char kCommand[] = "(ILjava/lang/String;II)V";
constexpr int kRunAtOnce = 10;
constexpr tagPOINT kSchaan{9510000, 47166000};
constexpr tagPOINT kTriesen{9528000, 47106000};

// The map scene is closed or does not draw.
bool MapStill() {
    CSceneBase* map = CSceneBase::Find(kMapScene);
    // A closed map counts as still, and testing for null first keeps the call off a missing scene.
    return !map || !map->IsRenderEnabled();
}

CUIRouteProcessDlg* PlanningScreen() {
    // Null when the scene is not open, and also when the scene under this id is of another class;
    // the tests read null as "the screen is not up".
    return dynamic_cast<CUIRouteProcessDlg*>(CSceneBase::Find(kPlanning));
}

// The colour of a pixel of the frame shown, 0x00RRGGBB.
unsigned ShownPixel(int x, int y) {
    M_DIB* frame = m_pScreenScene->GetBackBuffer();
    const auto* rows = reinterpret_cast<const unsigned short*>(frame->lpBits);
    // The bitmap holds its bottom row first, so y counted from the top is turned round: in a frame
    // 480 high, y = 0 reads row 479. Rows are taken as exactly the bitmap's width in 16-bit
    // pixels, without padding.
    const unsigned short pixel = rows[(MDibHeight(frame) - 1 - y) * MDibWidth(frame) + x];
    // Widens 5-6-5 bits to eight per channel by shifting only, so the low bits stay 0: white,
    // 0xFFFF, comes out as 0xF8FCF8 and not 0xFFFFFF. Compare results with each other through
    // Alike, not with full 24-bit colours.
    return ((pixel & 0xF800u) << 8) | ((pixel & 0x07E0u) << 5) | ((pixel & 0x001Fu) << 3);
}

// Whether two colours differ by at most a dithering step in every channel.
bool Alike(unsigned a, unsigned b) {
    // One step of the 5-bit red or blue is 8 after widening and one of the 6-bit green is 4. A
    // limit of 12 thus lets one step of red or blue pass and rejects two (16), while green may
    // differ by three steps.
    for (int shift : {0, 8, 16}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d < -12 || d > 12) {
            return false;
        }
    }
    return true;
}

// Every test starts at 800x480 over the map with an empty route. Tests either send the navigate
// command and follow the planning, or open the planning job directly through OpenAt to look at the
// screen with a chosen progress.
class RouteProcessDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SCREEN_SESSION_OR_SKIP(session);
        ASSERT_TRUE(screentest::ShowBehind(*session, 800, 480, "000", EBehind::kMap));
        ClearRoute();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp skipped the test, and then there is no session
        // to clean up.
        if (!session) {
            return;
        }
        ClearRoute();
        // The failed planning leaves its message box open, so it is closed here before the map is
        // brought back.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kRouteFailureScene), CLOSE_SCENE_DESTROY);
        screentest::OpenBehind(*session, EBehind::kMap);
        if (CSceneBase* map = CSceneBase::Find(kMapScene)) {
            // Planning stops the map's drawing; it is switched on again so that the map is not
            // left still after a test.
            map->EnableRender(1, 0);
        }
    }

    // A failed assertion leaves only this helper: the calling test is marked as failed but runs
    // on.
    void ClearRoute() { ASSERT_TRUE(screentest::ClearRoute(*session)); }
    bool PlanningDone() { return screentest::PlanningDone(*session); }
    // The car stands at the point (the route is planned from it), or nowhere.
    static void PlaceCar(tagPOINT at) {
        // Both positions are set together so that neither keeps an earlier place. TearDown does
        // not reset them, so a test that plans a route places the car itself first.
        g_pCoreData->m_RouteCtrl.SetCarPosition(at);
        g_pCoreData->m_RouteCtrl.SetGpsPosition(at);
    }
    // The route-planning job opened as the planning process opens it, with progress shown.
    CUIRouteProcessDlg* OpenAt(int progress) {
        if (!session->OpenJob(kPlanningJob)) {
            return nullptr;
        }
        CUIRouteProcessDlg* screen = PlanningScreen();
        if (screen) {
            // Set before the frame runs, so that the picture read afterwards already shows this
            // progress.
            screen->SetRoutingProgress(progress);
            session->Frame();
        }
        return screen;
    }

    CScreenSession* session = nullptr;
};

TEST_F(RouteProcessDialogTest, TheScreenShowsWhileTheRouteIsPlannedOnItsThreadAndClosesAtTheEnd) {
    PlaceCar(screentest::kVaduz);
    jvmtest::JvmHost& host = session->Host();
    host.CallVoid("commandxWendax", kCommand, kRunAtOnce, host.String("Schaan"), kSchaan.x, kSchaan.y);

    bool shownDuringSearch = false;
    int lastProgress = -1;
    std::u16string description;
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Before the command takes effect there is no screen and the process is idle, which looks just
    // like the end. The loop therefore also waits until the screen has been seen during a search.
    while (!shownDuringSearch || PlanningScreen() || PlanningProcess()->GetStep() != CRoutingPathProcess::STEP_IDLE) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the planning did not end";
        session->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (CUIRouteProcessDlg* screen = PlanningScreen()) {
            const int step = PlanningProcess()->GetStep();
            // Once true it stays true. The ended step counts too, since a short search can finish
            // on its thread between two looks at the step.
            shownDuringSearch = shownDuringSearch || step == CRoutingPathProcess::STEP_SEARCHING ||
                                step == CRoutingPathProcess::STEP_SEARCH_ENDED;
            // Progress and description are copied while the screen is up, because the checks come
            // after it has closed.
            lastProgress = screen->GetProgress();
            description = Text(screen->GetDescription());
            EXPECT_EQ(jobs.m_nActiveJob, kPlanningJob);
            EXPECT_TRUE(MapStill()) << "the map draws while planning";
        }
    }
    EXPECT_TRUE(shownDuringSearch);
    // Starts at -1, so this also fails if the screen was never seen.
    EXPECT_GT(lastProgress, 0) << "the search's progress reached the screen";
    EXPECT_LE(lastProgress, 100);
    EXPECT_EQ(description, u"正在规划前往“Schaan”的路线…");
    EXPECT_NE(g_pCoreData->m_RouteCtrl.GetNavigatorResult(0), nullptr) << "the route was planned";
    EXPECT_NE(jobs.m_nActiveJob, kPlanningJob);
    EXPECT_FALSE(SceneOpen(kRouteFailureScene));
}

TEST_F(RouteProcessDialogTest, AFailedPlanningClosesTheScreenAndTheFailureReportOpens) {
    PlaceCar(tagPOINT{0, 0});
    jvmtest::JvmHost& host = session->Host();
    host.CallVoid("commandxWendax", kCommand, kRunAtOnce, host.String("Schaan"), kSchaan.x, kSchaan.y);
    bool shown = false;
    // The report alone is not enough: the planning screen must have been seen in this frame or an
    // earlier one, which is why the predicate remembers it.
    ASSERT_TRUE(session->FramesUntil([&] {
        shown = shown || PlanningScreen() != nullptr;
        return shown && SceneOpen(kRouteFailureScene);
    }));
    ASSERT_TRUE(PlanningDone());
    session->Frame();
    EXPECT_FALSE(SceneOpen(kPlanning));
    auto* report = dynamic_cast<CUIShowMessageDialog*>(CSceneBase::Find(kRouteFailureScene));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Text(report->GetText()), u"无法规划到“Schaan”的路线：起点附近没有道路");
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0) << "the failed route is cleared";
}

TEST_F(RouteProcessDialogTest, TheDescriptionNamesTheOnlyNodeAndOtherwiseSaysPlanning) {
    struct SCase {
        const char* what;
        const char* set;
        bool start;
        int targets;
        std::u16string description;
    };
    const SCase cases[] = {
        {"a destination alone", "000", false, 1, u"正在规划前往“Schaan”的路线…"},
        {"a destination alone, in English", "en-day", false, 1, u"Planning the route to Schaan..."},
        {"start and destination", "000", true, 1, u"正在规划路线…"},
        {"a waypoint and a destination", "000", false, 2, u"正在规划路线…"},
        {"no node", "en-night", false, 0, u"Planning the route..."},
    };
    PlaceCar(screentest::kVaduz);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        session->UseUISet(c.set);
        ClearRoute();
        if (c.start) {
            g_obDataFunctionApp.Route_AddRouteNode(0, screentest::kVaduz, fixtures::Wide(u"Vaduz").data(), 0, -1);
        }
        if (c.targets > 1) {
            g_obDataFunctionApp.Route_AddRouteNode(1, kTriesen, fixtures::Wide(u"Triesen").data(), 0, -1);
        }
        if (c.targets > 0) {
            // Last node added, hence the destination after Triesen. Only the part of the name
            // before the bar is expected in the description: "Schaan|Bahnhof" reads "Schaan".
            g_obDataFunctionApp.Route_AddRouteNode(1, kSchaan, fixtures::Wide(u"Schaan|Bahnhof").data(), 0, -1);
        }
        // The nodes are planned first, so that the screen opened next stays up.
        ASSERT_TRUE(PlanningDone());
        CUIRouteProcessDlg* screen = OpenAt(0);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Text(screen->GetDescription()), c.description);
        auto* text = dynamic_cast<CUIText*>(screentest::ScreenObject(kPlanning, CUIRouteProcessDlg::kDescriptionTextID));
        ASSERT_NE(text, nullptr);
        // The screen's own string and the text object on it are checked separately, as one could
        // change without the other.
        EXPECT_EQ(Text(text->GetText()), c.description);
        ASSERT_TRUE(screentest::OpenBehind(*session, EBehind::kMap));
    }
}

TEST_F(RouteProcessDialogTest, TheBarShowsTheProgressHeldWithin0To100) {
    EXPECT_EQ(CUIRouteProcessDlg::BarWidth(50, 200), 100);
    EXPECT_EQ(CUIRouteProcessDlg::BarWidth(0, 200), 0);
    EXPECT_EQ(CUIRouteProcessDlg::BarWidth(100, 200), 200);

    CUIRouteProcessDlg* screen = OpenAt(0);
    ASSERT_NE(screen, nullptr);
    CUIBase* bar = screentest::ScreenObject(kPlanning, CUIRouteProcessDlg::kProgressImageID);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetVisible()) << "the screen draws the bar itself";
    // The hidden image still gives the bar's place and size. The samples lie 8 pixels inside the
    // left end and 4 to either side of the middle, clear of the edges: for x = 100 and a width of
    // 200 they are at 108, 196 and 204.
    const int x = bar->GetX();
    const int y = bar->GetY() + bar->GetHeight() / 2;
    const int half = x + bar->GetWidth() / 2;
    // Taken at progress 0 as the reference for an unfilled bar, so the test needs no fixed colour
    // and does not depend on the UI set.
    const unsigned empty = ShownPixel(half - 4, y);
    EXPECT_TRUE(Alike(ShownPixel(x + 8, y), empty)) << "progress 0 draws no bar";

    screen->SetRoutingProgress(50);
    session->Frame();
    const unsigned filled = ShownPixel(x + 8, y);
    EXPECT_FALSE(Alike(filled, empty));
    EXPECT_TRUE(Alike(ShownPixel(half - 4, y), filled)) << "the left half is filled";
    EXPECT_TRUE(Alike(ShownPixel(half + 4, y), empty)) << "the right half is not";

    struct SCase {
        int handed, held;
    };
    // Read back without a frame in between: this checks the value held, not the drawing.
    for (const SCase c : {SCase{-5, 0}, SCase{150, 100}, SCase{42, 42}}) {
        screen->SetRoutingProgress(c.handed);
        EXPECT_EQ(screen->GetProgress(), c.held) << c.handed;
    }
    // Holds here as well, where the job was opened directly and no route was planned.
    EXPECT_TRUE(MapStill());
}

TEST_F(RouteProcessDialogTest, LooksAsItsGoldenInBothSizesByDayByNightAndInEnglish) {
    struct SCase {
        int width, height;
        const char* set;
        EBehind behind;
        int progress;
        const char* golden;
    };
    // Behind the screen the last frame of the about page: the map would show the planned route,
    // whose arrows pulse with the time.
    const SCase cases[] = {
        {800, 480, "000", EBehind::kScreen, 0, "route_progress_800x480_day"},
        {800, 480, "zh-night", EBehind::kScreen, 42, "route_progress_800x480_night"},
        {800, 480, "en-day", EBehind::kScreen, 42, "route_progress_800x480_en"},
        {480, 800, "000", EBehind::kScreen, 42, "route_progress_480x800_day"},
        {480, 800, "zh-night", EBehind::kScreen, 100, "route_progress_480x800_night"},
    };
    PlaceCar(screentest::kVaduz);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        ASSERT_TRUE(screentest::ShowBehind(*session, c.width, c.height, c.set, c.behind));
        ClearRoute();
        g_obDataFunctionApp.Route_AddRouteNode(1, kSchaan, fixtures::Wide(u"Schaan").data(), 0, -1);
        ASSERT_TRUE(PlanningDone());
        // Planning is finished before the background is opened again, so nothing of it is still
        // running when the picture is taken.
        ASSERT_TRUE(screentest::OpenBehind(*session, c.behind));

        ASSERT_NE(OpenAt(c.progress), nullptr);
        session->Frame();
        // An empty string means the picture matches; otherwise the returned text appears in the
        // failure message.
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
