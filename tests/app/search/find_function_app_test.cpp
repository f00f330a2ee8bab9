// The searches of the find function app against built maps: keyword searches of roads and points
// of interest with their merged, stored and candidate files, crossroads, house numbers, areas,
// the nearby rounds, reordering, the browse actions, and searches on the imported extract.
#include "app/search/find_function_app.h"
#include "app/stores/travel_book_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ime_prcs_owner.h"
#include "app/core/ix_wendax.h"
#include "app/search/find_layer_groups.h"
#include "app/search/find_road_names.h"
#include "app/search/find_searches.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "tests/fixtures/extract_map_folder.h"
#include "tests/fixtures/find_map.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/osm_route_pairs.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using fixtures::WideText;

// The origin is 116.4 degrees east and 39.9 degrees north, in micro-degrees. A degree of latitude
// is about 111 km, so a metre is about 9 units: 200 * kMetre is 1800 units, or 200 m north.
constexpr int32_t kX0 = 116400000;
constexpr int32_t kY0 = 39900000;
constexpr int32_t kMetre = 9;  // micro-degrees of latitude, about

// Index of "Doorplate" in the scene's poiLayers, counted from 0.
constexpr uint8_t kDoorplateLayer = 2;
constexpr const char kDoorplate[] = "MAIN ROAD 8";

// Offsets are in micro-degrees, not metres. A unit of longitude is shorter here than one of
// latitude, about 0.085 m against 0.11 m, so kMetre suits only dy.
tagPOINT At(int32_t dx, int32_t dy) {
    return {kX0 + dx, kY0 + dy};
}

// Roads: MAIN ROAD in two pieces (2100 units, house numbers 2-40 and 1-39 on its first piece),
// MARKET ST, and SIDE ST crossing MAIN ROAD where its pieces meet. POIs around the origin: 20 within 500 m,
// 20 more within 1000 m, one at 2000 m, and two cafes; two cities that both have a town Xinhua.
fixtures::MapScene FindScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 1}, {"Doorplate", 1, 1}};
    s.lineLayers = {{"Road", 1, 0}};
    // The order gives the indices the tests filter by: Beijing is city 0 and Tianjin city 1, and
    // in Beijing Haidian is town 0 and Xinhua town 1. Moving an entry changes the meaning of pairs
    // such as {1, -1}.
    s.cities = {{"Beijing", At(0, 0), {{"Haidian", At(0, 0)}, {"Xinhua", At(-90000, 0)}}},
                {"Tianjin", At(400000, 0), {{"Heping", At(400000, 0)}, {"Xinhua", At(400000, 90000)}}}};
    fixtures::MapRoad main;
    main.name = "MAIN ROAD";
    main.points = {At(0, 0), At(1000, 0), At(2100, 0)};
    main.extra = fixtures::MapRoadExtra{};
    // Two ranges, each as first and last number: 2 to 40, then 1 to 39. Only this piece carries
    // numbers, which is why the house number test uses road 0.
    main.extra->signedValues[0] = 2;
    main.extra->signedValues[1] = 40;
    main.extra->signedValues[2] = 1;
    main.extra->signedValues[3] = 39;
    // The first road pushed is the one Road(0) returns, so this piece has to stay first.
    s.roads.push_back(main);
    fixtures::MapRoad mainRest;
    mainRest.name = "MAIN ROAD";
    mainRest.points = {At(2100, 0), At(4000, 0)};
    s.roads.push_back(mainRest);
    fixtures::MapRoad market;
    market.name = "MARKET ST";
    market.points = {At(0, 3000), At(2000, 3000)};
    s.roads.push_back(market);
    // SIDE ST meets MAIN ROAD where its two pieces join; crossings count from road level 3.
    for (int32_t end : {-1000, 1000}) {
        fixtures::MapRoad side;
        side.name = "SIDE ST";
        // Both halves end at (2100, 0), where the first piece of MAIN ROAD stops and the second
        // begins, so four road ends share that point.
        side.points = {At(2100, end), At(2100, 0)};
        s.roads.push_back(side);
    }
    // Done after the last push, so that each road gets the level crossings need.
    for (fixtures::MapRoad& road : s.roads) {
        road.level = 3;
    }
    for (int i = 0; i < 20; ++i) {
        // The eastward shift is at most 190 units, under 20 m, so each group of twenty stays in
        // its own ring, near 200 m or near 800 m. The two groups use different layers.
        s.pois.push_back({0, "NEAR" + std::to_string(i), At(i * 10, 200 * kMetre)});
        s.pois.push_back({1, "MID" + std::to_string(i), At(i * 10, 800 * kMetre)});
    }
    s.pois.push_back({0, "FAR", At(0, 2000 * kMetre)});
    s.pois.push_back({0, "CAFE EAST", At(30000, 0)});
    // The last two values are the city and the town index.
    s.pois.push_back({0, "CAFE WEST", At(-30000, 0), 0, 1});         // in Xinhua
    s.pois.push_back({0, "TOWER", At(400000, 0), 1, 0});             // in Tianjin
    s.pois.push_back({kDoorplateLayer, kDoorplate, At(200000, 0)});  // last: the doorplate's object
    return s;
}

