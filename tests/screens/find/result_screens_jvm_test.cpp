// The result screens through the Java host, on result files in the application's Save folder:
// the point-of-interest, road, crossroad and nearby results open by their find jobs with their
// titles and rows, keep the list's position across a visit to the map, search again after the
// type dialog, ask for a house number on a district's road, go back and to help; a keyword search
// on the data root's map is paged and one of its places taken to the map, all by taps; golden
// pictures of the screens in both sizes, by day and by night and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/functions/system_function_app.h"
#include "screens/find/result_cross_road_screen.h"
#include "screens/find/result_nearby_screen.h"
#include "screens/find/result_poi_screen.h"
#include "screens/find/result_road_list_box_cn.h"
#include "screens/find/result_road_screen.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/find/result_files.h"
#include "tests/screens/find/find_screen_test_kit.h"
#include "ui/controls/ui_text.h"
#include "ui/screenkit/drawer_services.h"

namespace {

using namespace screentest;

// The page button and the counter are looked up in the screen's button view, the other four ids in
// its drawer menu; an id sought in the wrong one of the two views is not the control meant here.
constexpr unsigned short kPageDown = 30027;
constexpr unsigned short kCounter = 30034;
constexpr unsigned short kBack = 30002;
constexpr unsigned short kMore = 30003;
constexpr unsigned short kCategory = 30009;
constexpr unsigned short kCentre = 30008;
// Frames for a drawer's 0.4 s slide.
constexpr int kSlideFrames = 12;

// Whether the list box's pool holds pages of its file.
bool PoolOpen(CNUIFindListBox& list) {
    // A null head is read as closed. The tests that leave a screen check this state first as open
    // and then as closed, so the second check cannot pass on a list that never had its file open.
    return list.GetPool().GetSets().GetHead() != nullptr;
}

// The helpers use ASSERT inside void functions, and such a failure returns from the helper alone:
// the test that called it records the failure and runs on with its next line.
class ResultScreensTest : public FindScreenTest {
protected:
    // The drawer opened (a 0.4 s slide) when it opens, then its control tapped.
    void TapInDrawer(CListScreenParts& screen, unsigned short id) {
        ASSERT_NE(screen.GetDrawerMenu(), nullptr);
        // The slide is played when the drawer is closed and its menu has the kMore control. A menu
        // without that control, or a drawer already open, gets its tap at once, which lets the
        // same helper serve the type dialog as well as the result screens.
        if (screen.IsDrawerClosed() && screen.FindMenuObject(kMore)) {
            ASSERT_TRUE(TapViewObject(session->Host(), *screen.GetDrawerMenu(), kMore));
            for (int i = 0; i < kSlideFrames; ++i) {
                session->Frame();
            }
        }
        ASSERT_TRUE(TapViewObject(session->Host(), *screen.GetDrawerMenu(), id));
        session->Frame();
    }
    // One frame runs after the tap, so the list may still be sliding when this returns. A caller
    // that reads the first visible row has to run further frames itself, by a fixed count or with
    // FramesUntil.
    void TapPageDown(CListScreenParts& screen) {
        ASSERT_TRUE(TapViewObject(session->Host(), *screen.GetButtonView(), kPageDown));
        session->Frame();
    }
};

// Each case writes its file once and opens it under a Chinese and an English set, so the title is
// seen to follow the language while the keyword inside it stays as it was typed. The 23 rows must
// be there in both.
TEST_F(ResultScreensTest, EachScreenOpensByItsJobWithItsTitleAndItsRows) {
    struct SCase {
        const char* name;
        uint32_t job;
        // Handed to the job as its parameter, cast to a pointer: a plain number travels in it, not
        // an address. The two road cases share job, scene, file and titles and differ in this
        // value alone.
        intptr_t param;
        int scene;
        EFQ9ResultType file;
        const char* title;
        const char* englishTitle;
    };
    const SCase cases[] = {
        {"points of interest", kPoiJob, 0, kPoiScene, FQ9_RESULT_POI, "“咖啡”的搜索结果", "Results for “咖啡”"},
        {"roads", kRoadJob, kRoads, kRoadScene, FQ9_RESULT_ROAD, "“咖啡”的道路", "Roads: “咖啡”"},
        {"district roads", kRoadJob, kDistrictRoads, kRoadScene, FQ9_RESULT_ROAD, "“咖啡”的道路", "Roads: “咖啡”"},
        {"crossroads", kCrossRoadJob, 0, kCrossRoadScene, FQ9_RESULT_CROSSROADS, "Landstrasse 的路口",
         "Crossings of Landstrasse"},
        {"nearby", kNearbyJob, 1, kNearbyScene, FQ9_RESULT_NEARBY, "周边搜索", "Nearby"},
        {"along the route", kAlongRouteJob, 0, kNearbyScene, FQ9_RESULT_ALONG_ROUTE, "周边搜索", "Nearby"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteResultFile(c.file, u"咖啡", NumberedRecords(23));
        // The crossroad title comes from the road in the header and not from the keyword. The
        // header is read, given its road and written back, which keeps the 23 records. The road is
        // named "Landstrasse|Vaduz" and the title expects "Landstrasse", the part before the first
        // bar.
        if (c.file == FQ9_RESULT_CROSSROADS) {
            SFindResultStrHead head = ReadResultHead(c.file);
            head.road = ResultRecord(u"Landstrasse|Vaduz", kCategoryLine);
            WriteResultHead(c.file, head);
        }
        for (const char* set : {"000", "en-day"}) {
            session->UseUISet(set);
            ASSERT_TRUE(session->OpenJob(c.job, reinterpret_cast<void*>(c.param)));
            auto* screen = Open<CFindResultScreen>(c.scene);
            ASSERT_NE(screen, nullptr);
            // The first character tells the sets apart: "000" begins with '0' and takes the
            // Chinese title, "en-day" takes the English one.
            EXPECT_EQ(ObjectText(c.scene, kTitleText), set[0] == '0' ? c.title : c.englishTitle);
            ASSERT_NE(screen->GetListBox(), nullptr);
            EXPECT_EQ(screen->GetListBox()->GetCount(), 23);
            // A list of district roads reports a result type of its own, although it is filled
            // from the ordinary road file; the screen goes on reporting the file's type. The two
            // getters therefore differ in this one case and agree in the other five.
            EXPECT_EQ(screen->GetListBox()->GetResultType(), c.file == FQ9_RESULT_ROAD && c.param == kDistrictRoads
                                                                 ? FQ9_RESULT_ROAD_DOORPLATES
                                                                 : c.file);
            EXPECT_EQ(screen->GetResultType(), c.file) << "the file the screen reads";
        }
    }
}

// Page after page through the page buttons, the counter following; the last page's button off.
TEST_F(ResultScreensTest, PageButtonsTappedThroughTheHostTurnThePagesAndTheCounterFollows) {
    WriteResultFile(FQ9_RESULT_POI, u"Vaduz", NumberedRecords(23));
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    CNUIFindListBox& list = *screen->GetListBox();
    const int pageSize = list.GetPageSize();
    // The division is rounded up, so a partly filled last page counts. With five rows to a page,
    // (23 - 1 + 5) / 5 gives 5 pages, the last holding three rows.
    const int pages = (23 - 1 + pageSize) / pageSize;
    auto* counter = dynamic_cast<CUIText*>(screen->GetButtonView()->Find(kCounter, 0));
    ASSERT_NE(counter, nullptr);
    for (int page = 1; page <= pages; ++page) {
        // The last page also starts at a whole multiple of the page size and is not pulled back to
        // fill the view: with five rows to a page, page 5 starts at row 20 though rows 20 to 22
        // are all that is left.
        EXPECT_EQ(list.GetVisibleIndex(), (page - 1) * pageSize);
        EXPECT_EQ(fixtures::Narrow(counter->GetText()), std::to_string(page) + "/" + std::to_string(pages));
        EXPECT_EQ(screen->GetPageDownButton()->GetEnabled(), page < pages ? 1 : 0);
        EXPECT_EQ(screen->GetPageUpButton()->GetEnabled(), page > 1 ? 1 : 0);
        if (page < pages) {
            TapPageDown(*screen);
            // The slide, then the page controls' next update (every 0.4 s).
            for (int i = 0; i < 20; ++i) {
                session->Frame();
            }
        }
    }
}

// Edge case: returning from the map to a list that was scrolled to row 37 shows row 37 at the
// top; a row chosen after paging keeps the first visible row for the next visit.
TEST_F(ResultScreensTest, AListComesBackFromTheMapWhereItWas) {
    WriteResultFile(FQ9_RESULT_POI, u"Vaduz", NumberedRecords(60), 37);
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetListBox()->GetVisibleIndex(), 37);

    // The list is put back to its top first, so that the page turned next starts from row 0 and
    // any first visible row above 0 is the work of the tap.
    screen->GetListBox()->GotoPos(0);
    TapPageDown(*screen);
    session->FramesUntil([&] { return screen->GetListBox()->GetVisibleIndex() > 0; }, 15);
    const int top = screen->GetListBox()->GetVisibleIndex();
    ASSERT_GT(top, 0);
    // The second row in view is tapped on purpose. A header that kept the chosen row instead of
    // the first visible one would then be off by one and fail the check below.
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), top + 1));
    EXPECT_TRUE(RequestedSoon(kBrowseFindJob)) << "the chosen place goes to the map";
    EXPECT_EQ(ReadResultHead(FQ9_RESULT_POI).listPosition, top);

    // The file is not written again before this second visit, so the position the list opens at
    // can only be the one the screen itself saved when the place was chosen.
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetListBox()->GetVisibleIndex(), top);
}

