// The map engine facade: every guarded call answers only while the map is open and no route
// search runs, the calls that answer at any time, the keyword walks by kind, the hit tests' refill,
// the find along a route, and the route search holding the engine against the frame thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "guidance/route_geometry.h"
#include "mapbuilder/keyword_trie_writer.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/map_engine.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using namespace std::chrono_literals;
using fixtures::Narrow;
using fixtures::WideText;

// Coordinates are in millionths of a degree: the distance test expects 10000 units of y to be
// about 1111 metres, which is 0.01 degree of latitude. The street starts at this origin and runs
// 10 * 200 = 2000 units along x.
constexpr int32_t kX0 = 116400000;
constexpr int32_t kY0 = 39900000;
constexpr int kMainRoads = 10;
constexpr int32_t kSpacing = 200;
const SScreenCfg kScreen{800, 480, 400, 240};
// A doorplate key longer than the walk searches.
const std::u16string kLongKey = u"LONG" + std::u16string(36, u'X');

tagPOINT At(int32_t dx, int32_t dy) {
    return {kX0 + dx, kY0 + dy};
}

// A main street of ten roads along x with a side road, a cafe at its first crossing and at every
// crossing from the third on, a fuel station, a park, two cities.
fixtures::MapScene StreetScene() {
    fixtures::MapScene s;
    // The last number is what IsLayerVisibleSPoint is expected to answer, nonzero for Food and 0
    // for Fuel. The order here gives the layer numbers the filters and lookups use.
    s.poiLayers = {{"Food", 1, 1}, {"Fuel", 1, 0}};
    s.lineLayers = {{"Road", 1, 0}};
    s.polygonLayers = {{"Park", 1, 0}};
    s.cities = {{"Beijing", At(0, 0), {{"Haidian", At(100, 100)}, {"Chaoyang", At(900, 100)}}},
                {"Tianjin", At(5000, 0), {{"Heping", At(5100, 0)}}}};
    // Each road starts where the one before it ends, so a search can follow the street from end to
    // end. Ten roads give eleven crossings, at x = 0, 200, up to 2000.
    for (int i = 0; i < kMainRoads; ++i) {
        fixtures::MapRoad road;
        road.name = "MAIN" + std::to_string(i);
        road.points = {At(i * kSpacing, 0), At((i + 1) * kSpacing, 0)};
        s.roads.push_back(road);
    }
    fixtures::MapRoad side;
    side.name = "SIDE";
    side.points = {At(4 * kSpacing, 0), At(4 * kSpacing, 600)};
    s.roads.push_back(side);
    // With CAFE2 to CAFE10 below this makes ten cafes, the same number as kMainRoads, and the
    // keyword tests count on that. The crossing at x = 200 gets none, which the find along the
    // route relies on.
    s.pois.push_back({0, "CAFE START", At(0, 20)});  // at the first crossing only
    for (int i = 2; i <= kMainRoads; ++i) {
        s.pois.push_back({0, "CAFE" + std::to_string(i), At(i * kSpacing, 20)});
    }
    s.pois.push_back({1, "FUEL", At(300, -300)});
    s.polygons = {{0, "PARK", {At(1000, 400), At(1200, 400), At(1200, 600), At(1000, 600)}}};
    return s;
}

// Every layer of every category enabled, in GIS points around the street.
struct WholeView {
    // The view keeps pointers into this vector, so the vector has to be declared before it, and a
    // copied WholeView would still point at the flags of the one it came from. Eight flags are
    // more than the layers any category of the scene has.
    std::vector<uint32_t> all = std::vector<uint32_t>(8, 1);
    SMapViewParam view{kX0 + 1000, kY0, 4000, 4000, 0, {all.data(), all.data(), all.data()}, {}, {}};
};

// The ids the written map gave to the scene's objects. It is filled by SetUpTestSuite, so whatever
// reads it has to run after that.
fixtures::MapLayout g_layout;

// The ends of a search along the whole main street, snapped by the facade.
bool SnapStreetEnds(CMapEngineAPI& engine, SRoutingPoint* from, SRoutingPoint* to) {
    // The ends lie 50 units inside the street and 5 beside it, at x = 50 on MAIN0 and x = 1950 on
    // MAIN9.
    return engine.GetRoutingPoint(At(50, 5), {0, 0}, from) &&
           engine.GetRoutingPoint(At(kMainRoads * kSpacing - 50, 5), {0, 0}, to);
}

int SearchStreet(CMapEngineAPI& engine) {
    SRoutingPoint from{}, to{};
    // The result is ignored on purpose of the closed checks: when the snapping is refused the
    // search is still asked, with zeroed points, and must be refused by itself.
    SnapStreetEnds(engine, &from, &to);
    return engine.Dijkstra_Global(from, to, nullptr, nullptr);
}

