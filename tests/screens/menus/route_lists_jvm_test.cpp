// The route planner (scene 3141) and the route's turn list (scene 3140) through the Java host: the
// planner's rows and their marks by the route's nodes; a route planned by a navigate command on the
// extract's map listed line by line (its turn icons, names, areas, distances and title), the list
// without a route, a chosen line handed to the step screen; golden pictures in both sizes, by day,
// by night and in English.
#include <gtest/gtest.h>

#include <string>

#include "app/core/load_string.h"
#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/search/find_function_app.h"
#include "foundation/text_format.h"
#include "guidance/route_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "screens/menus/route_planer_list_box.h"
#include "screens/menus/route_planer_node.h"
#include "screens/menus/route_result_list.h"
#include "screens/menus/route_result_list_box.h"
#include "screens/route_line_parts.h"
#include "tests/fixtures/wide_text.h"
#include "ui/screenkit/drawer_services.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/route_test_kit.h"
#include "tests/screens/screen_taps.h"
#include "ui/lists/list_control_item.h"

namespace {

using fixtures::Text;
using screentest::CScreenSession;
using screentest::GoldenName;
using screentest::kSchaan;
using screentest::ShownScreen;

constexpr uint32_t kPlanerJob = 0x50010000;
constexpr uint32_t kTurnListJob = 0x50020000;
constexpr uint32_t kHelpJob = 0x07020000;
constexpr tagPOINT kTriesen{9528000, 47106000};

// The row object that shows the list's row, or null when the row is not in view.
CNUIListItem* RowInView(CNUIList& list, int row) {
    tagRECT place{};
    list.GetItemRect(row, &place);
    int index = -1;
    CNUIListItem* item = list.GetObject(place.left + 1, place.top + 1, index);
    return index == row ? item : nullptr;
}

bool PartShown(const CNUIListItem& item, EListItemField part) {
    const CUIBase* object = item.GetItem(part);
    return object && object->GetVisible();
}

class RouteListsTest : public screentest::RouteScreenTest {
protected:
    CUIRouteResultList* OpenTurnList() {
        return session->OpenJob(kTurnListJob) ? ShownScreen<CUIRouteResultList>(SCENE_ROUTE_RESULT_LIST) : nullptr;
    }
};

// The planner lists the start and every node; the marks of a row (part 1 the arrow toward the node
// before, part 4 toward the node after, part 5 the flag) by its place among the nodes.
TEST_F(RouteListsTest, ThePlannerListsTheStartAndTheNodesWithTheirMarks) {
    struct SCase {
        const char* what;
        std::vector<std::pair<tagPOINT, const char16_t*>> nodes;
        std::vector<std::u16string> names;
        // Per row: before, after, flag.
        std::vector<SPlanerRowMarks> marks;
    };
    const SCase cases[] = {
        {"a destination alone", {{kSchaan, u"Schaan"}}, {u"当前位置", u"Schaan"}, {{false, false, false}, {false, false, false}}},
        {"two way points and a destination",
         {{kTriesen, u"Triesen"}, {screentest::kVaduz, u"Vaduz|Centre"}, {kSchaan, u"Schaan"}},
         {u"当前位置", u"Triesen", u"Vaduz", u"Schaan"},
         {{false, false, false}, {false, true, true}, {true, true, true}, {true, false, true}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(screentest::ClearRoute(*session));
        for (const auto& [point, name] : c.nodes) {
            g_obDataFunctionApp.Route_AddRouteNode(1, point, fixtures::Wide(name).data(), 0, -1);
        }
        ASSERT_TRUE(screentest::PlanningDone(*session));
        g_bAddNewRoutingPoint = 1;
        ASSERT_TRUE(session->OpenJob(kPlanerJob));
        auto* planer = ShownScreen<CUIRoutePlanerNode>(SCENE_ROUTE_PLANER_NODE);
        ASSERT_NE(planer, nullptr);
        EXPECT_EQ(g_bAddNewRoutingPoint, 0u) << "the planner browses chosen places again";
        EXPECT_EQ(screentest::ObjectText(SCENE_ROUTE_PLANER_NODE, 13217), "路线节点");
        auto* list = static_cast<CNUIRoutePlanerFindListBox*>(planer->GetFindListBox());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), static_cast<int>(c.names.size()));
        for (int row = 0; row < list->GetCount(); ++row) {
            SCOPED_TRACE(row);
            unsigned short name[32];
            list->RowName(row, name, 32);
            EXPECT_EQ(Text(name), c.names[row]);
            CNUIListItem* item = RowInView(*list, row);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(PartShown(*item, LIST_FIELD_LEADING), c.marks[row].before);
            EXPECT_EQ(PartShown(*item, LIST_FIELD_ANCHOR), c.marks[row].after);
            EXPECT_EQ(PartShown(*item, LIST_FIELD_TRAILING), c.marks[row].flag);
        }
    }
    if (!HasFailure()) {
        for (const auto& [width, height] : {std::pair{800, 480}, std::pair{480, 800}}) {
            for (const char* set : {"000", "zh-night", "en-day"}) {
                session->UseScreen(width, height);
                session->UseUISet(set);
                ASSERT_TRUE(session->OpenJob(kPlanerJob));
                EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("route_planer", width, height, set)), "");
            }
        }
    }
}

