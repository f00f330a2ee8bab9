// The search-result browse screens through the Java host over the extract's map: a keyword search
// through the screens to the map and on to the route planned to the chosen place; the single
// result screen (scene 3030) for a search result and a nearby result, its drawer's buttons (the
// target dialog's start and destination, the new favourite, the search around the place, back);
// the result-array screen (scene 3031) fitted to its results, naming the later of two results
// under the balloon; golden pictures of both in both sizes, by day, by night and in English.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/functions/data_function_app.h"
#include "app/functions/map_function_app.h"
#include "app/search/search_result_file.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "screens/browse/ui_browser_q9_find.h"
#include "screens/browse/ui_browser_q9_find_array.h"
#include "screens/find/find_target_dialog.h"
#include "screens/find/keyword_find_group.h"
#include "screens/find/result_poi_screen.h"
#include "screens/input/ime_q9_cmpy_sel.h"
#include "screens/input/qpin_han_kb.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/browse/browse_files.h"
#include "tests/screens/find/result_files.h"
#include "tests/screens/input/keyword_keyboard.h"
#include "tests/screens/screen_dialogs.h"
#include "tests/screens/screen_session.h"
#include "tests/screens/screen_taps.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using screentest::CScreenSession;
using screentest::NodeName;
using screentest::SceneOpen;

// Each test writes the result file that a screen reads, opens the screen by its foreground job,
// runs frames and then checks three places: the open scene, the map's view and the global stores
// in g_pCoreData. The file has to be written before the job is opened, as the screen takes its
// place or its list from it. Taps go through the Java host, and a change of screen they ask for
// shows up only after further frames, which is why the tests poll for the new job. Route,
// favourites and positions are global and outlive a test, so the fixture clears or sets them
// around each one.
constexpr uint32_t kBrowseFindJob = 0x09020000;
constexpr uint32_t kBrowseNearbyJob = 0x090B0000;
constexpr uint32_t kBrowseArrayJob = 0x09030000;
constexpr uint32_t kPoiKeywordJob = 0x40010000;
constexpr uint32_t kPoiResultJob = 0x40220000;
constexpr int kNextCharacterScene = 3061;
constexpr uint32_t kNearbySearchJob = 0x40240000;
constexpr uint32_t kHelpJob = 0x07020000;
constexpr uint32_t kStartupNoticeJob = 0x60010000;
constexpr int kSingle = CUIBrowserQ9Find::kSceneID;
constexpr int kArray = CUIBrowserQ9FindArray::kSceneID;
constexpr int kPoiResults = 3050;
constexpr int kTargetDialog = CUIBrowserQ9Find::kTargetDialogID;
// Points are x (longitude) before y (latitude) in millionths of a degree: 9521360, 47139930 is
// 9.521360 east, 47.139930 north. The second place lies well apart from the first, so a check on x
// or y tells which of the two was used.
constexpr tagPOINT kRathaus{9521360, 47139930};
constexpr tagPOINT kSchaan{9510000, 47166000};

// Null when the scene is not open or is of another class, so callers can use it both as a test and
// to get the screen. The scene is looked up afresh on each call.
CUIBrowserQ9Find* Single() {
    return dynamic_cast<CUIBrowserQ9Find*>(screentest::OpenScreen(kSingle));
}
CUIBrowserQ9FindArray* Array() {
    return dynamic_cast<CUIBrowserQ9FindArray*>(screentest::OpenScreen(kArray));
}
// Returns a reference to the live record, so a lambda polled over frames sees the job change.
CForegroundJobInfo& Jobs() {
    return g_pCoreData->m_ForegroundJobInfo;
}

// The result array file: records with these names at these points (layer 0), and the centre.
void WriteArrayFile(const std::vector<SGisObject>& records, tagPOINT centre) {
    // The writer takes no centre, so the file is written first and its head is then read back,
    // changed in x and y alone and stored again. The other fields of the head stay as the writer
    // set them and go on matching the records.
    screentest::WriteResultFile(FQ9_RESULT_ARRAY, u"", records);
    SFindResultStrHead head = screentest::ReadResultHead(FQ9_RESULT_ARRAY);
    head.x = centre.x;
    head.y = centre.y;
    screentest::WriteResultHead(FQ9_RESULT_ARRAY, head);
}

