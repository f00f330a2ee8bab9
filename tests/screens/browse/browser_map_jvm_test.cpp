// The free browse screen (scene 3029) through the Java host over the extract's map: it opens on
// the place of the free browse file, else on the browse-view centre of the configuration; the
// finger drags the map and the zoom panel's buttons step the scale under it; its buttons follow the
// route state, give the map back to the car, open the main menu, show the place in the
// point-of-interest pop-up (the map frozen and the scenes over it hidden meanwhile) and take the
// pop-up's start or destination as a route node; the hidden destination area asks only where there
// is a place; the category screen's home or office note stores the pop-up's place once; golden
// pictures in both sizes, by day and by night.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/map_function_app.h"
#include "app/search/search_result_file.h"
#include "app/stores/mypoi_record.h"
#include "guidance/route_ctrl.h"
#include "mapengine/database/gis_object.h"
#include "screens/browse/browser_zoom.h"
#include "screens/browse/poi_info.h"
#include "screens/browse/ui_browser_map.h"
#include "ui/screenkit/drawer_services.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/browse/browse_files.h"
#include "tests/screens/find/result_files.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"

namespace {

using screentest::CScreenSession;
using screentest::NodeName;
using screentest::SceneOpen;

constexpr uint32_t kFreeBrowseJob = 0x09010000;
constexpr uint32_t kMainMenuJob = 0x02000000;
constexpr int kScreen = CUIBrowserMap::kSceneID;
constexpr int kMapScene = 3001;
constexpr int kPreviewScene = 3002;
constexpr int kGpsScene = 3004;
constexpr int kZoomScene = 3028;
// The town hall of Vaduz, a point of interest of the extract's map; Schaan, a destination; a point
// outside the extract, where the map has nothing.
constexpr tagPOINT kRathaus{9521360, 47139930};
constexpr tagPOINT kSchaan{9510000, 47166000};
constexpr tagPOINT kOutside{9300000, 46900000};

// Looks the screen up anew on each call, so no pointer is kept across a job change. Null when the
// open screen is of another class.
CUIBrowserMap* Screen() {
    return dynamic_cast<CUIBrowserMap*>(screentest::OpenScreen(kScreen));
}

// A missing object counts as hidden, so a false answer alone does not prove that the object
// exists.
bool Visible(unsigned short id) {
    CUIBase* object = screentest::ScreenObject(kScreen, id);
    return object && object->GetVisible();
}

// The map object the map engine finds at the point, by its first field.
std::string PlaceNameAt(tagPOINT point) {
    SGisObject object{};
    if (!g_obMapFunctionApp.GetScreenObject(point, &object)) {
        return std::string();
    }
    // Ends the text inside the array even if the engine filled it to the last unit, so the
    // conversion below cannot run past it.
    object.name[SGisObject::kNameUnits - 1] = 0;
    std::string name = fixtures::Narrow(object.name);
    // Keeps the text before the first bar: "Rathaus Vaduz|Äulestrasse 85" would give "Rathaus
    // Vaduz". Without a bar find returns npos and the whole name stays.
    return name.substr(0, name.find('|'));
}

// Opens the free browse job on a chosen place and puts back the state that outlives a test: route,
// favourites, the list's notes and the pop-up's record.
class BrowserMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // May skip the test before the session is set. GoogleTest still calls TearDown then, which
        // is why that checks the pointer.
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        // The map's drawing size is set apart from the screen's, because a layout switch does not
        // change it. This also undoes the 480x800 the golden test ends with.
        g_obMapFunctionApp.SetDrawParameter(800, 480);
        // Notes and record are static members, so without these two resets an earlier test's
        // values would reach the next screen that opens.
        CUIMyPOIListLayer::ResetNotes();
        CUIPOI_Info::ResetRecord();
        ASSERT_TRUE(screentest::ClearRoute(*session));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        g_pCoreData->m_RouteCtrl.SetCarPosition(screentest::kVaduz);
        g_pCoreData->m_RouteCtrl.SetGpsPosition(screentest::kVaduz);
    }
    void TearDown() override {
        if (!session) {
            return;
        }
        // A test that stopped at a failed assertion may leave the pop-up or the dialog open. Both
        // are destroyed, and a frame runs, before the route is cleared.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(CUIBrowserMap::kPointPopupID), CLOSE_SCENE_DESTROY);
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(CUIBrowserMap::kTargetDialogID), CLOSE_SCENE_DESTROY);
        session->Frame();
        EXPECT_TRUE(screentest::ClearRoute(*session));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        CUIMyPOIListLayer::ResetNotes();
        CUIPOI_Info::ResetRecord();
    }

    // The free browse job on the place, at the scale of the streets.
    CUIBrowserMap* OpenOn(tagPOINT point, const char16_t* name) {
        // Written before the job opens, because the screen takes its place from this file while
        // opening.
        screentest::WriteBrowseFile(FQ9_BROWSE_MAP, point, name);
        if (!session->OpenJob(kFreeBrowseJob)) {
            return nullptr;
        }
        // Set after opening, since what the map finds at a point depends on the scale shown;
        // PlaceNameAt relies on this.
        g_obMapFunctionApp.SetScale(screentest::kStreetScale);
        session->Frame();
        return Screen();
    }
    // A route from the car to Schaan, planned.
    void PlanRoute() {
        g_obDataFunctionApp.Route_AddRouteNode(1, kSchaan, fixtures::Wide(u"Schaan").data(), 0, -1);
        // A failed ASSERT in a helper returns from the helper only: the calling test is marked as
        // failed but carries on with its next line.
        ASSERT_TRUE(screentest::PlanningDone(*session));
        ASSERT_NE(g_pCoreData->m_RouteCtrl.GetNavigatorResult(0), nullptr);
    }
    // The pop-up over the screen, opened by its button.
    CUIPOI_Info* TapPointInfo() {
        // Null has two causes: the button could not be tapped, or the pop-up was no longer there
        // after one frame. The test of a point without a place expects the second.
        if (!screentest::TapObject(session->Host(), kScreen, CUIBrowserMap::kPointInfoButtonID)) {
            return nullptr;
        }
        session->Frame();
        return dynamic_cast<CUIPOI_Info*>(CSceneBase::Find(CUIBrowserMap::kPointPopupID));
    }
    // Whether the map draws and the scenes over it show, as without a pop-up.
    static bool MapLive() {
        CSceneBase* map = CSceneBase::Find(kMapScene);
        CSceneBase* preview = CSceneBase::Find(kPreviewScene);
        CSceneBase* zoom = CSceneBase::Find(kZoomScene);
        CSceneBase* gps = CSceneBase::Find(kGpsScene);
        return map && map->IsRenderEnabled() && preview && preview->IsVisible() && zoom && zoom->IsVisible() &&
               gps && gps->IsVisible() && Screen() && Screen()->IsRenderEnabled();
    }
    // Not the negation of MapLive. Each of the two demands its full list of conditions, so a state
    // with, say, the zoom panel hidden but the map still drawing fails both.
    static bool MapFrozen() {
        CSceneBase* map = CSceneBase::Find(kMapScene);
        CSceneBase* preview = CSceneBase::Find(kPreviewScene);
        CSceneBase* zoom = CSceneBase::Find(kZoomScene);
        CSceneBase* gps = CSceneBase::Find(kGpsScene);
        return map && !map->IsRenderEnabled() && preview && !preview->IsVisible() && zoom && !zoom->IsVisible() &&
               gps && !gps->IsVisible() && Screen() && !Screen()->IsRenderEnabled();
    }

    CScreenSession* session = nullptr;
};

