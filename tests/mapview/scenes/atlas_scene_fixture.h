#pragma once
// The map scene over the real Liechtenstein map: a root screen scene of a chosen size with its
// spare surface, the map scene drawing into the root's surface, linked to the extract's engine,
// style and textures, to route control over the same map, to a POI icon package with route pins,
// the label overlap control and the installed fonts; a camera of the screen's size; and a route
// planned through given points. The frame clock is the test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/core/navi_device_status.h"
#include "app/functions/scene_function_app.h"
#include "app/settings/system_config_blocks.h"
#include "tests/mapview/atlas_extract_fixture.h"
#include "drawing/text/font_lib.h"
#include "foundation/tick_clock.h"
#include "mapview/scenes/map_atlas_scene.h"
#include "mapview/scenes/map_atlas_scene_pulse.h"
#include "mapview/stores/rect_lmt_ctrl.h"
#include "mapview/stores/share_gdi_res.h"
#include "raster/dib_pixels.h"
#include "tests/mapview/route_painter_fixture.h"
#include "tests/drawing/installed_fonts.h"
#include "tests/threed/tilted_camera.h"
#include "ui/scenes/screen_scene.h"

namespace mapview_test {

constexpr unsigned kSkyTop = MRGB(120, 170, 230);
constexpr unsigned kHorizon = MRGB(210, 226, 242);
constexpr unsigned kGround = MRGB(238, 234, 224);
constexpr unsigned kArrowHead = MRGB(255, 255, 255);
constexpr unsigned kArrowBorder = MRGB(20, 40, 120);
constexpr unsigned kPlateText = MRGB(40, 40, 40);
constexpr unsigned kPlateFill = MRGB(255, 255, 240);
constexpr float kRadiansPerDegree = 0.017453292f;

class AtlasSceneTest : public ExtractAtlasTest {
protected:
    void SetUp() override {
        ExtractAtlasTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        s_now = 5000;
        MSetTickSource(Clock);
        StyleFrame();
        fixtures::WideText icons(m_route.dir.Write("poi.psu", RouteIconPackageBytes()).c_str());
        ASSERT_EQ(m_icons.OpenPSU_POI(icons), 1);
        m_route.ctrl.SetMapEngine(m_map->map.get());
    }
    void TearDown() override {
        delete m_root;
        m_root = nullptr;
        if (m_fontsUsed) {
            m_fonts.Cleanup();
            MGraphFontExit();
        }
        MSetTickSource(nullptr);
        ExtractAtlasTest::TearDown();
    }

    static unsigned int Clock() { return s_now; }

    // The sky, the route and its arrows, POI icons.
    void StyleFrame() {
        StyleRoute(m_zoom, *m_profile);
        Palette().BackgroundRGB[0] = kSkyTop;
        Palette().BackgroundRGB[1] = kHorizon;
        Palette().BackgroundRGB[2] = kGround;
        Palette().RouteArrowRGB = kArrowHead;
        Palette().RouteLineRGB = kArrowBorder;
        for (unsigned c = 0; c < 3; ++c) {
            m_zoom.m_ScaleSet.POISet[c].Icon = static_cast<unsigned char>(c);
            m_zoom.m_ScaleSet.POISet[c].Size = 20;
        }
        m_zoom.m_ScaleSet.MaxDrawPOIObj = 40;
    }

    // Road names with the installed fonts (REQUIRE_GOLDEN_FONTS first) as the data root's style
    // shares them: the motorways, expressways and ramps on plates, the other roads' names written
    // along them.
    void StyleRoadNames() {
        if (!m_fontsUsed) {
            MGraphFontInit();
            m_fontsUsed = true;
        }
        for (unsigned c = 0; c < kRoadClasses; ++c) {
            const bool plated = c < 3;
            LineStyle(c).ShowText = 1;
            m_zoom.m_ScaleSet.LineFont[c] = MM4_PROFILE_FONT_SET{1, plated ? 1u : 0u, plated ? 0u : 1u, 13};
            Palette().LineRGBFont[c] = kPlateText;
            Palette().LineRGBFontFrame[c] = kPlateFill;
        }
        m_zoom.m_ScaleSet.MaxTextRoadObj = 12;
        m_zoom.m_ScaleSet.MaxTextRoadLen = 30;
        m_status.m_byRoadNameShow = 1;
        m_scene->m_pLabelGDIRes = &m_fonts;
    }