// A position that the file's header cannot mean opens the list at its top.
TEST_F(ResultScreensTest, AListPositionOutsideTheFileOpensAtTheTop) {
    // With 23 records the rows run from 0 to 22, so 23 is the first position past the end and -5
    // lies before the start. 1 << 30 is also a trap for arithmetic: multiplied by a row height of
    // 2 or more it no longer fits a 32-bit int.
    for (int position : {-5, 23, 1 << 30}) {
        SCOPED_TRACE(position);
        WriteResultFile(FQ9_RESULT_POI, u"Vaduz", NumberedRecords(23), position);
        ASSERT_TRUE(session->OpenJob(kPoiJob));
        auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetListBox()->GetVisibleIndex(), 0);
    }
}

// Both passes must end alike: the screen still opens, with no rows, an empty keyword between the
// title's quotation marks and the page button hidden rather than merely disabled.
TEST_F(ResultScreensTest, AMissingOrForeignFileGivesAnEmptyListWithAResetTitle) {
    for (bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "foreign" : "missing");
        const std::u16string path = ResultPath(FQ9_RESULT_POI);
        // The file of an earlier test is removed in both passes. The result is ignored because a
        // file that was not there is just as good a start.
        std::remove(fixtures::Narrow(reinterpret_cast<const unsigned short*>(path.c_str())).c_str());
        if (foreign) {
            // The same path is opened through the class for area results, not the one that
            // WriteResultFile uses, so the screen meets a file made for another kind of record.
            CIQ9FindResultAreaJug areas;
            areas.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
            areas.CloseFile();
        }
        ASSERT_TRUE(session->OpenJob(kPoiJob));
        auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetListBox()->GetCount(), 0);
        EXPECT_EQ(ObjectText(kPoiScene, kTitleText), "“”的搜索结果");
        EXPECT_EQ(screen->GetPageUpButton()->GetVisible(), 0);
    }
}