// Keeps the session and the steps the tests share. The helpers report failure by null or false
// instead of asserting, so the calling test decides whether to stop.
class BrowserQ9FindTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On a skip the session stays null and the test body is not run, but GoogleTest still
        // calls TearDown.
        SCREEN_SESSION_OR_SKIP(session);
        session->UseScreen(800, 480);
        session->UseUISet("000");
        // The map keeps its own drawing size apart from the screen's layout, so both are set to
        // the same 800 by 480.
        g_obMapFunctionApp.SetDrawParameter(800, 480);
        ASSERT_TRUE(screentest::ClearRoute(*session));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
        // Both positions are set to the same known point, so no test starts from where an earlier
        // one left the car.
        g_pCoreData->m_RouteCtrl.SetCarPosition(screentest::kVaduz);
        g_pCoreData->m_RouteCtrl.SetGpsPosition(screentest::kVaduz);
    }
    void TearDown() override {
        // Nothing was opened or changed through the session after a skip, so there is nothing to
        // clear.
        if (!session) {
            return;
        }
        // A test that stops at a failed assertion can leave the target dialog open. It is
        // destroyed before the job changes, so the next test does not find it over its own screen.
        g_obSceneFunctionApp.CloseScene(static_cast<_ESceneID>(kTargetDialog), CLOSE_SCENE_DESTROY);
        session->OpenJob(kHelpJob);
        // EXPECT rather than ASSERT, as the favourites must be deleted even when clearing the
        // route fails.
        EXPECT_TRUE(screentest::ClearRoute(*session));
        g_pCoreData->m_MyPOICtrl.DeleteAll();
    }

    CUIBrowserQ9Find* OpenSingle(uint32_t job, tagPOINT point, const char16_t* text) {
        // The two jobs read different files: the nearby job takes its place from
        // FQ9_BROWSE_NEARBY, any other job given here from FQ9_BROWSE_FIND. Writing the wrong one
        // would leave the screen with the place of an earlier test.
        screentest::WriteBrowseFile(job == kBrowseNearbyJob ? FQ9_BROWSE_NEARBY : FQ9_BROWSE_FIND, point, text);
        if (!session->OpenJob(job)) {
            return nullptr;
        }
        // Set after the job is open, so it replaces whatever scale the opening left; the frame
        // then draws the map with it.
        g_obMapFunctionApp.SetScale(screentest::kStreetScale);
        session->Frame();
        return Single();
    }
    // A button of the open drawer of the single-result screen, tapped through the host (the
    // second row only with the drawer open).
    bool TapMenu(unsigned short button) {
        CUIBrowserQ9Find* screen = Single();
        // The drawer is made by the screen and may be missing, so both pointers are tested before
        // the drawer is dereferenced.
        return screen && screen->GetDrawerMenu() &&
               screentest::TapViewObject(session->Host(), *screen->GetDrawerMenu(), button);
    }
    // "More" tapped, and the slide (0.4 s) run to its end; whether the drawer is open then.
    bool SwitchDrawer() {
        if (!TapMenu(CBrowseDrawer::kDrawerButtonID)) {
            return false;
        }
        // A single frame would catch the drawer in the middle of its slide, where the buttons are
        // not yet at their final places for the next tap.
        for (int i = 0; i < 15; ++i) {
            session->Frame();
        }
        // The screen is looked up again after the frames. False stands for a closed drawer, a
        // screen that has gone or, from the return above, a tap that did not land.
        return Single() && !Single()->IsDrawerClosed();
    }
    // The button toggles, so this opens the drawer only if it is closed: call it once after the
    // screen is opened. A second call closes it and returns false.
    bool OpenDrawer() { return SwitchDrawer(); }

    CScreenSession* session = nullptr;
};

