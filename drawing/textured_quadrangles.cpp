#include "drawing/textured_quadrangles.h"

#include <algorithm>
#include <array>

#include "drawing/affine_spans.h"
#include "drawing/shape_tables.h"
#include "drawing/texel_coords.h"

namespace {

// The texel blended onto the target pixel with the texel's mask byte a:
// T[a][texel] + T[255 − a][target] per 8-bit channel.
struct MaskedTexelSource {
    static unsigned int At(const AffineSpan& span, int64_t i) {
        const int u = span.TexelU(i);
        const int v = span.TexelV(i);
        const unsigned char a = TextureMaskAt(u, v);
        const unsigned int texel = g_get_texel(u, v);
        unsigned int target = 0;
        g_get_pixel(static_cast<int>(span.x0 + i), span.y, &target, nullptr);
        const unsigned char* weight = MGetAlphaTable(a);
        const unsigned char* inverse = MGetAlphaTable(static_cast<unsigned char>(255 - a));
        const auto channel = [&](unsigned int (*get)(unsigned int)) { return weight[get(texel)] + inverse[get(target)]; };
        return MRGB(channel(MGetRed), channel(MGetGreen), channel(MGetBlue));
    }
};

template <typename Source>
void DrawRow(int64_t y, const AffineEdge& left, const AffineEdge& right) {
    int64_t xl = CeilFixed(left.x);
    int64_t xr = CeilFixed(right.x) - 1;
    if ((xl < g_left && xr < g_left) || (xl >= g_right && xr >= g_right) || xl > xr) {
        return;
    }
    const int64_t n = xr - xl + 1;
    // Divided by the pixel count, so the right edge's texel is reached one pixel past the span.
    AffineSpan span{static_cast<int>(y), 0, 0, left.u, (right.u - left.u) / n, left.v, (right.v - left.v) / n};
    if (xl < g_left) {
        const int64_t cut = g_left - xl;
        span.u += cut * span.du;
        span.v += cut * span.dv;
        xl = g_left;
    }
    span.x0 = static_cast<int>(xl);
    span.x1 = static_cast<int>(std::min<int64_t>(xr, g_right - 1));
    WriteAffineSpan<Source>(span);
}

// Rows first .. last (inclusive) between two edges given at row first, cut to the target's rows;
// both edges end one row past last, ready for the next section.
template <typename Source>
void DrawSection(int64_t first, int64_t last, AffineEdge& left, AffineEdge& right) {
    if (last < first) {
        return;
    }
    const int64_t drawFirst = std::clamp<int64_t>(g_top, first, last + 1);
    const int64_t drawLast = std::min<int64_t>(last, int64_t{g_bottom} - 1);
    left.Advance(drawFirst - first);
    right.Advance(drawFirst - first);
    int64_t y = drawFirst;
    for (; y <= drawLast; ++y) {
        DrawRow<Source>(y, left, right);
        left.Advance(1);
        right.Advance(1);
    }
    left.Advance(last + 1 - y);
    right.Advance(last + 1 - y);
}

bool QuadrangleMissesTarget(const std::array<TexturedVertex, 4>& p) {
    const auto all = [&](auto&& test) { return std::all_of(p.begin(), p.end(), test); };
    return p[3].y < g_top || p[0].y >= g_bottom || all([](const TexturedVertex& v) { return v.x < g_left; }) ||
           all([](const TexturedVertex& v) { return v.x >= g_right; });
}

// The corners sorted top to bottom, equal rows left to right; the left and right edge chains are
// then picked from the slopes from the top corner.
template <typename Source>
void RasteriseQuadrangle(std::array<TexturedVertex, 4> p) {
    std::sort(p.begin(), p.end(), [](const TexturedVertex& a, const TexturedVertex& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    if (QuadrangleMissesTarget(p)) {
        return;
    }
    const AffineEdge e01 = AffineEdgeFrom(p[0], p[1]);
    const AffineEdge e02 = AffineEdgeFrom(p[0], p[2]);
    const AffineEdge e03 = AffineEdgeFrom(p[0], p[3]);
    const bool firstOnLeft = e01.dx < e02.dx;
    const bool thirdOnLeft = e02.dx <= e03.dx;  // P2 lies on the left chain, P3 ends the right one
    AffineEdge left = firstOnLeft ? e01 : (thirdOnLeft ? e02 : e03);
    AffineEdge right = firstOnLeft ? (thirdOnLeft ? e03 : e02) : e01;
    DrawSection<Source>(p[0].y, p[1].y - 1, left, right);
    if (firstOnLeft) {
        left = AffineEdgeFrom(p[1], thirdOnLeft ? p[2] : p[3]);
    } else {
        right = AffineEdgeFrom(p[1], thirdOnLeft ? p[3] : p[2]);
    }
    DrawSection<Source>(p[1].y, p[2].y - 1, left, right);
    (thirdOnLeft ? left : right) = AffineEdgeFrom(p[2], p[3]);
    DrawSection<Source>(p[2].y, p[3].y - 1, left, right);
}

TexturedVertex Corner(int x, int y, float u, float v) {
    return TexturedVertex{x, y, TexelCoordinate(u, g_tex_right), TexelCoordinate(v, g_tex_bottom)};
}

}  // namespace

void QuadrangleTexture(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, float ua, float va, float ub,
                       float vb, float uc, float vc, float ud, float vd) {
    if (!TexturedDrawingEnabled()) {
        return;
    }
    const std::array<TexturedVertex, 4> corners{Corner(ax, ay, ua, va), Corner(bx, by, ub, vb), Corner(cx, cy, uc, vc),
                                                Corner(dx, dy, ud, vd)};
    if (g_tex_mask != nullptr) {
        RasteriseQuadrangle<MaskedTexelSource>(corners);
    } else {
        RasteriseQuadrangle<TexelSource>(corners);
    }
}

void QuadrangleTextureColor(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, float, float, float, float,
                            float, float, float, float) {
    if (TextureDrawingEnabled()) {
        RasteriseQuadrangle<ColourSource>({TexturedVertex{ax, ay, 0, 0}, TexturedVertex{bx, by, 0, 0},
                                           TexturedVertex{cx, cy, 0, 0}, TexturedVertex{dx, dy, 0, 0}});
    }
}
