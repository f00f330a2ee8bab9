// Position finds over a built map: points of interest around a point (nearest first, layer by
// layer) and along a route, roads around a point, points of interest by layer and area, and the
// callback form.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/geodesic.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/search/keyword_search.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Narrow;
using Names = std::vector<std::string>;

// Points are longitude, then latitude, in micro-degrees. The three share one longitude, and the
// gaps of 200000 and 50000 are about 22 km and 5.5 km, so a find of 100 m around one node does not
// reach the points beside the others.
constexpr tagPOINT kCentre{116400000, 39900000};
constexpr tagPOINT kSouth{116400000, 39700000};
constexpr tagPOINT kNorth{116400000, 39950000};

// dx is in micro-degrees too. At this latitude one of them is about 0.085 m, so 500 is about 43 m
// and lies within the default range of 100, while 5000 is about 427 m and needs the range of 1000.
tagPOINT East(const tagPOINT& p, int32_t dx) {
    return {p.x + dx, p.y};
}

// Food (layer 0) east of the centre at 50 to 500 micro-degrees, one unnamed and one name twice;
// fuel (layer 1) nearest of all; a shop (layer 2) far east; a tea house by the north node and one
// by the south node of a route south - centre - north.
fixtures::MapScene PositionScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 1}, {"Shop", 1, 1}};
    s.lineLayers = {{"Road", 10, 0}};
    s.polygonLayers = {{"Water", 1, 0}};
    s.cities = {{"Beijing", kCentre, {{"Haidian", {}}, {"Chaoyang", {}}}}, {"Tianjin", {}, {{"Heping", {}}}}};
    // The entries stand out of distance order, so a nearest-first result has to come from sorting.
    // The last two numbers are city and town: Noodle 300 alone is in (0, 1) and Dumpling 500 alone
    // in (1, 0), which is what the area cases tell apart.
    s.pois = {
        {0, "Noodle 100", East(kCentre, 100), 0, 0},   {0, "Noodle 300", East(kCentre, 300), 0, 1},
        {0, "Dumpling 200", East(kCentre, 200), 0, 0}, {0, "Dumpling 500", East(kCentre, 500), 1, 0},
        {0, "Noodle 400", East(kCentre, 400), 0, 0},   {0, "", East(kCentre, 50), 0, 0},
        {0, "Noodle 100", East(kCentre, 60), 0, 0},    {1, "Fuel 30", East(kCentre, 30), 0, 0},
        {2, "Shop 5000", East(kCentre, 5000), 0, 0},   {0, "Tea North", East(kNorth, 10), 0, 0},
        {0, "Tea South", East(kSouth, 10), 0, 0},
    };
    fixtures::MapRoad south;
    south.name = "Road A";
    south.points = {kSouth, kCentre};
    fixtures::MapRoad north;
    north.name = "Road B";
    north.points = {kCentre, kNorth};
    north.oneWay = 1;
    north.attributeLow = 5;
    north.attributeHigh = 9;
    north.town = 1;
    fixtures::MapRoad unnamed;
    unnamed.points = {East(kCentre, -300), East(kCentre, -100)};
    fixtures::MapRoad far;
    far.name = "Far Road";
    far.points = {{117000000, 39000000}, {117001000, 39000000}};
    s.roads = {south, north, unnamed, far};
    return s;
}

class PositionSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        folder = new fixtures::ScratchDir;
        layout = fixtures::WriteMapFolder(PositionScene(), folder->File("map"), fixtures::kMapTestKeys);
    }
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override {
        ASSERT_EQ(core.Open(folder->File("map").c_str(), ""), 1);
        ASSERT_EQ(find.Open(&core), 1);
    }
    void TearDown() override {
        // find works on core, so it is closed first, the reverse of SetUp.
        find.Close();
        core.Close();
    }

    SFindInParams Request(uint32_t kind, uint16_t capacity, int32_t range = 100, const char* keyword = "") {
        // Results are wiped on each call and params.results points into this vector, so capacity
        // must stay within 20. Assigning 20 elements again does not reallocate, which keeps the
        // pointers in earlier requests valid when a test builds several before running them.
        results.assign(20, SGisObject{});
        SFindInParams params{};
        params.kind = kind;
        params.results = results.data();
        params.capacity = capacity;
        params.x = kCentre.x;
        params.y = kCentre.y;
        params.range = range;
        for (int i = 0; keyword[i]; ++i) {
            params.keyword[i] = static_cast<unsigned char>(keyword[i]);
        }
        return params;
    }

    // params comes by value because Find takes a pointer it may write through. The found objects
    // stay in results, where tests read their other fields after the call.
    Names Run(SFindInParams params, const SRoutingResult* route = nullptr) {
        const int count = find.Find(&params, route);
        Names names;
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
};

