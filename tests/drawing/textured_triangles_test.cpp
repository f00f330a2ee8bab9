// Affine and perspective-correct textured triangles and their plain-colour twins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "drawing/perspective_triangles.h"
#include "drawing/texels.h"
#include "drawing/texture_state.h"
#include "drawing/textured_triangles.h"
#include "drawing_surface.h"
#include "texture_fixture.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;
using drawing_test::TestTexture;
using drawing_test::TexelColour;
using drawing_test::TexelColumnOf;
using drawing_test::TexelRowOf;

class TexturedTrianglesTest : public drawing_test::TextureTest {};

// A corner of a perspective triangle.
struct Corner {
    int x, y;
    float w, u, v;
};

void DrawCorrect(const Corner& a, const Corner& b, const Corner& c) {
    MTriangleTextureCorrect(a.x, a.y, a.w, b.x, b.y, b.w, c.x, c.y, c.w, a.u, a.v, b.u, b.v, c.u, c.v);
}

// Every texel the rasterisers read, in order.
class TexelRecorder {
public:
    TexelRecorder() {
        s_reads.clear();
        m_reader = g_get_texel;
        g_get_texel = Record;
    }
    ~TexelRecorder() { g_get_texel = m_reader; }
    TexelRecorder(const TexelRecorder&) = delete;
    TexelRecorder& operator=(const TexelRecorder&) = delete;
    static const std::vector<std::pair<int, int>>& Reads() { return s_reads; }

private:
    static unsigned int Record(int x, int y) {
        s_reads.emplace_back(x, y);
        return 0xFFFFFF;
    }
    static inline std::vector<std::pair<int, int>> s_reads;
    TexelGetFn m_reader;
};

TEST_F(TexturedTrianglesTest, ARightEdgeOnAnExactColumnLeavesThatColumnOut) {
    TestTexture texture(4, 4, 24);
    for (bool textured : {false, true}) {
        SCOPED_TRACE(textured ? "textured" : "plain");
        DrawingSurface surface(16, 16, 24);
        if (textured) {
            UseTexture(texture);
        } else {
            UseColour(0x00FFFF);
        }
        MTriangleTexture(0, 0, 8, 0, 0, 8, 0, 0, 1, 0, 0, 1);
        for (int y = 0; y < 16; ++y) {
            EXPECT_EQ(surface.Drawn(y), y < 8 ? Columns(0, 7 - y) : std::vector<int>{}) << "row " << y;
        }
    }
}

TEST_F(TexturedTrianglesTest, AffineRowsStartAtTheLeftEdgesTexelAndStepTowardsTheRightEdges) {
    TestTexture texture(17, 17, 24);
    UseTexture(texture);
    DrawingSurface surface(32, 32, 24);
    MTriangleTexture(0, 0, 16, 0, 0, 16, 0, 0, 1, 0, 0, 1);
    for (int y = 0; y < 15; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        const std::vector<int> drawn = surface.Drawn(y);
        ASSERT_EQ(drawn, Columns(0, 15 - y));
        EXPECT_EQ(surface.Pixel(0, y), TexelColour(0, y));
        int previous = -1;
        for (int x : drawn) {
            const unsigned int texel = surface.Pixel(x, y);
            EXPECT_EQ(TexelRowOf(texel), y);
            EXPECT_GT(TexelColumnOf(texel), previous);
            previous = TexelColumnOf(texel);
        }
        // The step spans the row's pixel count minus one, so the last pixel reaches the right
        // edge's texel, less the truncation of the step.
        EXPECT_NEAR(previous, 16 - y, 1);
    }
}

TEST_F(TexturedTrianglesTest, ATriangleReachingOutsideTheTargetIsCutToTheClipRectangle) {
    TestTexture texture(8, 8, 24);
    UseTexture(texture);
    DrawingSurface whole(24, 24, 24);
    MTriangleTexture(-10, 2, 30, 4, 6, 21, 0, 0, 1, 0.5f, 0.5f, 1);
    DrawingSurface clipped(24, 24, 24);
    tagRECT clip{5, 3, 15, 12};
    MSetBatchDrawValidRect(&clip, nullptr);
    MTriangleTexture(-10, 2, 30, 4, 6, 21, 0, 0, 1, 0.5f, 0.5f, 1);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool inClip = x >= 5 && x < 15 && y >= 3 && y < 12;
            ASSERT_EQ(clipped.Pixel(x, y), inClip ? whole.Pixel(x, y) : 0u) << x << ", " << y;
        }
    }
}