int CountPayload(void* context, const STriePayload&) {
    ++*static_cast<int*>(context);
    // Returning 1 lets the walk go on; the keyword cases expect up to ten reports from one walk.
    return 1;
}

int CountObject(SGisObject*, void* user) {
    ++*static_cast<int*>(user);
    return 1;
}

class MapEngineApi : public ::testing::Test {
protected:
    // The map folder is written once and shared by the tests of the suite, while each test gets an
    // engine of its own. The file system and the keys are set up before any test opens the map.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
        dir = new fixtures::ScratchDir;
        const fixtures::MapScene scene = StreetScene();
        g_layout = fixtures::WriteMapFolder(scene, dir->File("map"), fixtures::kMapTestKeys);
        // The tries are built from the layout that writing the map returned, so the map has to be
        // written first.
        fixtures::KeywordTries tries = fixtures::KeywordTriesFromScene(scene, g_layout);
        // The first number after the key is the object id and the next one its layer: the Food
        // filter is expected to let NO 1 through and to drop NO 2.
        tries.doorplates = {{u"NO 1", 901, 0, 0, 0}, {u"NO 2", 902, 1, 0, 0}, {kLongKey, 903, 0, 0, 0}};
        fixtures::WriteKeywordTries(dir->File("map"), "", tries);
    }
    static void TearDownTestSuite() { delete dir; }
    // Also runs after tests that have closed the engine themselves, so Close has to bear being
    // called twice.
    void TearDown() override { engine.Close(); }

    void OpenMap() {
        ASSERT_EQ(engine.Open(dir->File("map").c_str(), "", nullptr, &kScreen, nullptr), 1);
        int zones[3][2] = {{5, 7}, {20, 6}, {60, 3}};
        float factors[12];
        std::fill(std::begin(factors), std::end(factors), 1.0f);
        ASSERT_EQ(engine.SetRoutingWeight(zones, factors, RoutingMode(4), 0), 1);
    }

    static fixtures::ScratchDir* dir;
    CMapEngine engine;
};

fixtures::ScratchDir* MapEngineApi::dir = nullptr;

// ---------------------------------------------------------------------------------------------
// The guarded calls, each true when it gave something other than its closed result

struct GuardedCall {
    const char* name;
    std::function<bool(CMapEngine&)> answers;
    bool answersWhenOpen;  // false for a call whose open result cannot be told from the closed one
};

