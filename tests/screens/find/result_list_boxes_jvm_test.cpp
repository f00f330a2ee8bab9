// The result list boxes inside their screens, through the Java host: what a row shows and what a
// tap on it does in each list (the map for points of interest, crossings and nearby places, the
// chosen record of the road list and its crossings button), and the pool they read the file with.
#include <gtest/gtest.h>

#include <string>

#include "mapengine/map_engine.h"
#include "screens/find/result_cross_road_screen.h"
#include "screens/find/result_nearby_screen.h"
#include "screens/find/result_poi_screen.h"
#include "screens/find/result_road_list_box_cn.h"
#include "screens/find/result_road_screen.h"
#include "screens/find/result_row_parts.h"
#include "tests/fixtures/wide_text.h"
#include "tests/screens/find/result_files.h"
#include "tests/screens/find/find_screen_test_kit.h"

namespace {

using namespace screentest;

// The row object that shows the list's row, or null when the row is not in view.
CNUIListItem* RowInView(CNUIList& list, int row) {
    tagRECT place{};
    list.GetItemRect(row, &place);
    int index = -1;
    CNUIListItem* item = list.GetObject(place.left + 1, place.top + 1, index);
    return index == row ? item : nullptr;
}

std::string Narrow(const unsigned short* text) {
    return fixtures::Narrow(text);
}

class ResultListBoxesTest : public FindScreenTest {
protected:
    // The place the browse job was handed.
    SFindBrowserHead BrowseTarget(EFQ9ResultType type) {
        const std::u16string path = screentest::ResultPath(type);
        CIQ9FindBroswerJug file;
        file.Open(reinterpret_cast<const unsigned short*>(path.c_str()));
        const SFindBrowserHead head = file.m_Head;
        file.CloseFile();
        return head;
    }
};

// A chosen row of the point-of-interest, crossroad and nearby lists goes to the map: the job the
// list's kind asks for with the row's place, the list's position kept, the file closed first.
TEST_F(ResultListBoxesTest, AChosenPlaceGoesToTheMapWithThePositionKeptAndTheFileClosed) {
    struct SCase {
        const char* name;
        uint32_t job;
        intptr_t param;
        int scene;
        EFQ9ResultType file;
        uint32_t browseJob;
        EFQ9ResultType browseFile;
    };
    const SCase cases[] = {
        {"points of interest", kPoiJob, 0, kPoiScene, FQ9_RESULT_POI, kBrowseFindJob, FQ9_BROWSE_FIND},
        {"crossings", kCrossRoadJob, 0, kCrossRoadScene, FQ9_RESULT_CROSSROADS, kBrowseFindJob, FQ9_BROWSE_FIND},
        {"nearby", kNearbyJob, 1, kNearbyScene, FQ9_RESULT_NEARBY, kBrowseNearbyJob, FQ9_BROWSE_NEARBY},
        {"along the route", kAlongRouteJob, 0, kNearbyScene, FQ9_RESULT_ALONG_ROUTE, kBrowseFindJob, FQ9_BROWSE_FIND},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteResultFile(c.file, u"", NumberedRecords(30));
        ASSERT_TRUE(session->OpenJob(c.job, reinterpret_cast<void*>(c.param)));
        auto* screen = Open<CFindResultScreen>(c.scene);
        ASSERT_NE(screen, nullptr);
        CNUIFindListBox& list = *screen->GetListBox();
        list.GotoPos(9 * list.GetItemHeight());
        session->Frame();
        ASSERT_TRUE(screentest::TapListRow(session->Host(), list, 11));
        EXPECT_EQ(list.GetSelIndex(), 11);
        EXPECT_EQ(list.GetPool().GetSets().GetHead(), nullptr) << "the data closed";
        EXPECT_TRUE(RequestedSoon(c.browseJob));
        const SFindBrowserHead target = BrowseTarget(c.browseFile);
        EXPECT_EQ(target.x, 9520000 + 12);
        EXPECT_EQ(target.y, 47140000 + 12);
        EXPECT_EQ(Narrow(target.info.name), "Place 12");
        EXPECT_EQ(screentest::ReadResultHead(c.file).listPosition, 9);
        ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
    }
}

// Edge case: tapping a row in the road list twice keeps the second record; a road list's tap
// only chooses (the records have no position, so the row's ground does nothing more).
TEST_F(ResultListBoxesTest, TappingTwoRoadRowsKeepsTheSecondRecord) {
    WriteResultFile(FQ9_RESULT_ROAD, u"st",
                    {ResultRecord(u"Alpha", kCategoryLine, 0, 0), ResultRecord(u"Beta", kCategoryLine, 0, 0),
                     ResultRecord(u"Gamma|second name", kCategoryLine, 0, 0)});
    ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kRoads)));
    auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
    ASSERT_NE(screen, nullptr);
    auto& list = *static_cast<CNUIResultRoadFindListBoxCN*>(screen->GetListBox());
    ASSERT_TRUE(screentest::TapListRow(session->Host(), list, 0));
    EXPECT_EQ(Narrow(list.GetChosenRecord().name), "Alpha");
    ASSERT_TRUE(screentest::TapListRow(session->Host(), list, 2));
    session->Frame();
    EXPECT_EQ(Narrow(list.GetChosenRecord().name), "Gamma|second name");
    EXPECT_EQ(list.GetSelIndex(), 2);
    EXPECT_EQ(Jobs().m_nRequestedJob, kRoadJob) << "a record without a position goes nowhere";
    EXPECT_NE(list.GetPool().GetSets().GetHead(), nullptr) << "the list's data stays open";

    list.OnSelectListItem(nullptr, 99);  // a row whose record cannot be read
    EXPECT_EQ(Narrow(list.GetChosenRecord().name), "Gamma|second name");
    EXPECT_EQ(list.GetSelIndex(), 2);
}