TEST_F(TexturedTrianglesTest, EqualDepthsMapLikeTheAffineQuadrangle) {
    TestTexture texture(17, 17, 24);
    UseTexture(texture);
    DrawingSurface surface(32, 32, 24);
    DrawCorrect({0, 0, 1, 0, 0}, {16, 0, 1, 1, 0}, {0, 16, 1, 0, 1});
    for (int y = 0; y < 16; ++y) {
        ASSERT_EQ(surface.Drawn(y), Columns(0, 15 - y)) << "row " << y;
        for (int x = 0; x < 16 - y; ++x) {
            ASSERT_EQ(surface.Pixel(x, y), TexelColour(x, y)) << x << ", " << y;
        }
    }
}

// u / w and 1 / w are affine over the screen; the exact texel column at a pixel follows from them.
double ExactColumn(const Corner& a, const Corner& b, const Corner& c, double x, double y, int lastColumn) {
    const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const double s = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / det;
    const double t = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / det;
    const auto at = [&](double va, double vb, double vc) { return va + s * (vb - va) + t * (vc - va); };
    const double uOverW = at(a.u / a.w, b.u / b.w, c.u / c.w);
    const double oneOverW = at(1 / a.w, 1 / b.w, 1 / c.w);
    return lastColumn * uOverW / oneOverW;
}

Corner Flat(const Corner& c) {
    return Corner{c.x, c.y, 1, c.u, c.v};
}

TEST_F(TexturedTrianglesTest, PerspectiveTexelsFollowTheDepthNotTheScreen) {
    TestTexture texture(201, 4, 24);
    UseTexture(texture);
    DrawingSurface surface(120, 64, 24);
    const Corner a{0, 0, 1, 0, 0};
    const Corner b{110, 0, 4, 1, 0};
    const Corner c{0, 60, 1, 0, 1};
    DrawCorrect(a, b, c);
    // Inside a 32-pixel block the texel steps linearly between two exact divisions, and a row
    // starts at its left edge's values, up to a pixel left of its first pixel: the texel shown
    // stays within a few pixels of the exact one here, where the affine mapping strays by dozens.
    constexpr int kPixelsOff = 4;
    int checked = 0;
    double largestAffineGap = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x : surface.Drawn(y)) {
            const int drawn = TexelColumnOf(surface.Pixel(x, y));
            ASSERT_GE(drawn, std::floor(ExactColumn(a, b, c, x - kPixelsOff, y, 200)) - 1) << x << ", " << y;
            ASSERT_LE(drawn, std::ceil(ExactColumn(a, b, c, x + kPixelsOff, y, 200)) + 1) << x << ", " << y;
            const double affine = ExactColumn(Flat(a), Flat(b), Flat(c), x, y, 200);
            largestAffineGap = std::max(largestAffineGap, std::abs(affine - ExactColumn(a, b, c, x, y, 200)));
            ++checked;
        }
    }
    EXPECT_GT(checked, 3000);
    EXPECT_GT(largestAffineGap, 40.0) << "the case tells perspective from affine mapping";
}

TEST_F(TexturedTrianglesTest, EdgesOfOneOrTwoRowsKeepTheirStartValues) {
    // Left edge from (0, 0), u = 0.5, straight down to the middle vertex, u = 0; the first pixel
    // of row 1 shows whether the edge's u was stepped.
    const struct {
        int rows;
        int expectedColumn;
    } cases[] = {{2, 8}, {3, 5}};
    TestTexture texture(17, 17, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        UseTexture(texture);
        DrawingSurface surface(64, 16, 24);
        DrawCorrect({0, 0, 1, 0.5f, 0}, {0, c.rows, 1, 0, 0}, {10 * c.rows, c.rows, 1, 0, 0});
        EXPECT_EQ(TexelColumnOf(surface.Pixel(0, 1)), c.expectedColumn);
    }
}