    // A root of the size and depth with its spare surface, and the map scene over it; the arrow
    // pulse and the route painter's work lists start again.
    void OpenScreen(int width, int height, int bitCount, bool spare = true) {
        delete m_root;
        ResetRouteArrowPulse();
        ResetRoutePaintState();
        MGraphShapeExit();
        MGraphShapeInit(width, height);
        m_width = width;
        m_height = height;
        m_zoom.m_rcValid = tagRECT{0, 0, width, height};
        m_root = new CScreenScene(nullptr, CScreenScene::kSceneID, 1);
        ASSERT_EQ(m_root->CreateBufferDevice(nullptr, nullptr, width, height, bitCount, 0), 1);
        if (spare) {
            ASSERT_EQ(m_root->InitRes(), 1);
        }
        m_scene = new CMapAtlasScene(m_root, SCENE_MAP_ATLAS, 1);
        ASSERT_EQ(m_scene->CreateVirtualScene(m_root, 0), 1);
        Link(*m_scene);
    }

    void Link(CMapAtlasScene& scene) {
        scene.m_pLineIntersection = &m_view;
        scene.m_pZoomCtrl = &m_zoom;
        scene.m_pNaviState = &m_navi;
        scene.m_pMapEngine = &m_map->engine;
        scene.m_pPolyTextures = &m_textures;
        scene.m_pRouteCtrl = &m_route.ctrl;
        scene.m_pCfgOption = &m_option;
        scene.m_pCfgGPS = &m_gps;
        scene.m_pAniPOIBitmaps = &m_icons;
        scene.m_pRectLmtCtrl = &m_labels;
        scene.m_pNaviDeviceStatus = &m_status;
    }

    // The camera of the screen over the centre (pitch 0: the flat view) and the engine's
    // gathering of the square of side span about it as the current view.
    void LookAt(tagPOINT centre, int pitchDegrees, float distance, int32_t span) {
        threed_test::UseTiltedCamera(m_view, centre, pitchDegrees * kRadiansPerDegree, 0.0f, distance, 1.0f,
                                     m_width, m_height);
        m_zoom.m_nPitch = pitchDegrees;
        m_viewParam = ExtractMap::ViewAround(centre, m_enabled, span, true);
        ASSERT_EQ(1, m_map->engine.GetMapViewElements(&m_viewParam, false));
        *m_map->engine.GetMapViewParam() = m_viewParam;
    }

    SROUTINGNODE_DATA Snapped(tagPOINT p) {
        SROUTINGNODE_DATA node{};
        EXPECT_EQ(m_map->engine.GetRoutingPoint(p, tagPOINT{0, 0}, &node.point), 1);
        return node;
    }
    // A route from the first point through the others, one leg to each.
    void PlanRoute(const std::vector<tagPOINT>& points) {
        const SROUTINGNODE_DATA start = Snapped(points.front());
        m_route.ctrl.SetStartRouteNode(&start);
        for (size_t i = 1; i < points.size(); ++i) {
            const SROUTINGNODE_DATA target = Snapped(points[i]);
            m_route.ctrl.AddRouteNode(-1, &target);
        }
        ASSERT_EQ(m_route.ctrl.MakeRouting(nullptr, 0, nullptr, 0), 1);
    }

    M_DIB* Back() { return m_root->GetBackBuffer(); }

    // Pixels of the surface within tolerance of the colour in every channel, in the columns
    // [left, right) and the rows [top, bottom).
    static int PixelsNear(M_DIB* dib, unsigned colour, int tolerance, int left = 0, int right = 1 << 30,
                          int top = 0, int bottom = 1 << 30) {
        int count = 0;
        right = std::min(right, MDibWidth(dib));
        bottom = std::min(bottom, MDibHeight(dib));
        for (int y = std::max(top, 0); y < bottom; ++y) {
            for (int x = std::max(left, 0); x < right; ++x) {
                unsigned c = 0;
                MDibGetPixel(dib, x, y, &c, nullptr);
                if (std::abs(static_cast<int>(MGetRed(c)) - static_cast<int>(MGetRed(colour))) <= tolerance &&
                    std::abs(static_cast<int>(MGetGreen(c)) - static_cast<int>(MGetGreen(colour))) <=
                        tolerance &&
                    std::abs(static_cast<int>(MGetBlue(c)) - static_cast<int>(MGetBlue(colour))) <=
                        tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }

    inline static unsigned int s_now = 5000;
    int m_width = kWidth;
    int m_height = kHeight;
    SMapViewParam m_viewParam{};
    std::vector<std::vector<uint32_t>> m_enabled;
    SWendaxCfg_Option m_option;
    SWendaxCfg_GPS m_gps;
    SNaviDeviceStatusData m_status;
    CAniPOIShareBitmaps m_icons;
    CRectLmtCtrl m_labels;
    CShareGDIRes m_fonts{nullptr};
    bool m_fontsUsed = false;
    RouteControlFixture m_route;
    CScreenScene* m_root = nullptr;
    CMapAtlasScene* m_scene = nullptr;
};

}  // namespace mapview_test