TEST_F(BrowserQ9FindTest, AKeywordSearchThroughTheScreensEndsInTheRouteToTheChosenPlace) {
    // The keyword's initials on the pinyin keyboard, its word, the next-character screen's search
    // key, the result list: every step a tap.
    ASSERT_TRUE(session->OpenJob(kPoiKeywordJob));
    keyboardtest::SetSearchArea(-1, 0, -1);
    keyboardtest::TypeLetters(*session, "hotel");
    ASSERT_EQ(keyboardtest::InlineTexts().empty(), false) << "the map has places named so";
    ASSERT_TRUE(screentest::TapObject(session->Host(), keyboardtest::kKeyboardScene, CUIImeQPinHanKB::kFirstInlineID));
    // The tap only asks for the next screen, which opens in a later frame. The poll ends as soon
    // as the scene is there and fails the test if it does not come.
    ASSERT_TRUE(session->FramesUntil([] { return screentest::OpenScreen(kNextCharacterScene) != nullptr; }, 20));
    ASSERT_TRUE(screentest::TapObject(session->Host(), kNextCharacterScene, CUIImeQ9CmpySel::kSearchID));
    ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kPoiResultJob; }, 20));
    session->Frame();
    auto* results = dynamic_cast<CUIFindQ9ResultPOI*>(screentest::OpenScreen(kPoiResults));
    ASSERT_NE(results, nullptr);
    ASSERT_GT(results->GetListBox()->GetCount(), 0) << "the map has places named so";

    // One result on the map.
    ASSERT_TRUE(screentest::TapListRow(session->Host(), *results->GetListBox(), 0));
    ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kBrowseFindJob; }, 20));
    session->Frame();
    CUIBrowserQ9Find* screen = Single();
    ASSERT_NE(screen, nullptr);
    // Place and name are copied here because the steps below leave this screen, after which its
    // location can no longer be read through the pointer.
    const tagPOINT place = screen->GetLocation().point;
    const std::string name = fixtures::Narrow(screen->GetLocation().name);
    // rfind with position 0 can match only at the very start, so this tests for a prefix: "Hotel
    // X" gives 0, "Grand Hotel" gives npos.
    EXPECT_EQ(name.rfind("Hotel", 0), 0u) << name;
    EXPECT_EQ(screen->GetHeart().x, place.x) << "the map shows the place";

    // As destination through the target dialog, then the route is planned and navigation starts.
    ASSERT_TRUE(TapMenu(CUIBrowserQ9Find::kGoHereButtonID));
    session->Frame();
    ASSERT_TRUE(SceneOpen(kTargetDialog));
    ASSERT_TRUE(screentest::TapObject(session->Host(), kTargetDialog, CUIFindTargetDialog::kDestinationButtonID));
    session->Frame();
    EXPECT_FALSE(SceneOpen(kTargetDialog));
    const CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
    ASSERT_EQ(route.GetTargetCount(), 1);
    // The location's text holds fields parted by '|', and the route node takes the first alone.
    // Without a '|', find gives npos and substr returns the whole name, so both forms are covered.
    EXPECT_EQ(NodeName(route.GetTargetNode(0)), name.substr(0, name.find('|')));
    ASSERT_TRUE(screentest::PlanningDone(*session));
    EXPECT_NE(g_pCoreData->m_RouteCtrl.GetNavigatorResult(0), nullptr) << "the route to the place is planned";
    // The top byte of a job number is compared, so any job of the 0x01 group is accepted:
    // 0x01020000 >> 24 is 0x01, while the browse job 0x09020000 gives 0x09. The lambda reads the
    // job anew at each poll.
    EXPECT_TRUE(session->FramesUntil([] { return (Jobs().m_nActiveJob >> 24) == 0x01; }, 100))
        << "navigation follows the route";
}

TEST_F(BrowserQ9FindTest, ANearbyResultHasTheSearchAroundButtonsOffAndTheNewSearchHidden) {
    struct SCase {
        const char* what;
        uint32_t job;
        unsigned char type;
        int enabled;
        int searchVisible;
    };
    // The last two numbers are the expected enabled state of both buttons and the expected
    // visibility of the search button. The list button's visibility is not compared.
    const SCase cases[] = {
        {"a search result", kBrowseFindJob, CUIBrowserQ9Find::kFindResult, 1, 1},
        {"a nearby result", kBrowseNearbyJob, CUIBrowserQ9Find::kNearbyResult, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CUIBrowserQ9Find* screen = OpenSingle(c.job, kRathaus, u"Rathaus Vaduz");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetResultType(), c.type);
        EXPECT_EQ(screen->GetLocation().point.x, kRathaus.x) << "the place of the type's own file";
        CUIBase* list = screen->FindMenuObject(CUIBrowserQ9Find::kNearbyListButtonID);
        CUIBase* search = screen->FindMenuObject(CUIBrowserQ9Find::kSearchAroundButtonID);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(list->GetEnabled(), c.enabled);
        EXPECT_EQ(search->GetEnabled(), c.enabled);
        EXPECT_EQ(search->GetVisible(), c.searchVisible);
        // Still so after a layout switch, which makes the drawer anew.
        session->UseScreen(480, 800);
        session->Frame();
        // The pointers found before the switch belong to the old drawer and must not be used any
        // more. The screen itself stays the same object, so it can be asked for the new button.
        search = screen->FindMenuObject(CUIBrowserQ9Find::kSearchAroundButtonID);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->GetEnabled(), c.enabled);
        // OpenSingle does not set the size, so the next case would otherwise open in the upright
        // layout.
        session->UseScreen(800, 480);
    }
}

