// The route painter: route lines by level, the arrow parameters of the leg in view, the turn
// arrow's work lists and polyline over a small built map, the node icons and the straight line's
// marching dashes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/settings/system_config_blocks.h"
#include "foundation/tick_clock.h"
#include "guidance/route_plan.h"
#include "mapview/painters/map_paint_route.h"
#include "tests/fixtures/engine_map_fixture.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "tests/mapview/route_painter_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kRouteColour;
using mapview_test::kWidth;
using mapview_test::PixelsOf;
using mapview_test::TestLine;

// Tick that TestClock hands to the painter. A test sets it before each draw, so elapsed time is
// exact and no test has to wait.
uint32_t g_now = 0;
unsigned int TestClock() {
    return g_now;
}

// Wires a route painter to the fixture's own view, zoom, navigation state, options and route
// control. Neither a map engine nor icons are set here, so a test that needs them sets the pointer
// itself. m_painter is declared last and is therefore destroyed before the members it points to.
class RoutePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        MGraphShapeInit(kWidth, kHeight);
        // The view state and the route paint state are globals that outlive a test; without both
        // resets a tilted view or a dash pattern would leak into the next one.
        g_mapViewState = SMapViewState{};
        ResetRoutePaintState();
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_zoom.m_pProfile = m_profile.get();
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        mapview_test::StyleRoute(m_zoom, *m_profile);
        m_painter.m_pLineIntersection = &m_view;
        m_painter.m_pZoomCtrl = &m_zoom;
        m_painter.m_pNaviState = &m_navi;
        m_painter.m_pRouteCtrl = &m_route.ctrl;
        m_painter.m_pCfgOption = &m_option;
        m_option.SetByte(SWendaxCfg_Option::kDisplayStraight, 1);
        // Flat is the default; a test that needs the tilt or another distance calls UseView again.
        UseView(false);
    }
    void TearDown() override {
        // Drops whatever a test left in the batch before the shape drawing is shut down. The tick
        // source goes back too, so that later tests do not read a frozen g_now.
        m_painter.FreeBatchElevator();
        MSetTickSource(nullptr);
        MGraphShapeExit();
    }

    // The camera's tilt and the m_n3DView flag are two separate settings that have to agree, so
    // tests change them together through this method.
    void UseView(bool tilted, float distance = 1000) {
        threed_test::UseTiltedCamera(m_view, mapview_test::kCentre, tilted ? 0.9f : 0.0f, 0.0f, distance);
        g_mapViewState.m_n3DView = tilted ? 1 : 0;
    }

    // The gathering of the given lines, as the engine returns a leg's lines.
    SMapViewElements_SLine Gathering(std::vector<SLine>& lines) {
        // Borrows the vector's storage: the vector must outlive the result and must not grow while
        // it is in use.
        return SMapViewElements_SLine{lines.data(), static_cast<uint32_t>(lines.size()), nullptr, 0};
    }

    // Sets only the start and target nodes and plans no route, which is all the straight line
    // needs. The snapped and the given point are the same for each node.
    void PlanStraightLine() {
        const auto start = mapview_test::RouteControlFixture::Node(AtCentre(-60, -40), AtCentre(-60, -40));
        const auto target = mapview_test::RouteControlFixture::Node(AtCentre(60, 40), AtCentre(60, 40));
        m_route.ctrl.SetStartRouteNode(&start);
        m_route.ctrl.AddRouteNode(-1, &target);
    }

    CLineIntersection m_view;
    CZoomCtrl m_zoom;
    SWendaxNaviState m_navi;
    SWendaxCfg_Option m_option;
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile;
    mapview_test::RouteControlFixture m_route;
    CMapPaintRoute m_painter;
};

TEST_F(RoutePainterTest, RouteWidthZeroHidesTheLinesButNotTheStraightLine) {
    TestLine line({AtCentre(-80, 0), AtCentre(80, 0)});
    std::vector<SLine> lines{*line.Line()};
    const SMapViewElements_SLine gathering = Gathering(lines);
    PlanStraightLine();
    // Only the width changes between the two route draws, so the missing pixels here are due to
    // the width alone. The straight line has to appear even at width 0.
    m_zoom.m_ScaleSet.RouteLineWidth = 0;
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawRoutingPath_3D(&gathering, 0, 0);
    EXPECT_EQ(PixelsOf(surface, kRouteColour), 0);
    m_painter.GisDrawTargetStraightLine();
    EXPECT_GT(PixelsOf(surface, mapview_test::kStraightLineColour), 0);

    m_zoom.m_ScaleSet.RouteLineWidth = 8;
    m_painter.GisDrawRoutingPath_3D(&gathering, 0, 0);
    EXPECT_GT(PixelsOf(surface, kRouteColour), 0);
}

