// Roads drawn by the road pass onto the screen surface the product draws the map into: the
// primary device over the host's frame buffer. Every segment of a road puts its border ring and
// round caps down first and its fill over them; the surface's mask plane keeps later borders
// under earlier fills, so neither the cap arcs at the joints of one road nor the border of a
// crossing road show across a fill.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "raster/dib_fill.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/png_writer.h"
#include "tests/mapview/atlas_painter_fixture.h"
#include "ui/scenes/host_frame_buffer.h"
#include "ui/scenes/scene_base.h"
#include "ui/scenes/scene_loop.h"

namespace {

using mapview_test::AtCentre;
using mapview_test::AtlasPainterTest;
using mapview_test::kHeight;
using mapview_test::kWidth;
using mapview_test::TestLine;

constexpr unsigned kRoadClass = 4;
// Colours an RGB565 pixel holds exactly.
constexpr unsigned int kFill = MRGB(248, 244, 232);
constexpr unsigned int kBorder = MRGB(136, 128, 112);
constexpr unsigned int kGround = MRGB(200, 224, 176);
// Width 15 with a border of one pixel: fill half-width 6, border out to 7.
constexpr int kRoadWidth = 15;
// Pixels this close to the middle of a road lie well inside its fill.
constexpr double kInsideFill = 4.5;

std::vector<unsigned short> g_host(kWidth* kHeight);

SHostFrameBuffer Host() {
    return SHostFrameBuffer{g_host.data(), kWidth, kHeight};
}

// Distance from p to the segment a-b.
double SegmentDistance(double px, double py, const tagPOINT& a, const tagPOINT& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The fill colour, or the fill one RGB565 step darker per channel: where a fill's anti-aliased
// edge passes over the same fill, the rounded-down blend of a colour over itself loses a step.
bool IsFill(unsigned int colour) {
    const unsigned int step = MRGB(8, 4, 8);
    return colour == kFill || colour == kFill - step;
}

class RoadJointsTest : public AtlasPainterTest {
protected:
    void SetUp() override {
        AtlasPainterTest::SetUp();
        UISetHostFrameBufferSource(Host);
        LineStyle(kRoadClass).Width = kRoadWidth;
        Palette().LineRGBInner[kRoadClass] = kFill;
        Palette().LineRGB[kRoadClass] = kBorder;
    }
    void TearDown() override {
        UISetHostFrameBufferSource(nullptr);
        CSceneBase::Exit();
        SceneLoop();
        AtlasPainterTest::TearDown();
    }

    // The screen points of a road in the flat view.
    std::vector<tagPOINT> OnScreen(TestLine& road) {
        std::vector<tagPOINT> points = road.Points();
        m_view.MakeTrimLineGis(points.data(), static_cast<unsigned>(points.size()), 0, 0, 1);
        return std::vector<tagPOINT>(m_view.m_pScreenPoints.get(),
                                     m_view.m_pScreenPoints.get() + m_view.m_nScreenCount);
    }
};

TEST_F(RoadJointsTest, FillsStayAboveBordersAtJointsAndCrossings) {
    // One road bending sharply, one curving in short segments as mapped roads do, and a road
    // crossing both, drawn after them (the pass takes the gathering from its end).
    TestLine bend({AtCentre(-1100, -700), AtCentre(-250, 250), AtCentre(900, 50)}, kRoadClass, 0, 0, 1);
    std::vector<tagPOINT> arc;
    for (int degrees = 0; degrees <= 120; degrees += 8) {
        const double a = degrees * 3.14159265 / 180;
        arc.push_back(AtCentre(300 + static_cast<int>(600 * std::cos(a)), -850 + static_cast<int>(600 * std::sin(a))));
    }
    TestLine curve(arc, kRoadClass, 0, 0, 2);
    TestLine crossing({AtCentre(-1250, 350), AtCentre(1250, -600)}, kRoadClass, 0, 0, 3);
    Gather({&crossing, &curve, &bend}, {});

    CSceneBase screen(nullptr, 1, 1);
    ASSERT_EQ(1, screen.CreateDevice(nullptr, nullptr, 1, kWidth, kHeight, 16, 0));
    M_DIB* surface = screen.GetBackBuffer();
    ASSERT_NE(nullptr, surface);
    ASSERT_EQ(1, MBeginBatchDraw(surface));
    MResetMask(surface);
    MDibFillRect(surface, 0, 0, kWidth, kHeight, kGround);
    m_painter.GisDrawAALine_2D();
    MEndBatchDraw();

    int borderInFill = 0;
    for (TestLine* road : {&bend, &curve, &crossing}) {
        const std::vector<tagPOINT> points = OnScreen(*road);
        ASSERT_GE(points.size(), 2u);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                double distance = 1e9;
                for (size_t i = 1; i < points.size(); ++i) {
                    distance = std::min(distance, SegmentDistance(x, y, points[i - 1], points[i]));
                }
                unsigned int colour = 0;
                MDibGetPixel(surface, x, y, &colour, nullptr);
                borderInFill += distance <= kInsideFill && !IsFill(colour);
            }
        }
    }
    EXPECT_EQ(0, borderInFill);
    EXPECT_EQ("", fixtures::CompareWithGolden(*surface, "mapview", "road_joints"));
}

}  // namespace