// The records of a result file.
std::vector<SGisObject> Records(const std::string& path) {
    // The result of Open is not looked at here; tests that care whether a file exists or how large
    // it is ask the file system.
    CIQ9FindResultStrJug file;
    file.Open(WideText(path.c_str()));
    std::vector<SGisObject> records(static_cast<size_t>(file.GetRecordCount()));
    if (!records.empty()) {
        file.ReadData(0, records.data(), static_cast<int>(records.size()));
    }
    return records;
}

std::vector<std::string> Names(const std::vector<SGisObject>& records) {
    std::vector<std::string> names;
    for (const SGisObject& record : records) {
        names.push_back(Narrow(record.name));
    }
    return names;
}

// Returns the head by value, so it stays usable after the file object is gone.
SFindResultStrHead Header(const std::string& path) {
    CIQ9FindResultStrJug file;
    file.Open(WideText(path.c_str()));
    return file.m_Head;
}

// Loads a map parameter file holding entries into the core data, as the map's opening does.
void LoadMapParameters(fixtures::FindCoreData& core, const std::vector<fixtures::KuEntry>& entries) {
    const std::string path = core.SaveFile("params");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string bytes = fixtures::BuildKuFile(entries);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Closing flushes the buffered bytes to disk; loading the file before that could read it
    // incomplete.
    std::fclose(file);
    ASSERT_EQ(core.Data().LoadMapIniFile(WideText(path.c_str()), 1), 1);
}

// The map folder and its keyword tries are written once for the suite, while each test opens the
// map in a core and an app of its own. Tests run a search through app and then check the result
// files it wrote under core's save path, not just the return value.
class FindMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixtures::ScratchDir;
        const fixtures::MapScene scene = FindScene();
        s_layout = fixtures::WriteMapFolder(scene, s_dir->File("map"), fixtures::kMapTestKeys);
        fixtures::KeywordTries tries = fixtures::KeywordTriesFromScene(scene, s_layout);
        // Ties the keyword to the object of the scene's last POI, which must therefore stay the
        // doorplate. It has to be set before the tries are written.
        tries.doorplates = {{u"MAIN ROAD 8", s_layout.poiIds.back(), kDoorplateLayer, 0, 0}};
        fixtures::WriteKeywordTries(s_dir->File("map"), "", tries);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(core.OpenMap(s_dir->File("map"))); }
    // The flag is a global and outlives the test. Resetting it here also covers a test that set it
    // and then left early on a failed assertion.
    void TearDown() override { g_bAddNewRoutingPoint = 0; }

    std::string File(const char* name) const { return core.SaveFile(name); }
    // The index counts roads in the order FindScene pushed them, and roadIds turns it into the
    // map's id. An EXPECT is used because an ASSERT needs a function that returns void.
    SGisObject Road(int index) {
        SGisObject road;
        EXPECT_EQ(core.Data().m_MapEngine.GetSLineObjectByID(s_layout.roadIds[index], &road), 1);
        return road;
    }

    static fixtures::ScratchDir* s_dir;
    static fixtures::MapLayout s_layout;
    fixtures::FindCoreData core;
    CFindFunctionApp app;
};
fixtures::ScratchDir* FindMapTest::s_dir = nullptr;
fixtures::MapLayout FindMapTest::s_layout;

TEST_F(FindMapTest, RoadSearchStoresTheNamesOnceAndMergesThem) {
    // One call fills three files: ~fkwq9_rdol with the stored names, ~fkwq9_rd with the merged
    // list and ~fkwq9_rddr with doorplates, which is empty here.
    ASSERT_EQ(app.FindKW_Q9_Road(WideText("MA"), nullptr, 100, 5), 1);
    // The two pieces of MAIN ROAD in one town are one road.
    EXPECT_EQ(Names(Records(File("~fkwq9_rdol"))), (std::vector<std::string>{"MAIN ROAD", "MARKET ST"}));
    EXPECT_EQ(Names(Records(File("~fkwq9_rd"))), (std::vector<std::string>{"MAIN ROAD", "MARKET ST"}));
    EXPECT_EQ(Narrow(Header(File("~fkwq9_rd")).keyword), "MA");
    EXPECT_TRUE(Records(File("~fkwq9_rddr")).empty());
}

// One more character that matches nothing: the full search keeps the longer matching prefix's
// roads and the merged file takes those that begin with it.
TEST_F(FindMapTest, KeywordThatStopsMatchingKeepsTheLongestMatchingPrefix) {
    CCmpyResult candidates;
    app.FindQ9KW_Acmpy_Road(WideText("MAI"), nullptr, &candidates);
    ASSERT_EQ(app.FindKW_Q9_Road(WideText("MAINX"), nullptr, 100, 5), 1);
    // The stored list is kept under MAI, the keyword of the candidate call before it, although
    // MAIN would match as well.
    EXPECT_EQ(Narrow(Header(File("~fkwq9_rdol")).keyword), "MAI");
    EXPECT_EQ(Names(Records(File("~fkwq9_rd"))), std::vector<std::string>{"MAIN ROAD"});
    // The merged file is headed by the text as typed, even though its roads come from the list
    // stored for MAI.
    EXPECT_EQ(Narrow(Header(File("~fkwq9_rd")).keyword), "MAINX");
}