// Edge case: the point-of-interest type dialog cancelled (result 2) leaves the list as it was; a
// type chosen searches the keyword again within it.
TEST_F(ResultScreensTest, TheTypeDialogCancelledLeavesTheListAndATypeChosenSearchesAgain) {
    WriteResultFile(FQ9_RESULT_POI, u"QQQQ", NumberedRecords(23), 0, 1);
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    TapInDrawer(*screen, kCategory);
    // The dialog is taken by its list screen base, which is what TapInDrawer needs to tap its
    // drawer just as it taps the drawer of a result screen.
    auto* dialog = Open<CListScreenParts>(kTypeScene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(screen->IsRenderEnabled(), 0) << "the dialog covers the screen";
    TapInDrawer(*dialog, kBack);
    session->Frame();
    EXPECT_EQ(OpenScreen(kTypeScene), nullptr);
    EXPECT_EQ(screen->IsRenderEnabled(), 1);
    // The records and the type code 1 are those written at the start, which shows that cancelling
    // ran no search: a search for QQQQ would have emptied the list, as the second half of the test
    // does.
    EXPECT_EQ(screen->GetListBox()->GetCount(), 23);
    EXPECT_EQ(ReadResultHead(FQ9_RESULT_POI).group, 1);

    TapInDrawer(*screen, kCategory);
    dialog = Open<CListScreenParts>(kTypeScene);
    ASSERT_NE(dialog, nullptr);
    // Codes count from 1 and rows from 0, so row 4 stands for code 5, the value expected in the
    // screen and in the file's header.
    ASSERT_TRUE(TapListRow(session->Host(), *dialog->GetListBox(), 4));
    session->Frame();
    EXPECT_EQ(screen->GetPOITypeCode(), 5);
    EXPECT_EQ(screen->GetListBox()->GetCount(), 0) << "nothing on the map is called QQQQ";
    // The header is read back from disk after the search. The keyword has to survive into the
    // rewritten file beside the new type code, since the next choice of a type would search for it
    // again.
    const SFindResultStrHead head = ReadResultHead(FQ9_RESULT_POI);
    EXPECT_EQ(head.group, 5);
    EXPECT_EQ(fixtures::Narrow(head.keyword), "QQQQ");
    EXPECT_EQ(screen->IsRenderEnabled(), 1);
}

// Either way out must close the result file while the screen still exists. The pool is checked as
// open before the tap and as closed straight after it, before the job changes and the screen goes.
TEST_F(ResultScreensTest, BackGoesBackAndHelpOpensTheHelpJobWithTheFileClosed) {
    struct SCase {
        uint32_t job;
        int scene;
        EFQ9ResultType file;
        bool help;
    };
    const SCase cases[] = {
        {kPoiJob, kPoiScene, FQ9_RESULT_POI, false},  {kPoiJob, kPoiScene, FQ9_RESULT_POI, true},
        {kRoadJob, kRoadScene, FQ9_RESULT_ROAD, false}, {kCrossRoadJob, kCrossRoadScene, FQ9_RESULT_CROSSROADS, false},
        {kNearbyJob, kNearbyScene, FQ9_RESULT_NEARBY, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.scene);
        WriteResultFile(c.file, u"Vaduz", NumberedRecords(3));
        // The startup notice is opened first so that there is a known job to go back to; the end
        // of the loop waits for exactly that job after a tap on back.
        ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
        ASSERT_TRUE(session->OpenJob(c.job, reinterpret_cast<void*>(kRoads)));
        auto* screen = Open<CFindResultScreen>(c.scene);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(PoolOpen(*screen->GetListBox()));
        if (c.help) {
            ASSERT_TRUE(TapObject(session->Host(), c.scene, CUIFindQ9ResultPOI::kHelpButtonID));
        } else {
            ASSERT_TRUE(TapViewObject(session->Host(), *screen->GetDrawerMenu(), kBack));
        }
        // The screen goes with its job at the next frame.
        EXPECT_FALSE(PoolOpen(*screen->GetListBox())) << "the file is closed first";
        // Help is looked for as a requested job. Back is followed until the earlier job is active
        // again, for which it has 20 frames.
        if (c.help) {
            EXPECT_TRUE(RequestedSoon(kHelpJob));
        } else {
            EXPECT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kStartupNoticeJob; }, 20));
        }
    }
}

