// The nearby centre chooser through the Java host: opened from the nearby result screen's drawer,
// and as its caller opens it (with the address of a centre record, as a dialog of an owner); the
// centres on offer without a route and with a route planned on the data root's map to one target
// and to two; a tapped centre copied whole into the record; back; golden pictures in both sizes,
// by day, by night and in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/scene_function_app.h"
#include "app/search/find_function_app.h"
#include "guidance/route_ctrl.h"
#include "screens/find/nearby_sel_dialog.h"
#include "screens/find/result_nearby_screen.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/find/find_screen_test_kit.h"
#include "tests/screens/find/list_dialog_test_kit.h"
#include "tests/screens/find/result_files.h"
#include "ui/lists/list_control.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

constexpr int kCentreScene = 3079;
constexpr unsigned short kDrawerBack = 30002;
constexpr unsigned short kMore = 30003;
constexpr unsigned short kCentreButton = 30008;
constexpr int kSlideFrames = 12;
// Places on roads of the map of Liechtenstein: the route's start in Vaduz, targets in Schaan.
constexpr tagPOINT kStart{9521500, 47139500};
constexpr tagPOINT kFirstTarget{9515000, 47150000};
constexpr tagPOINT kLastTarget{9510000, 47166000};

CRouteCtrl& Route() {
    return g_pCoreData->m_RouteCtrl;
}

// A route planned from the start over the targets (names given), on the test's own thread.
void PlanRoute(const std::vector<std::pair<tagPOINT, const char*>>& targets) {
    g_obDataFunctionApp.Route_DeleteAllNodes();
    g_obDataFunctionApp.Route_AddRouteNode(0, kStart, fixtures::WideText("Start"), 0, -1);
    for (const auto& [point, name] : targets) {
        g_obDataFunctionApp.Route_AddRouteNode(1, point, fixtures::WideText(name), 0, -1);
    }
    ASSERT_EQ(Route().GetTargetCount(), static_cast<int>(targets.size()));
    Route().MakeRouting(nullptr, 0, nullptr, 0);
    ASSERT_NE(Route().GetNavigatorResult(0), nullptr);
    ASSERT_GT(Route().GetNavigatorResult(0)->Count(), 0);
}

class NearbyCentresTest : public FindScreenTest {
protected:
    void TearDown() override {
        DestroyScene(kCentreScene);
        if (session) {
            g_obDataFunctionApp.Route_DeleteAllNodes();
        }
    }
    CUIFindQ9NearbySel* OpenChooser() {
        return OpenListDialog<CUIFindQ9NearbySel>(*session, kCentreScene, &centre, nullptr, owner);
    }

    CRecordingOwner owner;
    SFINDNearbySelItem centre;
};