TEST_F(TexturedTrianglesTest, ATrianglePartlyAboveTheTargetKeepsItsTexels) {
    TestTexture texture(64, 64, 24);
    UseTexture(texture);
    const Corner a{3, 2, 1.0f, 0.1f, 0.0f};
    const Corner b{58, 14, 2.5f, 1.0f, 0.3f};
    const Corner c{20, 60, 1.5f, 0.2f, 1.0f};
    DrawingSurface whole(64, 64, 24);
    DrawCorrect(a, b, c);
    DrawingSurface raised(64, 64, 24);
    DrawCorrect({a.x, a.y - 20, a.w, a.u, a.v}, {b.x, b.y - 20, b.w, b.u, b.v}, {c.x, c.y - 20, c.w, c.u, c.v});
    int differing = 0;
    for (int y = 0; y < 44; ++y) {
        for (int x = 0; x < 64; ++x) {
            const unsigned int expected = whole.Pixel(x, y + 20);
            const unsigned int drawn = raised.Pixel(x, y);
            ASSERT_EQ(drawn == 0, expected == 0) << x << ", " << y;
            // Skipped rows are stepped at once, drawn rows one by one: float rounding may move a
            // texel by one.
            ASSERT_LE(std::abs(TexelColumnOf(drawn) - TexelColumnOf(expected)), 1) << x << ", " << y;
            ASSERT_LE(std::abs(TexelRowOf(drawn) - TexelRowOf(expected)), 1) << x << ", " << y;
            differing += drawn != expected ? 1 : 0;
        }
    }
    EXPECT_LT(differing, 64 * 44 / 50);
}

std::vector<int> BlockColumns() {
    std::vector<int> columns{0};
    for (int j = 0; j < 32; ++j) {
        columns.push_back(j);
    }
    return columns;
}

TEST_F(TexturedTrianglesTest, SpansStartExactlyThenStepInBlocksOf32AndATail) {
    // Row 0 runs from the top-left corner (w = 1) to the top-right corner; its texel reads are the
    // first ones recorded.
    const struct {
        std::string name;
        int width;
        float rightDepth;
        std::vector<int> leadingColumns;
    } cases[] = {
        // 33 pixels, right depth 2 (U = 16.5, Q = 0.5 at the right edge): the exact first texel 0,
        // then one block of 32 stepped linearly between the exact texels at pixels 1 (0) and 33 (33),
        // so pixel 1 + j shows texel j; an exact division at pixel 16 would give 10, not 15.
        {"33 pixels", 33, 2.0f, BlockColumns()},
        // 2 pixels: exact at pixel 0; pixel 1 is a one-pixel tail at U = 33 / 3 / 2, Q = (1 + 1 / 3) / 2,
        // texel 33 / 4 = 8.25, where the affine mapping would give 16.
        {"2 pixels", 2, 3.0f, {0, 8}},
    };
    TestTexture texture(34, 4, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseTexture(texture);
        DrawingSurface surface(64, 8, 24);
        TexelRecorder recorder;
        DrawCorrect({0, 0, 1, 0, 0}, {c.width, 0, c.rightDepth, 1, 0}, {0, 3, 1, 0, 1});
        const auto& reads = TexelRecorder::Reads();
        ASSERT_GE(reads.size(), c.leadingColumns.size());
        for (size_t i = 0; i < c.leadingColumns.size(); ++i) {
            EXPECT_EQ(reads[i].first, c.leadingColumns[i]) << "pixel " << i;
        }
        EXPECT_EQ(surface.Drawn(0), Columns(0, c.width - 1));
    }
}

TEST_F(TexturedTrianglesTest, DepthsBehindTheCameraDrawNothing) {
    TestTexture texture(4, 4, 24);
    UseTexture(texture);
    DrawingSurface surface(16, 16, 24);
    for (float w : {0.0f, -1.0f, NAN, INFINITY}) {
        DrawCorrect({0, 0, 1, 0, 0}, {12, 0, w, 1, 0}, {0, 12, 1, 0, 1});
    }
    EXPECT_EQ(surface.CountDrawn(), 0);
    UseColour(0x00FFFF);
    DrawCorrect({0, 0, 1, 0, 0}, {12, 0, 0, 1, 0}, {0, 12, 1, 0, 1});
    EXPECT_GT(surface.CountDrawn(), 0) << "the plain twin ignores the depths";
}

}  // namespace
