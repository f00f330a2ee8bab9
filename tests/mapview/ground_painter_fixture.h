#pragma once
// A ground painter linked to a projection, a zoom controller and a road match of its own, drawing
// into a 320 x 240 surface; map lines made from point lists; and the flat and tilted cameras of the
// tests, both over the same map centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/core/navi_state.h"
#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/map_view_state.h"
#include "tests/drawing/drawing_surface.h"
#include "tests/threed/square_view.h"

namespace mapview_test {

constexpr tagPOINT kCentre{116400000, 39900000};
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr unsigned int kBackground = MRGB(236, 232, 222);

// A map line that owns its points.
class TestLine {
public:
    TestLine(std::vector<tagPOINT> points, unsigned layer = 2, int startLevel = 0, int endLevel = 0,
             uint32_t uid = 1)
        : m_points(std::move(points)), m_line{} {
        m_line.uid = uid;
        m_line.layer = static_cast<uint8_t>(layer);
        m_line.pointCount = static_cast<uint16_t>(m_points.size());
        m_line.points = m_points.empty() ? nullptr : m_points.data();
        m_line.extraFirst = static_cast<uint16_t>(static_cast<int16_t>(startLevel));
        m_line.extraSecond = static_cast<uint16_t>(static_cast<int16_t>(endLevel));
        m_line.box = tagSBndBox{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const tagPOINT& p : m_points) {
            m_line.box = tagSBndBox{std::min(m_line.box.left, p.x), std::min(m_line.box.top, p.y),
                                    std::max(m_line.box.right, p.x), std::max(m_line.box.bottom, p.y)};
        }
    }
    TestLine(const TestLine&) = delete;
    TestLine& operator=(const TestLine&) = delete;

    SLine* Line() { return &m_line; }
    const std::vector<tagPOINT>& Points() const { return m_points; }

private:
    std::vector<tagPOINT> m_points;
    SLine m_line;
};

// A point dx, dy GIS units from the map centre.
inline tagPOINT AtCentre(int dx, int dy) {
    return tagPOINT{kCentre.x + dx, kCentre.y + dy};
}

class GroundPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        MGraphShapeInit(kWidth, kHeight);
        g_mapViewState = SMapViewState{};
        m_painter.m_pLineIntersection = &m_view;
        m_painter.m_pZoomCtrl = &m_zoom;
        m_painter.m_pNaviState = &m_navi;
        UseFlatView();
    }
    void TearDown() override { MGraphShapeExit(); }

    // Looking straight down from `distance` (about distance / 123 GIS units per pixel).
    void UseFlatView(float distance = 1000) {
        threed_test::UseTiltedCamera(m_view, kCentre, 0.0f, 0.0f, distance);
        g_mapViewState.m_n3DView = 0;
    }
    // Tilted towards the north by `pitch` radians.
    void UseTiltedView(float pitch = 0.9f, float rotation = 0.0f, float distance = 1000) {
        threed_test::UseTiltedCamera(m_view, kCentre, pitch, rotation, distance);
        g_mapViewState.m_n3DView = 1;
    }

    CLineIntersection m_view;
    CZoomCtrl m_zoom;
    SWendaxNaviState m_navi;
    CMapPaintGround m_painter;
};

// Pixels of one colour (kBackground counts the unpainted ones).
inline int PixelsOf(drawing_test::DrawingSurface& surface, unsigned int colour) {
    const std::vector<unsigned int> pixels = surface.Pixels();
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

}  // namespace mapview_test