// The list is built anew for each round because the ids are copied out of g_layout into the
// lambdas. A lambda that needs a gathered view, a route or a keyword walk makes it itself, through
// calls that are refused as well while the engine is closed.
std::vector<GuardedCall> GuardedCalls() {
    const uint32_t poi = g_layout.poiIds[1];
    const uint32_t road = g_layout.roadIds[0];
    const uint32_t park = g_layout.polygonIds[0];
    // The arguments are picked so that the open result differs from the closed one. Tianjin has
    // code 1 and Chaoyang is town 1 of Beijing, whereas the first city or town would answer 0,
    // just as a closed engine does. The layer code's closed result is -1, so there it is compared
    // with that.
    return {
        {"GetCityNum", [](CMapEngine& e) { return e.GetCityNum() != 0; }, true},
        {"GetCityName", [](CMapEngine& e) { return e.GetCityName(1) != nullptr; }, true},
        {"GetTownName", [](CMapEngine& e) { return e.GetTownName(0, 1) != nullptr; }, true},
        {"GetTownNum", [](CMapEngine& e) { return e.GetTownNum(0) != 0; }, true},
        {"GetCityCode", [](CMapEngine& e) { return e.GetCityCode(WideText("Tianjin")) != 0; }, true},
        {"GetTownCode", [](CMapEngine& e) { return e.GetTownCode(0, WideText("Chaoyang")) != 0; }, true},
        {"GetTownPnt_GIS", [](CMapEngine& e) { return e.GetTownPnt_GIS(0, 0).x != 0; }, true},
        {"GetLayerName", [](CMapEngine& e) { return e.GetLayerName(kCategoryLine, 0) != nullptr; }, true},
        {"GetLayerClassCodeByName",
         [](CMapEngine& e) { return e.GetLayerClassCodeByName(kCategoryPoi, WideText("Fuel")) != -1; }, true},
        {"IsLayerVisibleSPoint", [](CMapEngine& e) { return e.IsLayerVisibleSPoint(0) != 0; }, true},
        {"GetLayerNum", [](CMapEngine& e) { return e.GetLayerNum(kCategoryPoi) != 0; }, true},
        {"GetTotalObjNumByCategy", [](CMapEngine& e) { return e.GetTotalObjNumByCategy(kCategoryLine) != 0; },
         true},
        {"GetSPOIObjectByID",
         [poi](CMapEngine& e) {
             SGisObject o;
             return e.GetSPOIObjectByID(poi, &o) != 0;
         },
         true},
        {"GetSLineObjectByID",
         [road](CMapEngine& e) {
             SGisObject o;
             return e.GetSLineObjectByID(road, &o) != 0;
         },
         true},
        {"GetSPolygonObjectByID",
         [park](CMapEngine& e) {
             SGisObject o;
             return e.GetSPolygonObjectByID(park, &o) != 0;
         },
         true},
        {"GetSLineByID_StaticBuffer",
         [road](CMapEngine& e) {
             // Starting at 9 makes a closed call prove two things: it returns null and it sets the
             // count to 0. A count left untouched would be taken for an answer.
             unsigned short n = 9;
             return e.GetSLineByID_StaticBuffer(road, &n) != nullptr || n != 0;
         },
         true},
        {"GetLineNameByNID",
         [](CMapEngine& e) {
             unsigned short name[64];
             return e.GetLineNameByNID(0, name, 64) != 0;
         },
         true},
        {"GetPOINameByNID",
         [](CMapEngine& e) {
             unsigned short name[64];
             return e.GetPOINameByNID(0, name, 64) != 0;
         },
         true},
        {"GetSNodeInfo_BySNodeID",
         [](CMapEngine& e) {
             SNodeFRT node;
             return e.GetSNodeInfo_BySNodeID(0, &node) != 0;
         },
         true},
        {"GetSNodeInfo_BySPathID_SGisObject",
         [road](CMapEngine& e) {
             // Just the uid is filled in, so the two end nodes have to be found from the id alone.
             SGisObject o{};
             o.uid = road;
             SNodeFRT from, to;
             return e.GetSNodeInfo_BySPathID_SGisObject(&o, &from, &to) != 0;
         },
         true},
        {"GetSNodeInfo_ByID",
         [](CMapEngine& e) {
             S_NWNode node;
             return e.GetSNodeInfo_ByID(0, &node) != 0;
         },
         true},
        {"GetMapViewElements",
         [](CMapEngine& e) {
             WholeView w;
             return e.GetMapViewElements(&w.view, false) != 0;
         },
         true},
        {"GetMapViewElements_RtRstPath",
         [](CMapEngine& e) {
             WholeView w;
             // While the engine is closed this search is refused and GetRoutingResult gives null,
             // so the gathering below is then asked with a null route.
             SearchStreet(e);
             return e.GetMapViewElements_RtRstPath(&w.view, e.GetRoutingResult()) != 0;
         },
         true},
        {"GetSMapViewElementsStutPtr",
         [](CMapEngine& e) { return e.GetSMapViewElementsStutPtr() != nullptr; }, true},
        {"GetSMapViewElementsSLineStut_RtRst_Ptr",
         [](CMapEngine& e) { return e.GetSMapViewElementsSLineStut_RtRst_Ptr() != nullptr; }, true},
        {"GetScreenElements_SPoint",
         [](CMapEngine& e) {
             WholeView w;
             // The view is gathered before the hit test is asked. The point At(400, 20) is where
             // CAFE2 stands.
             e.GetMapViewElements(&w.view, false);
             SGisObject hits[2];
             return e.GetScreenElements_SPoint(At(400, 20), hits, 2, 5) != 0;
         },
         true},
        {"GetScreenElements_SLine",
         [](CMapEngine& e) {
             WholeView w;
             e.GetMapViewElements(&w.view, false);
             // The point is halfway along MAIN1, which runs from x = 200 to 400, and 3 units
             // beside it.
             SGisObject hits[2];
             return e.GetScreenElements_SLine(At(300, 3), hits, 2, 10) != 0;
         },
         true},
        {"GetScreenElememts",
         [](CMapEngine& e) {
             WholeView w;
             e.GetMapViewElements(&w.view, false);
             // The point is the middle of the park, which spans 1000 to 1200 in x and 400 to 600
             // in y.
             SGisObject hit;
             return e.GetScreenElememts(At(1100, 500), &hit, 5, 5, 1) != 0;
         },
         true},
        {"SetScreenConfig",
         [](CMapEngine& e) {
             // The call gives nothing back to judge by, hence the fixed false. It still runs in
             // the closed rounds, where it must at least do no harm.
             e.SetScreenConfig(&kScreen);
             return false;
         },
         false},
        {"GisToScr",
         [](CMapEngine& e) {
             WholeView w;  // the route gathering sets the map's transform to the view
             // The order matters: the search makes the route, the gathering of that route sets the
             // transform, and then the conversion can give a nonzero x.
             SearchStreet(e);
             e.GetMapViewElements_RtRstPath(&w.view, e.GetRoutingResult());
             return e.GisToScr({w.view.centreX, w.view.centreY}).x != 0;
         },
         true},
        {"ScrToGis",
         [](CMapEngine& e) {
             return e.ScrToGis({400, 240}).x != 0;
         },
         true},
        {"GetEarthRatio", [](CMapEngine& e) { return e.GetEarthRatio(At(0, 0)) != 0; }, true},
        {"IsSLineRoutable", [](CMapEngine& e) { return e.IsSLineRoutable(0) != 0; }, true},
        {"GetRoutingPoint",
         [](CMapEngine& e) {
             SRoutingPoint p{};
             return e.GetRoutingPoint(At(300, 5), {0, 0}, &p) != 0;
         },
         true},
        {"GetRoutingResult", [](CMapEngine& e) { return e.GetRoutingResult() != nullptr; }, true},
        {"Dijkstra_Global", [](CMapEngine& e) { return SearchStreet(e) != 0; }, true},
        {"Find",
         [](CMapEngine& e) {
             SGisObject found[4];
             SFindInParams params{};
             // The capacity has to match the array above, since results are written into it. The
             // search point is the crossing below CAFE2.
             params.kind = kFindPoiAround;
             params.results = found;
             params.capacity = 4;
             params.x = kX0 + 400;
             params.y = kY0;
             params.range = 20;
             return e.Find(&params, nullptr) != 0;
         },
         true},
        {"FindPOIPos",
         [](CMapEngine& e) {
             // What was found arrives through the callback registered for kFindKWByPosition, so
             // the count and not a return value tells whether the call answered.
             int reported = 0;
             e.SetFindResultCallback(kFindKWByPosition, CountObject, &reported);
             e.FindPOIPos(At(400, 20), 5, nullptr);
             return reported != 0;
         },
         true},
        {"FindPOIAlongTheWay",
         [](CMapEngine& e) {
             SearchStreet(e);
             int reported = 0;
             e.SetFindResultCallback(kFindKWByPosition, CountObject, &reported);
             e.FindPOIAlongTheWay(e.GetRoutingResult(), 5, nullptr);
             return reported != 0;
         },
         true},
        {"FindKW",
         [](CMapEngine& e) { return e.FindKW(kFindKWPois, WideText("CAFE"), nullptr, nullptr) != 0; }, true},
        {"FindKW_GetCandidateNum",
         [](CMapEngine& e) {
             // CAF is a proper prefix of the cafe names, so the walk stops at a place that still
             // has a next character, E.
             e.FindKW(kFindKWPois, WideText("CAF"), nullptr, nullptr);
             return e.FindKW_GetCandidateNum(kFindKWPois) != 0;
         },
         true},
        {"FindKW_GetCandidateResult",
         [](CMapEngine& e) {
             e.FindKW(kFindKWPois, WideText("CAF"), nullptr, nullptr);
             SFindKWCandidateResult candidate{};
             // Both the return value and the character are looked at because the call can fill in
             // a character and still return 0, as it does when the layer filter leaves no result.
             // A closed call must do neither.
             return e.FindKW_GetCandidateResult(kFindKWPois, 0, &candidate, nullptr, nullptr) != 0 ||
                    candidate.character != 0;
         },
         true},
        {"SetFindKWResultCallback",
         [](CMapEngine& e) {
             int reported = 0;
             e.SetFindKWResultCallback(kFindKWPois, CountPayload, &reported);
             e.FindKW(kFindKWPois, WideText("CAFE"), nullptr, nullptr);
             return reported != 0;
         },
         true},
        {"FindNearbyPOI", [](CMapEngine& e) { return e.FindNearbyPOI(At(400, 20), 20, 0) != nullptr; }, true},
    };
}

