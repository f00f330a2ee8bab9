// Keyword finds over a built map: request checks and the capacity clamp, points of interest and
// roads by keyword with their filters, house numbers, crossroads and the small comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/search/keyword_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::MapRoad;
using fixtures::Narrow;

// The two ends of the first G15 segment. Roads sharing exactly these points meet there, and the
// crossroads test expects them back as positions.
constexpr tagPOINT kP1{116500000, 39900000};
constexpr tagPOINT kP2{116510000, 39900000};

MapRoad Road(const char* name, std::vector<tagPOINT> points, uint8_t level, uint16_t town = 0,
             std::optional<fixtures::MapRoadExtra> extra = std::nullopt) {
    MapRoad road;
    road.name = name;
    road.points = std::move(points);
    road.level = level;
    road.town = town;
    road.extra = extra;
    return road;
}

// The values are the ends of one side, a and b, then of the other, c and d, in the order
// IsSLineDoorplateSatisfied takes them. HouseNumbers(1, 99, 2, 100) gives odd numbers 1 to 99
// opposite even numbers 2 to 100.
fixtures::MapRoadExtra HouseNumbers(int16_t a, int16_t b, int16_t c, int16_t d) {
    fixtures::MapRoadExtra extra;
    extra.signedValues[0] = a;
    extra.signedValues[1] = b;
    extra.signedValues[2] = c;
    extra.signedValues[3] = d;
    return extra;
}

// Points of interest AB, ABC, ABD in different layers and areas, 120 cafes; roads of one name in
// two towns with house numbers; the crossing roads of G15 at both its ends.
fixtures::MapScene KeywordScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 1}};
    s.lineLayers = {{"Road", 1, 0}};
    s.polygonLayers = {{"Water", 1, 0}};
    s.cities = {{"Beijing", {116400000, 39900000}, {{"Haidian", {116300000, 39950000}}, {"Chaoyang", {}}}},
                {"Tianjin", {117200000, 39100000}, {{"Heping", {}}}}};
    s.pois = {{0, "AB", {116400100, 39900200}, 0, 0},
              {1, "ABC", {116400300, 39900400}, 0, 1},
              {0, "ABD", {116401300, 39901400}, 1, 0}};
    // 120 matches are more than the 100 a find returns, so the clamp can be seen at work.
    for (int i = 0; i < 120; ++i) {
        s.pois.push_back({0, "CAFE" + std::to_string(100 + i), {116402000 + i, 39902000}});
    }
    const tagPOINT a{116400000, 39880000}, b{116410000, 39880000}, c{116420000, 39880000},
        d{116430000, 39880000};
    // Tests refer to these roads by position through layout.roadIds, so new ones belong at the
    // end. At kP1 the named Expressway of level 5 is the crossing road expected, with a nameless
    // road of level 4 beside it. At kP2 Ring Road of level 3 is expected ahead of Alley (2) and
    // Lane (0).
    s.roads = {
        Road("Changan", {a, b}, 3, 0, HouseNumbers(1, 99, 2, 100)),
        Road("Changan", {b, c}, 3, 0, HouseNumbers(101, 199, 102, 200)),
        Road("Changan", {c, d}, 3, 1),
        Road("G15", {kP1, kP2}, 3),
        Road("G15", {{116490000, 39900000}, kP1}, 3),
        Road("Expressway", {kP1, {116500000, 39910000}}, 5),
        Road("", {kP1, {116500000, 39890000}}, 4),
        Road("Ring Road", {kP2, {116510000, 39910000}}, 3),
        Road("Alley", {kP2, {116520000, 39900000}}, 2),
        Road("Lane", {kP2, {116510000, 39890000}}, 0),
    };
    return s;
}