// Edge cases: without a route only the current position; with a route to one target the
// position, along the route, the target, the start; with two targets the last before the first.
TEST_F(NearbyCentresTest, TheCentresFollowTheRoute) {
    using Kind = SFINDNearbySelItem::EKind;
    struct SCase {
        const char* name;
        std::vector<std::pair<tagPOINT, const char*>> targets;
        std::vector<Kind> kinds;
        std::vector<std::string> labels;
    };
    const SCase cases[] = {
        {"no route", {}, {SFINDNearbySelItem::AROUND_POSITION}, {"当前位置附近"}},
        {"one target",
         {{kLastTarget, "Schaan"}},
         {SFINDNearbySelItem::AROUND_POSITION, SFINDNearbySelItem::ALONG_ROUTE, SFINDNearbySelItem::AROUND_LAST_TARGET,
          SFINDNearbySelItem::AROUND_START},
         {"当前位置附近", "沿途", "目的地“Schaan”附近", "起点附近"}},
        {"two targets",
         {{kFirstTarget, "Mitte"}, {kLastTarget, "Schaan"}},
         {SFINDNearbySelItem::AROUND_POSITION, SFINDNearbySelItem::ALONG_ROUTE, SFINDNearbySelItem::AROUND_LAST_TARGET,
          SFINDNearbySelItem::AROUND_FIRST_TARGET, SFINDNearbySelItem::AROUND_START},
         {"当前位置附近", "沿途", "目的地“Schaan”附近", "第一个目标“Mitte”附近", "起点附近"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_obDataFunctionApp.Route_DeleteAllNodes();
        if (!c.targets.empty()) {
            PlanRoute(c.targets);
        }
        CUIFindQ9NearbySel* chooser = OpenChooser();
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(chooser->GetItemCount(), static_cast<int>(c.kinds.size()));
        EXPECT_EQ(chooser->GetListBox()->GetCount(), chooser->GetItemCount());
        for (int i = 0; i < chooser->GetItemCount(); ++i) {
            const SFINDNearbySelItem& item = chooser->GetItems()[i];
            EXPECT_EQ(item.kind, c.kinds[i]) << i;
            EXPECT_EQ(Utf8Text(item.name), c.labels[i]) << i;
            tagPOINT expected{0, 0};
            switch (item.kind) {
                case SFINDNearbySelItem::AROUND_POSITION:
                    expected = g_obFindFunctionApp.GetPointByGPSNow();
                    break;
                case SFINDNearbySelItem::AROUND_START:
                    expected = Route().GetStartNode()->point.snapped;
                    break;
                case SFINDNearbySelItem::AROUND_FIRST_TARGET:
                    expected = Route().GetTargetNode(0)->point.snapped;
                    break;
                case SFINDNearbySelItem::AROUND_LAST_TARGET:
                    expected = Route().GetTargetNode(Route().GetTargetCount() - 1)->point.snapped;
                    break;
                default:
                    break;
            }
            EXPECT_EQ(item.x, expected.x) << i;
            EXPECT_EQ(item.y, expected.y) << i;
        }
        chooser->DestroyScene(1);
        session->Frame();
    }
}

// A tapped centre is copied whole into the record and ends the dialog with 1; back ends it with
// 0 and leaves the record alone.
TEST_F(NearbyCentresTest, ATappedCentreIsCopiedWholeAndBackLeavesTheRecord) {
    PlanRoute({{kLastTarget, "Schaan"}});
    CUIFindQ9NearbySel* chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    const SFINDNearbySelItem chosen = chooser->GetItems()[2];
    ASSERT_TRUE(TapListRow(session->Host(), *chooser->GetListBox(), 2));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kCentreScene, 1u));
    EXPECT_EQ(centre.kind, chosen.kind);
    EXPECT_EQ(Utf8Text(centre.name), Utf8Text(chosen.name));
    EXPECT_EQ(centre.x, chosen.x);
    EXPECT_EQ(centre.y, chosen.y);
    session->Frame();

    const SFINDNearbySelItem before = centre;
    owner.answers.clear();
    chooser = OpenChooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(TapViewObject(session->Host(), *chooser->GetDrawerMenu(), kDrawerBack));
    ASSERT_EQ(owner.answers.size(), 1u);
    EXPECT_EQ(owner.answers[0], std::make_pair(kCentreScene, 0u));
    EXPECT_EQ(centre.kind, before.kind);
    EXPECT_EQ(centre.x, before.x);
}

// The nearby result screen's "Search centre" (offered with the results along the route) opens the
// chooser; the centre tapped becomes the screen's centre and the chooser goes.
TEST_F(NearbyCentresTest, TheNearbyScreensSearchCentreOpensItAndTakesTheCentreTapped) {
    PlanRoute({{kLastTarget, "Schaan"}});
    WriteResultFile(FQ9_RESULT_ALONG_ROUTE, u"", NumberedRecords(3));
    ASSERT_TRUE(session->OpenJob(kAlongRouteJob));
    auto* screen = Open<CUIFindResultQ9NearbyPOI>(kNearbyScene);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetDrawerMenu(), nullptr);
    ASSERT_TRUE(TapViewObject(session->Host(), *screen->GetDrawerMenu(), kMore));
    for (int i = 0; i < kSlideFrames; ++i) {
        session->Frame();
    }
    ASSERT_TRUE(TapViewObject(session->Host(), *screen->GetDrawerMenu(), kCentreButton));
    session->Frame();
    auto* chooser = Open<CUIFindQ9NearbySel>(kCentreScene);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->GetItemCount(), 4);
    const SFINDNearbySelItem start = chooser->GetItems()[3];
    session->Frame();
    ASSERT_TRUE(TapListRow(session->Host(), *chooser->GetListBox(), 3));
    session->Frame();
    EXPECT_EQ(CSceneBase::Find(kCentreScene), nullptr);
    EXPECT_EQ(screen->GetCentre().kind, SFINDNearbySelItem::AROUND_START);
    EXPECT_EQ(screen->GetCentre().x, start.x);
    EXPECT_EQ(screen->GetCentre().y, start.y);
}

TEST_F(NearbyCentresTest, LooksAsItsGoldenInBothSizesByDayAndByNight) {
    PlanRoute({{kFirstTarget, "Mitte"}, {kLastTarget, "Schaan"}});
    for (const SGoldenScreen& c : kGoldenScreens) {
        SCOPED_TRACE(c.suffix);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_NE(OpenChooser(), nullptr);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("nearby_centres_") + c.suffix), "");
        DestroyScene(kCentreScene);
        session->Frame();
    }
}

}  // namespace