// The centre control exists in the drawer on all three screens and is enabled for the results
// along the route alone. The two nearby cases share one scene, so the job they were opened by
// makes the difference.
TEST_F(ResultScreensTest, TheHelpButtonShowsOnThePointOfInterestResultsAndTheCentreOnlyWhereItApplies) {
    WriteResultFile(FQ9_RESULT_POI, u"Vaduz", NumberedRecords(3));
    WriteResultFile(FQ9_RESULT_NEARBY, u"", NumberedRecords(3));
    WriteResultFile(FQ9_RESULT_ALONG_ROUTE, u"", NumberedRecords(3));
    struct SCase {
        uint32_t job;
        int scene;
        int helpShown, centreEnabled;
    };
    for (const SCase& c : {SCase{kPoiJob, kPoiScene, 1, 0}, SCase{kNearbyJob, kNearbyScene, -1, 0},
                           SCase{kAlongRouteJob, kNearbyScene, -1, 1}}) {
        SCOPED_TRACE(c.job);
        ASSERT_TRUE(session->OpenJob(c.job));
        auto* screen = Open<CFindResultScreen>(c.scene);
        ASSERT_NE(screen, nullptr);
        CUIBase* help = ScreenObject(c.scene, CUIFindQ9ResultPOI::kHelpButtonID);
        // -1 stands for a scene that has no help button at all, which keeps it apart from 0, a
        // button that is there but hidden.
        EXPECT_EQ(help ? help->GetVisible() : -1, c.helpShown);
        CUIBase* centre = screen->FindMenuObject(kCentre);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->GetEnabled(), c.centreEnabled);
    }
}