// Used before the map is opened, after it is closed and while a route search holds the engine, so
// all three must look the same to a caller. The name in the message tells which call answered.
void ExpectEveryCallClosed(CMapEngine& engine) {
    for (const GuardedCall& call : GuardedCalls()) {
        EXPECT_FALSE(call.answers(engine)) << call.name;
    }
}

void ExpectEveryCallAnswered(CMapEngine& engine) {
    for (const GuardedCall& call : GuardedCalls()) {
        if (call.answersWhenOpen) {
            EXPECT_TRUE(call.answers(engine)) << call.name;
        }
    }
}

TEST_F(MapEngineApi, GuardedCallsAnswerOnlyBetweenOpenAndClose) {
    ExpectEveryCallClosed(engine);
    OpenMap();
    ExpectEveryCallAnswered(engine);
    // By now the round before has left a gathered view, a route and keyword candidates behind;
    // none of it may show through after Close.
    engine.Close();
    ExpectEveryCallClosed(engine);
}

TEST_F(MapEngineApi, TheCallsForAnyTimeWorkWhileClosed) {
    OpenMap();
    engine.Close();
    SEngineVer version{};
    EXPECT_EQ(engine.GetEngineVersion(&version), 1);
    EXPECT_STREQ(version.build, "0015");
    // 10000 units are 0.01 degree of latitude, about 1111 metres.
    EXPECT_NEAR(CMapEngineAPI::DistLoLa_WGS84_Haversine(At(0, 0), At(0, 10000)), 1111.0, 2.0);
    int zones[3][2] = {{1, 1}, {2, 2}, {3, 3}};
    float factors[12] = {};
    EXPECT_EQ(engine.SetRoutingWeight(zones, factors, RoutingMode(1), 0), 1);
    EXPECT_EQ(engine.GetDoorplateData(), 0);
    engine.Dijkstra_Cancel();
    // The first insert of an id answers 1 and a repeated one 0; the id then stays known until the
    // reset.
    EXPECT_EQ(engine.DuplicateInsert(7), 1);
    EXPECT_EQ(engine.DuplicateInsert(7), 0);
    EXPECT_EQ(engine.DuplicateFind(7), 1);
    engine.DuplicateReset();
    EXPECT_EQ(engine.DuplicateFind(7), 0);
    EXPECT_EQ(engine.GetMmfHead(), nullptr);  // no map header once closed
}