TEST_F(BrowserQ9FindTest, TheTargetDialogsStartOrDestinationBecomesARouteNode) {
    struct SCase {
        const char* what;
        unsigned short button;
        bool start;
    };
    for (const SCase& c : {SCase{"destination", CUIFindTargetDialog::kDestinationButtonID, false},
                           SCase{"start", CUIFindTargetDialog::kStartButtonID, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(screentest::ClearRoute(*session));
        // A destination is already there before the dialog is used (kind 1 is a destination, 0 a
        // start). That makes the two answers differ: a new destination must replace Schaan, a new
        // start must leave it in place.
        g_obDataFunctionApp.Route_AddRouteNode(1, kSchaan, fixtures::Wide(u"Schaan").data(), 0, -1);
        // The first planning is run to its end, so the wait after the dialog is for the route with
        // the chosen place.
        ASSERT_TRUE(screentest::PlanningDone(*session));
        ASSERT_NE(OpenSingle(kBrowseFindJob, kRathaus, u"Rathaus Vaduz|Äulestrasse 85"), nullptr);
        ASSERT_TRUE(TapMenu(CUIBrowserQ9Find::kGoHereButtonID));
        session->Frame();
        ASSERT_TRUE(screentest::TapObject(session->Host(), kTargetDialog, c.button));
        session->Frame();
        const CRouteCtrl& route = g_pCoreData->m_RouteCtrl;
        // One target in both cases. For "destination" it is now Rathaus Vaduz, which shows that
        // Schaan was replaced and not joined; for "start" it is still Schaan, and Rathaus Vaduz is
        // the start node.
        ASSERT_EQ(route.GetTargetCount(), 1);
        EXPECT_EQ(NodeName(route.GetTargetNode(0)), c.start ? "Schaan" : "Rathaus Vaduz");
        if (c.start) {
            EXPECT_EQ(NodeName(route.GetStartNode()), "Rathaus Vaduz");
        }
        // The choice changes the route, so its planning is finished before the next case clears
        // the route again.
        ASSERT_TRUE(screentest::PlanningDone(*session));
    }
}

TEST_F(BrowserQ9FindTest, TheSecondRowKeepsThePlaceAndSearchesAroundIt) {
    ASSERT_NE(OpenSingle(kBrowseFindJob, kRathaus, u"Rathaus Vaduz"), nullptr);
    ASSERT_TRUE(OpenDrawer());
    ASSERT_TRUE(TapMenu(CUIBrowserQ9Find::kFavouriteButtonID));
    // The exact count holds because SetUp emptied the store. The tap stores the record at once: no
    // frame is run in between.
    ASSERT_EQ(g_pCoreData->m_MyPOICtrl.GetCount(), 1);
    tagMYPOI_INFOQ3 record{};
    ASSERT_EQ(g_pCoreData->m_MyPOICtrl.GetItem(g_pCoreData->m_MyPOICtrl.GetEntry(0), &record), 1);
    EXPECT_EQ(fixtures::Narrow(record.name), "Rathaus Vaduz");
    EXPECT_EQ(record.point.x, kRathaus.x);

    // The drawer is still open from the step before, as adding the favourite neither closes it nor
    // leaves the screen.
    ASSERT_TRUE(TapMenu(CUIBrowserQ9Find::kSearchAroundButtonID));
    // The requested job is read and not the active one, because the change itself waits for a
    // later frame.
    EXPECT_EQ(Jobs().m_nRequestedJob, kNearbySearchJob) << "the places around it are searched";
    // The browse file must still hold the place after the tap, while the nearby result file gets
    // the same point as its search centre. The first is read through the file class, the second
    // through its head.
    CIQ9FindBroswerJug file;
    const std::u16string path = screentest::ResultPath(FQ9_BROWSE_FIND);
    ASSERT_EQ(file.Open(reinterpret_cast<const unsigned short*>(path.c_str())), 1);
    EXPECT_EQ(file.m_Head.x, kRathaus.x);
    EXPECT_EQ(file.m_Head.y, kRathaus.y);
    SFindResultStrHead nearby = screentest::ReadResultHead(FQ9_RESULT_NEARBY);
    EXPECT_EQ(nearby.x, kRathaus.x) << "the search is centred on the place";
}

TEST_F(BrowserQ9FindTest, MoreOpensAndClosesTheDrawerAndBackSavesTheViewAndGoesBack) {
    // From a result list to the map, as a person comes there.
    screentest::WriteResultFile(FQ9_RESULT_POI, u"Vaduz", screentest::NumberedRecords(3));
    ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
    ASSERT_TRUE(session->OpenJob(kPoiResultJob));
    auto* results = dynamic_cast<CUIFindQ9ResultPOI*>(screentest::OpenScreen(kPoiResults));
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(screentest::TapListRow(session->Host(), *results->GetListBox(), 0));
    // The job number and the scene are tested together, since the code below needs the screen
    // object and not just the change of job.
    ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kBrowseFindJob && Single(); }, 20));
    session->Frame();
    ASSERT_TRUE(OpenDrawer());
    EXPECT_FALSE(SwitchDrawer()) << "a second tap closes it";

    // The map moved by the finger; back keeps that view for the next visit.
    screentest::Swipe(session->Host(), {420, 260}, {300, 200});
    session->Frame();
    // Read before the back button is tapped, as the screen may be gone afterwards.
    const tagPOINT moved = Single()->GetHeart();
    SWendaxCfg_General& general = g_pCoreData->m_SystemConfig.GetConfig().general;
    // Zeroed first, so the value compared below can come only from the tap on back and not from an
    // earlier save.
    general.SetInt(SWendaxCfg_General::kBrowseCentreX, 0);
    ASSERT_TRUE(TapMenu(CUIBrowserQ9Find::kBackButtonID));
    EXPECT_EQ(general.Int(SWendaxCfg_General::kBrowseCentreX), moved.x) << "the view is saved";
    EXPECT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kPoiResultJob; }, 20))
        << "back to the list";
}

