#pragma once
// An atlas painter over a style profile of its own and a view gathering made by hand: the
// painter is linked to a projection and a zoom controller whose palette and per-scale styles the
// tests fill, and it draws the elements the test puts into the gathering.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drawing/shape_tables.h"
#include "ground_painter_fixture.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/painters/map_view_state.h"
#include "raster/dib_pixels.h"
#include "tests/drawing/drawing_surface.h"

namespace mapview_test {

class AtlasPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        MGraphShapeInit(kWidth, kHeight);
        g_mapViewState = SMapViewState{};
        m_profile = std::make_unique<MM6_PROFILE_SCALEOBJECT>();
        m_zoom.m_pProfile = m_profile.get();
        m_zoom.m_nColorPalette = 0;
        m_painter.m_pLineIntersection = &m_view;
        m_painter.m_pZoomCtrl = &m_zoom;
        m_painter.m_pNaviState = &m_navi;
        m_painter.m_pViewElements = &m_elements;
        UseFlatView();
    }
    void TearDown() override {
        m_painter.FreeBatchElevator();
        MGraphShapeExit();
    }

    void UseFlatView(float distance = 1000) {
        threed_test::UseTiltedCamera(m_view, kCentre, 0.0f, 0.0f, distance);
        g_mapViewState.m_n3DView = 0;
    }
    void UseTiltedView(float pitch = 0.9f, float distance = 1000) {
        threed_test::UseTiltedCamera(m_view, kCentre, pitch, 0.0f, distance);
        g_mapViewState.m_n3DView = 1;
    }

    MM6_PROFILE_COLOR_PALETTE& Palette() { return m_profile->ColorPalette[0]; }
    MM4_PROFILE_POLYGON_SET& AreaStyle(unsigned areaClass) { return m_zoom.m_ScaleSet.PolySet[areaClass]; }
    MM4_PROFILE_LINE_SET& LineStyle(unsigned lineClass) { return m_zoom.m_ScaleSet.LineSet[lineClass]; }

    // The lines and polygons the painter will find in the gathering, in gathered order.
    void Gather(const std::vector<TestLine*>& lines, const std::vector<TestLine*>& polygons) {
        m_lines.clear();
        m_polygons.clear();
        for (TestLine* line : lines) {
            m_lines.push_back(*line->Line());
        }
        for (TestLine* polygon : polygons) {
            m_polygons.push_back(*polygon->Line());
        }
        m_elements.lines = m_lines.data();
        m_elements.lineCount = static_cast<uint32_t>(m_lines.size());
        m_elements.polygons = m_polygons.data();
        m_elements.polygonCount = static_cast<uint32_t>(m_polygons.size());
    }

    CLineIntersection m_view;
    CZoomCtrl m_zoom;
    SWendaxNaviState m_navi;
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT> m_profile;
    SMapViewElements m_elements{};
    std::vector<SLine> m_lines;
    std::vector<SLine> m_polygons;
    CMapPaintAtlas m_painter;
};

// A square polygon of half side `half` GIS units about (dx, dy) from the map centre.
inline std::vector<tagPOINT> SquareAt(int dx, int dy, int half) {
    return {AtCentre(dx - half, dy - half), AtCentre(dx - half, dy + half), AtCentre(dx + half, dy + half),
            AtCentre(dx + half, dy - half)};
}

// flip over back at opacity 128, channel by channel: how the map frame lays the soft shadow of the
// raised roads, drawn in black into a copy of the picture, back onto it.
inline void BlendHalf(M_DIB* back, M_DIB* flip) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned int b = 0, f = 0;
            MDibGetPixel(back, x, y, &b, nullptr);
            MDibGetPixel(flip, x, y, &f, nullptr);
            auto mix = [](unsigned int over, unsigned int under) { return (over * 128 + under * 127) / 255; };
            MDibSetPixel(back, x, y,
                         MRGB(mix(MGetRed(f), MGetRed(b)), mix(MGetGreen(f), MGetGreen(b)),
                              mix(MGetBlue(f), MGetBlue(b))),
                         -1);
        }
    }
}

// Sets the one-way byte of a test line.
inline void SetOneWay(TestLine& line, uint8_t oneWay) {
    line.Line()->attributes[1] = oneWay;
}

}  // namespace mapview_test