// ---------------------------------------------------------------------------------------------
// Lookups

TEST_F(MapEngineApi, LookupsAnswerNotFoundAndOutOfRangeAsStated) {
    OpenMap();
    EXPECT_EQ(engine.GetCityCode(WideText("Tianjin")), 1);
    EXPECT_EQ(engine.GetCityCode(WideText("Nowhere")), -1);
    // Heping is a town of Tianjin, city 1, so asking for it under city 0 finds nothing: the lookup
    // stays within the given city.
    EXPECT_EQ(engine.GetTownCode(0, WideText("Heping")), -1);
    EXPECT_EQ(Narrow(engine.GetTownName(1, 0)), "Heping");
    // kNoTown asks for the city's own position. Beijing lies at kX0, while its first town would
    // give kX0 + 100.
    EXPECT_EQ(engine.GetTownPnt_GIS(0, CMapSub::kNoTown).x, kX0);
    EXPECT_EQ(Narrow(engine.GetLayerName(kCategoryPoi, 1)), "Fuel");
    EXPECT_EQ(engine.GetLayerName(kCategoryPoi, 2), nullptr);
    EXPECT_EQ(engine.GetLayerName(3, 0), nullptr);
    EXPECT_EQ(engine.GetLayerClassCodeByName(kCategoryPolygon, WideText("Park")), 0);
    // An unknown name in a valid category gives the layer count, 2 here, and not -1, which stands
    // for an invalid category. A caller has to compare the code with the count before using it as
    // a layer number.
    EXPECT_EQ(engine.GetLayerClassCodeByName(kCategoryPoi, WideText("Bank")), 2) << "the layer count";
    EXPECT_EQ(engine.GetLayerClassCodeByName(3, WideText("Park")), -1);
    // Layer 1 exists but is not visible and layer 2 does not exist; both answer 0, so the result
    // cannot tell the two apart.
    EXPECT_EQ(engine.IsLayerVisibleSPoint(1), 0);
    EXPECT_EQ(engine.IsLayerVisibleSPoint(2), 0);

    unsigned short count = 9;
    const tagPOINT* shape = engine.GetSLineByID_StaticBuffer(g_layout.roadIds[3], &count);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(count, 2);
    // The fourth road, MAIN3, runs from x = 600 to 800, and 800 is 4 * kSpacing.
    EXPECT_EQ(shape[1].x, kX0 + 4 * kSpacing);
    EXPECT_EQ(engine.GetSLineByID_StaticBuffer(9999, &count), nullptr);
    // The count is cleared on an unknown id too, so the 2 of the former call does not remain.
    EXPECT_EQ(count, 0);
}

TEST_F(MapEngineApi, HitsAreFilledAgainFromTheMap) {
    OpenMap();
    WholeView w;
    ASSERT_EQ(engine.GetMapViewElements(&w.view, false), 1);
    SGisObject hits[2];
    ASSERT_EQ(engine.GetScreenElements_SPoint(At(400, 20), hits, 2, 5), 1);
    EXPECT_EQ(Narrow(hits[0].name), "CAFE2");
    EXPECT_EQ(hits[0].x, kX0 + 400) << "the position comes from the map";

    SGisObject hit;
    // The point lies inside the park and far from every road and cafe, so the polygon is the hit.
    // At (300, 2) below it is MAIN1 instead.
    ASSERT_EQ(engine.GetScreenElememts(At(1100, 500), &hit, 5, 5, 1), 1);
    EXPECT_EQ(hit.category, uint32_t{kCategoryPolygon});
    EXPECT_EQ(hit.uid, g_layout.polygonIds[0]);
    EXPECT_EQ(hit.box.left, kX0 + 1000);
    ASSERT_EQ(engine.GetScreenElememts(At(300, 2), &hit, 5, 5, 1), 1);
    EXPECT_EQ(Narrow(hit.name), "MAIN1");
    EXPECT_EQ(hit.pointCount, 2);
}