TEST_F(BrowserMapTest, OpensOnTheHandedOverPlaceElseOnTheSavedBrowseCentre) {
    SWendaxCfg_General& general = g_pCoreData->m_SystemConfig.GetConfig().general;
    struct SCase {
        const char* what;
        tagPOINT filePoint;
        tagPOINT shown;
    };
    // A zero x alone is enough for a point to count as missing: {0, 47139930} has a usable y, yet
    // the saved centre is shown.
    const SCase cases[] = {
        {"a place in the file", kRathaus, kRathaus},
        {"a point with a zero x", {0, kRathaus.y}, screentest::kVaduz},
        {"no point", {0, 0}, screentest::kVaduz},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for every case, so that none depends on a centre the case before may have
        // left. It differs from the town hall, which tells the two sources apart.
        general.SetInt(SWendaxCfg_General::kBrowseCentreX, screentest::kVaduz.x);
        general.SetInt(SWendaxCfg_General::kBrowseCentreY, screentest::kVaduz.y);
        CUIBrowserMap* screen = OpenOn(c.filePoint, u"Rathaus");
        ASSERT_NE(screen, nullptr);
        // The location record, the map's centre and the balloon's point are checked separately,
        // since each could lag behind the others.
        EXPECT_EQ(screen->GetLocation().point.x, c.shown.x);
        EXPECT_EQ(screen->GetLocation().point.y, c.shown.y);
        const tagPOINT centre = screen->GetHeart();
        EXPECT_EQ(centre.x, c.shown.x);
        EXPECT_EQ(centre.y, c.shown.y);
        EXPECT_EQ(screen->GetValidGis().x, c.shown.x) << "the balloon is about the place shown";
        // The file keeps the point the screen took.
        CIQ9FindBroswerJug file;
        const std::u16string path = screentest::ResultPath(FQ9_BROWSE_MAP);
        // Open must answer 1 before the head is read. In the two fallback cases a zero x was
        // written above, so finding Vaduz here shows that the screen wrote its choice back.
        ASSERT_EQ(file.Open(reinterpret_cast<const unsigned short*>(path.c_str())), 1);
        EXPECT_EQ(file.m_Head.x, c.shown.x);
        EXPECT_EQ(file.m_Head.y, c.shown.y);
    }
}

