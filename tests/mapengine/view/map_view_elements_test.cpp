// Gathering the elements of a map view (caps, layers, names, projection, rotated views) and the
// lines of a route, on built maps.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "foundation/tick_clock.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"
#include "mapengine/view/map_view_elements.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::Narrow;

// With the centre at (200, 200), a view of 40,000 units comes to 100 units per pixel.
constexpr SScreenCfg kScreen{400, 400, 200, 200};

// A map folder opened with a browser, and the per-layer tables of one view: every layer shown
// with its names unless a test changes the tables.
class BrowsedMap {
public:
    // Writes the scene to a scratch folder and opens it from there, so the tests read through the
    // same file code as a real map. A failure is only recorded in opened, because a constructor
    // cannot return a result; a test has to assert it before using the map.
    explicit BrowsedMap(const fixtures::MapScene& scene) {
        layout = fixtures::WriteMapFolder(scene, dir.File("map"), fixtures::kMapTestKeys);
        opened = core.Open(dir.File("map").c_str(), "") == 1 && browse.Open(&core, &kScreen) == 1;
        const size_t layers[3] = {scene.poiLayers.size(), scene.lineLayers.size(),
                                  scene.polygonLayers.size()};
        // Index 0 is points of interest, 1 lines and 2 polygons, the same order as in
        // SMapViewParam. The tables have one entry for each layer of the scene.
        for (int c = 0; c < 3; ++c) {
            enable[c].assign(layers[c], 1);
            values[c].assign(layers[c], 1);
        }
    }
    // The browser was opened on the core, so it is closed first.
    ~BrowsedMap() {
        browse.Close();
        core.Close();
    }

    // Builds a view around a centre, with the full width and height in map units. The view holds
    // plain pointers into this object's tables, so it must be built after any change to them and
    // must not outlive the map.
    SMapViewParam View(tagPOINT centre, int32_t width, int32_t height, int32_t angle = 0) const {
        SMapViewParam view{};
        view.centreX = centre.x;
        view.centreY = centre.y;
        view.width = width;
        view.height = height;
        view.angle = angle;
        for (int c = 0; c < 3; ++c) {
            view.enable[c] = enable[c].data();
            view.values[c] = values[c].data();
        }
        return view;
    }

    // Gathers the view and returns the elements.
    const SMapViewElements& Gather(const SMapViewParam& view, bool project = false) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. The reference leads to the browser's own storage, so results must be
        // read before the map goes out of scope.
        EXPECT_EQ(browse.GetMapViewElements(&view, project), 1);
        return *browse.GetSMapViewElementsStutPtr();
    }

    // The first member is destroyed last, so the folder outlives the core and the browser that
    // have files of it open.
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    CSSCore core;
    CMapBrowse browse;
    bool opened = false;
    std::vector<uint32_t> enable[3];
    std::vector<uint32_t> values[3];
};

class MapViewElements : public ::testing::Test {
protected:
    // These calls set up state shared by the whole process, so once for the suite is enough. The
    // keys must be in place before a map is opened, and they come from the same fixture header as
    // those BrowsedMap passes to the map writer.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
};

// The common base has layers but no elements, so the counts in a test come from what it adds
// itself. The two point-of-interest layers differ only in their last value, which makes Food
// visible and Hidden not.
fixtures::MapScene EmptyScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Hidden", 1, 0}};
    s.lineLayers = {{"Main", 1, 0}, {"Minor", 1, 0}};
    s.polygonLayers = {{"Water", 1, 0}};
    s.cities = {{"Beijing", {kOriginX, kOriginY}, {{"Haidian", {kOriginX, kOriginY}, 0}}}};
    return s;
}

fixtures::MapRoad Road(std::vector<tagPOINT> points, std::string name = "", uint8_t layer = 0) {
    fixtures::MapRoad road;
    road.layer = layer;
    road.points = std::move(points);
    road.name = std::move(name);
    // View tests need only the shape of a road, so it is left out of the routing network; the
    // route scenes turn this on again for their roads.
    road.routable = false;
    return road;
}

// The outline has four points and is not closed by repeating the first one, so 7,000 squares come
// to 28,000 points.
fixtures::MapPolygon Square(tagPOINT corner, int32_t side, std::string name = "") {
    fixtures::MapPolygon polygon;
    polygon.name = std::move(name);
    polygon.points = {
        corner, {corner.x + side, corner.y}, {corner.x + side, corner.y + side}, {corner.x, corner.y + side}};
    return polygon;
}