TEST_F(RoutePainterTest, BelowGroundRouteIsHalvedPerChannelInTheTiltedView) {
    // All three channels are odd, so halving must also drop a bit: 201, 151, 101 become 100, 75,
    // 50. A bit carried over from a neighbour would add 128 to a channel.
    UseView(true);
    // Low bits in green and blue: shifting the whole word would carry them into the next channel.
    const unsigned colour = MRGB(201, 151, 101);
    // Level -1 at both ends puts the whole line below ground.
    TestLine line({AtCentre(-60, 20), AtCentre(60, 20)}, 2, -1, -1);
    std::vector<SLine> lines{*line.Line()};
    const SMapViewElements_SLine gathering = Gathering(lines);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawRoutingPath_3D(&gathering, colour, 0);
    EXPECT_GT(PixelsOf(surface, MRGB(100, 75, 50)), 0);
    EXPECT_EQ(PixelsOf(surface, colour), 0);
    EXPECT_EQ(PixelsOf(surface, (colour >> 1)), 0);
}

TEST_F(RoutePainterTest, RaisedRouteJoinsTheBatchAtTheLevelsOfItsRoadAndOutlivesTheGathering) {
    UseView(true);
    m_painter.InitBatchElevator();
    TestLine road({AtCentre(-60, 20), AtCentre(60, 20)}, 2, 1, 1, 7);
    // The road goes in first and becomes record 0; the route's line can then find it by the shared
    // uid 7 and lands in record 1.
    ASSERT_EQ(m_painter.InsertBatchElevator(road.Line(), 10, 1, 1, 0), 1);
    {
        // The route's line of that road is gathered at level 0 and dropped before the batch is drawn.
        auto routeLine = std::make_unique<TestLine>(
            std::vector<tagPOINT>{AtCentre(-40, 20), AtCentre(40, 20)}, 2, 0, 0, 7);
        std::vector<SLine> lines{*routeLine->Line()};
        const SMapViewElements_SLine gathering = Gathering(lines);
        // The line itself says level 0; its height has to come from the road already in the batch
        // with the same uid.
        m_painter.GisDrawRoutingPath_3D(&gathering, kRouteColour, 0);
    }
    ASSERT_EQ(m_painter.BatchElevatorCount(), 2);
    const CMapPaintGround::SLineD3Attr* route = m_painter.BatchElevatorRecord(1);
    // Level 1 gives one kLevelHeight, and the route lies 1 above that.
    EXPECT_EQ(route->m_fTopHeight, 1 + CMapPaintGround::kLevelHeight);
    // The gathered line and its points are gone by now, so the record must hold its own copy; a
    // borrowed pointer would dangle here and in the render below.
    ASSERT_NE(route->m_pLine, nullptr);
    EXPECT_EQ(route->m_pLine->uid, 7u);
    EXPECT_EQ(route->m_pLine->points[1], AtCentre(40, 20));
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.RenderBatchElevator(kElevatorGroundAndRaised, 0);
    EXPECT_GT(PixelsOf(surface, kRouteColour), 0);
}

TEST_F(RoutePainterTest, ArrowRangeRunsFromTheFirstToTheLastLineInView) {
    SRoutingPath leg;
    // Record 0 is the leg's start, which no road leads to. Road 6 stands at indexes 2 and 4, which
    // lets the cases tell an early stop from a full scan.
    for (uint32_t road : {0xFFFFFFFFu, 5u, 6u, 7u, 6u, 8u}) {
        leg.records.push_back(SRoutingResultRec{1, road, 10});
    }
    // The scan takes each match of the first line until it meets the last line. For 6 and 7 it
    // stops at index 3 with first at 2; for 6 and 9 nothing stops it, so the second road 6 moves
    // first on to 4.
    const struct {
        uint32_t firstLine, lastLine;
        int32_t first, last;
    } cases[] = {
        {6, 7, 2, 3},    // the search stops at the last line
        {6, 6, 2, 2},    // one line in view
        {6, 9, 4, -1},   // the last line is not on the leg
        {9, 9, -1, -1},  // neither
    };
    for (const auto& c : cases) {
        TestLine first({AtCentre(0, 0), AtCentre(1, 1)}, 2, 0, 0, c.firstLine);
        TestLine last({AtCentre(0, 0), AtCentre(1, 1)}, 2, 0, 0, c.lastLine);
        std::vector<SLine> lines{*first.Line(), *last.Line()};
        const SMapViewElements_SLine gathering = Gathering(lines);
        m_painter.SetRoutePathArrowParam(&leg, &gathering);
        // An index that was not found reads as -1 after the cast to signed.
        EXPECT_EQ(static_cast<int32_t>(m_painter.m_RoutePathArrow.firstIndex), c.first) << c.firstLine;
        EXPECT_EQ(static_cast<int32_t>(m_painter.m_RoutePathArrow.lastIndex), c.last) << c.lastLine;
    }
    // 10 pixels x 40 at 5.5 units a pixel.
    EXPECT_EQ(m_painter.m_RoutePathArrow.step, 10u * 40 * 55 / 10);
}