// The map is built once for the suite and is only read by the tests, while each test opens its own
// core and find on it. A test that needs a different map writes one to a folder of its own.
class KeywordSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        folder = new fixtures::ScratchDir;
        const fixtures::MapScene scene = KeywordScene();
        const std::string map = folder->File("map");
        layout = fixtures::WriteMapFolder(scene, map, fixtures::kMapTestKeys);
        // The tries need the layout as well as the scene, because their entries carry the ids
        // given out when the map was written. The map folder therefore has to be written first.
        fixtures::KeywordTries tries = fixtures::KeywordTriesFromScene(scene, layout);
        // Two tests depend on this entry: a find for AB now meets the same point under two keys
        // and must return it once, and E becomes a third letter that can follow AB.
        tries.poi.push_back({u"ABE", layout.poiIds[0], 0});  // AB again under another key
        fixtures::WriteKeywordTries(map, "", tries);
    }
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override {
        ASSERT_EQ(core.Open(folder->File("map").c_str(), ""), 1);
        ASSERT_EQ(find.Open(&core), 1);
    }
    void TearDown() override {
        // The find was opened on the core and is closed before it.
        find.Close();
        core.Close();
    }

    SFindInParams Request(uint32_t kind, const char* keyword, uint16_t capacity = 100) {
        // The buffer has 150 places, more than the limit of 100, so the element after the last
        // result can be inspected. It is cleared for each request and shared by them: making a
        // second request wipes the results of the first.
        results.assign(150, SGisObject{});
        SFindInParams params{};
        params.kind = kind;
        params.results = results.data();
        params.capacity = capacity;
        for (int i = 0; keyword[i]; ++i) {
            params.keyword[i] = static_cast<unsigned char>(keyword[i]);
        }
        return params;
    }

    // The names of the results of a request run with its own lists as the keyword filter (the
    // request is kept, as the filter keeps pointing at its lists).
    std::vector<std::string> Names(const SFindInParams& params) {
        request = params;
        // The filter remains set after this returns, and later calls such as CheckCandidate use
        // it. That is why the lists must live in the member and not in the parameter, which may be
        // a temporary.
        find.SetFilterLists(&request.layers, &request.areas);
        const int count = find.Find(&request, nullptr);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(Narrow(results[i].name));
        }
        return names;
    }

    static fixtures::ScratchDir* folder;
    static fixtures::MapLayout layout;
    CSSCore core;
    CFind find;
    std::vector<SGisObject> results;
    SFindInParams request{};
};

fixtures::ScratchDir* KeywordSearch::folder = nullptr;
fixtures::MapLayout KeywordSearch::layout;

TEST_F(KeywordSearch, RefusesARequestWithoutBufferOrCapacity) {
    SFindInParams noBuffer = Request(kFindPoiByKeyword, "AB");
    noBuffer.results = nullptr;
    SFindInParams noCapacity = Request(kFindPoiByKeyword, "AB", 0);
    // A malformed request gives -1, which keeps it apart from a valid request that finds nothing
    // and gives 0.
    EXPECT_EQ(find.Find(nullptr, nullptr), -1);
    EXPECT_EQ(find.Find(&noBuffer, nullptr), -1);
    EXPECT_EQ(find.Find(&noCapacity, nullptr), -1);
}

TEST_F(KeywordSearch, ClampsTheCapacityTo100) {
    struct Case {
        uint16_t capacity;
        int found;
    };
    // The values sit on both sides of the limit: 150 is cut to 100 and the lowered capacity is
    // written back into the request, while 99 is left alone. Lower-case "cafe" also has to find
    // the upper-case names.
    for (const Case& c : {Case{150, 100}, Case{100, 100}, Case{99, 99}, Case{5, 5}}) {
        SFindInParams params = Request(kFindPoiByKeyword, "cafe", c.capacity);
        EXPECT_EQ(find.Find(&params, nullptr), c.found) << c.capacity;
        EXPECT_EQ(params.capacity, std::min<uint16_t>(c.capacity, 100));
        EXPECT_EQ(results[c.found].name[0], 0) << "nothing written past the capacity";
    }
}

TEST_F(KeywordSearch, FindsPointsOfInterestShorterKeysFirstEachOnce) {
    // AB comes first because its key has two letters. The key ABE leads to AB again and is
    // dropped, which leaves three names and not four.
    EXPECT_EQ(Names(Request(kFindPoiByKeyword, "ab")), (std::vector<std::string>{"AB", "ABC", "ABD"}));
    EXPECT_EQ(results[0].category, uint32_t{kCategoryPoi});
    EXPECT_EQ(results[0].uid, layout.poiIds[0]);
    EXPECT_EQ(results[2].city, 1);
    EXPECT_EQ(results[2].x, 116401300);
    EXPECT_EQ(results[0].distance, 0);
}

