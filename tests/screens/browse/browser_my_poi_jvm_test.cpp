// The favourite's browse screen (scene 3032) through the Java host: a stored favourite opened from
// the store is shown under the balloon and becomes the route's destination through "Go here";
// the browse file's store index names a goal only inside the store; a search around the place;
// the remote control's moves; the delete and update confirmations over the screen, the favourites
// file read back; golden pictures by day, by night and in English.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/functions/data_function_app.h"
#include "app/functions/map_function_app.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/scenes/map_preview_scene_base.h"
#include "screens/browse/ui_browser_my_poi.h"
#include "tests/screens/browse/browse_files.h"
#include "tests/screens/favourites/favourites_test_kit.h"
#include "tests/screens/route_test_kit.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_taps.h"
#include "ui/screenkit/drawer_services.h"
#include "ui/views/ui_view.h"

namespace {

using screentest::CScreenSession;
using screentest::Place;
using screentest::Store;

constexpr uint32_t kNearbySearchJob = 0x40240000;
constexpr int kScene = CUIBrowserMyPOI::kSceneID;

SHeartPoint Heart() {
    return g_pCoreData->m_ZoomCtrl.m_ptHeart;
}

CUIBrowserMyPOI* Screen() {
    return dynamic_cast<CUIBrowserMyPOI*>(CSceneBase::Find(kScene));
}

// A confirmation of the scene id the screen is told the end of.
class CConfirmView final : public CUIView {
public:
    explicit CConfirmView(int sceneID) : CUIView(CSceneBase::Find(1), sceneID, 1) {}
};

class BrowserMyPOITest : public screentest::FavouritesTest {
protected:
    void SetUp() override {
        FavouritesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(screentest::ClearRoute(*session));
        g_pCoreData->m_RouteCtrl.SetCarPosition(screentest::kVaduz);
        g_pCoreData->m_RouteCtrl.SetGpsPosition(screentest::kVaduz);
        screentest::FillStore({Place(u"Rathaus", 360, -1070), Place(u"Post", -800, 600), Place(u"Kunstmuseum", 0, 0)});
    }
    void TearDown() override {
        if (session) {
            session->OpenJob(screentest::kStartupNoticeJob);
            EXPECT_TRUE(screentest::ClearRoute(*session));
        }
    }
    // The place of the store at the index shown as the favourites list shows it.
    CUIBrowserMyPOI* Show(int index) {
        if (!session->OpenJob(screentest::kStartupNoticeJob) ||
            !g_obFindFunctionApp.JSBrowserQ9_MyPOI(index, Store().GetEntry(index), 0) ||
            !ActiveSoon(screentest::kBrowseMyPOIJob)) {
            return nullptr;
        }
        g_obMapFunctionApp.SetScale(screentest::kStreetScale);
        session->Frame();
        return Screen();
    }
    bool TapMenu(unsigned short button) {
        CUIBrowserMyPOI* screen = Screen();
        return screen && screen->GetDrawerMenu() &&
               screentest::TapViewObject(session->Host(), *screen->GetDrawerMenu(), button);
    }
    bool OpenDrawer() {
        if (!TapMenu(CBrowseDrawer::kDrawerButtonID)) {
            return false;
        }
        for (int i = 0; i < 15; ++i) {
            session->Frame();
        }
        return Screen() && !Screen()->IsDrawerClosed();
    }
};

TEST_F(BrowserMyPOITest, AStoredFavouriteIsShownAndGoHereNavigatesToIt) {
    CUIBrowserMyPOI* screen = Show(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetGoal(), Store().GetEntry(1));
    EXPECT_EQ(screentest::TextOf(screen->GetGoalRecord(), MYPOI_TEXT_NAME), "Post");
    EXPECT_EQ(screentest::Utf8Text(screen->GetLocation().name), "Post");
    // Keeping it as a favourite is off: it is one.
    ASSERT_NE(screen->FindMenuObject(CUIBrowserMyPOI::kFavouriteButtonID), nullptr);
    EXPECT_EQ(screen->FindMenuObject(CUIBrowserMyPOI::kFavouriteButtonID)->GetEnabled(), 0);

    ASSERT_TRUE(TapMenu(CUIBrowserMyPOI::kGoHereButtonID));
    session->Frame();
    const CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    ASSERT_EQ(route.GetTargetCount(), 1);
    EXPECT_EQ(screentest::NodeName(route.GetTargetNode(0)), "Post");
    EXPECT_EQ(route.GetTargetNode(0)->point.given.x, screentest::kVaduzX - 800);
    ASSERT_TRUE(screentest::PlanningDone(*session));
}

// The browse file's index comes from a file: a goal only for 0 <= index < count.
TEST_F(BrowserMyPOITest, TheBrowseFilesIndexNamesAGoalOnlyInsideTheStore) {
    struct SCase {
        int index;
        const char* goal;
    };
    for (const SCase& c : {SCase{0, "Rathaus"}, SCase{2, "Kunstmuseum"}, SCase{3, nullptr}, SCase{-1, nullptr},
                           SCase{0x7fffffff, nullptr}}) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(session->OpenJob(screentest::kStartupNoticeJob));
        screentest::WriteBrowseFile(FQ9_BROWSE_MYPOI, {screentest::kVaduzX, screentest::kVaduzY}, u"Ort");
        {
            CIQ9FindBroswerJug file;
            const std::u16string path = screentest::ResultPath(FQ9_BROWSE_MYPOI);
            file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
            file.m_Head.myPoiIndex = c.index;
        }
        ASSERT_TRUE(session->OpenJob(screentest::kBrowseMyPOIJob));
        ASSERT_NE(Screen(), nullptr);
        if (c.goal) {
            EXPECT_EQ(Screen()->GetGoal(), Store().GetEntry(c.index));
            EXPECT_EQ(screentest::TextOf(Screen()->GetGoalRecord(), MYPOI_TEXT_NAME), c.goal);
        } else {
            EXPECT_EQ(Screen()->GetGoal(), nullptr);
        }
    }
}