// A distinct name of the given length: a running number padded with letters.
std::string LongName(uint32_t number, size_t length) {
    // The number goes in front of the padding, so names stay distinct as long as the length
    // exceeds the digits. Distinct names matter because consecutive lines with the same name share
    // one copy and would not fill the name pool.
    std::string name = std::to_string(number);
    name.resize(length, 'n');
    return name;
}

// The element arrays hold at most their capacities, whatever the map offers.
TEST_F(MapViewElements, CapsHoldOnBuiltMaps) {
    // Each case fills a scene just past one capacity and then checks the counts of what was
    // gathered.
    struct Case {
        const char* what;
        std::function<void(fixtures::MapScene&)> fill;
        std::function<void(const SMapViewElements&)> check;
    };
    const Case cases[] = {
        {"701 points of interest in enabled layers gather 700",
         [](fixtures::MapScene& s) {
             // One more than the limit is laid out on a grid, 30 to a row, well inside the view,
             // so the missing element can only be due to the cap.
             for (int32_t i = 0; i < 701; ++i) {
                 s.pois.push_back({0, "Shop", {kOriginX + (i % 30) * 100, kOriginY + (i / 30) * 100}});
             }
         },
         [](const SMapViewElements& e) {
             EXPECT_EQ(e.poiCount, 700u);
             // The global counter follows what was gathered, not the 701 that the map holds.
             EXPECT_EQ(point_num, 700u);
         }},
        {"11,001 lines gather 11,000",
         [](fixtures::MapScene& s) {
             for (int32_t i = 0; i < 11001; ++i) {
                 const tagPOINT a{kOriginX + (i % 100) * 100, kOriginY + (i / 100) * 100};
                 s.roads.push_back(Road({a, {a.x + 50, a.y}}));
             }
         },
         [](const SMapViewElements& e) {
             EXPECT_EQ(e.lineCount, 11000u);
             // Two points for each of the 11,000 lines kept. That is far below the point pool's
             // limit, so it is the line count that stops the walk here.
             EXPECT_EQ(e.pointCount, 22000u);
             EXPECT_EQ(line_num, 11000u);
         }},
        {"7,001 polygons gather 7,000",
         [](fixtures::MapScene& s) {
             for (int32_t i = 0; i < 7001; ++i) {
                 s.polygons.push_back(Square({kOriginX + (i % 100) * 100, kOriginY + (i / 100) * 100}, 50));
             }
         },
         [](const SMapViewElements& e) {
             EXPECT_EQ(e.polygonCount, 7000u);
             EXPECT_EQ(e.pointCount, 28000u);
             EXPECT_EQ(polygon_num, 7000u);
         }},
        {"the point pool stops the walk before used + 2 x count passes 71,999",
         [](fixtures::MapScene& s) {
             // Room is asked for at twice the point count. For the 22nd line that is 63,000 +
             // 6,000 = 69,000, which passes; for the 23rd it is 66,000 + 6,000 = 72,000, one more
             // than 71,999, so the walk ends there although the points alone would have fitted.
             for (int32_t i = 0; i < 25; ++i) {
                 std::vector<tagPOINT> points;
                 for (int32_t k = 0; k < 3000; ++k) {
                     points.push_back({kOriginX + k * 10, kOriginY + i * 100 + (k % 2)});
                 }
                 s.roads.push_back(Road(points));
             }
         },
         [](const SMapViewElements& e) {
             // 22 lines of 3,000 use 66,000 points; a 23rd would need 6,000 more units of room.
             EXPECT_EQ(e.lineCount, 22u);
             EXPECT_EQ(e.pointCount, 66000u);
         }},
        {"names that no longer fit the name pool point at the empty string",
         [](fixtures::MapScene& s) {
             for (uint32_t i = 0; i < 150; ++i) {
                 const tagPOINT a{kOriginX + static_cast<int32_t>(i) * 100, kOriginY};
                 s.roads.push_back(Road({a, {a.x + 50, a.y}}, LongName(i, 1000)));
             }
         },
         [](const SMapViewElements& e) {
             // Running out of name space does not drop the line: all 150 are gathered and only the
             // name is missing. It is an empty string and not a null pointer, so the text can be
             // read without a check.
             ASSERT_EQ(e.lineCount, 150u);
             std::set<std::string> names;
             uint32_t empty = 0;
             for (uint32_t i = 0; i < e.lineCount; ++i) {
                 const std::string name = Narrow(e.lines[i].name);
                 if (name.empty()) {
                     ++empty;
                     EXPECT_EQ(e.lines[i].nameLength, 0u);
                 } else {
                     EXPECT_EQ(name.size(), 1000u);
                     EXPECT_EQ(e.lines[i].nameLength, 1000u);
                     // The terminator at offset 1000 must lie inside the used part of the pool as
                     // well, hence the strict comparison.
                     EXPECT_TRUE(e.lines[i].name >= e.names &&
                                 e.lines[i].name + 1000 < e.names + e.nameCount);
                     // Collecting the names in a set shows that no name was written over another:
                     // 149 different ones must remain.
                     names.insert(name);
                 }
             }
             // 149 names of 1,000 units and their terminators fill 149,149 of 149,600 units.
             EXPECT_EQ(empty, 1u);
             EXPECT_EQ(names.size(), 149u);
             EXPECT_EQ(e.nameCount, 149u * 1001u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::MapScene scene = EmptyScene();
        c.fill(scene);
        BrowsedMap map(scene);
        ASSERT_TRUE(map.opened);
        // The view reaches from 30,000 units before the origin to 70,000 past it on both axes and
        // so contains each scene above. Nothing is lost for being out of view.
        c.check(map.Gather(map.View({kOriginX + 20000, kOriginY + 20000}, 100000, 100000)));
    }
}

// Which layers are walked and which names are gathered, from the view's tables and the layer flags.
TEST_F(MapViewElements, LayerTablesChooseElementsAndNames) {
    fixtures::MapScene scene = EmptyScene();
    // Secret belongs to layer 1, the hidden one. The first case enables that layer in the table
    // and the point must still be missing, so both the layer's flag and the table have to allow
    // it.
    scene.pois = {{0, "Shop", {kOriginX, kOriginY}}, {1, "Secret", {kOriginX + 100, kOriginY}}};
    scene.roads = {Road({{kOriginX, kOriginY}, {kOriginX + 500, kOriginY}}, "Main St", 0),
                   Road({{kOriginX, kOriginY + 100}, {kOriginX + 500, kOriginY + 100}}, "Lane", 1)};
    scene.polygons = {Square({kOriginX, kOriginY + 200}, 300, "Lake")};
    BrowsedMap map(scene);
    ASSERT_TRUE(map.opened);

    struct Case {
        const char* what;
        std::vector<uint32_t> enable[3];
        std::vector<uint32_t> values[3];
        bool noValueTables;
        std::vector<std::string> pois, lines, polygons;  // names of the gathered elements; "" unnamed
    };
    // The two tables work differently. An enable value of 2 still shows points of interest but
    // drops lines and polygons, while a name needs a value of exactly 1: with {2, 1} Main St loses
    // its name and Lane keeps it.
    const Case cases[] = {
        {"all shown and named; the point-of-interest layer without its visible flag is left out",
         {{1, 1}, {1, 1}, {1}},
         {{1, 1}, {1, 1}, {1}},
         false,
         {"Shop"},
         {"Main St", "Lane"},
         {"Lake"}},
        {"lines and polygons are walked only for an enable value of 1; points of interest for any non-zero",
         {{2, 1}, {2, 0}, {0}},
         {{1, 1}, {1, 1}, {1}},
         false,
         {"Shop"},
         {},
         {}},
        {"a value other than 1 leaves names out",
         {{1, 0}, {1, 1}, {1}},
         {{0, 0}, {2, 1}, {0}},
         false,
         {""},
         {"", "Lane"},
         {""}},
        {"without value tables nothing is named",
         {{1, 0}, {1, 1}, {1}},
         {{}, {}, {}},
         true,
         {""},
         {"", ""},
         {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 3; ++k) {
            // The tables are replaced before the view is built, because assigning a vector can
            // move its data and leave an older view with stale pointers.
            map.enable[k] = c.enable[k];
            map.values[k] = c.values[k];
        }
        SMapViewParam view = map.View({kOriginX, kOriginY}, 10000, 10000);
        if (c.noValueTables) {
            // data() of an empty vector is not guaranteed to be null, so the pointers are cleared
            // by hand to give the browser a view without value tables.
            view.values[0] = view.values[1] = view.values[2] = nullptr;
        }
        const SMapViewElements& e = map.Gather(view);
        std::vector<std::string> pois, lines, polygons;
        for (uint32_t i = 0; i < e.poiCount; ++i) {
            pois.push_back(Narrow(e.pois[i].name));
        }
        for (uint32_t i = 0; i < e.lineCount; ++i) {
            lines.push_back(Narrow(e.lines[i].name));
        }
        for (uint32_t i = 0; i < e.polygonCount; ++i) {
            polygons.push_back(Narrow(e.polygons[i].name));
        }
        // Whole vectors are compared, so the order counts too: the lines of layer 0 come before
        // those of layer 1.
        EXPECT_EQ(pois, c.pois);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(polygons, c.polygons);
    }
}

// A line's fields, its second name, and two consecutive lines of the same name sharing one copy.
TEST_F(MapViewElements, LineFieldsAndSharedNames) {
    fixtures::MapScene scene = EmptyScene();
    // The ring road is the only one with a second name, attributes and extra values, so fields
    // that leak from one line to the next would show in the other two.
    fixtures::MapRoad ring = Road({{kOriginX, kOriginY + 300}, {kOriginX + 400, kOriginY + 300}}, "Ring", 1);
    ring.secondName = "G6";
    ring.oneWay = 2;
    ring.attributeLow = 5;
    ring.attributeHigh = 9;
    ring.extra = fixtures::MapRoadExtra{7, 8, {}, {}};
    scene.roads = {Road({{kOriginX, kOriginY}, {kOriginX + 400, kOriginY}}, "Chang'an Jie"),
                   Road({{kOriginX, kOriginY + 100}, {kOriginX + 400, kOriginY + 100}}, "Chang'an Jie"),
                   ring};
    BrowsedMap map(scene);
    ASSERT_TRUE(map.opened);
    const SMapViewElements& e = map.Gather(map.View({kOriginX, kOriginY}, 10000, 10000));
    ASSERT_EQ(e.lineCount, 3u);

    // The pointers are compared here, not the texts: both lines must refer to the same copy in the
    // name pool.
    EXPECT_EQ(e.lines[0].name, e.lines[1].name);
    EXPECT_EQ(Narrow(e.lines[0].name), "Chang'an Jie");
    EXPECT_EQ(e.lines[1].nameLength, 12u);
    const SViewLineElement& r = e.lines[2];
    EXPECT_EQ(Narrow(r.name), "Ring");
    EXPECT_EQ(Narrow(r.subName), "G6");
    EXPECT_EQ(r.subNameLength, 2u);
    // One shared copy (12 + 1), "Ring" (4 + 1) and the second name (2 + 2).
    EXPECT_EQ(e.nameCount, 13u + 5u + 4u);

    // Ids are given out when the map is written, so the expected one is looked up in the layout by
    // the road's place in the scene.
    EXPECT_EQ(r.uid, map.layout.roadIds[2]);
    EXPECT_EQ(r.layer, 1u);
    EXPECT_EQ(r.box.left, kOriginX);
    EXPECT_EQ(r.box.right, kOriginX + 400);
    EXPECT_EQ(r.box.top, kOriginY + 300);
    // The last three entries are the one-way value, the low and the high attribute, in that order.
    const uint8_t attributes[4] = {0, 2, 5, 9};
    EXPECT_EQ(std::vector<uint8_t>(r.attributes, r.attributes + 4),
              std::vector<uint8_t>(attributes, attributes + 4));
    EXPECT_EQ(r.extraFirst, 7u);
    EXPECT_EQ(r.extraSecond, 8u);
    ASSERT_EQ(r.pointCount, 2u);
    EXPECT_EQ(r.points[1].x, kOriginX + 400);
    EXPECT_EQ(r.points[1].y, kOriginY + 300);
    EXPECT_EQ(Narrow(e.lines[0].subName), "");
}

// With projection, positions and shapes come in screen pixels of the map's transform.
TEST_F(MapViewElements, ProjectionKeepsScreenElementsAndDropsCollapsedLines) {
    fixtures::MapScene scene = EmptyScene();
    // 40,000 micro-degrees over 400 pixels: 100 per pixel.
    scene.pois = {{0, "In", {kOriginX + 1000, kOriginY + 1000}},
                  {0, "Beyond the screen", {kOriginX + 30000, kOriginY}}};
    // The second road is one unit long each way, a hundredth of a pixel, so both of its ends fall
    // on the same pixel.
    scene.roads = {Road({{kOriginX, kOriginY}, {kOriginX + 5000, kOriginY}}),
                   Road({{kOriginX + 2000, kOriginY + 2000}, {kOriginX + 2001, kOriginY + 2001}})};
    scene.polygons = {Square({kOriginX - 3000, kOriginY - 3000}, 2000)};
    BrowsedMap map(scene);
    ASSERT_TRUE(map.opened);
    const tagPOINT centre{kOriginX, kOriginY};
    // The transform belongs to the map and is not taken from the view here, so it must be set
    // before gathering. Its span of 40,000 is half that of the view below: a point 30,000 to the
    // east is inside the view but falls on pixel 200 + 300 = 500, beyond the 400 wide screen.
    map.core.GetCordTrans().SetTransParam(kScreen, centre, 40000, 40000, 0);
    // The view box reaches the far point of interest; the screen does not.
    const SMapViewElements& e = map.Gather(map.View(centre, 80000, 80000), true);

    ASSERT_EQ(e.poiCount, 1u);
    EXPECT_EQ(e.pois[0].position.x, 210);
    // The point lies 1,000 units north, which is 10 pixels up, and the screen's y grows downwards:
    // 200 - 10 = 190.
    EXPECT_EQ(e.pois[0].position.y, 190);
    // The second line falls on one pixel and is not added.
    ASSERT_EQ(e.lineCount, 1u);
    ASSERT_EQ(e.lines[0].pointCount, 2u);
    EXPECT_EQ(e.lines[0].points[0].x, 200);
    EXPECT_EQ(e.lines[0].points[1].x, 250);
    EXPECT_EQ(e.lines[0].points[1].y, 200);
    ASSERT_EQ(e.polygonCount, 1u);
    EXPECT_EQ(e.polygons[0].points[0].x, 170);
    EXPECT_EQ(e.polygons[0].points[0].y, 230);
    // Two points for the line and four for the polygon: the dropped line leaves none of its points
    // behind in the pool.
    EXPECT_EQ(e.pointCount, 6u);
}

// A rotated view keeps only lines and polygons that meet the turned view outline.
TEST_F(MapViewElements, RotatedViewsTestBoxesAgainstTheTurnedOutline) {
    fixtures::MapScene scene = EmptyScene();
    // Near a corner of the view box: outside the outline turned by 45 degrees.
    scene.roads = {Road({{kOriginX + 9000, kOriginY + 9000}, {kOriginX + 9900, kOriginY + 9900}}),
                   Road({{kOriginX - 100, kOriginY}, {kOriginX + 100, kOriginY}})};
    // The corner nearest the centre is (-9100, -9100). A square view with half side 10,000, turned
    // by 45 degrees, holds only points with |x| + |y| up to about 14,142, and this one has 18,200.
    // The first road is out as well, starting at 18,000.
    scene.polygons = {Square({kOriginX - 9900, kOriginY - 9900}, 800)};
    BrowsedMap map(scene);
    ASSERT_TRUE(map.opened);
    const struct {
        int32_t angle;
        uint32_t lines;
        uint32_t polygons;
    } cases[] = {{0, 2, 1}, {360, 2, 1}, {45, 1, 0}, {-45, 1, 0}, {90, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const SMapViewElements& e = map.Gather(map.View({kOriginX, kOriginY}, 20000, 20000, c.angle));
        EXPECT_EQ(e.lineCount, c.lines);
        EXPECT_EQ(e.polygonCount, c.polygons);
    }
}

unsigned int g_fakeTicks = 0;
unsigned int AdvancingTicks() {
    // The clock moves 250 ticks on each reading, so a measured time tells how many readings lie
    // between start and end.
    return g_fakeTicks += 250;
}

// One reading at the start and one at the end give 250 ticks, stored as 0.25 seconds. The counters
// hold the numbers of this gathering, so polygons read 0.
TEST_F(MapViewElements, GatheringIsTimedAndCountedInTheGlobals) {
    fixtures::MapScene scene = EmptyScene();
    scene.pois = {{0, "Shop", {kOriginX, kOriginY}}};
    scene.roads = {Road({{kOriginX, kOriginY}, {kOriginX + 500, kOriginY}}),
                   Road({{kOriginX, kOriginY + 100}, {kOriginX + 500, kOriginY + 100}})};
    BrowsedMap map(scene);
    ASSERT_TRUE(map.opened);
    MSetTickSource(AdvancingTicks);
    map.Gather(map.View({kOriginX, kOriginY}, 10000, 10000));
    // The tick source is global and has to be reset for the tests that follow. The assertion that
    // could leave the test early comes before the source is replaced, so this line is reached.
    MSetTickSource(nullptr);
    EXPECT_FLOAT_EQ(GetMVE_Layers_time, 0.25f);
    EXPECT_EQ(point_num, 1u);
    EXPECT_EQ(line_num, 2u);
    EXPECT_EQ(polygon_num, 0u);
}

// A browser that was not opened refuses to gather, but its element structure can still be read and
// is empty. Opening needs both a core and a screen, and an open map still refuses a null view.
TEST_F(MapViewElements, ClosedOrWithoutViewGathersNothing) {
    CMapBrowse browse;
    SMapViewParam view{};
    EXPECT_EQ(browse.GetMapViewElements(&view, false), 0);
    EXPECT_EQ(browse.GetSMapViewElementsStutPtr()->poiCount, 0u);
    CSSCore core;
    EXPECT_EQ(browse.Open(&core, nullptr), 0);
    EXPECT_EQ(browse.Open(nullptr, &kScreen), 0);
    BrowsedMap map(EmptyScene());
    ASSERT_TRUE(map.opened);
    EXPECT_EQ(map.browse.GetMapViewElements(nullptr, false), 0);
}

// ---- Route lines --------------------------------------------------------------------------

// Three roads in a row along y = kOriginY: A (x 0) to B (x 10,000), B to C (x 20,000), C to D (x 30,000).
// Each road has a middle point; the first and last can be stored in either direction.
constexpr int32_t kB = kOriginX + 10000;
constexpr int32_t kC = kOriginX + 20000;
constexpr int32_t kD = kOriginX + 30000;

// Builds the three roads and, if points are given, a fourth one. The extra road comes last, so ids
// 0 to 2 keep their meaning and the extra one is id 3.
fixtures::MapScene RouteScene(bool firstReversed, bool lastReversed, std::vector<tagPOINT> extraRoad = {}) {
    fixtures::MapScene scene = EmptyScene();
    auto road = [](int32_t from, int32_t to, bool reversed) {
        std::vector<tagPOINT> points{{from, kOriginY}, {(from + to) / 2, kOriginY}, {to, kOriginY}};
        if (reversed) {
            // Swapping the ends is enough to reverse the road, because the middle point is half
            // way between them.
            std::swap(points.front(), points.back());
        }
        fixtures::MapRoad r = Road(points, "Route");
        r.routable = true;
        return r;
    };
    scene.roads = {road(kOriginX, kB, firstReversed), road(kB, kC, false), road(kC, kD, lastReversed)};
    if (!extraRoad.empty()) {
        scene.roads.push_back(Road(extraRoad));
        scene.roads.back().routable = true;
    }
    return scene;
}

// Gives the x values of a line relative to the origin, in the order they are stored, so a
// comparison also checks the direction. It suits map coordinates only, not projected lines.
std::vector<int32_t> Xs(const SViewLineElement& line) {
    std::vector<int32_t> xs;
    for (uint32_t i = 0; i < line.pointCount; ++i) {
        xs.push_back(line.points[i].x - kOriginX);
    }
    return xs;
}

// The route A, B, C, D over the three roads, starting at x 2,000 and ending at x 27,000.
struct BuiltRoute {
    // The result points into this vector, so a BuiltRoute must stay where it was built: a copy
    // would still refer to the records of the first object.
    std::vector<SRoutingResultRec> records;
    SRoutingResult result{};

    // Builds the route by hand, without a search, so a test can name any roads it likes, even ones
    // that do not exist.
    explicit BuiltRoute(const fixtures::MapLayout& layout, std::vector<uint32_t> roads = {}) {
        const int32_t xs[4] = {kOriginX, kB, kC, kD};
        if (roads.empty()) {
            roads = {layout.roadIds[0], layout.roadIds[1], layout.roadIds[2]};
        }
        // The first record is the start node, and no road leads to it. Each later record holds the
        // road taken and the node it reaches, so three roads make four records.
        records.push_back({layout.NodeAt({xs[0], kOriginY}), kNoTopologyId, 0});
        for (size_t i = 0; i < roads.size(); ++i) {
            records.push_back({layout.NodeAt({xs[std::min<size_t>(i + 1, 3)], kOriginY}), roads[i], 10000});
        }
        // The start and end always name the first and third road, even when other roads are passed
        // in. A route over roads 1 and 3 is therefore gathered uncut, which the pool growth test
        // relies on.
        result.start.snapped = {kOriginX + 2000, kOriginY};
        result.start.road = layout.roadIds[0];
        result.end.snapped = {kOriginX + 27000, kOriginY};
        result.end.road = layout.roadIds[2];
        // Taken only after the last push_back, which could have moved the records.
        result.records = records.data();
        result.count = static_cast<int32_t>(records.size());
    }
};

// The first and last route lines are cut at the route's start and end points, keeping the part of
// the road between the point and the node the route leaves towards (start) or comes from (end),
// whichever way the road's points run.
TEST_F(MapViewElements, RouteLinesAreCutAtTheStartAndEndPoints) {
    // With the first road stored forwards, its point at 0 gives way to the start at 2,000. Stored
    // backwards, the same cut replaces the last point, and the line keeps the stored order 10,000,
    // 5,000, 2,000.
    const struct {
        bool firstReversed;
        bool lastReversed;
        std::vector<int32_t> first;
        std::vector<int32_t> last;
    } cases[] = {
        {false, false, {2000, 5000, 10000}, {20000, 25000, 27000}},
        {true, false, {10000, 5000, 2000}, {20000, 25000, 27000}},
        {false, true, {2000, 5000, 10000}, {27000, 25000, 20000}},
        {true, true, {10000, 5000, 2000}, {27000, 25000, 20000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "first reversed " << c.firstReversed << ", last reversed " << c.lastReversed);
        BrowsedMap map(RouteScene(c.firstReversed, c.lastReversed));
        ASSERT_TRUE(map.opened);
        BuiltRoute route(map.layout);
        const SMapViewParam view = map.View({kC, kOriginY}, 80000, 80000);
        ASSERT_EQ(map.browse.GetMapViewElements_RtRstPath(&view, &route.result, false), 1);
        const SMapViewRouteElements& r = *map.browse.GetSMapViewElementsSLineStut_RtRst_Ptr();
        ASSERT_EQ(r.lineCount, 3u);
        EXPECT_EQ(Xs(r.lines[0]), c.first);
        EXPECT_EQ(Xs(r.lines[1]), (std::vector<int32_t>{10000, 15000, 20000}));
        EXPECT_EQ(Xs(r.lines[2]), c.last);
        // Each cut replaces one road end by the start or end point of the route, so the lines keep
        // three points each.
        EXPECT_EQ(r.pointCount, 9u);
        EXPECT_EQ(r.lines[1].uid, map.layout.roadIds[1]);
        // The roads are named Route on the map, but route lines come without names.
        EXPECT_EQ(Narrow(r.lines[1].name), "");
    }
}

// A road of twenty points, more than the route point pool's first six per step.
std::vector<tagPOINT> LongRoad() {
    std::vector<tagPOINT> road;
    for (int32_t k = 0; k < 20; ++k) {
        // The road starts at D, where the third road ends, and its points are 100 units apart, so
        // none of them coincide.
        road.push_back({kD + k * 100, kOriginY});
    }
    return road;
}

TEST_F(MapViewElements, RouteGatheringKeepsWhatFitsAndReportsFailures) {
    BrowsedMap map(RouteScene(false, false, LongRoad()));
    ASSERT_TRUE(map.opened);
    const std::vector<uint32_t>& ids = map.layout.roadIds;
    // The first view ends 2,000 units from the origin and so meets only the first road; leaving
    // the others out is a success. In the second case the id 999999 belongs to no road: gathering
    // stops there with 0 but keeps the line before it, and the third road is not reached.
    const struct {
        const char* what;
        SMapViewParam view;
        std::vector<uint32_t> roads;
        int result;
        uint32_t lines;
    } cases[] = {
        {"roads outside the view are left out", map.View({kOriginX, kOriginY}, 4000, 4000), {}, 1, 1},
        {"a road whose header cannot be read ends with 0",
         map.View({kC, kOriginY}, 80000, 80000),
         {ids[0], 999999, ids[2]},
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuiltRoute route(map.layout, c.roads);
        EXPECT_EQ(map.browse.GetMapViewElements_RtRstPath(&c.view, &route.result, false), c.result);
        EXPECT_EQ(map.browse.GetSMapViewElementsSLineStut_RtRst_Ptr()->lineCount, c.lines);
    }

    // A route without records and a null route both give 0, unlike a route that merely lies
    // outside the view.
    BuiltRoute none(map.layout);
    none.result.count = 0;
    const SMapViewParam view = map.View({kC, kOriginY}, 80000, 80000);
    EXPECT_EQ(map.browse.GetMapViewElements_RtRstPath(&view, &none.result, false), 0);
    EXPECT_EQ(map.browse.GetMapViewElements_RtRstPath(&view, nullptr, false), 0);
}

// Winding roads carry many shape points per step: the pool grows for them, and the lines gathered
// before keep their points.
TEST_F(MapViewElements, RoutePointPoolGrowsForRoadsWithManyPoints) {
    BrowsedMap map(RouteScene(false, false, LongRoad()));
    ASSERT_TRUE(map.opened);
    // Three steps give the pool a first room of 18 points; the two roads have 23.
    BuiltRoute route(map.layout, {map.layout.roadIds[1], map.layout.roadIds[3]});
    const SMapViewParam view = map.View({kC, kOriginY}, 80000, 80000);
    ASSERT_EQ(map.browse.GetMapViewElements_RtRstPath(&view, &route.result, false), 1);
    const SMapViewRouteElements& r = *map.browse.GetSMapViewElementsSLineStut_RtRst_Ptr();
    ASSERT_EQ(r.lineCount, 2u);
    EXPECT_EQ(Xs(r.lines[0]), (std::vector<int32_t>{10000, 15000, 20000}));
    std::vector<int32_t> longXs;
    for (const tagPOINT& p : LongRoad()) {
        longXs.push_back(p.x - kOriginX);
    }
    EXPECT_EQ(Xs(r.lines[1]), longXs);
    // 3 points from the straight road and 20 from the long one.
    EXPECT_EQ(r.pointCount, 23u);
    // The pool may move when it grows, so the lines gathered earlier must be pointed at the new
    // storage. The first line starting exactly at the pool's beginning shows that this was done.
    EXPECT_EQ(r.points, r.lines[0].points);
}

// Projected route lines are the screen points of the view that the gathering set on the map.
TEST_F(MapViewElements, ProjectedRouteLinesUseTheViewTransform) {
    BrowsedMap map(RouteScene(false, false));
    ASSERT_TRUE(map.opened);
    BuiltRoute route(map.layout);
    // No transform is set on the map beforehand, unlike in the projection test for plain views:
    // route gathering takes it from this view.
    const SMapViewParam view = map.View({kC, kOriginY}, 40000, 40000);
    ASSERT_EQ(map.browse.GetMapViewElements_RtRstPath(&view, &route.result, true), 1);
    const SMapViewRouteElements& r = *map.browse.GetSMapViewElementsSLineStut_RtRst_Ptr();
    ASSERT_EQ(r.lineCount, 3u);
    // 100 micro-degrees per pixel about the screen centre (200, 200).
    const std::vector<int32_t> firstX = {20, 50, 100};
    std::vector<int32_t> xs;
    for (uint32_t i = 0; i < r.lines[0].pointCount; ++i) {
        xs.push_back(r.lines[0].points[i].x);
        EXPECT_EQ(r.lines[0].points[i].y, 200);
    }
    EXPECT_EQ(xs, firstX);
    EXPECT_EQ(r.lines[2].points[r.lines[2].pointCount - 1].x, 270);
}

}  // namespace