fixtures::ScratchDir* PositionSearch::folder = nullptr;
fixtures::MapLayout PositionSearch::layout;

// Named food near the centre as an around find reports it: the unnamed entry at 50 is left out,
// and the two called Noodle 100, at 60 and 100, give one name.
const Names kFoodByDistance = {"Noodle 100", "Dumpling 200", "Noodle 300", "Noodle 400", "Dumpling 500"};

TEST_F(PositionSearch, KeepsTheNearestPointsOfInterestLayerByLayer) {
    // A list holds one flag per layer, by index: {0, 1} leaves food out and takes fuel. A layer
    // past the end of the list is not searched, so {1} means food alone.
    uint32_t fuelOnly[] = {0, 1};
    uint32_t foodOnly[] = {1};
    SAdmPair chaoyang[] = {{0, 1}};
    SAdmPair beijingThenTianjin[] = {{0, kAnyArea}, {1, 0}};
    struct Case {
        const char* what;
        SFindInParams params;
        Names expected;
    };
    // With room for 3, food as layer 0 fills the buffer and layer 1 adds nothing, though Fuel 30
    // is nearer. With room for 10, the layers are merged by distance and Fuel 30 leads. An area
    // list counts by its first pair here, so Dumpling 500 in Tianjin drops out of the last case.
    std::vector<Case> cases = {
        {"first layer fills the buffer",
         Request(kFindPoiAround, 3),
         {"Noodle 100", "Dumpling 200", "Noodle 300"}},
        {"room for every layer", Request(kFindPoiAround, 10), {"Fuel 30"}},
        {"a wider range", Request(kFindPoiAround, 10, 1000), {"Fuel 30"}},
        {"keyword inside the name",
         Request(kFindPoiAround, 10, 100, "Dumpling"),
         {"Dumpling 200", "Dumpling 500"}},
        {"keyword case matters", Request(kFindPoiAround, 10, 100, "dumpling"), {}},
        {"layer list", Request(kFindPoiAround, 10), {"Fuel 30"}},
        {"layers beyond a short list", Request(kFindPoiAround, 10), kFoodByDistance},
        {"first area pair", Request(kFindPoiAround, 10), {"Noodle 300"}},
        {"only the first area pair",
         Request(kFindPoiAround, 10),
         {"Fuel 30", "Noodle 100", "Dumpling 200", "Noodle 300", "Noodle 400"}},
    };
    cases[1].expected.insert(cases[1].expected.end(), kFoodByDistance.begin(), kFoodByDistance.end());
    cases[2].expected = cases[1].expected;
    cases[2].expected.push_back("Shop 5000");
    cases[5].params.layers = {fuelOnly, 2};
    cases[6].params.layers = {foodOnly, 1};
    cases[7].params.areas = {chaoyang, 1};
    cases[8].params.areas = {beijingThenTianjin, 2};
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.params), c.expected) << c.what;
    }
}

TEST_F(PositionSearch, MeasuresHaversineMetresAndSortsByThem) {
    const Names found = Run(Request(kFindPoiAround, 10));
    ASSERT_EQ(found.size(), 6u);
    for (size_t i = 0; i < found.size(); ++i) {
        const tagPOINT at{results[i].x, results[i].y};
        EXPECT_EQ(results[i].distance, static_cast<int32_t>(DistLoLa_WGS84_Haversine(kCentre, at)))
            << found[i];
        EXPECT_EQ(results[i].box.left, at.x);
        EXPECT_EQ(results[i].box.bottom, at.y);
        EXPECT_EQ(results[i].category, uint32_t{kCategoryPoi});
        if (i > 0) {
            EXPECT_LE(results[i - 1].distance, results[i].distance);
        }
    }
}