TEST_F(BrowserMapTest, TheButtonsFollowTheRouteState) {
    struct SCase {
        const char* what;
        bool routed;
    };
    // The order matters: the planned route stays until TearDown, so the case without a route has
    // to come first.
    for (const SCase& c : {SCase{"no route", false}, SCase{"a planned route", true}}) {
        SCOPED_TRACE(c.what);
        if (c.routed) {
            PlanRoute();
        }
        ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
        EXPECT_TRUE(Visible(CUIBrowserMap::kBackToCarButtonID));
        // The navigation and route browse buttons exclude each other: exactly one shows, depending
        // on whether a route is planned.
        EXPECT_EQ(Visible(CUIBrowserMap::kNavigateButtonID), !c.routed);
        EXPECT_EQ(Visible(CUIBrowserMap::kRouteBrowseButtonID), c.routed);
        EXPECT_FALSE(Visible(CUIBrowserMap::kDestinationAreaID));
        EXPECT_TRUE(Visible(CUIBrowserMap::kPointInfoButtonID));
        EXPECT_TRUE(Visible(CUIBrowserMap::kMainMenuButtonID));
    }
}

TEST_F(BrowserMapTest, AFingerDragsTheMapAndTheZoomPanelStepsTheScale) {
    ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
    // Between the balloon at the top and the buttons at the bottom, left of the zoom panel.
    const tagPOINT from{420, 260};
    const tagPOINT to{300, 200};
    // Remembers the map point under the finger at the start. After the swipe from (420, 260) to
    // (300, 200) the same point must be drawn within 6 pixels of (300, 200) on each axis.
    const tagPOINT ground = g_obMapFunctionApp.GetGisCoordinate(from);
    // A zero point would mean that the start has no map coordinate, and the comparison after the
    // drag would prove nothing.
    ASSERT_FALSE(IsZeroPoint(ground));
    screentest::Swipe(session->Host(), from, to);
    session->Frame();
    const tagPOINT now = g_obMapFunctionApp.GetSrnCoordinate(ground);
    EXPECT_LE(std::abs(now.x - to.x), 6) << "the ground under the finger went with it";
    EXPECT_LE(std::abs(now.y - to.y), 6);
    EXPECT_TRUE(SceneOpen(kScreen)) << "the drag leaves the screen as it is";

    // A smaller number is a closer view. From scale s, one tap in gives s - 1, and two taps out
    // from there give s + 1, so the last check covers both steps outwards.
    const int scale = g_obMapFunctionApp.GetScale();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomInButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), scale - 1);
    session->Frame();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomOutButton));
    session->Frame();
    ASSERT_TRUE(screentest::TapObject(session->Host(), kZoomScene, CUIBrowserZoom::kZoomOutButton));
    EXPECT_EQ(g_obMapFunctionApp.GetScale(), scale + 1);
}