// The planned route line by line: the start line first (the car's position, unnamed, shown as
// "Current position" in the title and in row 0), a line a road stretch with its icon and
// distances, the destination last with the route's whole length.
TEST_F(RouteListsTest, ThePlannedRouteIsListedLineByLine) {
    PlanToSchaan();
    CUIRouteResultList* screen = OpenTurnList();
    ASSERT_NE(screen, nullptr);
    const CRouteDisplayList* lines = screen->GetRouteLine();
    ASSERT_NE(lines, nullptr);
    ASSERT_GE(lines->Count(), 3);
    auto* list = static_cast<CNUIRouteResultFindListBox*>(screen->GetFindListBox());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), lines->Count());
    EXPECT_EQ(screentest::ObjectText(SCENE_ROUTE_RESULT_LIST, 13217), "从当前位置到Schaan");

    unsigned short name[32];
    unsigned short note[32];
    ASSERT_TRUE(list->RowTexts(0, name, note));
    EXPECT_EQ(Text(name), u"当前位置");
    EXPECT_EQ(Text(note), u"起点");
    const int last = lines->Count() - 1;
    ASSERT_TRUE(list->RowTexts(last, name, note));
    EXPECT_EQ(Text(name), u"Schaan");
    unsigned short total[32];
    MakeShowDistString(static_cast<int>(g_pCoreData->m_RouteCtrl.GetResultDist()), total, 32);
    EXPECT_EQ(Text(note), u"全程 " + Text(total));
    for (int row = 1; row < last; ++row) {
        SCOPED_TRACE(row);
        const SROUTERESULT_LINESHOW_DATA& line = lines->Line(row);
        ASSERT_EQ(line.kind, kLineKindRoad);
        ASSERT_TRUE(list->RowTexts(row, name, note));
        unsigned short distances[32];
        RouteLineDistances(line, distances, 32);
        EXPECT_EQ(Text(note), Text(distances));
        EXPECT_NE(Text(note).find(u'/'), std::u16string::npos);
        EXPECT_EQ(Text(name).rfind(Text(line.name), 0), 0u) << "the row starts with the road's name";
    }
    EXPECT_GT(lines->Line(last - 1).distance, 0u);

    for (const auto& [width, height] : {std::pair{800, 480}, std::pair{480, 800}}) {
        for (const char* set : {"000", "zh-night", "en-day"}) {
            session->UseScreen(width, height);
            session->UseUISet(set);
            ASSERT_NE(OpenTurnList(), nullptr);
            EXPECT_EQ(CScreenSession::CompareScreen(GoldenName("route_turn_list", width, height, set)), "");
        }
    }

    // The route cleared while its list is shown: the list keeps its own copy of the turns and
    // still draws every line (a list pointing into the cleared legs would read freed records).
    screen = OpenTurnList();
    ASSERT_NE(screen, nullptr);
    const int count = screen->GetRouteLine()->Count();
    ASSERT_TRUE(screentest::ClearRoute(*session));
    session->Frame();
    ASSERT_EQ(screen, ShownScreen<CUIRouteResultList>(SCENE_ROUTE_RESULT_LIST));
    EXPECT_EQ(screen->GetFindListBox()->GetCount(), count);
}