// Edge case: a road record in the road result list (type 0) shows the marker of part 4, the
// crossings button; the same record in a list of type 2 does not; a point of interest never.
TEST_F(ResultListBoxesTest, OnlyTheRoadsOfAPlainRoadSearchShowTheirCrossingsButton) {
    WriteResultFile(FQ9_RESULT_ROAD, u"st",
                    {ResultRecord(u"Road", kCategoryLine), ResultRecord(u"Cafe", kCategoryPoi),
                     ResultRecord(u"Second road", kCategoryLine)});
    struct SCase {
        intptr_t param;
        int roadShown;
    };
    for (const SCase& c : {SCase{kRoads, 1}, SCase{kDistrictRoads, 0}}) {
        SCOPED_TRACE(c.param);
        ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(c.param)));
        auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
        ASSERT_NE(screen, nullptr);
        session->Frame();
        const int expected[] = {c.roadShown, 0, c.roadShown};
        for (int row = 0; row < 3; ++row) {
            CNUIListItem* item = RowInView(*screen->GetListBox(), row);
            ASSERT_NE(item, nullptr) << row;
            ASSERT_NE(item->GetItem(LIST_FIELD_ANCHOR), nullptr);
            EXPECT_EQ(item->GetItem(LIST_FIELD_ANCHOR)->GetVisible(), expected[row]) << row;
        }
    }
}

// A road searched on the data root's map (its initials, as the keyboards send them) and its
// crossings button tapped: the crossings are listed in the crossroad screen under the road's name.
TEST_F(ResultListBoxesTest, ARoadsCrossingsButtonListsTheCrossingsOfTheRoad) {
    ASSERT_EQ(g_obFindFunctionApp.FindKW_Q9_Road(fixtures::WideText("landst"), nullptr, 100, 5), 1);
    ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kRoads)));
    auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
    ASSERT_NE(screen, nullptr);
    CNUIFindListBox& list = *screen->GetListBox();
    ASSERT_GT(list.GetCount(), 0);
    const SGisObject road = *list.GetPool().GetResult(0);
    ASSERT_EQ(road.category, kCategoryLine);
    ASSERT_TRUE(screentest::TapListRow(session->Host(), list, 0, LIST_FIELD_ANCHOR));
    ASSERT_TRUE(session->FramesUntil([] { return Jobs().m_nActiveJob == kCrossRoadJob; }, 20));
    session->Frame();
    auto* crossings = Open<CUIFindQ9ResultCrossRoad>(kCrossRoadScene);
    ASSERT_NE(crossings, nullptr);
    EXPECT_GT(crossings->GetListBox()->GetCount(), 0);
    unsigned short name[32];
    FirstNameField(road.name, name, 32);
    EXPECT_EQ(screentest::ObjectText(kCrossRoadScene, kTitleText), fixtures::Narrow(name) + " 的路口");
}

