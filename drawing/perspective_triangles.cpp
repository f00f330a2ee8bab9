#include "drawing/perspective_triangles.h"

#include <algorithm>
#include <cmath>

#include "drawing/edge_bands.h"
#include "drawing/shape_family.h"
#include "drawing/texel_coords.h"
#include "drawing/texels.h"
#include "drawing/texture_state.h"
#include "drawing/triangle_setup.h"

namespace {

constexpr int kBlock = 32;

struct PerspectiveVertex {
    int64_t x;
    int64_t y;
    float u;  // (W − 1) × u / w
    float v;  // (H − 1) × v / w
    float q;  // 1 / w
};

// The three interpolated quantities at one point.
struct Projective {
    float u;
    float v;
    float q;

    Projective operator+(const Projective& o) const { return Projective{u + o.u, v + o.v, q + o.q}; }
    Projective operator*(float k) const { return Projective{u * k, v * k, q * k}; }
    Projective& operator+=(const Projective& o) { return *this = *this + o; }
};

// The texel column and row at a point, the reciprocal being taken once.
struct TexelPosition {
    int64_t u;
    int64_t v;
};

TexelPosition Project(const Projective& p) {
    const float reciprocal = 1.0f / p.q;
    return TexelPosition{TruncToInt(p.u * reciprocal), TruncToInt(p.v * reciprocal)};
}

unsigned int TexelAt(int64_t u, int64_t v) {
    return g_get_texel(ClampToInt(u), ClampToInt(v));
}

unsigned int TexelAt(const Projective& p) {
    const TexelPosition t = Project(p);
    return TexelAt(t.u, t.v);
}

// An edge's x (22.10) and its projective values on the current row, with their steps per row.
struct PerspectiveEdge {
    int64_t x;
    int64_t dx;
    Projective at;
    Projective step;