// Edge case: a nearby screen opened with parameter 1 and an empty file searches around the
// current vehicle position with type code 1; one opened on a file with records keeps them.
TEST_F(ResultScreensTest, ANearbyScreenOnAnEmptyFileSearchesAroundTheVehicle) {
    // The empty file carries type code 7, so the code 1 read back further down cannot be a
    // leftover: it shows that a new search was made and its header written.
    WriteResultFile(FQ9_RESULT_NEARBY, u"", {}, 0, 7);
    ASSERT_TRUE(session->OpenJob(kNearbyJob, reinterpret_cast<void*>(1)));
    auto* screen = Open<CUIFindResultQ9NearbyPOI>(kNearbyScene);
    ASSERT_NE(screen, nullptr);
    const tagPOINT vehicle = g_obFindFunctionApp.GetPointByGPSNow();
    const SFindResultStrHead head = ReadResultHead(FQ9_RESULT_NEARBY);
    EXPECT_EQ(head.x, vehicle.x);
    EXPECT_EQ(head.y, vehicle.y);
    EXPECT_EQ(head.group, 1);
    EXPECT_EQ(screen->GetPOITypeCode(), 1);
    // How many places lie around the vehicle depends on the map, so the list is compared with the
    // screen's own count and not with a fixed number.
    EXPECT_EQ(screen->GetListBox()->GetCount(), screen->GetResultCnt());

    // The parameter is 1 again and the file now has four records. They are kept, and type code 3
    // comes from the header, so the search on opening hangs on the empty file and not on the
    // parameter alone.
    WriteResultFile(FQ9_RESULT_NEARBY, u"", NumberedRecords(4), 0, 3);
    ASSERT_TRUE(session->OpenJob(kNearbyJob, reinterpret_cast<void*>(1)));
    screen = Open<CUIFindResultQ9NearbyPOI>(kNearbyScene);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetListBox()->GetCount(), 4);
    EXPECT_EQ(screen->GetPOITypeCode(), 3) << "the type code of the last search, from the header";
}

TEST_F(ResultScreensTest, ANearbyRowChosenKeepsThePositionAndTheTypeCode) {
    WriteResultFile(FQ9_RESULT_NEARBY, u"", NumberedRecords(12), 0, 4);
    ASSERT_TRUE(session->OpenJob(kNearbyJob, reinterpret_cast<void*>(1)));
    auto* screen = Open<CUIFindResultQ9NearbyPOI>(kNearbyScene);
    ASSERT_NE(screen, nullptr);
    // GotoPos takes a distance and not a row, hence the multiplication by the row height. Row 2
    // comes to the top and row 3 is tapped, so the saved position 2 is seen to be the first
    // visible row and not the chosen one.
    screen->GetListBox()->GotoPos(2 * screen->GetListBox()->GetItemHeight());
    session->Frame();
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), 3));
    EXPECT_TRUE(RequestedSoon(0x090B0000)) << "the nearby browse job";
    const SFindResultStrHead head = ReadResultHead(FQ9_RESULT_NEARBY);
    EXPECT_EQ(head.listPosition, 2);
    EXPECT_EQ(head.group, 4);
}

