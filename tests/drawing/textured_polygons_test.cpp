// Ground-area polygons: plain-colour fill with its solid outline, mirrored texture tiling, borders,
// and the solid one-pixel lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawing/solid_lines.h"
#include "drawing/texture_state.h"
#include "drawing/textured_polygons.h"
#include "drawing_surface.h"
#include "texture_fixture.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;
using drawing_test::TestTexture;
using drawing_test::TexelColumnOf;
using drawing_test::TexelRowOf;

// Has two full channels and differs from the surface backgrounds and the border colours used here,
// so filled pixels can be told from both.
constexpr unsigned int kFill = 0x00FFFF;

class TexturedPolygonsTest : public drawing_test::TextureTest {};

// The spans leave out the right and bottom boundary in both sets. For corners 0 to 8 by 0 to 4
// they cover 8 x 4 pixels; the plain fill then draws its outline in the fill colour and reaches
// column 8 and row 4, while the textured fill stays at 7 and 3.
TEST_F(TexturedPolygonsTest, ColourFillLeavesTheRightAndBottomBoundaryToItsSolidOutline) {
    tagPOINT rectangle[] = {{0, 0}, {8, 0}, {8, 4}, {0, 4}};
    const struct {
        std::string name;
        bool textured;
        // Both limits are inclusive, and rows after lastRow must be empty.
        int lastColumn;
        int lastRow;
    } cases[] = {
        {"colour fill: spans 0..7 x 0..3, its outline adds column 8 and row 4", false, 8, 4},
        {"textured fill: spans only", true, 7, 3},
    };
    TestTexture texture(2, 2, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(16, 8, 24);
        if (c.textured) {
            UseTexture(texture);
        } else {
            UseColour(kFill);
        }
        MPolygonTexture(rectangle, 4);
        for (int y = 0; y < 8; ++y) {
            EXPECT_EQ(surface.Drawn(y), y <= c.lastRow ? Columns(0, c.lastColumn) : std::vector<int>{}) << "row " << y;
        }
    }
}

// A mirrored tile does not repeat its end texels, so its period is 2 * (4 - 1) = 6. Column x = 12
// is 9 pixels from the left edge at 3; 9 modulo 6 is 3, hence texel column 3. Row 8 leaves 2 and
// gives texel row 2.
TEST_F(TexturedPolygonsTest, TilingMirrorsColumnsFromTheLeftEdgeAndRowsFromTheScreenTop) {
    TestTexture texture(4, 4, 24);
    UseTexture(texture);
    DrawingSurface surface(32, 16, 24, 0x010101);
    tagPOINT band[] = {{3, 0}, {13, 0}, {13, 9}, {3, 9}};
    MPolygonTexture(band, 4);
    std::vector<int> columns;
    for (int x = 3; x < 13; ++x) {
        columns.push_back(TexelColumnOf(surface.Pixel(x, 0)));
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3}));
    std::vector<int> rows;
    for (int y = 0; y < 9; ++y) {
        rows.push_back(TexelRowOf(surface.Pixel(5, y)));
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2}));
}

// Columns are counted from the polygon's left edge, rows from the top of the target. With 7 texel
// rows the vertical period is 12, so a shift of 5 changes the picture; a shift of 12 would bring
// the same rows back and the second check would fail.
TEST_F(TexturedPolygonsTest, TheTileMovesWithThePolygonSidewaysButNotDownwards) {
    TestTexture texture(5, 7, 24);
    UseTexture(texture);
    // Reads the same window relative to the shape after each shift, background included, so the
    // outline of the shape has to match as well as its texels. The surface is large enough to hold
    // the window after either shift.
    const auto texelsOf = [](int dx, int dy) {
        DrawingSurface surface(40, 40, 24, 0x010101);
        tagPOINT shape[] = {{2 + dx, 1 + dy}, {20 + dx, 3 + dy}, {14 + dx, 22 + dy}, {4 + dx, 15 + dy}};
        MPolygonTexture(shape, 4);
        std::vector<unsigned int> texels;
        for (int y = 1; y < 23; ++y) {
            for (int x = 2; x < 21; ++x) {
                texels.push_back(surface.Pixel(x + dx, y + dy));
            }
        }
        return texels;
    };
    const std::vector<unsigned int> original = texelsOf(0, 0);
    EXPECT_EQ(texelsOf(5, 0), original);
    EXPECT_NE(texelsOf(0, 5), original);
}

// With one texel the mirror period 2 * (size - 1) is 0, so this size cannot go through the
// ordinary modulo and needs a case of its own. The three sizes try it in both directions together
// and in each alone.
TEST_F(TexturedPolygonsTest, ATextureOneTexelWideOrHighRepeatsItsFirstColumnOrRow) {
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {1, 4}, {4, 1}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        TestTexture texture(size.width, size.height, 24);
        UseTexture(texture);
        DrawingSurface surface(16, 16, 24, 0x010101);
        tagPOINT square[] = {{0, 0}, {12, 0}, {12, 12}, {0, 12}};
        MPolygonTexture(square, 4);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const unsigned int texel = surface.Pixel(x, y);
                ASSERT_LT(TexelColumnOf(texel), size.width);
                ASSERT_LT(TexelRowOf(texel), size.height);
                // The test texels carry 0x80 in this channel and the background 0x01, so this
                // shows that the pixel was really drawn.
                ASSERT_EQ(MGetBlue(texel), 0x80u);
            }
        }
    }
}