TEST_F(PositionSearch, HugeRangesAreClampedToTheMap) {
    // Of the 11 entries the unnamed one and the second Noodle 100 drop out, which leaves 9. A box
    // widened by INT32_MAX without clamping would leave the range of 32-bit coordinates.
    const Names found = Run(Request(kFindPoiAround, 20, INT32_MAX));
    EXPECT_EQ(found.size(), 9u);  // all named points of interest, one name once
    EXPECT_EQ(found.front(), "Fuel 30");
}

TEST_F(PositionSearch, SearchesAroundEveryRouteNodeAfterTheFirst) {
    SRoutingResultRec records[] = {
        {layout.NodeAt(kSouth), kNoTopologyId, 0},
        {layout.NodeAt(kCentre), layout.roadIds[0], 100},
        {layout.NodeAt(kNorth), layout.roadIds[1], 100},
    };
    ASSERT_NE(records[2].node, fixtures::kNoNode);
    SRoutingResult route{};
    route.records = records;
    route.count = 3;
    // Tea North is 10 micro-degrees from its node and Fuel 30 is 30 from the centre, so the merged
    // list is ordered by the distance to the node each was found at. Tea South is absent because
    // the first node is not searched. The centre comes before the north node, so with room for 3
    // its food takes all the places.
    Names along = {"Tea North", "Fuel 30"};
    along.insert(along.end(), kFoodByDistance.begin(), kFoodByDistance.end());
    EXPECT_EQ(Run(Request(kFindPoiAlongRoute, 10), &route), along);
    EXPECT_EQ(Run(Request(kFindPoiAlongRoute, 3), &route),
              (Names{"Noodle 100", "Dumpling 200", "Noodle 300"}))
        << "a full buffer takes nothing from later nodes";
    route.count = 1;
    EXPECT_EQ(Run(Request(kFindPoiAlongRoute, 10), &route), Names{});
    EXPECT_EQ(Run(Request(kFindPoiAlongRoute, 10), nullptr), Names{});
}

TEST_F(PositionSearch, FindsRoadsWhoseBoxMeetsTheQueryBox) {
    Names found = Run(Request(kFindRoadAround, 10));
    // The order of roads is not part of what is checked, hence the sort. Unlike points of
    // interest, an unnamed road is reported.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Names{"", "Road A", "Road B"}));

    ASSERT_EQ(Run(Request(kFindRoadAround, 10, 100, "Road B")), Names{"Road B"});
    const SGisObject& road = results[0];
    EXPECT_EQ(road.category, uint32_t{kCategoryLine});
    EXPECT_EQ(road.uid, layout.roadIds[1]);
    EXPECT_EQ(road.x, kCentre.x);
    EXPECT_EQ(road.y, (kCentre.y + kNorth.y) / 2);
    EXPECT_EQ(road.town, 1);
    EXPECT_EQ(road.attributes[1], 1);
    EXPECT_EQ(road.attributes[2], 5);
    EXPECT_EQ(road.attributes[3], 9);
    // The distance to the middle of the road's box is a flat estimate of 9 micro-degrees of
    // latitude to the metre: 50000 / 2 / 9 = 2777, rounded down, not the haversine value used for
    // points of interest.
    EXPECT_EQ(road.distance, (kNorth.y - kCentre.y) / 2 / 9);

    EXPECT_EQ(Run(Request(kFindRoadAround, 1)).size(), 1u);
    SAdmPair haidian[] = {{0, 0}};
    SFindInParams inHaidian = Request(kFindRoadAround, 10);
    inHaidian.areas = {haidian, 1};
    found = Run(inHaidian);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Names{"", "Road A"}));
}