TEST_F(RoutePainterTest, WorkListsDropRepeatsAndKeepTheRoadsOfTheNearPart) {
    CMapPaintRoute::Reset_AmpleTurn();
    CMapPaintRoute::AddPoint2AmpleTurnList({1, 1});
    CMapPaintRoute::AddPoint2AmpleTurnList({1, 1});
    CMapPaintRoute::AddPoint2AmpleTurnList({2, 1});
    CMapPaintRoute::AddPoint2AmpleTurnList({1, 1});
    // Only a point equal to the one just before it is dropped: the second (1,1) goes, while the
    // (1,1) after (2,1) stays.
    EXPECT_EQ(g_nPntNum_AmpleTurn, 3);
    for (int i = 0; i < 200; ++i) {
        CMapPaintRoute::AddPoint2AmpleTurnList({10 + i, 1});
    }
    EXPECT_EQ(g_nPntNum_AmpleTurn, kAmpleLinePoints);
    // Three points were held before the loop, so point i lands in slot 3 + i and the last slot
    // holds i = kAmpleLinePoints - 4. Points beyond the limit are dropped and overwrite nothing.
    EXPECT_EQ(g_pntAmpleLine[kAmpleLinePoints - 1].x, 10 + kAmpleLinePoints - 4);

    // Road ids: each once, at most 8, and only while no more than 9 points are held.
    const struct {
        int points;
        std::vector<uint32_t> ids;
        int recorded;
    } cases[] = {
        {0, {4, 4, 5}, 2},
        {9, {4, 5}, 2},
        {10, {4}, 0},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8},
    };
    for (const auto& c : cases) {
        CMapPaintRoute::Reset_AmpleTurn();
        for (int i = 0; i < c.points; ++i) {
            // Each x differs, so no point is dropped as a repeat and exactly c.points are held
            // when the ids arrive.
            CMapPaintRoute::AddPoint2AmpleTurnList({100 + i, 1});
        }
        for (uint32_t id : c.ids) {
            CMapPaintRoute::AddPath2AmpleTurnPath(id);
        }
        EXPECT_EQ(g_nPathCount_AmpleTurn, c.recorded) << c.points;
    }
}

TEST_F(RoutePainterTest, NodeWithACoordinateZeroHasNoIcon) {
    CAniPOIShareBitmaps icons;
    fixtures::WideText path(m_route.dir.Write("poi.psu", mapview_test::RouteIconPackageBytes()).c_str());
    ASSERT_EQ(icons.OpenPSU_POI(path), 1);
    m_painter.m_pAniPOIBitmaps = &icons;
    const tagPOINT node = AtCentre(10, 10);
    // Each coordinate of the snapped and of the given point is zeroed in turn, as one zero in
    // either point is enough to suppress the icon. The first case shows that the pin colour does
    // appear otherwise.
    const struct {
        tagPOINT snapped, given;
        bool drawn;
    } cases[] = {
        {node, AtCentre(12, 14), true},
        {{node.x, 0}, AtCentre(12, 14), false},
        {{0, node.y}, AtCentre(12, 14), false},
        {node, {0, node.y}, false},
        {node, {node.x, 0}, false},
    };
    for (const auto& c : cases) {
        m_route.ctrl.ClearAllNodes();
        const auto target = mapview_test::RouteControlFixture::Node(c.snapped, c.given);
        m_route.ctrl.AddRouteNode(-1, &target);
        // A new surface for each case, or the pin of the first would still be counted in the
        // others.
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        m_painter.GisDrawRouteNodes_2D();
        EXPECT_EQ(PixelsOf(surface, mapview_test::kPinColour) > 0, c.drawn)
            << c.snapped.x << " " << c.given.y;
    }
}

