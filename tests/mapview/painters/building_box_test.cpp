// Buildings as lit boxes on the tilted map: a golden picture of a small block of buildings, the
// walls that face the viewer shaded by the light, triangular roofs, and buildings that reach above
// the view or have too few corners left out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/mapview/ground_painter_fixture.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::DrawingSurface;
using mapview_test::AtCentre;
using mapview_test::kBackground;
using mapview_test::kHeight;
using mapview_test::kWidth;

constexpr unsigned int kRoof = MRGB(214, 206, 196);
constexpr unsigned int kLit = MRGB(250, 170, 90);
constexpr unsigned int kDark = MRGB(110, 70, 60);

// A footprint dx, dy from the centre, corners clockwise on the map (y up).
std::vector<tagPOINT> Footprint(int dx, int dy, std::vector<tagPOINT> corners) {
    for (tagPOINT& p : corners) {
        p = AtCentre(dx + p.x, dy + p.y);
    }
    return corners;
}

std::vector<tagPOINT> Square(int dx, int dy, int half) {
    return Footprint(dx, dy, {{-half, -half}, {-half, half}, {half, half}, {half, -half}});
}

class BuildingBoxTest : public mapview_test::GroundPainterTest {
protected:
    void SetUp() override {
        GroundPainterTest::SetUp();
        UseTiltedView(0.9f, 0.0f);
        m_savedLight = g_vLight;
    }
    void TearDown() override {
        g_vLight = m_savedLight;
        GroundPainterTest::TearDown();
    }
    void Draw(std::vector<tagPOINT> points, int height = 40) {
        m_painter.RenderBox(points.data(), static_cast<int>(points.size()), nullptr, nullptr, 0, height,
                            kRoof, kLit, kDark);
    }
    // The light as the building pass sets it: (-1, 1, 0) turned by the view's rotation, normalised.
    void LightForRotation(double rotation) {
        const double x = -std::cos(rotation) - std::sin(rotation);
        const double y = -std::sin(rotation) + std::cos(rotation);
        const double length = std::sqrt(x * x + y * y);
        g_vLight = _D3DVECTOR{float(x / length), float(y / length), 0};
    }
    _D3DVECTOR m_savedLight{};
};

TEST_F(BuildingBoxTest, BlockOfBuildingsOnATiltedView) {
    // Light as the building pass sets it for a view turned a quarter further, so that the picture
    // shows both lit walls and walls in the shade.
    UseTiltedView(0.9f, 0.5f);
    LightForRotation(0.5 + 1.5707963);
    DrawingSurface surface(kWidth, kHeight, 24, kBackground, false);
    // Far ones first, as the building pass draws them.
    Draw(Square(-150, 320, 70), 90);
    Draw(Footprint(160, 250, {{-60, -80}, {0, 90}, {70, -80}}), 60);  // a triangle
    Draw(Footprint(-120, 20, {{-90, -60}, {-90, 90}, {0, 90}, {0, 0}, {80, 0}, {80, -60}}), 40);  // an L
    Draw(Square(130, -60, 50), 120);
    Draw(Square(-60, -250, 40), 40);
    EXPECT_EQ(fixtures::CompareWithGolden(surface.Dib(), "mapview", "lit_building_boxes"), "");
}

