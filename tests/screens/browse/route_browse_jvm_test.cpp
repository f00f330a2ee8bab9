// The route's browse screens through the Java host, over a route planned by a navigate command on
// the extract's map: the step screen (scene 3035) opened from a row of the turn list with that
// line, the map centred and turned to it, its icon and texts by the line's place in the route, and
// its index and count held to the list; the overview (3034) centred on the route's start, its
// drawer's commands (clearing the route, the turn list, a simulated drive); the fit screen (3036)
// fitting the first leg north up; golden pictures by day, by night and in English (landscape).
#include <gtest/gtest.h>

#include <string>

#include "app/core/navi_device_status.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/map_function_app.h"
#include "app/functions/process_function_app.h"
#include "guidance/route_ctrl.h"
#include "host/process_core.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/map_atlas_scene_pulse.h"
#include "screens/browse/browser_route.h"
#include "screens/browse/browser_route_item.h"
#include "screens/browse/browser_supersede.h"
#include "screens/menus/route_result_list.h"
#include "screens/route_line_parts.h"
#include "ui/controls/ui_button.h"
#include "ui/lists/find_list_box.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/route_test_kit.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;
using screentest::GoldenName;
using screentest::kSchaan;
using screentest::ShownScreen;

constexpr uint32_t kTurnListJob = 0x50020000;
constexpr uint32_t kRouteJob = 0x09060000;
constexpr uint32_t kStepJob = 0x09070000;
constexpr uint32_t kFitJob = 0x09080000;

// A released control with the id, as a drawer's button reaches its screen.
int Release(CUILayoutModeView& screen, unsigned short id) {
    CUIButton button;
    button.SetID(id);
    return screen.DoMouseLUpFunction(&button);
}

class RouteBrowseTest : public screentest::RouteScreenTest {
protected:
    // The step screen opened by a finger on the turn list's row.
    CUIBrowserRouteItem* StepFromRow(int row) {
        if (!session->OpenJob(kTurnListJob)) {
            return nullptr;
        }
        auto* list = ShownScreen<CUIRouteResultList>(SCENE_ROUTE_RESULT_LIST);
        if (!list || !list->GetFindListBox()) {
            return nullptr;
        }
        CNUIList& rows = *list->GetFindListBox();
        rows.GotoPos(row * rows.GetItemHeight());
        session->Frame();
        if (!screentest::TapListRow(session->Host(), rows, row)) {
            return nullptr;
        }
        session->FramesUntil([] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kStepJob; }, 20);
        session->Frame();
        return ShownScreen<CUIBrowserRouteItem>(SCENE_BROWSER_ROUTE_ITEM);
    }

    // The route's arrows pulse with time: a picture is taken on the first frame of their pulse.
    void StillArrows() {
        ResetRouteArrowPulse();
        session->Frame();
    }
};

// A row of the turn list opens the step screen on its line: the map at the line's start, turned to
// its heading; the first and the last line show the target icon and neither the road before nor
// the distances, a road line its turn's icon with both.
TEST_F(RouteBrowseTest, ATurnListRowOpensTheStepScreenOnItsLine) {
    PlanToSchaan();
    CRouteDisplayList lines;
    ASSERT_TRUE(lines.Fill(&g_pCoreData->m_RouteCtrl, CRouteLine::kAllLegs, static_cast<uint32_t>(-1)));
    const int count = lines.Count();
    ASSERT_GE(count, 3);
    int turn = 1;
    while (turn < count - 1 && lines.Line(turn).navInfo == nullptr) {
        ++turn;
    }
    ASSERT_LT(turn, count - 1) << "a road line with a turn record";
    struct SCase {
        const char* what;
        int row;
        int icon;
        bool previousRoad;
        bool distances;
    };
    const SCase cases[] = {
        {"the start", 0, GetNaviBmpIdex_Target(), false, false},
        {"a road line", turn, RouteLineTurnIcon(lines.Line(turn)), true, true},
        {"the destination", count - 1, GetNaviBmpIdex_Target(), false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CUIBrowserRouteItem* step = StepFromRow(c.row);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->GetIndex(), c.row);
        EXPECT_EQ(step->GetCount(), count);
        const CUIBrowserRouteItem::SShown shown = step->Shown();
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.previousRoad, c.previousRoad);
        EXPECT_EQ(shown.distances, c.distances);
        const tagPOINT centre = g_obMapFunctionApp.GetHeart();
        // The map keeps its centre in its own units: within a few micro-degrees (well under a metre).
        EXPECT_NEAR(centre.x, lines.Line(c.row).x, 5);
        EXPECT_NEAR(centre.y, lines.Line(c.row).y, 5);
    }
    // Landscape only: after a layout switch the map display still draws the landscape screen's
    // part of the map, so a portrait picture of a screen over the map shows a stale frame below it.
    for (const char* set : {"000", "zh-night", "en-day"}) {
        session->UseUISet(set);
        ASSERT_NE(StepFromRow(turn), nullptr);
        StillArrows();
        EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("route_step", 800, 480, set)), "");
    }
}