// The fourth point repeats the first to close the ring. Only the corners are compared with the
// exact border colour, because pixels along an anti-aliased line may be mixed with what lies
// beneath.
TEST_F(TexturedPolygonsTest, BordersAreAntiAliasedLinesInTheBorderColour) {
    tagPOINT triangle[] = {{2, 2}, {20, 5}, {6, 14}, {2, 2}};
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "textured" : "plain");
        TestTexture texture(4, 4, 24);
        DrawingSurface surface(24, 16, 24);
        if (textured) {
            UseTexture(texture);
        } else {
            UseColour(kFill);
        }
        MPolygonTextureBorder(triangle, 4, 0xFF00FF);
        EXPECT_EQ(surface.Pixel(2, 2), 0xFF00FFu);
        EXPECT_EQ(surface.Pixel(20, 5), 0xFF00FFu);
        EXPECT_EQ(surface.Pixel(6, 14), 0xFF00FFu);
        // Pixel (9, 7) lies well inside the triangle. It must be neither the border colour nor the
        // untouched 0, which together show that the fill took place.
        EXPECT_NE(surface.Pixel(9, 7), 0xFF00FFu) << "the inside is filled, not bordered";
        EXPECT_NE(surface.Pixel(9, 7), 0u);
    }
}

// The border call is included because its outline is a separate step from the fill and has to stop
// as well.
TEST_F(TexturedPolygonsTest, NothingIsDrawnAfterTheTextureEnds) {
    tagPOINT square[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    TestTexture texture(4, 4, 24);
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "textured" : "plain");
        DrawingSurface surface(12, 12, 24);
        if (textured) {
            UseTexture(texture);
        } else {
            UseColour(kFill);
        }
        MDibEndTexture();
        MPolygonTexture(square, 4);
        MPolygonTextureBorder(square, 4, 0xFFFFFF);
        EXPECT_EQ(surface.CountDrawn(), 0);
    }
}

// The offset is rounded along the direction of drawing, so reversing a line can move its pixels.
// From (0, 0) to (4, 2) the offset at x = 1 is 0.5 and rounds to 1, giving (1, 1). Drawn back from
// (4, 2), x = 1 is three steps along with offset 1.5, which rounds to 2 and gives (1, 0).
TEST_F(TexturedPolygonsTest, SolidLinesRoundTheMinorOffsetHalvesUp) {
    using Points = std::vector<std::pair<int, int>>;
    const struct {
        std::string name;
        int ax, ay, bx, by;
        Points expected;
    } cases[] = {
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {"shallow, drawn backwards: offsets count from the start", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {"steep", 1, 0, 3, 4, {{1, 0}, {2, 1}, {2, 2}, {3, 3}, {3, 4}}},
        {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"diagonal", 5, 1, 2, 4, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        {"one point", 3, 3, 3, 3, {{3, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All the points lie inside the 8 x 8 surface, so the clipping variant must produce the
        // same pixels as the other.
        for (bool clipped : {false, true}) {
            DrawingSurface surface(8, 8, 16);
            (clipped ? SolidLine_0 : SolidLine_0N)(c.ax, c.ay, c.bx, c.by, 0xFFFFFF);
            // The count catches extra pixels, which the loop over the expected points would not
            // notice.
            EXPECT_EQ(surface.CountDrawn(), static_cast<int>(c.expected.size()));
            for (const auto& p : c.expected) {
                // The surface has 16 bits, so white is compared after the same narrowing and
                // widening instead of with 0xFFFFFF.
                EXPECT_EQ(surface.Pixel(p.first, p.second), MRGB565ToColor(0xFFFF)) << p.first << ", " << p.second;
            }
        }
    }
}

// A shallow line writes one pixel per column, so the clip from 4 up to but not including 10 leaves
// 6. Clipping must not change the rounding: at x = 4 the offset is 104 * 9 / 200 = 4.68, which
// rounds to 5 and puts the pixel in row 8.
TEST_F(TexturedPolygonsTest, SolidLinesWriteWithoutBlendingAndClipToTheClipRectangle) {
    DrawingSurface surface(16, 16, 24, 0x202020);
    // An opacity of 100 would mix the line with the grey background, so a blended pixel could not
    // equal the pure line colour checked below.
    MBeginBatchDraw(&surface.Dib(), 100);
    tagRECT clip{4, 0, 10, 16};
    MSetBatchDrawValidRect(&clip, nullptr);
    SolidLine_0(-100, 3, 100, 12, 0x00FF00);
    int written = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x : surface.Drawn(y, 0x202020)) {
            EXPECT_GE(x, 4);
            EXPECT_LT(x, 10);
            EXPECT_EQ(surface.Pixel(x, y), 0x00FF00u) << "solid, not blended by the batch opacity";
            ++written;
        }
    }
    EXPECT_EQ(written, 6);
}

}  // namespace