TEST_F(FindMapTest, StoredNamesOfAnotherAreaAreNotTakenOver) {
    // Leaves MAIN ROAD and MARKET ST stored with no area filter. MAI continues that input, so only
    // the changed area keeps MAIN ROAD out of the second result.
    ASSERT_EQ(app.FindKW_Q9_Road(WideText("MA"), nullptr, 100, 5), 1);
    S_FINDQ9_FILTER filter;
    filter.Reset();
    // City 1 with town -1 means the whole city.
    filter.areas[0] = {1, -1};
    filter.areaCount = 1;  // Tianjin: no road matches there
    ASSERT_EQ(app.FindKW_Q9_Road(WideText("MAI"), &filter, 100, 5), 1);
    EXPECT_TRUE(Records(File("~fkwq9_rd")).empty());
}

// Exactly one doorplate: it comes first, then the stored road names of the same road.
TEST_F(FindMapTest, SingleDoorplateLeadsTheMergedRoadResult) {
    // The default doorplate layer is not this map's: no doorplate.
    ASSERT_EQ(app.FindKW_Q9_Road(WideText("MAIN ROAD"), nullptr, 100, 5), 1);
    EXPECT_TRUE(Records(File("~fkwq9_rddr")).empty());
    // Names layer 2 as the doorplate layer. The same search, repeated, now finds "MAIN ROAD 8",
    // which begins with the keyword.
    LoadMapParameters(core, {{"Find_LayerDefine_Type", "layer_door", std::to_string(kDoorplateLayer)}});
    ASSERT_EQ(app.FindKW_Q9_Road(WideText("MAIN ROAD"), nullptr, 100, 5), 1);
    EXPECT_EQ(Names(Records(File("~fkwq9_rddr"))), std::vector<std::string>{kDoorplate});
    EXPECT_EQ(Names(Records(File("~fkwq9_rd"))), (std::vector<std::string>{kDoorplate, "MAIN ROAD"}));
}

TEST_F(FindMapTest, RoadCandidatesAreTheNextCharactersInOrder) {
    CCmpyResult candidates;
    ASSERT_EQ(app.FindQ9KW_Acmpy_Road(WideText("MA"), nullptr, &candidates), 1);
    ASSERT_EQ(candidates.GetCount(), 2);
    EXPECT_EQ(candidates[0].character & 0xFFFF, 'I');
    EXPECT_EQ(candidates[1].character & 0xFFFF, 'R');
    EXPECT_EQ(candidates[0].leadsToResult, 1u);
    // The candidates go into a file as well as into the caller's list, and both must hold the same
    // number.
    CIQ9FindResultcampyJug file;
    ASSERT_EQ(file.Open(WideText(File("~frtq9_campy").c_str())), 1);
    EXPECT_EQ(file.GetRecordCount(), 2);
}

TEST_F(FindMapTest, PoiSearchIsOrderedByDistanceFromTheVehicle) {
    // The vehicle stands 1000 units from CAFE WEST and 59000 from CAFE EAST. At this latitude that
    // is about 85 m and 5 km, hence the limits of 200 and 4500 below.
    core.Data().m_RouteCtrl.SetGpsPosition(At(-29000, 0));
    S_FINDQ9_FILTER filter;
    filter.Reset();
    // Returns 0 although two places are found; what was found is read from the result file.
    EXPECT_EQ(app.FindKW_Q9_POI(0, WideText("CAFE"), &filter, 100), 0);
    const std::vector<SGisObject> records = Records(File("~fkwq9_poi"));
    ASSERT_EQ(Names(records), (std::vector<std::string>{"CAFE WEST", "CAFE EAST"}));
    EXPECT_LT(records[0].distance, 200);
    EXPECT_GT(records[1].distance, 4500);
}

TEST_F(FindMapTest, CategoryGroupLimitsThePoiSearchToItsLayers) {
    // Group 2 takes its layers from the entry Layer2, whose value 1 is the index of Fuel. Both
    // cafes are in layer 0, so the search finds nothing.
    LoadMapParameters(core, {{"Find_LayerDefine_Type", "Count", "3"},
                             {"Find_LayerDefine_Type", "Layer2", "1"}});  // Fuel only
    S_FINDQ9_FILTER filter;
    filter.Reset();
    app.FindKW_Q9_POI(2, WideText("CAFE"), &filter, 100);
    EXPECT_TRUE(Records(File("~fkwq9_poi")).empty());
    // The search writes the group's layers into the caller's filter, so a filter used again for
    // another group does not keep its old flags.
    EXPECT_EQ(filter.layers[0], 0u);
    EXPECT_EQ(filter.layers[1], 1u);
    EXPECT_EQ(Header(File("~fkwq9_poi")).group, 2);
    EXPECT_EQ(app.CNFindPOI(100), 0);  // the stored group still applies
}

TEST_F(FindMapTest, StoredPoiSearchRunsAgainWithANewCapacity) {
    S_FINDQ9_FILTER filter;
    filter.Reset();
    // Twenty names match, but the capacity of 5 cuts the list.
    app.FindKW_Q9_POI(0, WideText("NEAR"), &filter, 5);
    EXPECT_EQ(Records(File("~fkwq9_poi")).size(), 5u);
    // Takes only a capacity: keyword, group and filter come from the stored search. The file is
    // then rewritten with all twenty records under the same keyword.
    EXPECT_EQ(app.CNFindPOI(100), 20);
    EXPECT_EQ(Records(File("~fkwq9_poi")).size(), 20u);
    EXPECT_EQ(Narrow(Header(File("~fkwq9_poi")).keyword), "NEAR");
}