    void Advance(int64_t rows) {
        x += dx * rows;
        at += step * static_cast<float>(rows);
    }
};

// Edges of one or two rows keep their start values: their gradients would only add error.
PerspectiveEdge EdgeFrom(const PerspectiveVertex& from, const PerspectiveVertex& to) {
    const int64_t dy = to.y - from.y;
    const Projective start{from.u, from.v, from.q};
    Projective step{0.0f, 0.0f, 0.0f};
    if (dy > 2) {
        const float rows = static_cast<float>(dy);
        step = Projective{(to.u - from.u) / rows, (to.v - from.v) / rows, (to.q - from.q) / rows};
    }
    return PerspectiveEdge{from.x * 1024, EdgeSlope(from.x, from.y, to.x, to.y), start, step};
}

// count pixels stepped in 22.10 from texel position start by (du, dv) per pixel.
void WriteSteppedPixels(TexelPosition start, int64_t du, int64_t dv, int64_t count) {
    for (int64_t j = 0; j < count; ++j) {
        g_pixel_next(TexelAt((start.u + j * du) >> 10, (start.v + j * dv) >> 10));
    }
}

// One 32-pixel block starting at p, which is left at the block's end.
void WriteBlock(Projective& p, const Projective& perPixel) {
    const TexelPosition first = Project(p);
    p += perPixel * static_cast<float>(kBlock);
    const TexelPosition last = Project(p);
    const TexelPosition start{first.u * 1024, first.v * 1024};
    const int64_t du = (last.u - first.u) * 1024 / kBlock;
    const int64_t dv = (last.v - first.v) * 1024 / kBlock;
    for (int64_t j = 0; j < kBlock; j += 4) {
        g_pixel_next(TexelAt((start.u + j * du) >> 10, (start.v + j * dv) >> 10));
        g_pixel_next(TexelAt((start.u + (j + 1) * du) >> 10, (start.v + (j + 1) * dv) >> 10));
        g_pixel_next(TexelAt((start.u + (j + 2) * du) >> 10, (start.v + (j + 2) * dv) >> 10));
        g_pixel_next(TexelAt((start.u + (j + 3) * du) >> 10, (start.v + (j + 3) * dv) >> 10));
    }
}

// The last remaining pixels: exact at their start and one pixel past their end.
void WriteTail(const Projective& p, const Projective& perPixel, int64_t remaining) {
    if (remaining == 1) {
        g_pixel_next(TexelAt(p));
        return;
    }
    const TexelPosition first = Project(p);
    const TexelPosition end = Project(p + perPixel * static_cast<float>(remaining));
    WriteSteppedPixels(TexelPosition{first.u * 1024, first.v * 1024}, (end.u - first.u) * 1024 / remaining,
                       (end.v - first.v) * 1024 / remaining, remaining);
}

void DrawRow(int y, const PerspectiveEdge& left, const PerspectiveEdge& right) {
    int64_t xl = CeilFixed(left.x);
    const int64_t xr = CeilFixed(right.x) - 1;
    if ((xl < g_left && xr < g_left) || (xl >= g_right && xr >= g_right) || xl > xr) {
        return;
    }
    int64_t n = xr - xl + 1;
    // Divided by the pixel count, so the right edge's values are reached one pixel past the span.
    const Projective perPixel{(right.at.u - left.at.u) / static_cast<float>(n),
                              (right.at.v - left.at.v) / static_cast<float>(n),
                              (right.at.q - left.at.q) / static_cast<float>(n)};
    Projective p = left.at;
    if (xl < g_left) {
        const int64_t cut = g_left - xl;
        p += perPixel * static_cast<float>(cut);
        n -= cut;
        xl = g_left;
    }
    if (xr >= g_right) {
        n -= xr - g_right + 1;
    }
    g_pixel_begin(static_cast<int>(xl), y, TexelAt(p));
    p += perPixel;
    int64_t remaining = n - 1;
    for (; remaining > kBlock - 1; remaining -= kBlock) {
        WriteBlock(p, perPixel);
    }
    if (remaining > 0) {
        WriteTail(p, perPixel, remaining);
    }
}

// Rows first .. last (inclusive) between two edges given at row first; the rows above the target
// are stepped over at once. Both edges end one row past last, so a half can hand its long edge on.
void DrawHalf(int64_t first, int64_t last, PerspectiveEdge& left, PerspectiveEdge& right) {
    const int64_t rows = last - first + 1;
    if (rows <= 0) {
        return;
    }
    const int64_t skipped = std::clamp<int64_t>(int64_t{g_top} - first, 0, rows);
    left.Advance(skipped);
    right.Advance(skipped);
    const int64_t drawnLast = std::min<int64_t>(last, int64_t{g_bottom} - 1);
    int64_t y = first + skipped;
    for (; y <= drawnLast; ++y) {
        DrawRow(static_cast<int>(y), left, right);
        left.Advance(1);
        right.Advance(1);
    }
    left.Advance(last + 1 - y);
    right.Advance(last + 1 - y);
}

bool InFrontOfCamera(float w) {
    return w > 0.0f && std::isfinite(w);
}

PerspectiveVertex Corner(int x, int y, float w, float u, float v) {
    return PerspectiveVertex{x, y, static_cast<float>(g_tex_right) * u / w, static_cast<float>(g_tex_bottom) * v / w,
                             1.0f / w};
}

}  // namespace

void TriangleTextureCorrect(int ax, int ay, float wa, int bx, int by, float wb, int cx, int cy, float wc, float ua,
                            float va, float ub, float vb, float uc, float vc) {
    if (!TexturedDrawingEnabled() || !InFrontOfCamera(wa) || !InFrontOfCamera(wb) || !InFrontOfCamera(wc)) {
        return;
    }
    PerspectiveVertex top = Corner(ax, ay, wa, ua, va);
    PerspectiveVertex middle = Corner(bx, by, wb, ub, vb);
    PerspectiveVertex bottom = Corner(cx, cy, wc, uc, vc);
    if (TriangleMissesTarget(top, middle, bottom)) {
        return;
    }
    SortTriangleByY(top, middle, bottom);
    PerspectiveEdge topMiddle = EdgeFrom(top, middle);
    PerspectiveEdge longEdge = EdgeFrom(top, bottom);
    PerspectiveEdge middleBottom = EdgeFrom(middle, bottom);
    const bool middleOnLeft = topMiddle.dx < longEdge.dx;
    if (middleOnLeft) {
        DrawHalf(top.y, middle.y - 1, topMiddle, longEdge);
        DrawHalf(middle.y, bottom.y - 1, middleBottom, longEdge);
    } else {
        DrawHalf(top.y, middle.y - 1, longEdge, topMiddle);
        DrawHalf(middle.y, bottom.y - 1, longEdge, middleBottom);
    }
}