TEST_F(KeywordSearch, FindsNothingForUnusableKeywordsAndKinds) {
    struct Case {
        const char* what;
        uint32_t kind;
        std::string keyword;
    };
    // The texts of 33 units begin with words that do have matches, so cutting them short instead
    // of rejecting them could produce results. ABQ shares the start AB with existing keys but has
    // none of its own. These all count as empty finds, with 0 and not -1.
    const Case cases[] = {
        {"33 units", kFindPoiByKeyword, "AB" + std::string(31, 'C')},
        {"33 units, roads", kFindRoadByKeyword, "CHANGAN" + std::string(26, 'X')},
        {"not in the trie", kFindPoiByKeyword, "ABQ"},
        {"empty", kFindPoiByKeyword, ""},
        {"kind 6", kFindNothing, "AB"},
        {"kind 8", 8, "AB"},
    };
    for (const Case& c : cases) {
        SFindInParams params = Request(c.kind, c.keyword.c_str());
        EXPECT_EQ(find.Find(&params, nullptr), 0) << c.what;
    }
}

TEST_F(KeywordSearch, FiltersKeywordResultsByLayerAndArea) {
    uint32_t layerZero[] = {1};
    uint32_t flagTwo[] = {1, 2};
    uint32_t layerOne[] = {0, 1};
    SAdmPair cityZero[] = {{0, kAnyArea}};
    SAdmPair townZero[] = {{kAnyArea, 0}};
    SAdmPair cityOneTownZero[] = {{1, 0}};
    SAdmPair twoPairs[] = {{0, 1}, {1, 0}};
    struct Case {
        const char* what;
        SLyrMskList layers;
        SAdmList areas;
        std::vector<std::string> expected;
    };
    // A layer list is read by position: {1} selects layer 0, and layer 1, lying beyond its end, is
    // left out. An area list passes a point that fits one of its pairs, and an empty list does not
    // filter. With both lists a point must pass both: the layers leave AB and ABD, the pairs leave
    // ABC and ABD, so ABD remains.
    const Case cases[] = {
        {"no lists", {nullptr, 0}, {nullptr, 0}, {"AB", "ABC", "ABD"}},
        {"layer beyond the list", {layerZero, 1}, {nullptr, 0}, {"AB", "ABD"}},
        {"only a flag of 1 selects", {flagTwo, 2}, {nullptr, 0}, {"AB", "ABD"}},
        {"layer one", {layerOne, 2}, {nullptr, 0}, {"ABC"}},
        {"a city, any town", {nullptr, 0}, {cityZero, 1}, {"AB", "ABC"}},
        {"any city, a town", {nullptr, 0}, {townZero, 1}, {"AB", "ABD"}},
        {"city and town", {nullptr, 0}, {cityOneTownZero, 1}, {"ABD"}},
        {"any of two pairs", {nullptr, 0}, {twoPairs, 2}, {"ABC", "ABD"}},
        {"both lists", {layerZero, 1}, {twoPairs, 2}, {"ABD"}},
    };
    for (const Case& c : cases) {
        SFindInParams params = Request(kFindPoiByKeyword, "AB");
        params.layers = c.layers;
        params.areas = c.areas;
        EXPECT_EQ(Names(params), c.expected) << c.what;
    }
}

TEST_F(KeywordSearch, MeasuresKeywordResultsFromTheReferencePoint) {
    SFindInParams params = Request(kFindPoiByKeyword, "ABD");
    params.x = 116400000;
    params.y = 39900000;
    params.range = 500;
    ASSERT_EQ(find.Find(&params, nullptr), 1);
    // ABD lies 1300 and 1400 from the reference point, and the root of 3650000 is cut to 1910.
    // That is beyond the range of 500, yet the point is still returned: in a keyword find a range
    // other than 0 turns on the measuring and does not exclude results.
    EXPECT_EQ(results[0].distance, static_cast<int32_t>(std::sqrt(1300.0 * 1300 + 1400.0 * 1400)));
    params.range = 0;
    ASSERT_EQ(find.Find(&params, nullptr), 1);
    EXPECT_EQ(results[0].distance, 0);
}