TEST_F(FindMapTest, CrossroadsOfARoadKeepTheRoadInTheHeader) {
    const SGisObject main = Road(0);
    const int count = app.FindKW_Q9_CrossRoad(&main);
    ASSERT_GT(count, 0);
    const std::vector<SGisObject> records = Records(File("~fkwq9_crs"));
    EXPECT_EQ(static_cast<int>(records.size()), count);
    EXPECT_EQ(Names(records)[0], "SIDE ST");
    // The list itself names the crossing roads; the road that was asked about is found only in the
    // head.
    EXPECT_EQ(Narrow(Header(File("~fkwq9_crs")).road.name), "MAIN ROAD");
}

// House 15: the first range 2-40 is even, so the odd range 1-39 places it 8/21 along the line.
TEST_F(FindMapTest, HouseNumberIsPlacedAlongTheRangeOfItsParity) {
    const SGisObject main = Road(0);
    SGisObject result;
    std::memset(&result, 0, sizeof(result));
    ASSERT_GT(app.FindKW_Door(&main, 15, &result), 0);
    // The odd range 1 to 39 has 20 numbers, and 15 is the eighth of them. Spread over 21 equal
    // gaps, it lies at 8/21 of 2100 units, which is 800. One unit of tolerance allows for
    // rounding.
    EXPECT_NEAR(result.x, kX0 + 2100 * 8 / 21, 1);
    EXPECT_EQ(result.y, kY0);
}

TEST(FindDoorNumber, PointAlongASegmentIsTruncatedTowardZero) {
    // A third of the way gives 3.33 and -3.33. Truncation makes that 3 and -3, where rounding down
    // would give -4 for y.
    const tagPOINT p = GetPathPointByPart({0, 0}, {10, -10}, 1, 3);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -3);
}

TEST_F(FindMapTest, AreaNamesAreCitiesTownsOfTheCurrentCityOrOfExactlyOneCity) {
    // Starts with values no area in the scene has, so a result that was not written would show.
    SAdmArea out{7, 7};
    EXPECT_EQ(app.FindKW_Q9_Area(WideText("Tianjin"), nullptr, &out), 1);
    EXPECT_EQ(out.city, 1);
    EXPECT_EQ(out.town, -1);
    // With a current city, towns are looked up in that city alone: Beijing has its own Xinhua,
    // while Heping belongs to Tianjin and is not found. Without one, Heping is found because just
    // one city has it.
    const SAdmArea beijing{0, -1};
    EXPECT_EQ(app.FindKW_Q9_Area(WideText("Xinhua"), &beijing, &out), 1);
    EXPECT_EQ(out.city, 0);
    EXPECT_EQ(app.FindKW_Q9_Area(WideText("Heping"), &beijing, &out), 0);
    EXPECT_EQ(app.FindKW_Q9_Area(WideText("Heping"), nullptr, &out), 1);
    EXPECT_EQ(out.city, 1);
    out = {7, 7};
    // A return of 0 does not mean that out is untouched: an ambiguous name still leaves its first
    // match there, so callers must check the return value before using it. The name lookup below
    // builds on that match.
    EXPECT_EQ(app.FindKW_Q9_Area(WideText("Xinhua"), nullptr, &out), 0);  // in two cities
    EXPECT_EQ(out.city, 0);                                               // the first match

    unsigned short name[8];
    EXPECT_EQ(app.GetKW_Q9_AreaName(&out, name, 8), 1);
    EXPECT_EQ(Narrow(name), "Xinhua");
    const SAdmArea city{1, -1};
    // The length counts the terminator, so a buffer of 4 holds three letters and Tianjin is cut to
    // "Tia".
    EXPECT_EQ(app.GetKW_Q9_AreaName(&city, name, 4), 1);
    EXPECT_EQ(Narrow(name), "Tia");
}

// 20 POIs within 500 m are below 64 and still below 50 within 700 m; the 40 within 1000 m reach
// 16, so the POI at 2000 m is never reached.
TEST_F(FindMapTest, NearbySearchWidensUntilARoundHoldsItsMinimum) {
    EXPECT_EQ(app.FindQ9_Nearby(1, At(0, 0), FQ9_RESULT_NEARBY), 1);
    const std::vector<SGisObject> records = Records(File("~fnbq9_poi"));
    // The 40 are the NEAR and MID points. FAR at 2000 m and the cafes, about 2.5 km to either
    // side, lie outside the round that ends the search.
    ASSERT_EQ(records.size(), 40u);
    for (size_t i = 1; i < records.size(); ++i) {
        EXPECT_LE(records[i - 1].distance, records[i].distance) << i;
    }
    EXPECT_LE(records.back().distance, 1000);
    // The head keeps the centre of the search.
    EXPECT_EQ(Header(File("~fnbq9_poi")).x, kX0);
}

TEST_F(FindMapTest, NearbySearchWithNothingWithin5000MetresWritesAnEmptyFile) {
    EXPECT_EQ(app.FindQ9_Nearby(1, At(0, -20000 * kMetre), FQ9_RESULT_NEARBY), 0);
    EXPECT_TRUE(Records(File("~fnbq9_poi")).empty());
    // An empty result is still a file, made of its 2028 leading bytes with no record after them.
    EXPECT_EQ(std::filesystem::file_size(File("~fnbq9_poi")), 4u + 2024u);
}