TEST_F(BrowserMyPOITest, SearchAroundRunsTheNearbySearchAtThePlace) {
    ASSERT_NE(Show(0), nullptr);
    ASSERT_TRUE(OpenDrawer());
    ASSERT_TRUE(TapMenu(CUIBrowserMyPOI::kSearchAroundButtonID));
    EXPECT_TRUE(RequestedSoon(kNearbySearchJob));
    CIQ9FindBroswerJug file;
    const std::u16string path = screentest::ResultPath(FQ9_BROWSE_MYPOI);
    file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
    EXPECT_EQ(file.m_Head.x, screentest::kVaduzX + 360);
    EXPECT_EQ(file.m_Head.y, screentest::kVaduzY - 1070);
}

// A move shifts the map only while both centre coordinates are positive; enter marks the centre
// on the preview map.
TEST_F(BrowserMyPOITest, TheRemoteControlMovesTheMapFromAPositiveCentreOnly) {
    struct SCase {
        tagPOINT centre;
        bool moves;
    };
    const SCase cases[] = {{{screentest::kVaduzX, screentest::kVaduzY}, true},
                           {{1, 1}, true},
                           {{0, screentest::kVaduzY}, false},
                           {{screentest::kVaduzX, -5}, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.centre.x) + "," + std::to_string(c.centre.y));
        CUIBrowserMyPOI* screen = Show(0);
        ASSERT_NE(screen, nullptr);
        g_obMapFunctionApp.SetHeart(c.centre);
        session->Frame();
        const SHeartPoint before = Heart();
        screen->DoBrowserMapCallback(400, 0, 0);
        EXPECT_EQ(Heart().x, c.moves ? before.x + 400 : before.x);
        EXPECT_EQ(Heart().y, before.y);
    }
    CUIBrowserMyPOI* screen = Show(0);
    ASSERT_NE(screen, nullptr);
    g_obMapFunctionApp.SetHeart({screentest::kVaduzX + 50, screentest::kVaduzY + 70});
    session->Frame();
    screen->DoBrowserMapCallback(0, 0, 1);
    auto* preview = dynamic_cast<CPreviewMarkScene*>(CSceneBase::Find(CMapTargetInfo::kMapSceneId));
    ASSERT_NE(preview, nullptr);
    // The map's view centre, as the map display rounds it.
    EXPECT_NEAR(preview->GetHighlightPOI().x, screentest::kVaduzX + 50, 5);
    EXPECT_NEAR(preview->GetHighlightPOI().y, screentest::kVaduzY + 70, 5);
}

// The delete confirmation ending with 1 deletes the goal and opens the favourites list; the
// update confirmation stores an edited copy; other results, or no edited copy, change nothing.
TEST_F(BrowserMyPOITest, TheConfirmationsDeleteOrUpdateTheGoal) {
    struct SCase {
        const char* what;
        int dialog;
        unsigned int result;
        const char16_t* edited;
        std::vector<std::string> after;
        int answer;
    };
    const SCase cases[] = {
        {"delete", CUIBrowserMyPOI::kDeleteConfirmID, 1, nullptr, {"Rathaus", "Kunstmuseum"}, 0},
        {"delete cancelled", CUIBrowserMyPOI::kDeleteConfirmID, 2, nullptr, {"Rathaus", "Post", "Kunstmuseum"}, -1},
        {"update", CUIBrowserMyPOI::kUpdateConfirmID, 1, u"Hauptpost", {"Rathaus", "Hauptpost", "Kunstmuseum"}, 0},
        {"update without a copy", CUIBrowserMyPOI::kUpdateConfirmID, 1, nullptr, {"Rathaus", "Post", "Kunstmuseum"},
         0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        screentest::FillStore({Place(u"Rathaus", 360, -1070), Place(u"Post", -800, 600), Place(u"Kunstmuseum", 0, 0)});
        CUIBrowserMyPOI* screen = Show(1);
        ASSERT_NE(screen, nullptr);
        if (c.edited) {
            screen->SetEditedCopy(screentest::RecordOf(Place(c.edited, -800, 600)));
        }
        CConfirmView confirm(c.dialog);
        EXPECT_EQ(screen->DialogEndCallback(&confirm, c.result), c.answer);
        EXPECT_EQ(screentest::NamesOnDisk(), c.after);
        if (c.edited) {
            EXPECT_EQ(screentest::Utf8Text(screen->GetLocation().name), "Hauptpost");
        }
        if (c.dialog == CUIBrowserMyPOI::kDeleteConfirmID && c.result == 1) {
            EXPECT_TRUE(RequestedSoon(screentest::kListJob));
        }
    }
}

TEST_F(BrowserMyPOITest, GoldenPictures) {
    for (const char* set : {"000", "zh-night", "en-day"}) {
        session->UseUISet(set);
        ASSERT_NE(Show(0), nullptr);
        g_obMapFunctionApp.SetHeart({screentest::kVaduzX + 360, screentest::kVaduzY - 1070});
        session->Frame();
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(screentest::GoldenName("browser_my_poi", 800, 480, set)), "");
    }
}

}  // namespace