TEST_F(BuildingBoxTest, WallsFacingTheLightAreLitTheOthersDark) {
    // Seen from the south the south wall is the one that faces the viewer. The light vector is the
    // direction the light travels: a wall it falls on is lit.
    struct SCase {
        const char* light;
        _D3DVECTOR direction;
        unsigned int southWall;
    };
    const SCase cases[] = {{"from the south", {0, 1, 0}, kLit},
                           {"from the north", {0, -1, 0}, kDark},
                           {"from the north-west", {0.6f, -0.8f, 0}, kDark},
                           {"from the south-east", {-0.6f, 0.8f, 0}, kLit},
                           {"grazing from the west", {1, 0, 0}, kLit}};
    for (const SCase& c : cases) {
        g_vLight = c.direction;
        DrawingSurface surface(kWidth, kHeight, 24, kBackground);
        Draw(Square(0, 0, 80), 120);
        // The middle of the south wall, halfway up.
        const tagPOINT wall = m_view.ProjectGis(mapview_test::kCentre.x, mapview_test::kCentre.y - 80, 60);
        EXPECT_EQ(surface.Pixel(wall.x, wall.y), c.southWall) << c.light;
        const tagPOINT roof = m_view.ProjectGis(mapview_test::kCentre.x, mapview_test::kCentre.y, 120);
        EXPECT_EQ(surface.Pixel(roof.x, roof.y), kRoof) << c.light;
        // The side walls run towards the camera and the north wall away from it: none is drawn, so
        // the only wall colour is the south wall's (the other colour appears nowhere).
        EXPECT_EQ(mapview_test::PixelsOf(surface, c.southWall == kLit ? kDark : kLit) > 0,
                  c.southWall == kDark)
            << c.light;
    }
}

TEST_F(BuildingBoxTest, TriangularBuildingGetsItsRoof) {
    g_vLight = _D3DVECTOR{0, 1, 0};
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    Draw(Footprint(0, 0, {{-90, -70}, {0, 90}, {90, -70}}), 60);
    const tagPOINT roof = m_view.ProjectGis(mapview_test::kCentre.x, mapview_test::kCentre.y - 10, 60);
    EXPECT_EQ(surface.Pixel(roof.x, roof.y), kRoof);
}

TEST_F(BuildingBoxTest, BuildingCutByTheScreenEdgeKeepsItsVisiblePart) {
    g_vLight = _D3DVECTOR{0, 1, 0};
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    // Its west part lies beyond the left edge of the view.
    const tagPOINT westWall = m_view.ProjectGis(mapview_test::kCentre.x - 620, mapview_test::kCentre.y, 0);
    ASSERT_LT(westWall.x, 0);
    Draw(Square(-500, 0, 120), 80);
    // The footprint is cut at the visible ground's left edge: roof and walls reach the screen edge.
    EXPECT_GT(mapview_test::PixelsOf(surface, kRoof), 300);
    int paintedAtEdge = 0;
    for (int y = 0; y < kHeight; ++y) {
        paintedAtEdge += surface.Pixel(0, y) != kBackground ? 1 : 0;
    }
    EXPECT_GT(paintedAtEdge, 10);
}

TEST_F(BuildingBoxTest, BuildingReachingAboveTheViewIsNotDrawn) {
    // The view rectangle starts lower than the visible ground reaches: a building on the far
    // ground now reaches above it, one near the camera does not.
    m_view.m_rcScreen.top = 100;
    DrawingSurface far(kWidth, kHeight, 24, kBackground);
    Draw(Square(0, 500, 60));
    EXPECT_EQ(mapview_test::PixelsOf(far, kBackground), kWidth * kHeight);
    DrawingSurface near(kWidth, kHeight, 24, kBackground);
    Draw(Square(0, -300, 60));
    EXPECT_LT(mapview_test::PixelsOf(near, kBackground), kWidth * kHeight);
}

TEST_F(BuildingBoxTest, TooFewCornersDrawNothing) {
    DrawingSurface surface(kWidth, kHeight, 24, kBackground);
    std::vector<tagPOINT> two{AtCentre(0, 0), AtCentre(50, 0)};
    std::vector<tagPOINT> repeated{AtCentre(0, 0), AtCentre(50, 0), AtCentre(50, 0), AtCentre(0, 0)};
    Draw(two);
    Draw(repeated);
    m_painter.RenderBox(nullptr, 4, nullptr, nullptr, 0, 40, kRoof, kLit, kDark);
    // Far outside the visible ground.
    Draw(Square(0, 90000, 60));
    EXPECT_EQ(mapview_test::PixelsOf(surface, kBackground), kWidth * kHeight);
}

}  // namespace