TEST_F(BrowserMapTest, BackToTheCarSavesTheViewAndNavigationTakesTheMap) {
    for (const unsigned short button : {CUIBrowserMap::kBackToCarButtonID, CUIBrowserMap::kNavigateButtonID}) {
        SCOPED_TRACE(button);
        CUIBrowserMap* screen = OpenOn(kRathaus, u"Rathaus");
        ASSERT_NE(screen, nullptr);
        // Read before the tap, because the screen goes away with its job and the pointer must not
        // be used afterwards.
        const tagPOINT centre = screen->GetHeart();
        ASSERT_TRUE(screentest::TapObject(session->Host(), kScreen, button));
        const tagPOINT saved = g_pCoreData->m_SystemConfig.GetGisPoint();
        EXPECT_EQ(saved.x, centre.x);
        EXPECT_EQ(saved.y, centre.y);
        // The shift keeps the top byte of the job number, so any job of the form 0x01xxxxxx is
        // accepted, while the main menu's 0x02000000 gives 2 and is not. The switch may take up to
        // 50 frames.
        EXPECT_TRUE(session->FramesUntil(
            [] { return (g_pCoreData->m_ForegroundJobInfo.m_nActiveJob >> 24) == 0x01; }, 50))
            << "the navigation view follows the car";
        EXPECT_TRUE(session->FramesUntil([] { return !SceneOpen(kScreen); }, 5)) << "the screen goes with its job";
    }
}

TEST_F(BrowserMapTest, TheMainMenuButtonLeavesForTheMainMenu) {
    ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
    ASSERT_TRUE(screentest::TapObject(session->Host(), kScreen, CUIBrowserMap::kMainMenuButtonID));
    EXPECT_TRUE(
        session->FramesUntil([] { return g_pCoreData->m_ForegroundJobInfo.m_nActiveJob == kMainMenuJob; }, 20));
}