TEST_F(RoutePainterTest, DashPatternTurnsOneBitEvery200MillisecondsWhileTheMapStandsStill) {
    PlanStraightLine();
    // Installed before the first draw, so that the blink is timed from g_now from the start.
    MSetTickSource(TestClock);
    // Each step rotates the pattern left by one bit: D (1101), B (1011), 7 (0111), E (1110). At
    // 1199 only 199 ms have passed and nothing moves; at 1200 it turns. The 250 ms up to 1450, and
    // again up to 1700, still make one step each.
    const struct {
        uint32_t now;
        uint32_t pattern;
    } frames[] = {
        {1000, 0xDDDDDDDD}, {1199, 0xDDDDDDDD}, {1200, 0xBBBBBBBB},
        {1399, 0xBBBBBBBB}, {1450, 0x77777777}, {1700, 0xEEEEEEEE},
    };
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    for (const auto& f : frames) {
        g_now = f.now;
        m_painter.GisDrawTargetStraightLine();
        EXPECT_EQ(g_straightLineBlink.pattern, f.pattern) << f.now;
    }
}

// A road running north from the map centre in steps of the given metres, planned as one leg over
// a built map; step k ends at node k, and the flagged steps end in a turn.
class TurnArrowLineTest : public RoutePainterTest {
protected:
    static constexpr double kMicroDegreesPerMetre = 1e6 / 111194.9;  // along a meridian, radius 6,371 km

    // May be called again within a test: the map, nodes and leg are all replaced. Entries of turns
    // are node indexes, so {1} puts a turn at the end of the first road.
    void Build(const std::vector<int>& metres, const std::vector<int>& turns) {
        fixtures::MapScene scene;
        scene.lineLayers = {{"Road", 1, 0}};
        scene.cities = {{"C", mapview_test::kCentre, {{"T", mapview_test::kCentre, 0}}}};
        scene.shortcuts = false;
        scene.packTwoLinkNodes = false;
        m_nodes = {mapview_test::kCentre};
        for (size_t i = 0; i < metres.size(); ++i) {
            const tagPOINT from = m_nodes.back();
            const tagPOINT to{from.x,
                              from.y + static_cast<int32_t>(std::lround(metres[i] * kMicroDegreesPerMetre))};
            fixtures::MapRoad road;
            road.layer = 0;
            road.name = "R" + std::to_string(i);
            // The middle point splits each road into two segments, so an arrow's cut can fall
            // before or after a shape point.
            road.points = {from, {from.x, (from.y + to.y) / 2}, to};
            scene.roads.push_back(road);
            m_nodes.push_back(to);
        }
        m_map = std::make_unique<fixtures::BuiltEngineMap>(scene);
        ASSERT_NE(m_map->map, nullptr);
        // Set on every build, since the engine of the previous map is destroyed with it.
        m_painter.m_pMapEngine = &m_map->engine;
        m_leg = SRoutingPath{};
        for (size_t k = 0; k < m_nodes.size(); ++k) {
            const uint32_t node = m_map->layout.nodeIds.at({m_nodes[k].x, m_nodes[k].y});
            // Record k pairs node k with the road leading to it, hence k - 1; the start has no
            // road and length 0. navInfo grows in step and shares the index.
            const uint32_t road = k == 0 ? 0xFFFFFFFFu : m_map->layout.roadIds[k - 1];
            m_leg.records.push_back(
                SRoutingResultRec{node, road, k == 0 ? 0u : Metres(m_nodes[k - 1], m_nodes[k])});
            m_leg.navInfo.push_back(SRtPathNavInfo{});
        }
        for (int k : turns) {
            m_leg.navInfo[static_cast<size_t>(k)].situation = kSituationTurn;
        }
    }