TEST_F(PositionSearch, SelectsPointsOfInterestByLayerFlagOneAndArea) {
    // This find wants a flag for each of the three layers: two flags give nothing at all, where
    // the around find just skips layers past the list. The flag has to be exactly 1, so food
    // marked 2 is skipped. Unnamed and repeated names are kept.
    uint32_t food[] = {1, 0, 0};
    uint32_t flagTwo[] = {2, 1, 0};
    uint32_t short_[] = {1, 1};
    SAdmPair beijing[] = {{0, kAnyArea}};
    // With any city the town is not looked at: the pair also returns Noodle 300 from town 1.
    SAdmPair anyCity[] = {{kAnyArea, 0}};
    // Both pairs count here, unlike in the around find: {1, 0} brings Dumpling 500 and {0, 1}
    // brings Noodle 300.
    SAdmPair tianjinThenChaoyang[] = {{1, 0}, {0, 1}};
    struct Case {
        const char* what;
        SLyrMskList layers;
        SAdmList areas;
        Names expected;
    };
    const Case cases[] = {
        {"food in Beijing",
         {food, 3},
         {beijing, 1},
         {"", "Dumpling 200", "Noodle 100", "Noodle 100", "Noodle 300", "Noodle 400", "Tea North",
          "Tea South"}},
        {"a flag of 2 skips the layer", {flagTwo, 3}, {beijing, 1}, {"Fuel 30"}},
        {"a pair of any city",
         {food, 3},
         {anyCity, 1},
         {"", "Dumpling 200", "Dumpling 500", "Noodle 100", "Noodle 100", "Noodle 300", "Noodle 400",
          "Tea North", "Tea South"}},
        {"pairs in order", {food, 3}, {tianjinThenChaoyang, 2}, {"Dumpling 500", "Noodle 300"}},
        {"list shorter than the layers", {short_, 2}, {beijing, 1}, {}},
        {"no area", {food, 3}, {beijing, 0}, {}},
    };
    for (const Case& c : cases) {
        SFindInParams params = Request(kFindPoiByLayerAndArea, 20);
        params.layers = c.layers;
        params.areas = c.areas;
        Names found = Run(params);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.expected) << c.what;
    }
    SFindInParams two = Request(kFindPoiByLayerAndArea, 2);
    two.layers = {food, 3};
    two.areas = {beijing, 1};
    EXPECT_EQ(Run(two).size(), 2u);
}

// Gathers the names passed to the callback. Take returns 0 on the object that reaches stopAfter,
// which ends the find; that object has been taken and is still counted in the return value.
struct Passed {
    Names names;
    size_t stopAfter = SIZE_MAX;

    static int Take(void* context, SGisObject* object) {
        Passed& self = *static_cast<Passed*>(context);
        self.names.push_back(Narrow(object->name));
        return self.names.size() < self.stopAfter ? 1 : 0;
    }
};

TEST_F(PositionSearch, PassesEveryPointOfInterestInRangeToTheCallback) {
    Passed all;
    find.SetPositionResultCallback(Passed::Take, &all);
    EXPECT_EQ(find.Find_Position_SPointCB(kCentre.x, kCentre.y, 100, nullptr), 8);
    std::sort(all.names.begin(), all.names.end());
    EXPECT_EQ(all.names, (Names{"", "Dumpling 200", "Dumpling 500", "Fuel 30", "Noodle 100", "Noodle 100",
                                "Noodle 300", "Noodle 400"}));

    uint32_t fuelOnly[] = {0, 1};
    SLyrMskList fuel{fuelOnly, 2};
    Passed two;
    two.stopAfter = 2;
    find.SetPositionResultCallback(Passed::Take, &two);
    EXPECT_EQ(find.Find_Position_SPointCB(kCentre.x, kCentre.y, 1000, nullptr), 2);
    // two already holds two names, so Take refuses the first fuel object as well; the find still
    // returns 1 for it.
    EXPECT_EQ(find.Find_Position_SPointCB(kCentre.x, kCentre.y, 1000, &fuel), 1);
}

}  // namespace