TEST_F(BrowserQ9FindTest, TheArrayIsFittedToItsResultsAndNamesTheLaterOfTwoUnderTheBalloon) {
    // Two results on the same spot at the balloon's centre, a third away from it.
    const std::vector<SGisObject> records = {
        screentest::ResultRecord(u"Erste Bank", kCategoryPoi, kRathaus.x, kRathaus.y),
        screentest::ResultRecord(u"Zweite Bank", kCategoryPoi, kRathaus.x + 2, kRathaus.y + 2),
        screentest::ResultRecord(u"Dritte Bank", kCategoryPoi, kRathaus.x - 4000, kRathaus.y - 4000),
    };
    // The file's own centre is Schaan, far from all three records. The centre checked below can
    // therefore come only from the fit to the results.
    WriteArrayFile(records, kSchaan);
    ASSERT_TRUE(session->OpenJob(kBrowseArrayJob));
    session->Frame();
    CUIBrowserQ9FindArray* screen = Array();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetResults().GetCount(), 3);
    // The middle of the box around the records: x runs from kRathaus.x - 4000 to kRathaus.x + 2,
    // so the middle is kRathaus.x - 1999, written here as - 2000 + 1. The same holds for y. An
    // average of the three points would give another value.
    const tagPOINT centre{kRathaus.x - 2000 + 1, kRathaus.y - 2000 + 1};
    EXPECT_EQ(screen->GetLocation().point.x, centre.x);
    EXPECT_EQ(screen->GetLocation().point.y, centre.y);
    EXPECT_EQ(screen->GetHeart().x, centre.x);

    // The balloon on the two overlapping results.
    g_obMapFunctionApp.SetScale(screentest::kStreetScale);
    // Moves the balloon from the middle of the box to the pair. The two results there lie 2 units
    // apart and the third 4000 away, so only the pair can be under it.
    screen->SetHighlight(kRathaus, nullptr);
    session->Frame();
    session->Frame();
    ASSERT_NE(screen->GetShownResult(), nullptr);
    // Of the results under the balloon the one later in the file wins. "Dritte Bank" is later
    // still but is not under it, so the order alone does not decide.
    EXPECT_EQ(fixtures::Narrow(screen->GetShownResult()->name), "Zweite Bank");
}

