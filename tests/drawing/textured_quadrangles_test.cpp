// Quadrangles: rows and corner order, the affine texture mapping, blending by the texture's mask
// plane, and clipping to the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "drawing/shape_tables.h"
#include "drawing/texture_state.h"
#include "drawing/textured_quadrangles.h"
#include "drawing_surface.h"
#include "texture_fixture.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;
using drawing_test::TestTexture;
using drawing_test::TexelColour;

// Adds nothing to the base fixture. Each test makes its own surface, so pixel counts start from a
// fresh background.
class TexturedQuadranglesTest : public drawing_test::TextureTest {};

// A corner keeps its position and its texture coordinates together, so reordering corners moves
// both. In u and v, 0 is the first texel and 1 the last, not one past it.
struct Corner {
    int x, y;
    float u, v;
};

// MQuadrangleTexture wants all four positions first and then the four u, v pairs in the same
// order, so the corners are taken apart here.
void DrawQuadrangle(const std::array<Corner, 4>& c) {
    MQuadrangleTexture(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, c[0].u, c[0].v, c[1].u, c[1].v,
                       c[2].u, c[2].v, c[3].u, c[3].v);
}

// The corners run round the square from the top left. The square is 10 pixels wide, which matches
// the 10 steps between the 11 texels of the textures used below.
const std::array<Corner, 4> kSquare{{{10, 10, 0, 0}, {20, 10, 1, 0}, {20, 20, 1, 1}, {10, 20, 0, 1}}};

// Among the 24 orders are some that cross, such as 0, 2, 1, 3. These too must fill the whole
// square and not a bow tie, so the result may not depend on the order given.
TEST_F(TexturedQuadranglesTest, ASquareFillsItsRowsAndColumnsWhateverTheCornerOrder) {
    // Has to start in ascending order: std::next_permutation stops after the last arrangement and
    // would skip any that precede the starting one.
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                     std::to_string(order[3]));
        DrawingSurface surface(32, 32, 24);
        UseColour(0x00FFFF);
        DrawQuadrangle({kSquare[order[0]], kSquare[order[1]], kSquare[order[2]], kSquare[order[3]]});
        for (int y = 0; y < 32; ++y) {
            ASSERT_EQ(surface.Drawn(y), y >= 10 && y < 20 ? Columns(10, 19) : std::vector<int>{}) << "row " << y;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// u grows by 1/10 per pixel and is scaled by 11 - 1 = 10, so each pixel moves on by exactly one
// texel. Pixel 19 shows texel 9; texel 10 belongs to the boundary at 20, which is not drawn.
TEST_F(TexturedQuadranglesTest, TexturedSquareMapsItsPixelsOntoTheTexels) {
    TestTexture texture(11, 11, 24);
    UseTexture(texture);
    DrawingSurface surface(32, 32, 24);
    DrawQuadrangle(kSquare);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            ASSERT_EQ(surface.Pixel(x, y), TexelColour(x - 10, y - 10)) << x << ", " << y;
        }
    }
}

TEST_F(TexturedQuadranglesTest, TheTextureMaskBlendsEachTexelOntoTheTarget) {
    constexpr unsigned int kBackground = 0x604020;
    // The texel is weighted by a and the target by 255 - a, one table entry each per channel; mask
    // 128 gives the weights 128 and 127. Adding the two entries keeps the rounding of each product
    // separate, which the exact comparison below relies on.
    const auto blend = [](unsigned int texel, unsigned int target, unsigned char a) {
        const unsigned char* w = MGetAlphaTable(a);
        const unsigned char* inv = MGetAlphaTable(static_cast<unsigned char>(255 - a));
        return MRGB(w[MGetRed(texel)] + inv[MGetRed(target)], w[MGetGreen(texel)] + inv[MGetGreen(target)],
                    w[MGetBlue(texel)] + inv[MGetBlue(target)]);
    };
    for (int mask : {0, 255, 128}) {
        SCOPED_TRACE("mask " + std::to_string(mask));
        TestTexture texture(11, 11, 24, mask);
        UseTexture(texture);
        DrawingSurface surface(32, 32, 24, kBackground);
        DrawQuadrangle(kSquare);
        for (int y = 10; y < 20; ++y) {
            for (int x = 10; x < 20; ++x) {
                ASSERT_EQ(surface.Pixel(x, y), blend(TexelColour(x - 10, y - 10), kBackground, static_cast<unsigned char>(mask)))
                    << x << ", " << y;
            }
        }
        EXPECT_EQ(surface.Pixel(9, 9), kBackground);
    }
}

// With 4 texels, u from -3 to 9 runs from texel column -9 to 27, so both ends have to wrap. The
// mask is 255 throughout, so all 20 x 20 = 400 pixels must be drawn; a mask lookup that did not
// wrap along with the texel could leave gaps.
TEST_F(TexturedQuadranglesTest, CoordinatesOutsideTheTextureWrapForTexelAndMask) {
    TestTexture texture(4, 4, 24, 255);
    UseTexture(texture);
    DrawingSurface surface(32, 32, 24);
    DrawQuadrangle({{{0, 0, -3.0f, -7.5f}, {20, 0, 9.0f, -7.5f}, {20, 20, 9.0f, 40.0f}, {0, 20, -3.0f, 40.0f}}});
    EXPECT_EQ(surface.CountDrawn(), 400);
}

// The clip rectangle covers only 4 to 7, yet columns 0 to 15 are expected: a quadrangle is cut at
// the edges of the target alone. The rows end at 9 because the bottom boundary at 10 is left out.
TEST_F(TexturedQuadranglesTest, ClippingUsesTheTargetNotTheClipRectangle) {
    DrawingSurface surface(16, 16, 24);
    tagRECT clip{4, 4, 8, 8};
    MSetBatchDrawValidRect(&clip, nullptr);
    UseColour(0x00FFFF);
    DrawQuadrangle({{{-5, -5, 0, 0}, {30, -5, 0, 0}, {30, 10, 0, 0}, {-5, 10, 0, 0}}});
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(surface.Drawn(y), y < 10 ? Columns(0, 15) : std::vector<int>{}) << "row " << y;
    }
}

TEST_F(TexturedQuadranglesTest, ConvexQuadranglesOfEveryEdgeChainFillBetweenTheirEdges) {
    // Each quadrangle against its area by the shoelace formula; the fill rule leaves out the right
    // and bottom boundary, so the pixel count equals the area for these lattice shapes.
    const struct {
        std::string name;
        std::array<Corner, 4> corners;
        int area;
    } cases[] = {
        {"diamond", {{{10, 0, 0, 0}, {20, 10, 0, 0}, {10, 20, 0, 0}, {0, 10, 0, 0}}}, 200},
        {"kite leaning left", {{{12, 0, 0, 0}, {16, 6, 0, 0}, {8, 16, 0, 0}, {2, 4, 0, 0}}}, 116},
        {"parallelogram", {{{4, 2, 0, 0}, {24, 2, 0, 0}, {20, 12, 0, 0}, {0, 12, 0, 0}}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(32, 32, 24);
        UseColour(0x00FFFF);
        DrawQuadrangle(c.corners);
        // The integer division allows 10 pixels for the shapes of area 200 and 5 for the kite of
        // 116, enough for rounding along slanted edges but not for a missing row of average width.
        EXPECT_NEAR(surface.CountDrawn(), c.area, c.area / 20);
    }
}

}  // namespace
