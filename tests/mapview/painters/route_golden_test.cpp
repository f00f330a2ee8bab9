// A planned route over the real Liechtenstein map: route control plans a drive through Schaan on
// the map engine built from the extract, and the map scene's painters draw the map, then the
// route's lines as the engine gathers them, its direction arrows, the turn arrows, the start and
// target pins and the dashed straight line to the target.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/settings/system_config_blocks.h"
#include "foundation/tick_clock.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/painters/map_paint_route.h"
#include "tests/fixtures/png_writer.h"
#include "tests/mapview/extract_map.h"
#include "tests/mapview/ground_painter_fixture.h"
#include "tests/mapview/route_painter_fixture.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kSchaan;
using mapview_test::kWidth;

constexpr float kViewDistance = 8000;
constexpr unsigned kRoadClasses = 10;
constexpr unsigned kArrowFill = MRGB(255, 255, 255);
constexpr unsigned kArrowBorder = MRGB(20, 40, 120);

// The map scene's painters over one shared ground painter.
class CRouteMapPainter final : public CMapPaintAtlas, public CMapPaintRoute {};

class RouteGoldenTest : public ::testing::Test {
protected:
    static void TearDownTestSuite() { mapview_test::ExtractMap::Release(); }

    void SetUp() override {
        REQUIRE_SHARED_DATA(fixtures::kLiechtensteinExtract);
        m_map = mapview_test::ExtractMap::Folder();
        ASSERT_NE(m_map, nullptr) << "the map written from the extract does not open";
        MGraphShapeInit(kWidth, kHeight);
        g_mapViewState = SMapViewState{};
        ResetRoutePaintState();
        MSetTickSource(FixedClock);
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_zoom.m_pProfile = m_profile.get();
        m_zoom.m_rcValid = tagRECT{0, 0, kWidth, kHeight};
        StyleMap();
        mapview_test::StyleRoute(m_zoom, *m_profile);
        m_option.SetByte(SWendaxCfg_Option::kDisplayStraight, 1);
        fixtures::WideText icons(m_route.dir.Write("poi.psu", mapview_test::RouteIconPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(icons), 1);
        m_painter.m_pLineIntersection = &m_view;
        m_painter.m_pZoomCtrl = &m_zoom;
        m_painter.m_pNaviState = &m_navi;
        m_painter.m_pMapEngine = &m_map->engine;
        m_painter.m_pRouteCtrl = &m_route.ctrl;
        m_painter.m_pCfgOption = &m_option;
        m_painter.m_pAniPOIBitmaps = &m_icons;
        m_route.ctrl.SetMapEngine(m_map->map.get());
    }
    void TearDown() override {
        MSetTickSource(nullptr);
        MGraphShapeExit();
    }

    static unsigned int FixedClock() { return 5000; }

    // Roads narrower and paler by class; meadows and water.
    void StyleMap() {
        MM6_PROFILE_COLOR_PALETTE& palette = m_profile->ColorPalette[0];
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            const auto width = static_cast<unsigned char>(12 - c);
            m_zoom.m_ScaleSet.LineSet[c] = MM4_PROFILE_LINE_SET{1, 0, 0, width, 0, 0};
            const unsigned fill = c < 3 ? MRGB(250, 200 + 15 * c, 150) : MRGB(255, 255, 255);
            palette.LineRGBInner[c] = fill;
            palette.LineRGB[c] = MRGB(165 + 5 * c, 165 + 5 * c, 165 + 5 * c);
        }
        m_zoom.m_ScaleSet.PolySet[0] = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        palette.PolyRGBBrush[0] = MRGB(200, 228, 180);
        m_zoom.m_ScaleSet.PolySet[1] = MM4_PROFILE_POLYGON_SET{1, 0, 0, 0, 0, 0, 0, 0};
        palette.PolyRGBBrush[1] = MRGB(160, 200, 235);
    }