TEST_F(BrowserQ9FindTest, AOneResultArrayIsCentredOnItAndAnEmptyOneOnTheSearchCentre) {
    struct SCase {
        const char* what;
        std::vector<SGisObject> records;
        tagPOINT centre;
    };
    const SCase cases[] = {
        {"one result", {screentest::ResultRecord(u"Rathaus", kCategoryPoi, kRathaus.x, kRathaus.y)}, kRathaus},
        {"no result", {}, kSchaan},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteArrayFile(c.records, kSchaan);
        // A coarse scale is set before the job, so the 0 expected below shows that opening the
        // screen changed it.
        g_obMapFunctionApp.SetScale(7);
        ASSERT_TRUE(session->OpenJob(kBrowseArrayJob));
        CUIBrowserQ9FindArray* screen = Array();
        ASSERT_NE(screen, nullptr);
        // Checked without running a frame: heart and scale are already set when the job has been
        // opened.
        EXPECT_EQ(screen->GetHeart().x, c.centre.x);
        EXPECT_EQ(screen->GetHeart().y, c.centre.y);
        if (!c.records.empty()) {
            EXPECT_EQ(g_obMapFunctionApp.GetScale(), 0) << "a point fits the most detailed scale";
        }
    }
}

TEST_F(BrowserQ9FindTest, LooksAsItsGoldenOverTheMap) {
    struct SCase {
        int width, height;
        const char* set;
        const char* suffix;
    };
    const SCase cases[] = {
        {800, 480, "000", "800x480_day"},      {800, 480, "zh-night", "800x480_night"},
        {800, 480, "en-day", "800x480_en"},    {480, 800, "000", "480x800_day"},
        {480, 800, "zh-night", "480x800_night"}, {480, 800, "en-day", "480x800_en"},
    };
    std::vector<SGisObject> records;
    for (int i = 0; i < 6; ++i) {
        // Lays out a grid of three columns and two rows around the Rathaus: columns at -1200, 0
        // and +1200, rows at -700 and +800. For i = 4 the column is 4 % 3 - 1 = 0 and the row 4 /
        // 3 = 1, so "Bank E" lies at x + 0, y + 1500 - 700 = y + 800.
        records.push_back(screentest::ResultRecord(u"Bank " + std::u16string(1, u'A' + i), kCategoryPoi,
                                                   kRathaus.x + (i % 3 - 1) * 1200, kRathaus.y + (i / 3) * 1500 - 700,
                                                   0, static_cast<unsigned char>(i)));
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.suffix);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        // Changing the screen's size does not reach the map, so its drawing size is given here;
        // otherwise the picture would show the map at the size of the case before.
        g_obMapFunctionApp.SetDrawParameter(static_cast<uint32_t>(c.width), static_cast<uint32_t>(c.height));
        ASSERT_NE(OpenSingle(kBrowseFindJob, kRathaus, u"Rathaus Vaduz|Äulestrasse 85"), nullptr);
        ASSERT_TRUE(OpenDrawer());
        // The angle is global map state; fixing it keeps the picture independent of any turn made
        // earlier.
        g_obMapFunctionApp.SetAngle(0);
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("browser_q9_find_") + c.suffix), "");

        // Replaces the single-result screen in the same size and set. The file's centre lies
        // inside the grid here, so this case does not tell the fit from the file's centre.
        WriteArrayFile(records, kRathaus);
        ASSERT_TRUE(session->OpenJob(kBrowseArrayJob));
        g_obMapFunctionApp.SetDrawParameter(static_cast<uint32_t>(c.width), static_cast<uint32_t>(c.height));
        g_obMapFunctionApp.SetAngle(0);
        session->Frame();
        session->Frame();
        EXPECT_EQ(CScreenSession::CompareScreen(std::string("browser_q9_find_array_") + c.suffix), "");
    }
}

}  // namespace
