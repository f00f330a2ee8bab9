// Hit tests over the gathered elements of a projected view, and the rotated-view box test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "mapbuilder/map_builder.h"
#include "mapengine/database/map_sub.h"
#include "mapengine/database/rijndael.h"
#include "mapengine/database/ss_core.h"
#include "mapengine/view/map_view_elements.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::kOriginX;
using fixtures::kOriginY;
using fixtures::Narrow;

// The screen is 400 pixels wide and kViewSize spans it, so 40000 / 400 gives the 100 micro-degrees
// per pixel on which each expected pixel distance below rests.
constexpr SScreenCfg kScreen{400, 400, 200, 200};
// The view puts (kOriginX, kOriginY) on the screen centre (200, 200) at 100 micro-degrees per pixel.
constexpr int32_t kViewSize = 40000;

// Builds a level two-point road covering x 100 to 300 on screen. Map y grows up the screen, so a
// dy of 1000 lands 10 pixels above the centre, at y = 190.
fixtures::MapRoad Road(uint8_t layer, int32_t dy, const char* name) {
    fixtures::MapRoad road;
    road.layer = layer;
    road.points = {{kOriginX - 10000, kOriginY + dy}, {kOriginX + 10000, kOriginY + dy}};
    road.name = name;
    return road;
}

// Builds a square centred on the origin from its four corners, without repeating the first. A half
// of 1000 reaches 10 pixels to each side.
fixtures::MapPolygon Square(uint8_t layer, int32_t half, const char* name) {
    fixtures::MapPolygon polygon;
    polygon.layer = layer;
    polygon.name = name;
    polygon.points = {{kOriginX - half, kOriginY - half},
                      {kOriginX + half, kOriginY - half},
                      {kOriginX + half, kOriginY + half},
                      {kOriginX - half, kOriginY + half}};
    return polygon;
}

// On screen: points of interest at (200, 200) and (205, 200); lines along y = 170, 180 and 190
// (gathered farthest first, one layer each); a small square 190..210 gathered before a big one
// 100..300.
fixtures::MapScene HitScene() {
    fixtures::MapScene s;
    s.poiLayers = {{"Food", 1, 1}, {"Banks", 1, 1}};
    s.lineLayers = {{"Far", 1, 0}, {"Mid", 1, 0}, {"Near", 1, 0}};
    s.polygonLayers = {{"Ponds", 1, 0}, {"Parks", 1, 0}};
    s.cities = {{"Beijing",
                 {kOriginX, kOriginY},
                 {{"Haidian", {kOriginX, kOriginY}, 0}, {"Xicheng", {kOriginX, kOriginY}, 0}}}};
    // Bank sits 500 micro-degrees from Shop, which is 5 pixels, so a range of 4 or 5 at the centre
    // tells them apart.
    s.pois = {{0, "Shop", {kOriginX, kOriginY}, 0, 0}, {1, "Bank", {kOriginX + 500, kOriginY}, 0, 1}};
    // Only this road carries a second name and non-zero one-way and town values, so the line test
    // can tell copied fields from defaults.
    fixtures::MapRoad near = Road(2, 1000, "Near");
    near.secondName = "S1";
    near.oneWay = 1;
    near.town = 1;
    s.roads = {Road(0, 3000, "Far"), Road(1, 2000, "Mid"), near};
    s.polygons = {Square(0, 1000, "Pond"), Square(1, 10000, "Park")};
    return s;
}

class MapViewHitTest : public ::testing::Test {
protected:
    // gtest runs this once, before the first SetUp, so the tables, the file system and the keys
    // are ready when a map folder is written and opened.
    static void SetUpTestSuite() {
        MMathInit();
        MFileSystemInit(0xA00000);
        CRijndael::SetKeys(fixtures::kMapTestKey, fixtures::kMapTestSecondKey, fixtures::kMapTestChain);
    }
    // Each test gets its own folder, opened and gathered unrotated. A failed ASSERT here skips the
    // test body, but TearDown still runs.
    void SetUp() override {
        layout = fixtures::WriteMapFolder(HitScene(), dir.File("map"), fixtures::kMapTestKeys);
        ASSERT_EQ(core.Open(dir.File("map").c_str(), ""), 1);
        ASSERT_EQ(browse.Open(&core, &kScreen), 1);
        // The projection must be set before Gather, which is asked to project the elements; the
        // hit tests compare screen coordinates.
        core.GetCordTrans().SetTransParam(kScreen, {kOriginX, kOriginY}, kViewSize, kViewSize, 0);
        ASSERT_EQ(Gather(0, true), 1);
    }
    void TearDown() override {
        // The view was opened on a pointer to core, so it is closed first.
        browse.Close();
        core.Close();
    }

    int Gather(int32_t angle, bool project) {
        SMapViewParam view{};
        view.centreX = kOriginX;
        view.centreY = kOriginY;
        // The gathered square is half the screen span: 20000 on a side, or 10000 each way from the
        // centre. Its edges fall at 100 and 300 on screen when unrotated.
        view.width = view.height = kViewSize / 2;
        view.angle = angle;
        for (int c = 0; c < 3; ++c) {
            view.enable[c] = view.values[c] = kAll;
        }
        return browse.GetMapViewElements(&view, project);
    }