    // The end of the demo drive into Schaan (right, then left 61 m on) drawn with the map scene's
    // route width and turn arrow, against its golden.
    void ExpectCloseTurnsArrow() {
        const SROUTINGNODE_DATA start = Snapped({9508900, 47163900});
        const SROUTINGNODE_DATA target = Snapped({9510000, 47166000});
        m_route.ctrl.SetStartRouteNode(&start);
        m_route.ctrl.AddRouteNode(-1, &target);
        ASSERT_EQ(m_route.ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
        SRoutingPath* leg = m_route.ctrl.GetNavigatorResult(0);
        ASSERT_NE(leg, nullptr);
        m_zoom.m_ScaleSet.RouteLineWidth = 8;
        m_zoom.m_ScaleSet.TurnArrow = MMF_PROFILE_ARROWDRAW_SETV4{8, 0, 0};
        m_profile->ColorPalette[0].TurnArrowRGB = MRGB(255, 255, 255);
        const tagPOINT turns{9509500, 47165750};
        threed_test::UseTiltedCamera(m_view, turns, 0.0f, 0.0f, 2320.0f);
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        DrawRouteOver(turns, leg, surface);
        EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "turn_arrow_close_turns"), "");
    }
    // The map about centre, then the route of the leg over it as the map scene draws it.
    void DrawRouteOver(tagPOINT centre, SRoutingPath* leg, DrawingSurface& surface) {
        std::vector<std::vector<uint32_t>> enabled;
        const SMapViewParam view = mapview_test::ExtractMap::ViewAround(centre, enabled);
        ASSERT_EQ(1, m_map->engine.GetMapViewElements(&view, false));
        surface.Begin();
        m_painter.GisDrawAAPolygon_2D();
        m_painter.GisDrawAALine_2D();
        SRoutingResult route{leg->start, leg->end, leg->searchOptions, leg->records.data(), leg->Count()};
        m_map->engine.GetMapViewElements_RtRstPath(&view, &route);
        const SMapViewElements_SLine* lines = m_map->engine.GetSMapViewElementsSLineStut_RtRst_Ptr();
        ASSERT_NE(lines, nullptr);
        ASSERT_GT(lines->lineCount, 0u);
        m_painter.GisDrawRoutingPath_3D(lines, 0, 0);
        m_painter.SetRoutePathArrowParam(leg, lines);
        m_painter.GisDrawRoutingPathArrow(kArrowFill, kArrowBorder);
        m_painter.GisDrawRouteAmpleTurnArrow(leg, 0);
        m_painter.GisDrawRouteNodes_2D();
    }

    SROUTINGNODE_DATA Snapped(tagPOINT p) {
        SROUTINGNODE_DATA node{};
        EXPECT_EQ(m_map->engine.GetRoutingPoint(p, tagPOINT{0, 0}, &node.point), 1);
        return node;
    }

    fixtures::EngineMapFolder* m_map = nullptr;
    CLineIntersection m_view;
    CZoomCtrl m_zoom;
    SWendaxNaviState m_navi;
    SWendaxCfg_Option m_option;
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile;
    CAniPOIShareBitmaps m_icons;
    mapview_test::RouteControlFixture m_route;
    CRouteMapPainter m_painter;
};

TEST_F(RouteGoldenTest, PlannedRouteThroughSchaan) {
    const SROUTINGNODE_DATA start = Snapped({kSchaan.x - 2200, kSchaan.y - 1600});
    const SROUTINGNODE_DATA target = Snapped({kSchaan.x + 2200, kSchaan.y + 1600});
    m_route.ctrl.SetStartRouteNode(&start);
    m_route.ctrl.AddRouteNode(-1, &target);
    ASSERT_EQ(m_route.ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
    SRoutingPath* leg = m_route.ctrl.GetNavigatorResult(0);
    ASSERT_NE(leg, nullptr);

    threed_test::UseTiltedCamera(m_view, kSchaan, 0.0f, 0.0f, kViewDistance);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    DrawRouteOver(kSchaan, leg, surface);
    m_painter.GisDrawTargetStraightLine();
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "route_schaan"), "");
}

// The end of the demo drive into Schaan: right, then left 61 m on, and the target soon after;
// one turn arrow covers both turns. The map scene's style draws the route 8 pixels wide and the
// turn arrow of half-width 8, white, over a view of about 6 units a pixel.
TEST_F(RouteGoldenTest, OneTurnArrowThroughTwoCloseTurns) {
    ExpectCloseTurnsArrow();
}

// The painter keeps the last turn arrow's outline: after the Schaan route's arrow, drawn wider,
// the close turns' arrow is its own.
TEST_F(RouteGoldenTest, TurnArrowOfAnotherRouteAndWidthIsMadeAfresh) {
    const SROUTINGNODE_DATA schaanStart = Snapped({kSchaan.x - 2200, kSchaan.y - 1600});
    const SROUTINGNODE_DATA schaanTarget = Snapped({kSchaan.x + 2200, kSchaan.y + 1600});
    m_route.ctrl.SetStartRouteNode(&schaanStart);
    m_route.ctrl.AddRouteNode(-1, &schaanTarget);
    ASSERT_EQ(m_route.ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
    m_zoom.m_ScaleSet.TurnArrow = MMF_PROFILE_ARROWDRAW_SETV4{12, 0, 0};
    threed_test::UseTiltedCamera(m_view, kSchaan, 0.0f, 0.0f, kViewDistance);
    {
        DrawingSurface scratch(kWidth, kHeight, 24, kBackground);
        DrawRouteOver(kSchaan, m_route.ctrl.GetNavigatorResult(0), scratch);
    }

    m_route.ctrl.ClearAllNodes();
    m_route.ctrl.ClearResultPath();
    ExpectCloseTurnsArrow();
}

}  // namespace
