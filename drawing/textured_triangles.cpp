/*
 * Draws triangles row by row, textured or in one plain colour, with the Source template argument
 * passed down to WriteAffineSpan to tell the two apart. The public functions test a drawing
 * switch, build the corners and call RasteriseTriangle, which sorts them by y and splits the work
 * at the middle vertex into two DrawRows calls. DrawRows steps a left and a right edge down the
 * rows, and DrawRow turns each pair into one span. Rows are clipped before columns, and the texel
 * position moves along with whatever is cut off.
 */
#include "drawing/textured_triangles.h"

#include <algorithm>

#include "drawing/affine_spans.h"
#include "drawing/texel_coords.h"
#include "drawing/triangle_setup.h"

namespace {

// Where rows may be written: anywhere (a triangle inside the target) or inside the clip box.
struct RowWindow {
    // False when all three vertices passed TriangleInTarget; box is filled in even then but not
    // read.
    bool clips;
    ClipBox box;
};

template <typename Source>
void DrawRow(int64_t y, const AffineEdge& left, const AffineEdge& right, const RowWindow& window) {
    int64_t xl = CeilFixed(left.x);
    int64_t xr = CeilFixed(right.x) - 1;
    const int64_t n = xr - xl;
    // Here n is the pixel count less one: edges rounding up to 10 and 15 cover pixels 10 to 14, so
    // n is 4. A negative n is an empty row, and box.right is exclusive.
    if (n < 0 || (window.clips && (xr < window.box.left || xl >= window.box.right))) {
        return;
    }
    // Dividing by n puts right.u on the last pixel, and n == 0, a single pixel, must not divide.
    // The steps come from the uncut row, so clipping does not shift the texture.
    AffineSpan span{static_cast<int>(y), 0, 0, left.u, n == 0 ? 0 : (right.u - left.u) / n,
                 left.v, n == 0 ? 0 : (right.v - left.v) / n};
    if (window.clips && xl < window.box.left) {
        const int64_t cut = window.box.left - xl;
        span.u += cut * span.du;
        span.v += cut * span.dv;
        xl = window.box.left;
    }
    if (window.clips) {
        xr = std::min<int64_t>(xr, window.box.right - 1);
        if (xr < xl) {
            return;
        }
    }
    span.x0 = static_cast<int>(xl);
    span.x1 = static_cast<int>(xr);
    WriteAffineSpan<Source>(span);
}

// Rows first .. last between two edges given at row first.
template <typename Source>
void DrawRows(int64_t first, int64_t last, AffineEdge left, AffineEdge right, const RowWindow& window) {
    if (window.clips) {
        const int64_t visibleFirst = std::max<int64_t>(first, window.box.top);
        last = std::min<int64_t>(last, window.box.bottom - 1);
        if (last < visibleFirst) {
            return;
        }
        // Both edges must be moved by the skipped rows before first is overwritten, or the visible
        // part would start with the positions of the hidden top.
        left.Advance(visibleFirst - first);
        right.Advance(visibleFirst - first);
        first = visibleFirst;
    }
    for (int64_t y = first; y <= last; ++y) {
        DrawRow<Source>(y, left, right, window);
        left.Advance(1);
        right.Advance(1);
    }
}

template <typename Source>
void RasteriseTriangle(TexturedVertex a, TexturedVertex b, TexturedVertex c) {
    if (TriangleMissesTarget(a, b, c)) {
        return;
    }
    const RowWindow window{!TriangleInTarget(a, b, c), CurrentClipBox()};
    TexturedVertex top = a;
    TexturedVertex middle = b;
    TexturedVertex bottom = c;
    SortTriangleByY(top, middle, bottom);
    const AffineEdge topMiddle = AffineEdgeFrom(top, middle);
    const AffineEdge topBottom = AffineEdgeFrom(top, bottom);
    // Both edges leave the top vertex, so the one with the smaller x step per row lies on the
    // left.
    const bool middleOnLeft = topMiddle.dx < topBottom.dx;
    DrawRows<Source>(top.y, middle.y - 1, middleOnLeft ? topMiddle : topBottom, middleOnLeft ? topBottom : topMiddle,
                     window);

    // The long edge goes on past the middle row; the middle vertex starts the other side afresh.
    AffineEdge longEdge = topBottom;
    // With y values 10, 14 and 20 the first call draws rows 10 to 13, this advances 4 rows, and
    // the second call draws 14 to 19.
    longEdge.Advance(middle.y - top.y);
    const AffineEdge restarted = AffineEdgeFrom(middle, bottom);
    DrawRows<Source>(middle.y, bottom.y - 1, middleOnLeft ? restarted : longEdge, middleOnLeft ? longEdge : restarted,
                     window);
}

TexturedVertex Corner(int x, int y, float u, float v) {
    return TexturedVertex{x, y, TexelCoordinate(u, g_tex_right), TexelCoordinate(v, g_tex_bottom)};
}

TexturedVertex PlainCorner(int x, int y) {
    return TexturedVertex{x, y, 0, 0};
}

}  // namespace

void TriangleTexture(int ax, int ay, int bx, int by, int cx, int cy, float ua, float va, float ub, float vb, float uc,
                     float vc) {
    if (TexturedDrawingEnabled()) {
        RasteriseTriangle<TexelSource>(Corner(ax, ay, ua, va), Corner(bx, by, ub, vb), Corner(cx, cy, uc, vc));
    }
}

void TriangleTextureColor(int ax, int ay, int bx, int by, int cx, int cy, float, float, float, float, float, float) {
    // TriangleTexture asks TexturedDrawingEnabled instead, a separate function with a nearly
    // identical name.
    if (TextureDrawingEnabled()) {
        RasteriseTriangle<ColourSource>(PlainCorner(ax, ay), PlainCorner(bx, by), PlainCorner(cx, cy));
    }
}

void TriangleTextureCorrectColor(int ax, int ay, float, int bx, int by, float, int cx, int cy, float, float ua,
                                 float va, float ub, float vb, float uc, float vc) {
    TriangleTextureColor(ax, ay, bx, by, cx, cy, ua, va, ub, vb, uc, vc);
}