    // Names of the records filled by a hit test.
    static std::vector<std::string> Names(const SGisObject* hits, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(Narrow(hits[i].name));
        }
        return names;
    }

    const SMapViewElements& Elements() const { return *browse.GetSMapViewElementsStutPtr(); }

    // One entry per layer, shared by all three categories. The line category has the most layers,
    // three, so a fourth layer in HitScene needs a longer table.
    static constexpr uint32_t kAll[3] = {1, 1, 1};
    fixtures::ScratchDir dir;
    fixtures::MapLayout layout;
    CSSCore core;
    CMapBrowse browse;
    // Four slots, so no test may pass a max above 4. Records persist between the cases of a loop;
    // only the first found entries are meaningful.
    SGisObject hits[4]{};
};

// Assigning the array to the view's pointers needs an object with an address, and before C++17
// that requires this definition outside the class.
constexpr uint32_t MapViewHitTest::kAll[3];

TEST_F(MapViewHitTest, PointsOfInterestWithinRangeOnBothAxes) {
    // Each axis is compared on its own: from (203, 197) Shop is 3 away on both axes and is hit at
    // range 3, though its straight-line distance is about 4.2. With max 1 the first gathered point
    // wins.
    const struct {
        tagPOINT point;
        int range;
        int max;
        std::vector<std::string> names;
    } cases[] = {
        {{200, 200}, 0, 4, {"Shop"}},
        {{200, 200}, 5, 4, {"Shop", "Bank"}},  // the range is inclusive
        {{200, 200}, 4, 4, {"Shop"}},
        {{200, 200}, 5, 1, {"Shop"}},
        {{203, 197}, 3, 4, {"Shop", "Bank"}},
        {{200, 204}, 4, 4, {"Shop"}},  // Bank lies 5 away on x
        {{300, 300}, 10, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.point.x << "," << c.point.y << " range " << c.range << " max " << c.max);
        const int found = browse.GetScreenElements_SPoint(c.point, hits, c.max, c.range);
        EXPECT_EQ(Names(hits, found), c.names);
    }
    ASSERT_EQ(browse.GetScreenElements_SPoint({205, 200}, hits, 4, 0), 1);
    const SGisObject& bank = hits[0];
    EXPECT_EQ(bank.category, static_cast<uint32_t>(kCategoryPoi));
    EXPECT_EQ(bank.uid, layout.poiIds[1]);
    EXPECT_EQ(bank.layer, 1u);
    EXPECT_EQ(bank.town, 1u);
    EXPECT_EQ(Elements().pois[bank.elementIndex].uid, bank.uid);
}

TEST_F(MapViewHitTest, NearestLinesWithinRangeUpToMax) {
    // From (200, 200) the lines lie 30, 20 and 10 pixels away. With max 2, Far and Mid fill the
    // slots, then Near takes the place of Far, the farthest held. The result is Near, Mid: neither
    // gathered order nor sorted by distance in general.
    const struct {
        int range;
        int max;
        std::vector<std::pair<std::string, int32_t>> lines;  // name and distance, in gathered order
    } cases[] = {
        {9, 4, {}},
        {11, 4, {{"Near", 10}}},
        {25, 4, {{"Mid", 20}, {"Near", 10}}},
        {100, 1, {{"Near", 10}}},  // the nearer line replaces the one held
        {100, 2, {{"Near", 10}, {"Mid", 20}}},
        {100, 4, {{"Far", 30}, {"Mid", 20}, {"Near", 10}}},
        {100, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << " max " << c.max);
        const int found = browse.GetScreenElements_SLine({200, 200}, hits, c.max, c.range);
        std::vector<std::pair<std::string, int32_t>> lines;
        for (int i = 0; i < found; ++i) {
            lines.emplace_back(Narrow(hits[i].name), hits[i].distance);
        }
        EXPECT_EQ(lines, c.lines);
    }
    ASSERT_EQ(browse.GetScreenElements_SLine({150, 195}, hits, 1, 100), 1);
    const SGisObject& near = hits[0];
    EXPECT_EQ(near.category, static_cast<uint32_t>(kCategoryLine));
    EXPECT_EQ(near.uid, layout.roadIds[2]);
    EXPECT_EQ(Narrow(near.subName), "S1");
    EXPECT_EQ(near.layer, 2u);
    EXPECT_EQ(near.town, 1u);
    EXPECT_EQ(near.attributes[1], 1u);
    EXPECT_EQ(near.box.left, kOriginX - 10000);
    EXPECT_EQ(near.box.top, kOriginY + 1000);
    // The record's x and y give the middle of the road in map units, not the point asked about,
    // which lies 5000 to the left. Only the snapped pair follows that point.
    EXPECT_EQ(near.x, kOriginX);
    EXPECT_EQ(near.y, kOriginY + 1000);
    // The nearest point comes through float arithmetic, truncated.
    EXPECT_NEAR(near.snappedX, 150, 1);
    EXPECT_NEAR(near.snappedY, 190, 1);
    EXPECT_EQ(near.distance, 5);
    EXPECT_EQ(Elements().lines[near.elementIndex].uid, near.uid);
}