// Edge case: the road screen of kind 2 reads "~fkwq9_rd", and a chosen road there asks for a
// house number instead of browsing; the number the host delivers is looked up on the road.
TEST_F(ResultScreensTest, ADistrictsRoadAsksForAHouseNumber) {
    WriteResultFile(FQ9_RESULT_ROAD, u"Land", {ResultRecord(u"Landstrasse", kCategoryLine, 9521000, 47141000)});
    ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kDistrictRoads)));
    auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetSearchKind(), CUIFindQ9ResultRoad::kKindDistrictRoad);
    EXPECT_EQ(screen->GetListBox()->GetCount(), 1);
    // Calls made while the screen opened are taken out here, so the list searched below holds what
    // the tap caused.
    session->Host().TakeHostCalls();
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), 0));
    session->Frame();
    EXPECT_EQ(Jobs().m_nActiveJob, kRoadJob) << "no browsing yet";
    EXPECT_EQ(screen->IsRenderEnabled(), 0);
    const std::vector<std::string> calls = session->Host().TakeHostCalls();
    // A host call is recorded as its name, a space and its text in UTF-8. The title is looked for
    // anywhere in the list, so other calls may come before or after it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetEditTitle " + Utf8Text(reinterpret_cast<const unsigned short*>(u"请输入门牌号"))), calls.end());

    // The host answers through cbEditInput, whose signature takes a Java string and returns an
    // int. 1 means that a screen took the text; the next test gets 0 once the screen that asked is
    // gone.
    EXPECT_EQ(session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String("17")), 1);
    EXPECT_EQ(fixtures::Narrow(screen->GetHouseNumber()), "17");
    EXPECT_EQ(screen->IsRenderEnabled(), 1);
    EXPECT_TRUE(RequestedSoon(kBrowseFindJob)) << "the house, or the road when it has no such house";
}

TEST_F(ResultScreensTest, ACancelledHouseNumberStaysAndAScreenThatWentHearsNoLateNumber) {
    WriteResultFile(FQ9_RESULT_ROAD, u"Land", {ResultRecord(u"Landstrasse", kCategoryLine)});
    ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kDistrictRoads)));
    auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), 0));
    // This text is how the host reports a cancelled input. The screen takes it, hence the 1, but
    // must not look it up as a house number: neither the active nor the requested job may change.
    EXPECT_EQ(session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String("**1**")), 1);
    session->Frame();
    EXPECT_EQ(Jobs().m_nActiveJob, kRoadJob);
    EXPECT_EQ(Jobs().m_nRequestedJob, kRoadJob);

    // The same row asks a second time, and the screen is then closed with the question still open.
    // The number that arrives afterwards must find no receiver; a screen that stayed registered
    // would be called after its destruction.
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), 0));
    ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
    EXPECT_EQ(OpenScreen(kRoadScene), nullptr);
    EXPECT_EQ(session->Host().CallInt("cbEditInput", "(Ljava/lang/String;)I", session->Host().String("5")), 0);
    session->Host().TakeHostCalls();
}

// A road of a plain road search goes to the map at once; a road row's crossings button lists the
// road's crossings (or shows the road when it has none); a point of interest goes to the map.
TEST_F(ResultScreensTest, ARoadRowGoesToTheMapAndItsCrossingsButtonListsItsCrossings) {
    // The road lies at 1000, 1000, far from the places of the map, so no other road can cross it.
    // The cafe has the default position of ResultRecord.
    WriteResultFile(FQ9_RESULT_ROAD, u"Land",
                    {ResultRecord(u"Nowhere road", kCategoryLine, 1000, 1000), ResultRecord(u"Cafe", kCategoryPoi)});
    // The road screen is opened anew for each row because choosing a row already asks for the map.
    for (int row : {0, 1}) {
        ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kRoads)));
        auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), row));
        EXPECT_TRUE(RequestedSoon(kBrowseFindJob)) << row;
    }
    ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kRoads)));
    auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
    ASSERT_NE(screen, nullptr);
    // The same row is tapped again, this time on its crossings button instead of its ground. With
    // no crossings to list, the result is the map as before, by another path.
    ASSERT_TRUE(TapListRow(session->Host(), *screen->GetListBox(), 0, LIST_FIELD_ANCHOR));
    EXPECT_TRUE(RequestedSoon(kBrowseFindJob)) << "a road far from every other has no crossings: the road";
}