TEST_F(FindMapTest, CityAtAPointIsThatOfTheNearestPoi) {
    // TOWER, a Tianjin point 100 m away, is the nearest POI. In the second call even the nearest
    // one is about 20 km off, and the answer is 0.
    EXPECT_EQ(app.FindCityByPoint(At(400000, 100 * kMetre)), 1);
    EXPECT_EQ(app.FindCityByPoint(At(0, -20000 * kMetre)), 0);
}

TEST_F(FindMapTest, ResultListsAreReorderedAndTheirAreasListed) {
    S_FINDQ9_FILTER filter;
    filter.Reset();
    app.FindKW_Q9_POI(0, WideText("CAFE"), &filter, 100);
    const std::string poi = File("~fkwq9_poi");
    const std::string sorted = File("~fnbq9_array");
    // The sorted list goes into a file of its own; the search result stays as it was and is read
    // again below for its areas.
    ASSERT_EQ(FindQ9_SortResult(1, WideText(poi.c_str()), WideText(sorted.c_str())), 1);
    EXPECT_EQ(Names(Records(sorted)), (std::vector<std::string>{"CAFE EAST", "CAFE WEST"}));
    // No crossroad search has run in this test, so there is no list to sort and the call returns
    // 0.
    EXPECT_EQ(FindQ9_SortResult(1, WideText(File("~fkwq9_crs").c_str()), WideText(sorted.c_str())), 0);

    const std::string areas = File("~frtq9_area");
    ASSERT_EQ(FindQ9_AreaResult(WideText(poi.c_str()), WideText(areas.c_str())), 1);
    CIQ9FindResultAreaJug file;
    file.Open(WideText(areas.c_str()));
    // Each area is listed once, in order of its town index, Haidian (0) before Xinhua (1).
    EXPECT_EQ(file.GetRecordCount(), 2);  // Haidian and Xinhua of Beijing
    SAdmArea pairs[2];
    // The return value 1 reports success; it is not the number of pairs read, which is two.
    ASSERT_EQ(file.ReadData(0, pairs, 2), 1);
    EXPECT_LT(pairs[0].town, pairs[1].town);
    EXPECT_EQ(file.m_Head.city, -1);
}

TEST_F(FindMapTest, LongResultListIsShownByItsFirst32) {
    {
        // Lives in its own block so that the file is closed before the app opens it.
        CIQ9FindResultStrJug file;
        file.Open(WideText(File("~fnbq9_rp").c_str()));
        file.CleanUp(1);
        file.m_Head.x = 5;
        SGisObject record;
        std::memset(&record, 0, sizeof(record));
        for (int i = 0; i < 150; ++i) {
            file.AppendData(&record, 1);
        }
    }
    // Of the 150 records only 32 are copied to the list for display, and the return value is the
    // number copied, not the number found.
    EXPECT_EQ(app.FindQ9_ResultArray(FQ9_RESULT_ALONG_ROUTE), 32);
    EXPECT_EQ(Records(File("~fnbq9_array")).size(), 32u);
    // The head is carried over with the records.
    EXPECT_EQ(Header(File("~fnbq9_array")).x, 5);
}

TEST_F(FindMapTest, BrowseActionsWriteTheirTargetAndAskForTheirJob) {
    const CForegroundJobInfo& jobs = core.Data().m_ForegroundJobInfo;
    SGisObject poi;
    std::memset(&poi, 0, sizeof(poi));
    poi.x = 11;
    poi.y = 12;
    const WideText text("Cafe|555|High St");
    // Copies the 16 characters and the terminator. The name field carries name, telephone and
    // address, separated by bars, and the browse action splits them into separate fields.
    std::memcpy(poi.name, static_cast<const unsigned short*>(text), sizeof(unsigned short) * 17);
    app.JSBrowserQ9_FindResult(&poi);
    // Each browse action asks for its own job number, so the number shows which action ran last.
    EXPECT_EQ(jobs.m_nRequestedJob, 0x09020000u);
    {
        CIQ9FindBroswerJug file;
        // Opened in a block of its own, so that the file is closed again before a later action
        // rewrites it.
        ASSERT_EQ(file.Open(WideText(File("~fbsq9_gisfind").c_str())), 1);
        EXPECT_EQ(Narrow(file.m_Head.info.name), "Cafe");
        EXPECT_EQ(Narrow(file.m_Head.info.telephone), "555");
        EXPECT_EQ(Narrow(file.m_Head.info.address), "High St");
        EXPECT_EQ(file.m_Head.x, 11);
    }
    // While a routing point is being added, the nearby action writes to ~fbsq9_r3 in place of
    // ~fbsq9_gisnb, which must not even be created.
    g_bAddNewRoutingPoint = 1;
    app.JSBrowserQ9_FindNearby(&poi);
    EXPECT_EQ(jobs.m_nRequestedJob, 0x090C0000u);
    EXPECT_FALSE(std::filesystem::exists(File("~fbsq9_gisnb")));
    {
        CIQ9FindBroswerJug file;
        ASSERT_EQ(file.Open(WideText(File("~fbsq9_r3").c_str())), 1);
        EXPECT_EQ(file.m_Head.y, 12);
    }
    g_bAddNewRoutingPoint = 0;
    STravelBookItem lake;
    lake.x = 1;
    lake.y = 2;
    lake.SetSceneryName(WideText("Lake"));
    lake.SetTelephone(WideText("123"));
    app.JSBrowserQ9_TravelBookResult(&lake);
    CIQ9FindBroswerJug travel;
    ASSERT_EQ(travel.Open(WideText(File("~fbsq9_gisfind").c_str())), 1);
    EXPECT_EQ(Narrow(travel.m_Head.info.telephone), "123");
    // The file held "High St" from the first action. An empty address shows that the travel book
    // entry replaces the whole content rather than only the fields it has.
    EXPECT_EQ(Narrow(travel.m_Head.info.address), "");
}

