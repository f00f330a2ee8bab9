// A tiled ground polygon and a perspective-textured quadrangle, compared with golden pictures.
#include <gtest/gtest.h>

#include "drawing/texture_state.h"
#include "drawing_surface.h"
#include "tests/fixtures/png_writer.h"
#include "texture_fixture.h"

namespace {

class TexturedGoldenTest : public drawing_test::TextureTest {};

// Bricks of 8 x 4 texels with a one-texel mortar line, every other course shifted by half a brick.
unsigned int Brick(int x, int y) {
    const int course = y / 4;
    const int column = (x + (course % 2) * 4) % 8;
    if (y % 4 == 3 || column == 7) {
        return MRGB(200, 196, 180);
    }
    return MRGB(150 + (x * 7 + y * 13) % 40, 60 + (x * 3) % 20, 40);
}

unsigned int Checker(int x, int y) {
    return ((x / 8) + (y / 8)) % 2 == 0 ? MRGB(240, 240, 230) : MRGB(40, 90, 160);
}

constexpr unsigned int kGround = MRGB(226, 232, 220);

TEST_F(TexturedGoldenTest, TiledGroundPolygon) {
    drawing_test::TestTexture bricks(16, 16, 16, -1, Brick);
    drawing_test::DrawingSurface target(160, 120, 16, kGround, false);
    ASSERT_EQ(MDibBeginTexture(bricks.Dib()), 1);
    MDibTextureOn(1);
    tagPOINT ground[] = {{10, 12}, {96, 6}, {120, 40}, {88, 70}, {104, 108}, {30, 112}, {46, 64}, {6, 50}};
    MPolygonTextureBorder(ground, 8, MRGB(60, 40, 30));
    // A ground area without its texture falls back to the plain colour through the same pointer.
    MDibEndTexture();
    MDibTextureOn(0);
    MDibBeginTexture(nullptr);
    MDibSetTextureColor(MRGB(120, 170, 90));
    tagPOINT park[] = {{112, 60}, {154, 52}, {150, 100}, {118, 96}};
    MPolygonTexture(park, 4);
    MDibEndTexture();
    EXPECT_EQ(fixtures::CompareWithGolden(target.Dib(), "drawing", "tiled_ground_polygon"), "");
}

TEST_F(TexturedGoldenTest, PerspectiveTexturedQuadrangle) {
    drawing_test::TestTexture checks(64, 64, 24, -1, Checker);
    drawing_test::DrawingSurface target(160, 120, 24, kGround, false);
    ASSERT_EQ(MDibBeginTexture(checks.Dib()), 1);
    MDibTextureOn(1);
    // A square floor tile seen from above its near edge: the far edge (w = 3) is a third as wide.
    const int nearLeft = 8, nearRight = 152, nearY = 112;
    const int farLeft = 56, farRight = 104, farY = 20;
    MTriangleTextureCorrect(nearLeft, nearY, 1.0f, nearRight, nearY, 1.0f, farRight, farY, 3.0f, 0, 1, 1, 1, 1, 0);
    MTriangleTextureCorrect(nearLeft, nearY, 1.0f, farRight, farY, 3.0f, farLeft, farY, 3.0f, 0, 1, 1, 0, 0, 0);
    MDibEndTexture();
    EXPECT_EQ(fixtures::CompareWithGolden(target.Dib(), "drawing", "perspective_textured_quad"), "");
}

}  // namespace