TEST_F(MapViewHitTest, FirstContainingPolygon) {
    // (200, 200) lies in both squares, so the one gathered first wins. (250, 250) is 5000
    // micro-degrees off on each axis, outside Pond but inside Park.
    const struct {
        tagPOINT point;
        int found;
        const char* name;
    } cases[] = {{{200, 200}, 1, "Pond"}, {{250, 250}, 1, "Park"}, {{350, 350}, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the empty name expected of the miss cannot be confused with Park from
        // the case before.
        hits[0] = {};
        EXPECT_EQ(browse.GetScreenElements_SPolygon(c.point, hits), c.found);
        EXPECT_EQ(Narrow(hits[0].name), c.name);
    }
    ASSERT_EQ(browse.GetScreenElements_SPolygon({250, 250}, hits), 1);
    EXPECT_EQ(hits[0].category, static_cast<uint32_t>(kCategoryPolygon));
    EXPECT_EQ(hits[0].uid, layout.polygonIds[1]);
    EXPECT_EQ(hits[0].layer, 1u);
    EXPECT_EQ(hits[0].x, kOriginX);
    EXPECT_EQ(hits[0].y, kOriginY);
    EXPECT_EQ(Elements().polygons[hits[0].elementIndex].uid, hits[0].uid);
}

// A point of interest before a line before a polygon, each only when asked for.
TEST_F(MapViewHitTest, ScreenPointPrefersPointsThenLinesThenPolygons) {
    // A range of 0 switches its category off here, whereas GetScreenElements_SPoint with range 0
    // still hits Shop at (200, 200). A line range of 5 falls short of Near, 10 away, so the search
    // goes on to Pond.
    const struct {
        tagPOINT point;
        int poiRange;
        int lineRange;
        int polygons;
        int result;
        const char* name;
    } cases[] = {
        {{200, 200}, 3, 15, 1, 1, "Shop"}, {{200, 200}, 0, 15, 1, 1, "Near"},
        {{200, 200}, 0, 0, 1, 1, "Pond"},  {{200, 200}, 0, 5, 1, 1, "Pond"},
        {{250, 250}, 3, 15, 1, 1, "Park"}, {{350, 350}, 10, 10, 1, 0, ""},
        {{200, 200}, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-zero mark, so the check after a miss proves that the call itself resets the uid.
        hits[0].uid = 12345;
        EXPECT_EQ(browse.GetScreenElememtsByScrPnt(c.point, hits, c.poiRange, c.lineRange, c.polygons),
                  c.result);
        EXPECT_EQ(Narrow(hits[0].name), c.name);
        if (!c.result) {
            EXPECT_EQ(hits[0].uid, 0u);
        }
    }
}

// The box test of rotated views against the view outline turned by 45 degrees: a diamond with
// its corners 14,142 micro-degrees from the centre on the axes.
TEST_F(MapViewHitTest, BoxesMeetTheTurnedViewOutline) {
    // Gathers again over the elements from SetUp, this time turned and without projecting, as the
    // boxes below are in map units.
    ASSERT_EQ(Gather(45, false), 1);
    // A point is inside the diamond when |x| + |y| is at most about 14142. The corner (9000, 9000)
    // sums to 18000, so it is outside although the unturned square holds it. The long bar has no
    // corner inside the diamond and holds none of its corners, so only an edge crossing test finds
    // it.
    const struct {
        const char* what;
        int left, top, right, bottom;  // relative to the view centre
        int meets;
    } cases[] = {
        {"a box inside", -100, -100, 100, 100, 1},
        {"a box around the whole outline", -20000, -20000, 20000, 20000, 1},
        {"a box holding one corner of the outline", 14000, -100, 15000, 100, 1},
        {"a bar whose edges only cross the outline", -20000, 5000, 20000, 5100, 1},
        {"a corner of the unturned view, outside the outline", 9000, 9000, 9900, 9900, 0},
        {"a box far away", 50000, 50000, 60000, 60000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(browse.IsRecordInViewBox(kOriginX + c.left, kOriginY + c.top, kOriginX + c.right,
                                           kOriginY + c.bottom),
                  c.meets);
    }
}

TEST_F(MapViewHitTest, NothingGatheredNothingHit) {
    // Never opened, so it has no gathered elements; every query must report 0 hits.
    CMapBrowse closed;
    EXPECT_EQ(closed.GetScreenElements_SPoint({200, 200}, hits, 4, 100), 0);
    EXPECT_EQ(closed.GetScreenElements_SLine({200, 200}, hits, 4, 100), 0);
    EXPECT_EQ(closed.GetScreenElements_SPolygon({200, 200}, hits), 0);
    EXPECT_EQ(closed.GetScreenElememtsByScrPnt({200, 200}, hits, 10, 10, 1), 0);
    // The open view would find Shop here, so the 0 comes from the null record alone.
    EXPECT_EQ(browse.GetScreenElememtsByScrPnt({200, 200}, nullptr, 10, 10, 1), 0);
}

}  // namespace