TEST_F(FindMapTest, FavouritePlaceFileTakesTheKindOfItsLastWriter) {
    CMyPOICtrl& store = core.Data().m_MyPOICtrl;
    tagMYPOI_INFO_Q3 missing{};
    EXPECT_EQ(app.JSBrowserQ9_MyPOI(0, &missing, 0), 0);  // no store open: nothing to read
    // The store has to be opened first; until then reading a place gives 0, as the call above
    // shows.
    ASSERT_EQ(core.Data().InitPOIData(), 1);
    tagMYPOI_INFOQ3 place;
    std::memset(&place, 0, sizeof(place));
    place.point = {7, 8};
    place.name[0] = 'H';
    ASSERT_EQ(store.AddNew(&place), 1);
    // The new place is at the end of the list, whatever the store already held.
    const int index = store.GetCount() - 1;
    const tagMYPOI_INFO_Q3* entry = store.GetEntry(index);
    EXPECT_EQ(app.JSBrowserQ9_MyPOI(index, entry, 0), 1);
    // The size tells the kind of file written: with 0 as the last argument it is 316 bytes in all.
    EXPECT_EQ(std::filesystem::file_size(File("~fbsq9_mypoi")), 4u + 312u);
    EXPECT_EQ(core.Data().m_ForegroundJobInfo.m_nRequestedJob, 0x09040000u);
    // With 1 the same file name is written again in the form CIQ9FindBrswMyPOIJug reads, and
    // another job is requested. The reader therefore has to match the latest call.
    EXPECT_EQ(app.JSBrowserQ9_MyPOI(index, entry, 1), 1);
    EXPECT_EQ(core.Data().m_ForegroundJobInfo.m_nRequestedJob, 0x40050000u);
    CIQ9FindBrswMyPOIJug edit;
    ASSERT_EQ(edit.Open(WideText(File("~fbsq9_mypoi").c_str())), 1);
    EXPECT_EQ(edit.m_Head.index, index);
    EXPECT_EQ(edit.m_Head.poi.point.y, 8);
    EXPECT_EQ(edit.m_Head.poi.name[0], 'H');
}

TEST(FindWithoutMap, SearchesWriteAnEmptyResultAndFindNothing) {
    fixtures::FindCoreData core;  // no map opened
    CFindFunctionApp app;
    EXPECT_EQ(app.FindQ9_Nearby(1, At(0, 0), FQ9_RESULT_NEARBY), 0);
    // Without a map the result files are still created, so whoever reads them finds an empty list
    // and not an older one.
    EXPECT_EQ(std::filesystem::file_size(core.SaveFile("~fnbq9_poi")), 4u + 2024u);
    EXPECT_EQ(app.FindKW_Q9_Road(WideText("MA"), nullptr, 100, 5), 0);
    EXPECT_EQ(std::filesystem::file_size(core.SaveFile("~fkwq9_rd")), 4u + 2024u);
    EXPECT_EQ(app.FindKW_Q9_CrossRoad(nullptr), 0);
}

// A keyboard waiting for the host's input box: its buffer and every end it was told of.
class WaitingKeyboard final : public CImePrcsOwner {
public:
    // The base is built before m_text, so at this point it can only take the address; the member's
    // own initialiser then clears the text. The 8 is the length of m_text, and the two must change
    // together.
    WaitingKeyboard() : CImePrcsOwner(m_text, 8) {}
    void EndCallback(int result) override { ends.push_back(result); }
    std::string Text() const { return Narrow(m_text); }
    // Collects the results in order, so a test can tell one end from several and none at all.
    std::vector<int> ends;

private:
    unsigned short m_text[8] = {};
};

// The host's answer reaches the receiver of the box opened last; none after the box was opened
// without one.
TEST(FindTextInput, TheHostsAnswerReachesTheReceiverOfTheLastOpenedBox) {
    CFindFunctionApp app;
    WaitingKeyboard plain;
    WaitingKeyboard edit;
    app.SwitchInputText(&plain);
    EXPECT_EQ(g_obApp.EndEditInput(WideText("MARKET ST")), 1);
    // Seven characters and the terminator fill the buffer, which leaves the space after MARKET as
    // the last character.
    EXPECT_EQ(plain.Text(), "MARKET ");  // cut to the buffer
    EXPECT_EQ(plain.ends, std::vector<int>{0});

    app.SwitchEditText(WideText("Name"), &edit);
    EXPECT_EQ(g_obApp.EndEditInput(WideText("**1**")), 1);
    // This answer ends the edit with -1, where ordinary text ended the first box with 0.
    EXPECT_EQ(edit.ends, std::vector<int>{-1});
    // The first keyboard hears nothing more, because opening the second box replaced it as
    // receiver.
    EXPECT_EQ(plain.ends, std::vector<int>{0});
    app.SwitchOffInput();  // hides the host's box; the host is not there to see it

    app.SwitchInputText(nullptr);
    // Opening a box without a receiver also drops the earlier one: the answer is refused with 0,
    // and edit is not told a second time.
    EXPECT_EQ(g_obApp.EndEditInput(WideText("X")), 0);
    EXPECT_EQ(edit.ends, std::vector<int>{-1});
}