// The press is given straight to the screen's handler, without a release, and has to leave the
// list at row 0. The full tap through the host that follows turns the page, so the first half does
// not pass merely because the button is dead.
TEST_F(ResultScreensTest, TheCrossroadScreensPageButtonsActWhenReleased) {
    WriteResultFile(FQ9_RESULT_CROSSROADS, u"", NumberedRecords(23));
    ASSERT_TRUE(session->OpenJob(kCrossRoadJob));
    auto* screen = Open<CUIFindQ9ResultCrossRoad>(kCrossRoadScene);
    ASSERT_NE(screen, nullptr);
    screen->DoMouseLDownFunction(screen->GetPageDownButton());
    session->Frame();
    EXPECT_EQ(screen->GetListBox()->GetVisibleIndex(), 0) << "a press does nothing";
    TapPageDown(*screen);
    EXPECT_TRUE(session->FramesUntil([&] { return screen->GetListBox()->GetVisibleIndex() > 0; }, 15));
}

// The whole way through the Java host on the data root's map: a keyword search's places are paged
// by taps and one of them is taken to the map, which the browse job asks for with the place.
TEST_F(ResultScreensTest, AKeywordSearchOnTheMapIsPagedAndAPlaceTakenToTheMap) {
    S_FINDQ9_FILTER filter;
    filter.Reset();
    // The search is called directly and not typed on a keyboard screen; the job opened next shows
    // the result file it leaves.
    g_obFindFunctionApp.FindKW_Q9_POI(1, fixtures::WideText("l"), &filter, 100);
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    CNUIFindListBox& list = *screen->GetListBox();
    ASSERT_GT(list.GetCount(), list.GetPageSize()) << "the map has places enough for two pages";
    TapPageDown(*screen);
    // The wait is for the exact first row of page two and not just for any movement, because the
    // row tapped next is counted from there: with five rows to a page it is row 6, the second one
    // in view.
    ASSERT_TRUE(session->FramesUntil([&] { return list.GetVisibleIndex() == list.GetPageSize(); }, 15));
    const int row = list.GetPageSize() + 1;
    // The record is copied before the tap. Choosing a place closes the pool, and a pointer into it
    // could not be used for the comparison afterwards.
    const SGisObject chosen = *list.GetPool().GetResult(row);
    ASSERT_TRUE(TapListRow(session->Host(), list, row));
    EXPECT_TRUE(RequestedSoon(kBrowseFindJob));
    const std::u16string path = ResultPath(FQ9_BROWSE_FIND);
    CIQ9FindBroswerJug browse;
    // The chosen place travels to the map in a file of its own, so the position is checked in that
    // file's header.
    ASSERT_EQ(browse.Open(reinterpret_cast<const unsigned short*>(path.c_str())), 1);
    EXPECT_EQ(browse.m_Head.x, chosen.x);
    EXPECT_EQ(browse.m_Head.y, chosen.y);
    browse.CloseFile();
}