// The chosen record of the road list and its crossings button: nothing without a position, a
// point of interest to the map, a road without crossings to the map as well.
TEST_F(ResultListBoxesTest, TheCrossingsOfAChosenRecordByItsKind) {
    struct SCase {
        const char* name;
        SGisObject record;
        uint32_t requested;
    };
    const SCase cases[] = {
        {"no position", ResultRecord(u"Nowhere", kCategoryLine, 0, 0), kRoadJob},
        {"a point of interest", ResultRecord(u"Cafe", kCategoryPoi), kBrowseFindJob},
        {"an area", ResultRecord(u"Park", kCategoryPolygon), kRoadJob},
        {"a road without crossings", ResultRecord(u"Lonely", kCategoryLine, 1000, 1000), kBrowseFindJob},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteResultFile(FQ9_RESULT_ROAD, u"x", {c.record});
        ASSERT_TRUE(session->OpenJob(kStartupNoticeJob));
        ASSERT_TRUE(session->OpenJob(kRoadJob, reinterpret_cast<void*>(kRoads)));
        auto* screen = Open<CUIFindQ9ResultRoad>(kRoadScene);
        ASSERT_NE(screen, nullptr);
        auto& list = *static_cast<CNUIResultRoadFindListBoxCN*>(screen->GetListBox());
        list.OnSelectListItem(nullptr, 0);
        list.FindCrossRoad();
        for (int i = 0; i < 3; ++i) {
            session->Frame();
        }
        EXPECT_EQ(Jobs().m_nRequestedJob, c.requested);
    }
}

// Edge case: a record whose city has no town name shows the city name followed by " ," and
// nothing more; the road lists show "city/town".
TEST_F(ResultListBoxesTest, TheAreaTextsOfTheRows) {
    WriteResultFile(FQ9_RESULT_POI, u"", NumberedRecords(1));
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    CMapEngine* engine = screen->GetListBox()->m_pMapEngine;
    ASSERT_NE(engine, nullptr);
    const std::string city = fixtures::Narrow(engine->GetCityName(0));
    const std::string town = fixtures::Narrow(engine->GetTownName(0, 0));
    ASSERT_FALSE(city.empty());
    ASSERT_EQ(engine->GetTownName(0, 60000), nullptr);
    unsigned short text[kRowTextUnits];
    PoiAreaText(engine, 0, 60000, text, kRowTextUnits);
    EXPECT_EQ(fixtures::Narrow(text), city + " ,");
    PoiAreaText(engine, 0, 0, text, kRowTextUnits);
    EXPECT_EQ(fixtures::Narrow(text), city + " ," + town);
    RoadAreaText(engine, 0, 0, text, kRowTextUnits);
    EXPECT_EQ(fixtures::Narrow(text), city + "/" + town);
    PoiAreaText(engine, 60000, 0, text, kRowTextUnits);
    EXPECT_EQ(fixtures::Narrow(text), " ,") << "no city, no town";
    PoiAreaText(engine, 0, 0, text, 4);
    EXPECT_EQ(fixtures::Narrow(text), city.substr(0, 3)) << "cut to the room there is";
}

// Edge case: RefetchData with a null path leaves the pool closed; with the file's path it opens
// the window of five pages of twelve records.
TEST_F(ResultListBoxesTest, RefetchDataOpensThePoolOnlyOnAPath) {
    WriteResultFile(FQ9_RESULT_POI, u"", NumberedRecords(100));
    ASSERT_TRUE(session->OpenJob(kPoiJob));
    auto* screen = Open<CUIFindQ9ResultPOI>(kPoiScene);
    ASSERT_NE(screen, nullptr);
    CNUIFindListBox& list = *screen->GetListBox();
    list.CloseData();
    list.RefetchData(nullptr);
    EXPECT_EQ(list.GetPool().GetSets().GetHead(), nullptr);
    EXPECT_EQ(list.GetPool().GetResult(0), nullptr);
    std::u16string path = screentest::ResultPath(FQ9_RESULT_POI);
    list.RefetchData(reinterpret_cast<unsigned short*>(path.data()));
    EXPECT_EQ(list.GetPool().GetCapacity(), 60);
    ASSERT_NE(list.GetPool().GetResult(99), nullptr);
    EXPECT_EQ(fixtures::Narrow(list.GetPool().GetResult(99)->name), "Place 100");
}

}  // namespace
