#pragma once
// Edges and row spans that carry a texel position interpolated affinely in 22.10 fixed point, as
// the textured triangles and quadrangles step them, and the pixel sources that colour a span.
#include <cstdint>

#include "drawing/batch_draw_slots.h"
#include "drawing/edge_bands.h"
#include "drawing/shape_family.h"
#include "drawing/texels.h"
#include "drawing/texture_state.h"

// A corner with its texel column u and row v.
struct TexturedVertex {
    int64_t x;
    int64_t y;
    int64_t u;
    int64_t v;
};

// An edge's x and texel position on the current row (22.10) and their steps per row.
struct AffineEdge {
    int64_t x;
    int64_t dx;
    int64_t u;
    int64_t du;
    int64_t v;
    int64_t dv;

    void Advance(int64_t rows) {
        x += dx * rows;
        u += du * rows;
        v += dv * rows;
    }
};

// The x slope as every rasteriser takes it; the texel steps ((end − start) × 1024) / dy, truncated,
// 0 for an edge of no height.
inline AffineEdge AffineEdgeFrom(const TexturedVertex& from, const TexturedVertex& to) {
    const int64_t dy = to.y - from.y;
    const auto step = [dy](int64_t start, int64_t end) { return dy == 0 ? 0 : (end - start) * 1024 / dy; };
    return AffineEdge{from.x * 1024, EdgeSlope(from.x, from.y, to.x, to.y), from.u * 1024, step(from.u, to.u),
                      from.v * 1024, step(from.v, to.v)};
}

// One row's pixels x0 .. x1 (inclusive, never empty); pixel i takes texel position
// (u + i × du, v + i × dv) in 22.10.
struct AffineSpan {
    int y;
    int x0;
    int x1;
    int64_t u;
    int64_t du;
    int64_t v;
    int64_t dv;

    int TexelU(int64_t i) const { return ClampToInt((u + i * du) >> 10); }
    int TexelV(int64_t i) const { return ClampToInt((v + i * dv) >> 10); }
};

struct TexelSource {
    static unsigned int At(const AffineSpan& span, int64_t i) {
        return g_get_texel(span.TexelU(i), span.TexelV(i));
    }
};

struct ColourSource {
    static unsigned int At(const AffineSpan&, int64_t) { return g_texture_color; }
};

// The span through the cursor writers, so the batch opacity applies.
template <typename Source>
void WriteAffineSpan(const AffineSpan& span) {
    g_pixel_begin(span.x0, span.y, Source::At(span, 0));
    const int64_t count = int64_t{span.x1} - span.x0;
    for (int64_t i = 1; i <= count; ++i) {
        g_pixel_next(Source::At(span, i));
    }
}