    // Haversine metres in double precision, truncated like the route's step lengths.
    static uint32_t Metres(tagPOINT a, tagPOINT b) {
        // This radius is smaller than the one used to lay out the nodes, so a 100 m road of 899
        // micro-degrees measures 99.9 m and counts as 99.
        const double r = 6367000.0, rad = M_PI / 180e6;
        const double dLat = (b.y - a.y) * rad, dLon = (b.x - a.x) * rad;
        const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                         std::cos(a.y * rad) * std::cos(b.y * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
        return static_cast<uint32_t>(2 * r * std::asin(std::sqrt(h)));
    }
    // The middle shape point of the road between nodes a and b.
    tagPOINT Mid(int a, int b) const { return tagPOINT{m_nodes[a].x, (m_nodes[a].y + m_nodes[b].y) / 2}; }
    // The cut `metres` along the segment from p to q, whose length counts in whole metres.
    static tagPOINT Cut(tagPOINT p, tagPOINT q, double metres) {
        // Dividing by the truncated length stretches each metre a little. A segment of 449
        // micro-degrees counts as 49 m, so a cut at 30 m lies 30 / 49 of the way, at 275
        // micro-degrees and not 270. Only y moves, as the roads run due north.
        const double whole = Metres(p, q);
        return tagPOINT{p.x, static_cast<int32_t>(p.y + metres * (q.y - p.y) / whole)};
    }
    // Copies the global work list, which the next arrow overwrites.
    std::vector<tagPOINT> Polyline() const { return {g_pntAmpleLine, g_pntAmpleLine + g_nPntNum_AmpleTurn}; }

    std::vector<tagPOINT> m_nodes;
    std::unique_ptr<fixtures::BuiltEngineMap> m_map;
    SRoutingPath m_leg;
};

// Points compare within 2 micro-degrees (the painter's great-circle lengths are single precision).
void ExpectPolyline(const std::vector<tagPOINT>& actual, const std::vector<tagPOINT>& expected) {
    // Ends the helper on a size mismatch, before the loop could index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 2) << i;
    }
}

TEST_F(TurnArrowLineTest, BackwardReachPastTheLegStartUsesTheWholeRouteFromTheFirstStep) {
    Build({20, 20, 100}, {1});
    const int last = m_painter.MakeAmpleTurnArrowLine(&m_leg, m_nodes[1], 1);
    // Back: the 20 m before the turn reach the leg's start; on: 20 m whole, then 10 m of the next.
    ExpectPolyline(Polyline(), {m_nodes[0], Mid(0, 1), m_nodes[1], Mid(1, 2), m_nodes[2],
                                Cut(m_nodes[2], Mid(2, 3), 10)});
    // The answer is the last node the arrow passes, here node 2, although its tip lies on the
    // third road.
    EXPECT_EQ(last, 2);
    // The third road counts as well, though only 10 m of it are covered.
    EXPECT_EQ(g_nPathCount_AmpleTurn, 3);
}

TEST_F(TurnArrowLineTest, TwoTurnsCloserThanTheReachMakeOneArrow) {
    // Turns at nodes 1 and 2, 50 m apart (below 40 + 30): the arrow runs through both.
    Build({100, 50, 100}, {1, 2});
    const int last = m_painter.MakeAmpleTurnArrowLine(&m_leg, m_nodes[1], 1);
    // The 40 m back end within the nearer half of the first road, so its middle point is not part
    // of the line.
    ExpectPolyline(Polyline(), {Cut(m_nodes[1], Mid(0, 1), 40), m_nodes[1], Mid(1, 2), m_nodes[2],
                                Cut(m_nodes[2], Mid(2, 3), 30)});
    EXPECT_EQ(last, 2);

    // A lone turn ends 30 m on.
    Build({100, 100, 100}, {1});
    EXPECT_EQ(m_painter.MakeAmpleTurnArrowLine(&m_leg, m_nodes[1], 1), 1);
    ExpectPolyline(Polyline(), {Cut(m_nodes[1], Mid(0, 1), 40), m_nodes[1], Cut(m_nodes[1], Mid(1, 2), 30)});
}

TEST_F(TurnArrowLineTest, TurnArrowIsDrawnInItsColourAtTheTurnsInView) {
    UseView(false, 4000);
    Build({100, 100, 100}, {1});
    SMapViewElements_SLine none{};
    // With no lines gathered no range is found, so the range is set by hand below to take in the
    // turn at node 1.
    m_painter.SetRoutePathArrowParam(&m_leg, &none);
    m_painter.m_RoutePathArrow.firstIndex = 1;
    m_painter.m_RoutePathArrow.lastIndex = 3;
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    m_painter.GisDrawRouteAmpleTurnArrow(&m_leg, 0);
    EXPECT_GT(PixelsOf(surface, mapview_test::kTurnArrowColour), 0);

    // No turn between first and last: nothing.
    DrawingSurface blank(kWidth, kHeight, 24, kBackground);
    // The range now starts behind the turn at node 1.
    m_painter.m_RoutePathArrow.firstIndex = 2;
    m_painter.GisDrawRouteAmpleTurnArrow(&m_leg, 0);
    EXPECT_EQ(PixelsOf(blank, mapview_test::kTurnArrowColour), 0);
}

}  // namespace