// The step screen holds its index and count to the list it was given (a count beyond the lines,
// an index outside the count), and opened by its job alone it shows an empty list.
TEST_F(RouteBrowseTest, TheStepScreensIndexAndCountAreHeldToItsList) {
    PlanToSchaan();
    CRouteDisplayList lines;
    ASSERT_TRUE(lines.Fill(&g_pCoreData->m_RouteCtrl, CRouteLine::kAllLegs, static_cast<uint32_t>(-1)));
    const int n = lines.Count();
    ASSERT_TRUE(session->OpenJob(kStepJob));
    CUIBrowserRouteItem* step = ShownScreen<CUIBrowserRouteItem>(SCENE_BROWSER_ROUTE_ITEM);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetCount(), 0) << "opened by its job alone";
    EXPECT_EQ(step->Shown().icon, -1);
    struct SCase {
        int index;
        int count;
        int heldIndex;
        int heldCount;
    };
    for (const SCase& c : {SCase{1, n, 1, n}, SCase{1, 1000, 1, n}, SCase{-1, n, 0, n}, SCase{n, n, 0, n},
                           SCase{2, 2, 0, 2}, SCase{0, -5, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        step->InitParam(lines, c.index, c.count);
        EXPECT_EQ(step->GetIndex(), c.heldIndex);
        EXPECT_EQ(step->GetCount(), c.heldCount);
        session->Frame();
    }
}

// The overview centres the planned route's start at scale 2; the fit screen shows the first leg's
// bounding rectangle, north up; without a route both leave the map where it was (the fit screen
// still turns it north up).
TEST_F(RouteBrowseTest, TheOverviewAndTheFitScreenPlaceTheMapByTheRoute) {
    CZoomCtrl* zoom = CMapDataLink().m_pZoomCtrl;
    ASSERT_NE(zoom, nullptr);
    screentest::CentreMapOnVaduz();
    g_obMapFunctionApp.SetAngle(90);
    ASSERT_TRUE(session->OpenJob(kRouteJob));
    ASSERT_NE(ShownScreen<CUIBrowserRoute>(SCENE_BROWSER_ROUTE), nullptr);
    ASSERT_TRUE(session->OpenJob(kFitJob));
    ASSERT_NE(ShownScreen<CUIBrowserSupersede>(SCENE_BROWSER_SUPERSEDE), nullptr);
    EXPECT_EQ(zoom->m_nNorthAngle, 0) << "north up without a route too";

    PlanToSchaan();
    ASSERT_TRUE(session->OpenJob(kRouteJob));
    const tagPOINT start = g_pCoreData->m_RouteCtrl.GetStartNode()->point.given;
    ASSERT_NE(start.x, 0) << "the planning set the car's place as the start";
    EXPECT_EQ(zoom->m_ptHeart.x, start.x);
    EXPECT_EQ(zoom->m_ptHeart.y, start.y);
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), CUIBrowserRoute::kStartScale);

    g_obMapFunctionApp.SetAngle(90);
    ASSERT_TRUE(session->OpenJob(kFitJob));
    const SLegBounds& bounds = g_pCoreData->m_RouteCtrl.GetNavigatorResult(0)->bounds;
    EXPECT_EQ(zoom->m_ptHeart.x, (bounds.minX + bounds.maxX) / 2);
    EXPECT_EQ(zoom->m_ptHeart.y, (bounds.minY + bounds.maxY) / 2);
    EXPECT_EQ(zoom->m_nNorthAngle, 0);
    unsigned int width = 0;
    unsigned int height = 0;
    CUIBrowserSupersede::LegSpan(bounds, &width, &height);
    EXPECT_GT(width, 0u);
    EXPECT_GT(height, 0u);
    // Landscape only, as the step screen's pictures.
    for (const char* set : {"000", "zh-night", "en-day"}) {
        session->UseUISet(set);
        ASSERT_TRUE(session->OpenJob(kFitJob));
        StillArrows();
        EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("route_fit", 800, 480, set)), "");
    }
}

// The overview's drawer commands: clearing no route does nothing, clearing a planned one deletes
// its nodes and goes back; the turn list; a simulated drive switches to navigation, with guidance
// only when a simulation could be built.
TEST_F(RouteBrowseTest, TheOverviewsCommands) {
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    ASSERT_TRUE(session->OpenJob(kRouteJob));
    auto* overview = ShownScreen<CUIBrowserRoute>(SCENE_BROWSER_ROUTE);
    ASSERT_NE(overview, nullptr);
    Release(*overview, CUIBrowserRoute::kClearRouteID);
    session->Frame();
    EXPECT_EQ(jobs.m_nActiveJob, kRouteJob) << "nothing to clear";

    Release(*overview, CUIBrowserRoute::kSimulateID);
    EXPECT_EQ(g_pCoreData->m_Status.m_bSimulating, 0u);
    EXPECT_EQ(g_ProcessCore.FindProcess(APP_PROCESS_NAVI_KICK_OFF, 1, 0), nullptr) << "no guidance without a route";
    EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob >> 24 == 0x01; }, 20));

    PlanToSchaan();
    ASSERT_TRUE(session->OpenJob(kRouteJob));
    overview = ShownScreen<CUIBrowserRoute>(SCENE_BROWSER_ROUTE);
    ASSERT_NE(overview, nullptr);
    Release(*overview, CUIBrowserRoute::kTurnListID);
    EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob == kTurnListJob; }, 20));

    ASSERT_TRUE(session->OpenJob(kRouteJob));
    overview = ShownScreen<CUIBrowserRoute>(SCENE_BROWSER_ROUTE);
    ASSERT_NE(overview, nullptr);
    Release(*overview, CUIBrowserRoute::kSimulateID);
    EXPECT_EQ(g_pCoreData->m_Status.m_bSimulating, 1u);
    EXPECT_NE(g_ProcessCore.FindProcess(APP_PROCESS_NAVI_KICK_OFF, 1, 0), nullptr) << "guidance starts";
    EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob >> 24 == 0x01; }, 20));
    g_obDataFunctionApp.StopSimulation();

    ASSERT_TRUE(session->OpenJob(kRouteJob));
    overview = ShownScreen<CUIBrowserRoute>(SCENE_BROWSER_ROUTE);
    ASSERT_NE(overview, nullptr);
    const uint32_t before = jobs.GetStackJob(-1);
    Release(*overview, CUIBrowserRoute::kClearRouteID);
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0);
    EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob == before; }, 20));
}

}  // namespace