TEST_F(ResultScreensTest, LookAsTheirGoldensInBothSizesByDayAndByNight) {
    struct SCase {
        uint32_t job;
        intptr_t param;
        const char* golden;
        int width, height;
        const char* set;
        // Whether the drawer is slid open before the picture is taken. It may be set for the
        // point-of-interest and nearby cases alone, as the code that opens the drawer picks its
        // scene from those two.
        bool drawerOpen;
    };
    const SCase cases[] = {
        {kPoiJob, 0, "poi_results_800x480_day", 800, 480, "000", false},
        {kPoiJob, 0, "poi_results_800x480_night", 800, 480, "zh-night", false},
        {kPoiJob, 0, "poi_results_480x800_day", 480, 800, "000", false},
        {kPoiJob, 0, "poi_results_480x800_night", 480, 800, "zh-night", true},
        {kPoiJob, 0, "poi_results_800x480_en", 800, 480, "en-day", true},
        {kPoiJob, 0, "poi_results_480x800_en", 480, 800, "en-night", false},
        {kRoadJob, kRoads, "road_results_800x480_day", 800, 480, "000", false},
        {kRoadJob, kRoads, "road_results_480x800_night", 480, 800, "zh-night", false},
        {kRoadJob, kRoads, "road_results_480x800_en", 480, 800, "en-day", false},
        {kCrossRoadJob, 0, "crossroad_results_800x480_night", 800, 480, "zh-night", false},
        {kCrossRoadJob, 0, "crossroad_results_480x800_day", 480, 800, "000", false},
        {kNearbyJob, 1, "nearby_results_800x480_day", 800, 480, "000", true},
        {kNearbyJob, 1, "nearby_results_480x800_en", 480, 800, "en-night", false},
    };
    std::vector<SGisObject> places;
    const char16_t* names[] = {u"Café Landtag|+423 232 00 00|Städtle 1", u"Kunstmuseum Liechtenstein", u"Hotel Real",
                               u"Postmuseum", u"Rathaus Vaduz", u"Restaurant Torkel", u"Landesbank", u"Tankstelle Aubündt",
                               u"Parkhaus Marktplatz", u"Schloss Vaduz"};
    // Each distance is 1.7 times the one before, cut to a whole number: 120, 204, 346, 588, 999,
    // 1698 and so on up to 14178 for the tenth place. The pictures thus show short and long
    // distances.
    int metres = 120;
    for (const char16_t* name : names) {
        // The layer is taken from the count before the record is added, so the rows run through 0,
        // 1, 2 and begin again.
        places.push_back(ResultRecord(name, kCategoryPoi, 9521000, 47141000, metres, static_cast<unsigned char>(places.size() % 3)));
        metres = metres * 17 / 10;
    }
    std::vector<SGisObject> roads;
    for (const char16_t* name : {u"Landstrasse", u"Äulestrasse", u"Herrengasse", u"Städtle"}) {
        roads.push_back(ResultRecord(name, kCategoryLine, 9521000, 47141000));
    }
    // A point of interest ends the road list so that the pictures also hold a row without the
    // crossings button.
    roads.push_back(ResultRecord(u"Kunstmuseum Liechtenstein", kCategoryPoi, 9521000, 47141000));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.golden);
        // All four files are written anew for each case, so nothing a screen saved in an earlier
        // one, such as a list position, can shift the next picture.
        WriteResultFile(FQ9_RESULT_POI, u"Vaduz", places);
        WriteResultFile(FQ9_RESULT_NEARBY, u"", places);
        WriteResultFile(FQ9_RESULT_ROAD, u"strasse", roads);
        WriteResultFile(FQ9_RESULT_CROSSROADS, u"", roads);
        // WriteResultFile has no argument for the road of a crossroad file, so the header is
        // completed in a second step; without it the title would name no road.
        SFindResultStrHead head = ReadResultHead(FQ9_RESULT_CROSSROADS);
        head.road = ResultRecord(u"Landstrasse", kCategoryLine);
        WriteResultHead(FQ9_RESULT_CROSSROADS, head);
        session->UseScreen(c.width, c.height);
        session->UseUISet(c.set);
        ASSERT_TRUE(session->OpenJob(c.job, reinterpret_cast<void*>(c.param)));
        if (c.drawerOpen) {
            auto* screen = Open<CFindResultScreen>(c.job == kNearbyJob ? kNearbyScene : kPoiScene);
            ASSERT_NE(screen, nullptr);
            ASSERT_TRUE(TapViewObject(session->Host(), *screen->GetDrawerMenu(), kMore));
            // The slide has to be over before the comparison, or the picture would catch the
            // drawer halfway.
            for (int i = 0; i < kSlideFrames; ++i) {
                session->Frame();
            }
        }
        session->Frame();
        // An empty text means that the picture matches. EXPECT lets the remaining cases be
        // compared after a mismatch, and the trace names the golden concerned.
        EXPECT_EQ(CScreenSession::CompareScreen(c.golden), "");
    }
}

}  // namespace