TEST_F(BrowserMapTest, ThePopUpShowsThePlaceOverAFrozenMapAndItsAnswersAddRouteNodes) {
    struct SCase {
        const char* what;
        unsigned short button;
        bool start;
    };
    const SCase cases[] = {
        {"as destination: the old one goes", CUIPOI_Info::kDestinationButtonID, false},
        {"as start: the destination stays", CUIPOI_Info::kStartButtonID, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty route and plans Schaan afresh, as the first case replaces
        // that destination and would spoil the second.
        ASSERT_TRUE(screentest::ClearRoute(*session));
        PlanRoute();
        ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
        // The place as the map finds it at the scale shown.
        const std::string place = PlaceNameAt(kRathaus);
        // The expected name comes from the map and not from the browse file. An empty one would
        // match an empty pop-up record, so it is ruled out first.
        ASSERT_FALSE(place.empty()) << "the map has a place at the town hall";
        CUIPOI_Info* popup = TapPointInfo();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(fixtures::Narrow(CUIPOI_Info::m_infoMyPOI.name), place);
        EXPECT_TRUE(MapFrozen()) << "the map waits under the pop-up";
        ASSERT_TRUE(screentest::TapObject(session->Host(), CUIBrowserMap::kPointPopupID, c.button));
        session->Frame();
        EXPECT_FALSE(SceneOpen(CUIBrowserMap::kPointPopupID));
        const CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
        // One target in both cases, for different reasons: a new destination replaces Schaan
        // instead of following it, and a new start is kept as the start node, which is not counted
        // among the targets.
        ASSERT_EQ(route.GetTargetCount(), 1);
        EXPECT_EQ(NodeName(route.GetTargetNode(0)), c.start ? std::string("Schaan") : place);
        if (c.start) {
            EXPECT_EQ(NodeName(route.GetStartNode()), place);
        }
        // The tapped answer changed the route, so planning must finish before the next pass or
        // TearDown clears it.
        ASSERT_TRUE(screentest::PlanningDone(*session));
    }
}

TEST_F(BrowserMapTest, ClosingThePopUpBringsTheMapBackAndAPlaceWithoutObjectGetsNone) {
    ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
    CUIPOI_Info* popup = TapPointInfo();
    ASSERT_NE(popup, nullptr);
    // A layout switch under the pop-up keeps its place.
    session->UseScreen(480, 800);
    session->Frame();
    EXPECT_EQ(CUIPOI_Info::m_infoMyPOI.point.x, kRathaus.x);
    session->UseScreen(800, 480);
    session->Frame();
    // Uses the pointer taken before the two layout switches, so the test relies on the pop-up
    // staying the same object through both.
    ASSERT_NE(popup->GetDrawerMenu(), nullptr);
    ASSERT_TRUE(screentest::TapViewObject(session->Host(), *popup->GetDrawerMenu(), CUIPOI_Info::kCloseButtonID));
    session->Frame();
    EXPECT_FALSE(SceneOpen(CUIBrowserMap::kPointPopupID));
    EXPECT_TRUE(MapLive());
    // No route was planned in this test, so a target here could only have come from the pop-up.
    EXPECT_EQ(g_pCoreData->m_RouteCtrl.GetTargetCount(), 0) << "closing adds no node";

    // A point outside the map's data, with an empty name in the file, leaves the pop-up nothing to
    // show.
    ASSERT_NE(OpenOn(kOutside, u""), nullptr);
    EXPECT_EQ(TapPointInfo(), nullptr) << "no place at the point: the pop-up goes at once";
    EXPECT_TRUE(MapLive());
}

TEST_F(BrowserMapTest, TheDestinationAreaAsksOnlyWhereThereIsAPoint) {
    CUIBrowserMap* screen = OpenOn(kRathaus, u"Rathaus");
    ASSERT_NE(screen, nullptr);
    CUIBase* area = screentest::ScreenObject(kScreen, CUIBrowserMap::kDestinationAreaID);
    ASSERT_NE(area, nullptr);
    // Without the preview map the balloon has no point.
    CSceneBase* preview = CSceneBase::Find(kPreviewScene);
    ASSERT_NE(preview, nullptr);
    preview->SetVisible(0);
    // The area is hidden, so the test hands it straight to the screen's mouse-up handler instead
    // of tapping it through the host.
    screen->DoMouseLUpFunction(area);
    session->Frame();
    EXPECT_FALSE(SceneOpen(CUIBrowserMap::kTargetDialogID)) << "no point, no dialog";
    // Shown again before the second call, which differs from the first only in this. It also keeps
    // the preview from staying hidden for later tests.
    preview->SetVisible(1);
    screen->DoMouseLUpFunction(area);
    session->Frame();
    EXPECT_TRUE(SceneOpen(CUIBrowserMap::kTargetDialogID));
    // The destination's name is the one the map finds at the point, not the "Rathaus" written into
    // the browse file.
    EXPECT_EQ(fixtures::Narrow(screen->GetDestinationName()), PlaceNameAt(kRathaus));
}

TEST_F(BrowserMapTest, TheCategoryScreensHomeOrOfficeNoteStoresThePopUpsPlaceOnce) {
    struct SCase {
        const char* what;
        // Points at one of the list layer's static flags, so the same loop can set the home or the
        // office note and later see whether the screen cleared it.
        unsigned char* note;
        tagPOINT point;
        int stored;
        unsigned char layer;
    };
    const SCase cases[] = {
        {"home", &CUIMyPOIListLayer::m_bIsHomeSelected, kRathaus, 1, kMyPOIHomeLayer},
        {"office", &CUIMyPOIListLayer::m_bIsOfficeSelected, kRathaus, 1, kMyPOIOfficeLayer},
        {"home for a record without a place", &CUIMyPOIListLayer::m_bIsHomeSelected, {0, 0}, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        CUIPOI_Info::ResetRecord();
        // Fills the static record directly, in place of a pop-up that was opened earlier. This has
        // to follow the reset, which would wipe it.
        CUIPOI_Info::m_infoMyPOI.point = c.point;
        const std::vector<unsigned short> name = fixtures::Wide(u"Rathaus");
        std::copy(name.begin(), name.end(), CUIPOI_Info::m_infoMyPOI.name);
        *c.note = 1;
        // Opening the screen is what acts on the note: it stores the record's place, clears the
        // note and empties the record.
        ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
        EXPECT_EQ(*c.note, 0) << "the note is taken";
        EXPECT_EQ(CUIPOI_Info::m_infoMyPOI.point.x, 0) << "the pop-up's record is cleared";
        // With a record at (0, 0) the note is still taken, but nothing is stored. Asserted,
        // because the entry read below exists only if the count is right.
        ASSERT_EQ(g_pCoreData->m_MyPOICtrl.GetCount(), c.stored);
        if (c.stored) {
            tagMYPOI_INFOQ3 record{};
            ASSERT_TRUE(g_pCoreData->m_MyPOICtrl.GetItem(g_pCoreData->m_MyPOICtrl.GetEntry(0), &record));
            EXPECT_EQ(RecordLayer(record), c.layer);
        }
        // Opening again stores nothing more.
        ASSERT_NE(OpenOn(kRathaus, u"Rathaus"), nullptr);
        // The first opening took the note, so the second finds none and the count stays at 1, or
        // at 0 for the record without a place.
        EXPECT_EQ(g_pCoreData->m_MyPOICtrl.GetCount(), c.stored);
    }
}

TEST_F(BrowserMapTest, LooksAsItsGoldenOverTheMap) {
    struct SCase {
        int width, height;
        const char* set;
        const char* golden;
    };
    const SCase cases[] = {
        {800, 480, "000", "browser_map_800x480_day"},
        {800, 480, "zh-night", "browser_map_800x480_night"},
        {480, 800, "000", "browser_map_480x800_day"},
        {480, 800, "zh-night", "browser_map_480x800_night"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // Size and set are chosen before the screen opens, so that it is laid out for them from
        // the start.
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_NE(OpenOn(kRathaus, u"Rathaus Vaduz|Äulestrasse 85"), nullptr);
        // A layout switch leaves the map at the size the start-up gave it: the picture shows the
        // map over the whole screen.
        g_obMapFunctionApp.SetDrawParameter(static_cast<uint32_t>(c.width), static_cast<uint32_t>(c.height));
        // A turned map would not match the picture, so the angle is fixed; two frames then draw
        // the new size and angle before the comparison.
        g_obMapFunctionApp.SetAngle(0);
        session->Frame();
        session->Frame();
        // CompareScreen answers with an empty text when the picture matches, so a failure prints
        // whatever text it returned.
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