TEST(PointInPolygon, FollowsTheEvenOddRule) {
    // The ring is not closed by repeating its first corner, so the edge from the last corner back
    // to the first has to be implied. To the right of (5, 5) the outline is crossed once, which is
    // odd and means inside; from (15, 5) it is crossed not at all, or twice to the left. With no
    // corners nothing is inside.
    const tagPOINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        tagPOINT p;
        int n;
        int inside;
    };
    for (const Case& c : {Case{{5, 5}, 4, 1}, Case{{15, 5}, 4, 0}, Case{{5, 5}, 0, 0}}) {
        EXPECT_EQ(IsPntInpolygon(c.p, square, c.n), c.inside) << c.p.x << " n " << c.n;
    }
}

// ---------------------------------------------------------------------------------------------
// Keyword walks

TEST_F(MapEngineApi, FindKWWalksTheTrieOfItsKindWithItsFilters) {
    OpenMap();
    // A filter holds one flag per layer number, so {1, 0} lets layer 0 through and drops layer 1.
    uint32_t foodOnly[] = {1, 0};
    SLyrMskList food{foodOnly, 2};
    uint32_t layerOneOnly[] = {0, 1};
    SLyrMskList layerOne{layerOneOnly, 2};
    struct Case {
        const char* what;
        int kind;
        std::string keyword;
        SLyrMskList* layers;
        int result;
        int reported;
    };
    // Keywords are in lower case and the stored keys in upper case, so the walk must match them
    // regardless of case. The result says whether the kind has a trie to walk, not whether
    // something was found: the fuel filter drops all ten cafes and the call still gives 1. The
    // long key has 40 units; a keyword of 4 + 28 = 32 units finds it, one unit more does not.
    const Case cases[] = {
        {"roads", kFindKWRoads, "main", nullptr, 1, kMainRoads},
        {"points of interest", kFindKWPois, "cafe", nullptr, 1, kMainRoads},
        {"points of interest, fuel layer only", kFindKWPois, "cafe", &layerOne, 1, 0},
        {"doorplates with layer list", kFindKWDoorplateNames, "no ", &food, 1, 1},
        {"doorplates without filters", kFindKWDoorplates, "no ", &food, 1, 2},
        {"32 units of a longer key", kFindKWDoorplates, "long" + std::string(28, 'x'), nullptr, 1, 1},
        {"33 units find nothing", kFindKWDoorplates, "long" + std::string(29, 'x'), nullptr, 1, 0},
        {"not in the trie", kFindKWRoads, "cafe", nullptr, 1, 0},
        {"empty", kFindKWRoads, "", nullptr, 1, 0},
        {"kind 4", kFindKWByPosition, "cafe", nullptr, 0, 0},
        {"kind -1", -1, "cafe", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int reported = 0;
        // No callback is registered for kFindKWDoorplateNames, so the one report expected for that
        // kind has to come through one of these three.
        for (int kind : {kFindKWRoads, kFindKWDoorplates, kFindKWPois}) {
            engine.SetFindKWResultCallback(kind, CountPayload, &reported);
        }
        EXPECT_EQ(engine.FindKW(c.kind, WideText(c.keyword.c_str()), nullptr, c.layers), c.result);
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(MapEngineApi, CandidatesTellTheNextCharactersAndWhetherTheyLeadToAResult) {
    OpenMap();
    uint32_t fuelOnly[] = {0, 1};
    SLyrMskList fuel{fuelOnly, 2};
    // Candidates belong to the last walk of their kind, so a walk has to come first. After MAI all
    // ten road names go on with N, which gives a single candidate.
    engine.FindKW(kFindKWRoads, WideText("mai"), nullptr, nullptr);
    ASSERT_EQ(engine.FindKW_GetCandidateNum(kFindKWRoads), 1u);
    SFindKWCandidateResult candidate{};
    EXPECT_EQ(engine.FindKW_GetCandidateResult(kFindKWRoads, 0, &candidate, nullptr, nullptr), 1);
    EXPECT_EQ(candidate.index, 0u);
    EXPECT_EQ(candidate.character, uint32_t{'N'});
    EXPECT_EQ(candidate.leadsToResult, 1u);
    // The roads lie in layer 0, which this filter drops. The call returns 0 but still names the
    // character, so the caller can show it as leading nowhere.
    EXPECT_EQ(engine.FindKW_GetCandidateResult(kFindKWRoads, 0, &candidate, nullptr, &fuel), 0)
        << "no road lies in layer 1";
    EXPECT_EQ(candidate.character, uint32_t{'N'});
    EXPECT_EQ(engine.FindKW_GetCandidateResult(kFindKWRoads, 1, &candidate, nullptr, nullptr), 0);
    // An index past the last candidate clears the character, so the N of the call before does not
    // remain.
    EXPECT_EQ(candidate.character, 0u);

    engine.FindKW(kFindKWPois, WideText("cafe"), nullptr, nullptr);
    // The blank comes from CAFE START, the 1 from CAFE10 and 2 to 9 from the other eight cafes.
    EXPECT_EQ(engine.FindKW_GetCandidateNum(kFindKWPois), 10u) << "' ' and the digits 1 to 9";
    engine.FindKW(kFindKWPois, WideText("tea"), nullptr, nullptr);
    // A walk that fails leaves no candidates, and those of the walk for cafe are gone.
    EXPECT_EQ(engine.FindKW_GetCandidateNum(kFindKWPois), 0u);
    EXPECT_EQ(engine.FindKW_GetCandidateNum(4), 0u);
}

// ---------------------------------------------------------------------------------------------
// Finds

TEST_F(MapEngineApi, FindAlongTheWayReportsAroundEveryNodeAfterTheFirst) {
    OpenMap();
    ASSERT_EQ(SearchStreet(engine), 1);
    const SRoutingResult* route = engine.GetRoutingResult();
    ASSERT_GE(route->count, 3);
    std::vector<std::string> names;
    // The callback is a plain function pointer, so the list to fill travels through the user
    // pointer. The name is copied during the call, and nothing of the object is kept afterwards.
    struct Collector {
        static int Add(SGisObject* object, void* user) {
            static_cast<std::vector<std::string>*>(user)->push_back(Narrow(object->name));
            return 1;
        }
    };
    engine.SetFindResultCallback(kFindKWByPosition, Collector::Add, &names);
    // The call returns 0 even though cafes are reported; what was found is told by the callback
    // alone.
    EXPECT_EQ(engine.FindPOIAlongTheWay(route, 5, nullptr), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CAFE START"), 0) << "the first node is not searched";
    EXPECT_EQ(names.size(), static_cast<size_t>(route->count - 2))
        << "a cafe at every later crossing but the second";

    SRoutingResult single = *route;
    single.count = 1;
    names.clear();
    // Forgets the ids remembered so far, so that an empty list below cannot be put down to cafes
    // already known as duplicates.
    engine.DuplicateReset();
    // With a count of 1 the route has just its first node, which is not searched. A null route
    // must be accepted and find nothing as well.
    engine.FindPOIAlongTheWay(&single, 5, nullptr);
    engine.FindPOIAlongTheWay(nullptr, 5, nullptr);
    EXPECT_TRUE(names.empty());
}

// ---------------------------------------------------------------------------------------------
// The route search against the frame thread

// Waits up to five seconds for condition.
template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 5000 && !condition(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

// What two threads saw, in the order they saw it.
class EventLog {
public:
    void Add(const std::string& event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    // Returns a copy, so the caller can look through it without holding the lock.
    std::vector<std::string> Events() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

// The routing thread: one search whose progress callback notes, at its first call, that the
// search runs ("search runs" in the log) and, when told to pause, waits there until let go.
class RoutingThread {
public:
    RoutingThread(CMapEngineAPI& engine, SRoutingPoint from, SRoutingPoint to, bool pause, EventLog* log)
        : m_pause(pause), m_log(log) {
        // The progress callback has no user pointer, so it finds its object through this static.
        // It has to be set before the thread starts, and two of these objects must not live at the
        // same time.
        s_current = this;
        // The thread is started in the body, once the members it uses are initialised. The ends
        // are captured by value, but the engine by reference, so the engine must outlive the
        // thread.
        m_thread = std::thread([this, &engine, from, to]() mutable {
            m_result = engine.Dijkstra_Global(from, to, nullptr, Progress);
        });
    }
    ~RoutingThread() {
        // Lets a paused search go first, so leaving a test early does not hang. The static is
        // cleared after the thread has ended because Progress still reads it until then.
        Join();
        s_current = nullptr;
    }

    bool WaitUntilRunning() {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Gives false if the search has not begun within five seconds, so a search that never
        // starts fails the test and does not block it.
        return m_changed.wait_for(lock, 5s, [this] { return m_running; });
    }
    bool Running() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_running;
    }
    // Lets a paused search go on and waits for its result.
    int Join() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the lock so that a search about to wait cannot miss it. The lock is
            // released before the join below, because the waiting callback needs the mutex to
            // return.
            m_let = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
        // Written by the routing thread without a lock, which is sound because it is read after
        // the join. A second call skips the join and gives the same result.
        return m_result;
    }

private:
    static void Progress(unsigned int, unsigned int) {
        RoutingThread* self = s_current;
        std::unique_lock<std::mutex> lock(self->m_mutex);
        // Later progress calls return here. The flag is not cleared when the search ends, so it
        // means that the search has begun, not that it is still going on.
        if (self->m_running) {
            return;
        }
        self->m_running = true;
        if (self->m_log) {
            self->m_log->Add("search runs");
        }
        self->m_changed.notify_all();
        if (self->m_pause) {
            // Waiting gives up the mutex, so Running and Join can take it meanwhile. If Join has
            // already let the search go, the wait returns at once.
            self->m_changed.wait(lock, [self] { return self->m_let; });
        }
    }

    static RoutingThread* s_current;
    bool m_pause;
    EventLog* m_log;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_running = false;
    bool m_let = false;
    int m_result = 0;
    std::thread m_thread;
};

RoutingThread* RoutingThread::s_current = nullptr;

TEST_F(MapEngineApi, WhileARouteSearchRunsQueriesFromTheFrameThreadGetTheirClosedResults) {
    OpenMap();
    SRoutingPoint from{}, to{};
    // The ends have to be snapped before the search starts, since GetRoutingPoint is refused once
    // it runs.
    ASSERT_TRUE(SnapStreetEnds(engine, &from, &to));
    {
        RoutingThread routing(engine, from, to, true, nullptr);
        // The search now stands still inside its progress callback, so the checks below all fall
        // within it, however fast the search itself is.
        ASSERT_TRUE(routing.WaitUntilRunning());
        EXPECT_FALSE(engine.IsOpen());
        ExpectEveryCallClosed(engine);  // a second search among them does not run
        // The calls for any time still answer, and the cancel reaches the running search.
        EXPECT_NE(engine.GetMmfHead(), nullptr);
        SEngineVer version{};
        EXPECT_EQ(engine.GetEngineVersion(&version), 1);
        EXPECT_EQ(engine.DuplicateInsert(11), 1);
        // Asked while the search is paused; Join then lets it go on, and it ends with -7, the
        // result of a cancelled search.
        engine.Dijkstra_Cancel();
        EXPECT_EQ(routing.Join(), -7);
    }
    EXPECT_TRUE(engine.IsOpen());
    ExpectEveryCallAnswered(engine);
}

// The frame thread's query: at its first result it starts a search on the routing thread and
// looks on while that search waits for the query to leave.
struct QueryInside {
    CMapEngine* engine;
    SRoutingPoint from;
    SRoutingPoint to;
    EventLog log;
    // Declared after the log so that it is destroyed first: its destructor joins the thread, which
    // writes to that log.
    std::unique_ptr<RoutingThread> routing;
    bool searchAsked = false;
    // This value and the true below are the opposite of what the test expects, so a callback that
    // never ran would fail it.
    int nestedCityNum = -1;
    bool ranWhileInside = true;

    static int OnResult(SGisObject*, void* user) {
        QueryInside& q = *static_cast<QueryInside*>(user);
        // One search is enough, so further results pass through without starting another.
        if (q.routing) {
            return 1;
        }
        q.routing = std::make_unique<RoutingThread>(*q.engine, q.from, q.to, false, &q.log);
        // IsOpen turns false as soon as the search has asked for the engine, although it cannot
        // begin while this query is inside. Joining the thread here would never end, as the search
        // waits for this callback to return.
        q.searchAsked = Eventually([&q] { return !q.engine->IsOpen(); });
        q.nestedCityNum = q.engine->GetCityNum();
        // Gives a search that wrongly failed to wait the time to show itself before the flag is
        // read.
        std::this_thread::sleep_for(50ms);
        q.ranWhileInside = q.routing->Running();
        // Logged while the query is still inside, so it must come before the entry the search
        // makes.
        q.log.Add("query leaves");
        return 0;
    }
};

TEST_F(MapEngineApi, ARouteSearchStartsOnlyOnceTheQueryInsideTheEngineHasLeft) {
    OpenMap();
    QueryInside query{&engine, {}, {}, {}, nullptr};
    ASSERT_TRUE(SnapStreetEnds(engine, &query.from, &query.to));
    engine.SetFindResultCallback(kFindKWPois, QueryInside::OnResult, &query);
    EXPECT_EQ(engine.FindKW(kFindKWPois, WideText("CAFE"), nullptr, nullptr), 1);
    ASSERT_NE(query.routing, nullptr);
    // The search that had to wait still runs to its normal end, with result 1.
    EXPECT_EQ(query.routing->Join(), 1);
    EXPECT_TRUE(query.searchAsked);
    EXPECT_EQ(query.nestedCityNum, 0) << "queries asked while the search waits are refused";
    EXPECT_FALSE(query.ranWhileInside);
    EXPECT_EQ(query.log.Events(), (std::vector<std::string>{"query leaves", "search runs"}));
    EXPECT_TRUE(engine.IsOpen());
}

}  // namespace