// The icon of a road line: its turn's direction icon, straight on when the turn maps to none, and
// none without a turn record (the list then still shows straight on).
TEST_F(RouteListsTest, ARoadLineShowsItsTurnIconOrStraightOn) {
    SRtPathNavInfo left{};
    left.situation = kSituationTurn;
    left.guidance = kTurnLeft;
    SRtPathNavInfo none{};
    struct SCase {
        const char* what;
        SRtPathNavInfo* record;
        int icon;
    };
    const SCase cases[] = {
        {"a left turn", &left, GetNavModeDirectionBmpIndex(kSituationTurn, kTurnLeft, 0)},
        {"a record that maps to no icon", &none, GetNaviBmpIdex_Forward()},
        {"no record", nullptr, -1},
    };
    ASSERT_LT(GetNavModeDirectionBmpIndex(0, 0, 0), 0) << "the empty record maps to no icon";
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SROUTERESULT_LINESHOW_DATA line{};
        line.navInfo = c.record;
        EXPECT_EQ(RouteLineTurnIcon(line), c.icon);
    }
    CUIRouteResultList* screen = OpenTurnList();
    ASSERT_NE(screen, nullptr);
    CAniPOIShareBitmaps* icons = screen->GetFindListBox()->m_pAniPOIBitmaps;
    ASSERT_NE(icons, nullptr);
    EXPECT_NE(icons->GetNaviAniUIBase(ANINAVI_UI_TURN, ANINAVI_UI_SIZE_1,
                                      static_cast<unsigned char>(GetNaviBmpIdex_Forward())),
              nullptr);
}

// Without a planned route the turn list shows no rows and keeps its layout's title.
TEST_F(RouteListsTest, WithoutARouteTheTurnListIsEmptyUnderItsLayoutsTitle) {
    CUIRouteResultList* screen = OpenTurnList();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetRouteLine(), nullptr);
    ASSERT_NE(screen->GetFindListBox(), nullptr);
    EXPECT_EQ(screen->GetFindListBox()->GetCount(), 0);
    const std::string layoutTitle = screentest::Utf8Text(LoadString(40107));
    EXPECT_EQ(screentest::ObjectText(SCENE_ROUTE_RESULT_LIST, 13217), layoutTitle);
}

// Back (on the drawer's bar) goes back a job from either list, help opens the help job.
TEST_F(RouteListsTest, BackGoesBackAndHelpOpensTheHelpJob) {
    CForegroundJobInfo& jobs = g_pCoreData->m_ForegroundJobInfo;
    for (const uint32_t job : {kPlanerJob, kTurnListJob}) {
        SCOPED_TRACE(job);
        ASSERT_TRUE(session->OpenJob(job));
        const int scene = job == kPlanerJob ? SCENE_ROUTE_PLANER_NODE : SCENE_ROUTE_RESULT_LIST;
        auto* screen = dynamic_cast<CRouteListScreen*>(CSceneBase::Find(scene));
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->GetDrawerMenu(), nullptr);
        const uint32_t before = jobs.GetStackJob(-1);
        ASSERT_NE(before, 0u);
        ASSERT_TRUE(screentest::TapViewObject(session->Host(), *screen->GetDrawerMenu(), CListScreenParts::kBackButtonID));
        EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob == before; }, 20));

        ASSERT_TRUE(session->OpenJob(job));
        ASSERT_TRUE(screentest::TapObject(session->Host(), scene, CRouteListScreen::kHelpButtonID));
        EXPECT_TRUE(session->FramesUntil([&] { return jobs.m_nActiveJob == kHelpJob; }, 20));
    }
}

}  // namespace
