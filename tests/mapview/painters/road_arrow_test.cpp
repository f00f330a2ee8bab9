// Arrow heads on the ground: a ring of arrows on the tilted map (golden picture), the tip pointing
// the way the angle says, and arrows with a corner off the view left out.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/mapview/ground_painter_fixture.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;

constexpr unsigned int kArrowFill = MRGB(250, 200, 40);
constexpr unsigned int kArrowBorder = MRGB(40, 90, 200);

class RoadArrowTest : public mapview_test::GroundPainterTest {
protected:
    void Arrow(tagPOINT at, int angle, int length = 14, int halfWidth = 7, int height = 0) {
        m_painter.GisDrawRoadArrow_2D(at, static_cast<uint16_t>(angle), kArrowBorder, kArrowFill, length,
                                      halfWidth, 0, height);
    }
};

TEST_F(RoadArrowTest, RingOfArrowsOnTheTiltedMap) {
    UseTiltedView(0.9f, 0.3f);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground, false);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 45 * 3.14159265358979 / 180;
        const int r = 330;
        // Each arrow points along the ring, anticlockwise.
        Arrow(AtCentre(static_cast<int>(r * std::cos(a)), static_cast<int>(r * std::sin(a))), k * 45, 14, 7,
              0);
    }
    Arrow(AtCentre(0, 0), 0, 24, 12, 60);  // a larger one, raised
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "road_arrows"), "");
}

TEST_F(RoadArrowTest, TipPointsTheWayOfTheAngle) {
    // Straight down, north up: angle a points along (cos(a + 90), sin(a + 90)) on the map, which is
    // (cos, -sin) on the screen.
    const tagPOINT base = m_view.ProjectGis(mapview_test::kCentre.x, mapview_test::kCentre.y, 12);
    for (int angle : {0, 90, 180, 270, 30}) {
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        Arrow(mapview_test::kCentre, angle, 20, 6);
        double sx = 0, sy = 0;
        int painted = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (surface.Pixel(x, y) != kBackground) {
                    sx += x - base.x;
                    sy += y - base.y;
                    painted++;
                }
            }
        }
        ASSERT_GT(painted, 20) << angle;
        const double a = (angle + 90) * 3.14159265358979 / 180;
        // The centroid of a triangle lies a third of the way to the tip: 20 dots times the
        // screen-dot factor, over the screen-dot factor, is 20 pixels; the rasteriser's edge rules
        // and the border move it by up to a pixel and a half.
        EXPECT_NEAR(sx / painted * std::cos(a) - sy / painted * std::sin(a), 20.0 / 3, 2.0) << angle;
    }
}

TEST_F(RoadArrowTest, ArrowWithACornerOffTheViewIsNotDrawn) {
    // Arrow bases inside the view whose tip or side lies beyond the viewport, and one off the map.
    tagPOINT rightEdge;
    ASSERT_EQ(m_view.TransToGis(kWidth - 3, kHeight / 2, &rightEdge), 1);
    tagPOINT topEdge;
    ASSERT_EQ(m_view.TransToGis(kWidth / 2, 3, &topEdge), 1);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Arrow(rightEdge, 270, 20, 6);  // tip to the east
    Arrow(topEdge, 0, 20, 6);      // tip to the north
    Arrow(topEdge, 90, 4, 20);     // sides north and south
    Arrow(tagPOINT{1000, 1000}, 0, 20, 6);
    EXPECT_EQ(mapview_test::PixelsOf(surface, kBackground), kWidth * kHeight);
    // The same arrows turned back into the view are drawn.
    Arrow(rightEdge, 90, 20, 6);
    EXPECT_LT(mapview_test::PixelsOf(surface, kBackground), kWidth * kHeight);
}

}  // namespace