TEST_F(KeywordSearch, FindsRoadsOncePerAreaWithTheAskedHouseNumber) {
    struct Case {
        int16_t houseNumber;
        std::vector<uint32_t> roads;  // indexes into the scene's roads
    };
    // House number 0 asks for none in particular. Roads 0 and 1 share name and town and count
    // once, and road 2 lies in another town, hence {0, 2}. Number 150 is even and fits 102 to 200,
    // so road 1 is returned although road 0 comes first. A road without house numbers, such as
    // road 2, does not match a number.
    const Case cases[] = {{0, {0, 2}}, {150, {1}}, {57, {0}}, {300, {}}};
    for (const Case& c : cases) {
        SFindInParams params = Request(kFindRoadByKeyword, "changan");
        params.houseNumber = c.houseNumber;
        const int count = find.Find(&params, nullptr);
        ASSERT_EQ(count, static_cast<int>(c.roads.size())) << c.houseNumber;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(results[i].uid, layout.roadIds[c.roads[i]]) << c.houseNumber;
            EXPECT_EQ(results[i].category, uint32_t{kCategoryLine});
        }
    }
}

TEST(HouseNumbers, FollowTheSidesOfTheRoad) {
    struct Case {
        int n, a, b, c, d;
        int expected;
    };
    // An end of 0 means that it is not given. For 8 in (99, 1) (100, 2), the parity differs from b
    // = 1, so the second side is taken, sorted to 2 to 100, and 8 fits. With one end given, a or c
    // is a lower limit and b or d an upper one: 9 fits (5, 0) and 7 does not fit (0, 5). In C++ -3
    // % 2 is -1 while 5 % 2 is 1, so -3 does not belong to the side of 5 but does belong to that
    // of -5.
    const Case cases[] = {
        // both sides: the side is chosen by parity against b
        {7, 1, 99, 2, 100, 1},
        {8, 1, 99, 2, 100, 1},
        {8, 99, 1, 100, 2, 1},  // ranges sorted
        {101, 1, 99, 2, 100, 0},
        {102, 1, 99, 2, 100, 0},
        // one side with a lower or upper end on the other, parity against a
        {40, 1, 99, 30, 0, 1},
        {20, 1, 99, 30, 0, 0},
        {20, 1, 99, 0, 30, 1},
        {40, 1, 99, 0, 30, 0},
        {40, 1, 99, 0, 0, 0},
        {41, 1, 99, 0, 0, 1},
        {41, 1, 39, 30, 0, 0},
        // only a or only b on this side
        {9, 5, 0, 0, 0, 1},
        {3, 5, 0, 0, 0, 0},
        {8, 5, 0, 2, 10, 1},
        {12, 5, 0, 2, 10, 0},
        {8, 5, 0, 6, 0, 1},
        {8, 5, 0, 0, 6, 0},
        {3, 0, 5, 0, 0, 1},
        {7, 0, 5, 0, 0, 0},
        {4, 0, 5, 0, 6, 1},
        // the other side only
        {6, 0, 0, 2, 0, 1},
        {7, 0, 0, 2, 0, 0},
        {6, 0, 0, 2, 10, 1},
        {12, 0, 0, 2, 10, 0},
        {6, 0, 0, 0, 10, 1},
        {12, 0, 0, 0, 10, 0},
        {6, 0, 0, 0, 0, 0},
        // negative numbers take the sign-aware remainder
        {-3, 5, -9, 0, 0, 0},
        {-3, -5, 9, 0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFind::IsSLineDoorplateSatisfied(c.n, c.a, c.b, c.c, c.d), c.expected)
            << c.n << " in (" << c.a << ", " << c.b << ") (" << c.c << ", " << c.d << ")";
    }
}

TEST_F(KeywordSearch, ListsTheCrossroadsOfANamedRoadIgnoringAsciiCase) {
    SFindInParams params = Request(kFindCrossroads, "g15");
    // One result for each end of G15 where another road crosses. kP1 is shared by both G15
    // segments but is listed once, and the far end at 116490000 meets no other road. A result
    // carries the name and id of the crossing road and the position of the crossing.
    ASSERT_EQ(find.Find(&params, nullptr), 2);
    EXPECT_EQ(Narrow(results[0].name), "Expressway");
    EXPECT_EQ(results[0].x, kP1.x);
    EXPECT_EQ(results[0].y, kP1.y);
    EXPECT_EQ(Narrow(results[1].name), "Ring Road");
    EXPECT_EQ(results[1].x, kP2.x);
    EXPECT_EQ(results[1].uid, layout.roadIds[7]);

    SFindInParams one = Request(kFindCrossroads, "G15", 1);
    EXPECT_EQ(find.Find(&one, nullptr), 1);
    // The whole name must match here, unlike a keyword find, where AB also brings up ABC.
    SFindInParams prefixOnly = Request(kFindCrossroads, "G1");
    EXPECT_EQ(find.Find(&prefixOnly, nullptr), 0);
}