TEST(FindLayerGroups, GroupTextNamesTheLayersSearched) {
    fixtures::ScratchDir dir;
    const std::string path =
        dir.Write("params.kuf", fixtures::BuildKuFile({
                                    {"Find_LayerDefine_Type", "Count", "2"},
                                    {"Find_LayerDefine_Type", "Layer0", "3,,17,999,-1,x"},
                                }));
    CSystemParamShell params;
    params.Read(WideText(path.c_str()));
    // Layer0 is "3,,17,999,-1,x": the empty piece, the two numbers outside 0 to 255 and the letter
    // are passed over, which leaves 3 and 17. Group 1 is within the count but has no entry, and
    // groups 2 and -1 are outside it; all three search every layer.
    struct Case {
        int group;
        std::vector<unsigned int> layers;  // empty: every layer
    } cases[] = {{0, {3, 17}}, {1, {}}, {2, {}}, {-1, {}}};
    for (const Case& c : cases) {
        // Left uninitialised, so the call has to set all 256 flags, the ones that are off
        // included.
        uint32_t flags[256];
        SetFindPOI_Layer(c.group, flags, 256, params);
        for (unsigned int layer = 0; layer < 256; ++layer) {
            // The empty test comes first because it guards the two index reads; a case with layers
            // must therefore list exactly two.
            const bool want = c.layers.empty() || layer == c.layers[0] || layer == c.layers[1];
            EXPECT_EQ(flags[layer] != 0, want) << "group " << c.group << " layer " << layer;
        }
    }
}

TEST(FindResultTests, InputPrefixesAreaFiltersAndRoadNames) {
    // The first text must begin with the second. An empty second text fits any input that has
    // characters, but two empty texts do not count as the same input.
    EXPECT_EQ(InSameInput(WideText("MAIN"), WideText("MA")), 1);
    EXPECT_EQ(InSameInput(WideText("MA"), WideText("")), 1);
    EXPECT_EQ(InSameInput(WideText(""), WideText("")), 0);
    EXPECT_EQ(InSameInput(WideText("MA"), WideText("MAIN")), 0);
    S_FINDQ9_FILTER a;
    a.Reset();
    S_FINDQ9_FILTER b = a;
    // A layer flag has no effect on this comparison; the area added next does.
    b.layers[4] = 0;
    EXPECT_EQ(IsSameAreaFilter(&a, &b), 1);
    b.areas[0] = {1, 2};
    b.areaCount = 1;
    EXPECT_EQ(IsSameAreaFilter(&a, &b), 0);
    // Names are compared up to the first bracket, bar or semicolon, so both texts come down to
    // MAIN. A longer word such as MAINS is another road, even though it begins the same way.
    EXPECT_EQ(IsTheSameRoad(WideText("MAIN(EAST)|1"), WideText("MAIN;X")), 1);
    EXPECT_EQ(IsTheSameRoad(WideText("MAIN"), WideText("MAINS")), 0);
}

// The searches on the imported Liechtenstein extract: roads by name and their crossroads, points
// of interest by name, within an area, around a position and along a planned route.
class FindOnExtract : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<fixtures::ScratchDir>();
        s_extract = fixtures::WriteExtractMapFolder(s_dir->File("li"));
    }
    static void TearDownTestSuite() {
        s_extract.reset();
        s_dir.reset();
    }
    void SetUp() override {
        REQUIRE_SHARED_DATA(fixtures::kLiechtensteinExtract);
        ASSERT_TRUE(core.OpenMap(s_dir->File("li")));
    }

    // The first point of interest (or road) whose name starts with at least six letters.
    template <class Item>
    static const Item* Named(const std::vector<Item>& items) {
        for (const Item& item : items) {
            // The cast is needed because std::isalpha is undefined for negative char values, which
            // bytes of accented letters can be. Names with such a letter among the first six are
            // passed over, so the four-byte prefixes cut by the tests cannot split a character.
            if (item.name.size() >= 6 && std::all_of(item.name.begin(), item.name.begin() + 6, [](char c) {
                    return std::isalpha(static_cast<unsigned char>(c));
                })) {
                return &item;
            }
        }
        return nullptr;
    }

    static std::unique_ptr<fixtures::ScratchDir> s_dir;
    static std::unique_ptr<fixtures::ExtractMap> s_extract;
    fixtures::FindCoreData core;
    CFindFunctionApp app;
};
std::unique_ptr<fixtures::ScratchDir> FindOnExtract::s_dir;
std::unique_ptr<fixtures::ExtractMap> FindOnExtract::s_extract;