TEST_F(KeywordSearch, OffersCandidatesAfterAKeywordFind) {
    uint32_t layerZero[] = {1, 0};
    SFindInParams params = Request(kFindPoiByKeyword, "AB");
    params.layers = {layerZero, 2};
    // Run for its effects, not its names: it leaves the trie search at AB and the layer filter in
    // place, and the candidate calls below work on both.
    Names(params);
    // C, D and E can follow AB, from the keys ABC, ABD and ABE. The count ignores the filter;
    // CheckCandidate is what applies it, so D passes because ABD lies in layer 0.
    ASSERT_EQ(find.GetCandidateNum(kTriePoi), 3u);
    EXPECT_EQ(find.GetCandidate(kTriePoi, 0), 'C');
    EXPECT_EQ(find.GetCandidate(kTriePoi, 2), 'E');
    EXPECT_EQ(find.CheckCandidate(kTriePoi, 0), 0);  // ABC lies in layer 1
    EXPECT_EQ(find.CheckCandidate(kTriePoi, 1), 1);
    EXPECT_EQ(find.GetCandidateNum(kTrieDoorplate), 0u);
}

TEST_F(KeywordSearch, AMapWithoutTriesOpensAndFindsNothing) {
    fixtures::ScratchDir bare;
    fixtures::WriteMapFolder(KeywordScene(), bare.File("map"), fixtures::kMapTestKeys);
    CSSCore other;
    ASSERT_EQ(other.Open(bare.File("map").c_str(), ""), 1);
    CFind empty;
    // Opening succeeds without the trie files. The missing tries show in GetSearch and in finds
    // that return 0, not in an error from Open.
    EXPECT_EQ(empty.Open(&other), 1);
    SFindInParams params = Request(kFindPoiByKeyword, "AB");
    EXPECT_EQ(empty.Find(&params, nullptr), 0);
    EXPECT_FALSE(empty.GetSearch(kTriePoi).IsOpen());
    empty.Close();
    other.Close();
}

TEST_F(KeywordSearch, ComparesCityAndTownWithAllOnesAsAny) {
    constexpr uint32_t kAny = 0xFFFFFFFF;
    struct Case {
        uint32_t c1, t1, c2, t2;
        int expected;
    };
    // The first pair is what is asked for and may hold kAny; the second is the place being tested.
    // Asking for city 3 with any town also accepts the place (0, 3), where 3 stands as a town. The
    // place (4, 3) fails because its city is not 0, and asking for (3, 4) fails on (0, 3) because
    // a definite town rules that exception out.
    const Case cases[] = {
        {3, 4, 3, 4, 1},
        {3, 4, 3, 5, 0},
        {kAny, kAny, 3, 5, 1},
        {kAny, 5, 3, 5, 1},
        {kAny, 4, 3, 5, 0},
        {3, kAny, 3, 9, 1},
        {3, kAny, 4, 3, 0},
        {3, kAny, 0, 3, 1},  // with the header's switch at 0: a town
                             // given as a city of city 0
        {3, 4, 0, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFind::IsCityTownSatisfied(c.c1, c.t1, c.c2, c.t2), c.expected)
            << c.c1 << "," << c.t1 << " vs " << c.c2 << "," << c.t2;
    }
}

TEST_F(KeywordSearch, KnowsAResultByItsBytes) {
    Names(Request(kFindPoiByKeyword, "AB"));
    // A separate object, so a match must come from its content and not its address. Raising the
    // distance by one is enough to make it a different result, even though the id is unchanged.
    SGisObject copy = results[1];
    EXPECT_EQ(find.IsDuplicate_POI(&copy), 1);
    copy.distance += 1;
    EXPECT_EQ(find.IsDuplicate_POI(&copy), 0);
}

}  // namespace