TEST_F(FindOnExtract, RoadIsFoundByNameWithItsCrossroads) {
    const fixtures::MapRoad* road = Named(s_extract->osm.scene.roads);
    ASSERT_NE(road, nullptr);
    const std::string prefix = road->name.substr(0, 4);
    ASSERT_EQ(app.FindKW_Q9_Road(WideText(prefix.c_str()), nullptr, 100, 5), 1);
    const std::vector<SGisObject> roads = Records(core.SaveFile("~fkwq9_rd"));
    ASSERT_FALSE(roads.empty());
    const std::vector<std::string> names = Names(roads);
    EXPECT_NE(std::find(names.begin(), names.end(), road->name), names.end()) << road->name;

    // Not every road found needs a crossing. The loop stops at the first that has one, and
    // crossings stays 0 if none does, which fails the check after it.
    int crossings = 0;
    for (const SGisObject& found : roads) {
        crossings = app.FindKW_Q9_CrossRoad(&found);
        if (crossings > 0) {
            EXPECT_EQ(Records(core.SaveFile("~fkwq9_crs")).size(), static_cast<size_t>(crossings));
            EXPECT_EQ(Narrow(Header(core.SaveFile("~fkwq9_crs")).road.name), Narrow(found.name));
            break;
        }
    }
    EXPECT_GT(crossings, 0) << "no road named like " << prefix << " crosses another";
}

TEST_F(FindOnExtract, NamedPoiIsFoundByNameWithinItsAreaAndNearby) {
    const fixtures::MapPoi* target = Named(s_extract->osm.scene.pois);
    ASSERT_NE(target, nullptr);
    S_FINDQ9_FILTER filter;
    filter.Reset();
    // Results are ordered by distance from the vehicle, so placing it on the target brings the
    // target to the front, even if other names share the prefix.
    core.Data().m_RouteCtrl.SetGpsPosition(target->position);
    app.FindKW_Q9_POI(0, WideText(target->name.substr(0, 4).c_str()), &filter, 100);
    const std::vector<SGisObject> byName = Records(core.SaveFile("~fkwq9_poi"));
    ASSERT_FALSE(byName.empty());
    EXPECT_LE(byName[0].distance, 1);  // the target itself comes first

    // Repeats the search in the city of the first hit, with -1 for any town. That hit lies in the
    // area, so the list cannot be empty.
    filter.areas[0] = {static_cast<int16_t>(byName[0].city), -1};
    filter.areaCount = 1;
    app.FindKW_Q9_POI(0, WideText(target->name.substr(0, 4).c_str()), &filter, 100);
    const std::vector<SGisObject> inArea = Records(core.SaveFile("~fkwq9_poi"));
    ASSERT_FALSE(inArea.empty());
    for (const SGisObject& poi : inArea) {
        EXPECT_EQ(poi.city, byName[0].city) << Narrow(poi.name);
    }

    EXPECT_EQ(app.FindQ9_Nearby(1, target->position, FQ9_RESULT_NEARBY), 1);
    const std::vector<SGisObject> nearby = Records(core.SaveFile("~fnbq9_poi"));
    ASSERT_FALSE(nearby.empty());
    // The nearby search uses no keyword; standing on the target is enough to have it, or a point
    // at the same place, come first.
    EXPECT_LE(nearby[0].distance, 1);
}

TEST_F(FindOnExtract, PoisAlongAPlannedRouteAreListedByDistance) {
    CMapEngine& engine = core.Data().m_MapEngine;
    // From the first point of interest to the one farthest from it, along the roads.
    const std::vector<fixtures::MapPoi>& pois = s_extract->osm.scene.pois;
    ASSERT_GE(pois.size(), 2u);
    const tagPOINT start = pois.front().position;
    tagPOINT end = start;
    for (const fixtures::MapPoi& poi : pois) {
        // Adds the two coordinate differences in micro-degrees, which is enough to pick a far
        // target without computing real distances. The comparison is strict, so the first of
        // equally far points is kept.
        if (std::abs(poi.position.x - start.x) + std::abs(poi.position.y - start.y) >
            std::abs(end.x - start.x) + std::abs(end.y - start.y)) {
            end = poi.position;
        }
    }
    int zones[3][2] = {{5, 7}, {20, 6}, {60, 3}};
    float factors[12];
    std::copy(fixtures::RouteTestFactors(), fixtures::RouteTestFactors() + 12, factors);
    // The weights have to be in place before the search below, which finds its way by them.
    engine.SetRoutingWeight(zones, factors, RoutingMode(4), 0.0f);
    SRoutingPoint from{}, to{};
    // The search takes routing points, not positions, so both ends are converted first.
    ASSERT_TRUE(engine.GetRoutingPoint(start, {0, 0}, &from));
    ASSERT_TRUE(engine.GetRoutingPoint(end, {0, 0}, &to));
    ASSERT_EQ(engine.Dijkstra_Global(from, to, nullptr, nullptr), 1);
    // Takes the result of the engine's latest search, so the route must have been found before
    // this call.
    ASSERT_EQ(app.FindQ9_AlongTheWay(1, engine.GetRoutingResult()), 1);
    const std::vector<SGisObject> along = Records(core.SaveFile("~fnbq9_rp"));
    ASSERT_FALSE(along.empty());
    // Checking each neighbouring pair is enough to show that the whole list is in order.
    for (size_t i = 1; i < along.size(); ++i) {
        EXPECT_LE(static_cast<int32_t>(along[i - 1].distance), static_cast<int32_t>(along[i].distance));
    }
}

}  // namespace
