/*
 * Paints the border of a wide line in the under family: caps of the outer radius first, then a
 * strip along each side of the segment. PaintBand takes one pair of half-widths and sends
 * axis-aligned segments to rectangles and slanted ones to parallelograms. PaintTaperedBand takes a
 * pair for each end and builds every direction from triangles. Both check radii and end points
 * before drawing, so a rejected call leaves no stray caps. The functions in shapes only widen the
 * coordinates and choose the twin.
 */
#include "drawing/round_bands.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/aa_lines.h"
#include "drawing/filled_rects.h"
#include "drawing/filled_triangles.h"
#include "drawing/parallelograms.h"
#include "drawing/round_segments.h"
#include "drawing/segment_offsets.h"
#include "drawing/shape_tables.h"

namespace {

// Zero passes here, which suits a tapered band; PaintBand asks for at least 1 on its own.
bool IsRadius(int r) {
    return r >= 0 && r <= kCircleMaxRadius;
}

// Horizontal and vertical bands: the unclipped twin fills the two strips beside the fill, the
// clipped one the whole width at once (the fill drawn afterwards covers the middle).
void PaintStraightBand(Vertex a, Vertex b, int inner, int outer, unsigned int colour, bool clipped) {
    const bool vertical = a.x == b.x;
    const int64_t along = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
    // Both end pixels belong to the band, hence the 1: ends at 10 and 30 give a length of 21, in
    // either direction.
    const int64_t length = (vertical ? std::llabs(b.y - a.y) : std::llabs(b.x - a.x)) + 1;
    const int64_t centre = vertical ? a.x : a.y;
    const auto fill = [&](int64_t across, int64_t thickness, bool cut) {
        const int64_t x = vertical ? across : along;
        const int64_t y = vertical ? along : across;
        const int64_t width = vertical ? thickness : length;
        const int64_t height = vertical ? length : thickness;
        if (cut) {
            FillClippedRect(x, y, width, height, colour, MaskFamily::kUnder);
        } else {
            g_fill_rect_under(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                              static_cast<int>(height), colour);
        }
    };
    if (clipped) {
        fill(centre - outer, 2 * int64_t{outer} + 1, true);
        return;
    }
    // With centre 100, inner 3 and outer 5, the strips cover 95 .. 96 and 103 .. 105, leaving 97
    // .. 102 untouched for the fill. The clipped branch covers 95 .. 105 in one piece.
    fill(centre - outer, outer - inner, false);
    fill(centre + inner, outer - inner + 1, false);
}

void PaintSlantedBand(Vertex a, Vertex b, int inner, int outer, unsigned int colour, bool clipped) {
    const ShapeStyle style{MaskFamily::kUnder, clipped};
    const Vertex oi = PerpendicularOffset(a, b, inner);
    const Vertex oo = PerpendicularOffset(a, b, outer);
    // Each side lists its corners in order around the strip, and the second mirrors the first
    // through the segment by subtracting the same offsets.
    const Vertex side1[4] = {a + oi, a + oo, b + oo, b + oi};
    const Vertex side2[4] = {a - oi, a - oo, b - oo, b - oi};
    FillParallelogram(side1, colour, style);
    FillParallelogram(side2, colour, style);
    // Only the outer edges get smooth lines, and a segment at exactly 45 degrees, such as (0, 0)
    // to (10, 10), gets none.
    if (std::llabs(b.x - a.x) != std::llabs(b.y - a.y)) {
        DrawAALine(a + oo, b + oo, colour, style);
        DrawAALine(b - oo, a - oo, colour, style);
    }
}

// One side of a tapered band: the quadrilateral between the inner and the outer offset lines as
// two triangles, then its outer edge.
void PaintTaperedSide(Vertex a, Vertex b, Vertex aInner, Vertex aOuter, Vertex bInner, Vertex bOuter,
                      unsigned int colour, ShapeStyle style) {
    const Vertex q1 = a + aOuter;
    const Vertex q2 = b + bOuter;
    const Vertex q3 = b + bInner;
    const Vertex q4 = a + aInner;
    // The strip may be wider at one end than at the other, so it is no parallelogram in general
    // and is filled as two triangles.
    FillTrianglePair(q1, q2, q3, q4, colour, style);
    DrawAALine(q1, q2, colour, style);
}

}  // namespace

void PaintBand(Vertex a, Vertex b, int inner, int outer, unsigned int colour, CAP_TYPE cap, bool clipped) {
    // Equal end points give no direction for the perpendicular offsets that slanted bands need, so
    // they are refused before the caps are drawn.
    if (inner < 1 || outer < 1 || !IsRadius(inner) || !IsRadius(outer) || a == b) {
        return;
    }
    PaintCaps(a, outer, b, outer, colour, cap, ShapeStyle{MaskFamily::kUnder, clipped});
    if (a.x == b.x || a.y == b.y) {
        PaintStraightBand(a, b, inner, outer, colour, clipped);
    } else {
        PaintSlantedBand(a, b, inner, outer, colour, clipped);
    }
}

void PaintTaperedBand(Vertex a, int aInner, int aOuter, Vertex b, int bInner, int bOuter, unsigned int colour,
                      CAP_TYPE cap, bool clipped) {
    if (!IsRadius(aInner) || !IsRadius(aOuter) || !IsRadius(bInner) || !IsRadius(bOuter) || a == b) {
        return;
    }
    const ShapeStyle style{MaskFamily::kUnder, clipped};
    PaintCaps(a, aOuter, b, bOuter, colour, cap, style);
    const Vertex oai = PerpendicularOffset(a, b, aInner);
    const Vertex oao = PerpendicularOffset(a, b, aOuter);
    const Vertex obi = PerpendicularOffset(a, b, bInner);
    const Vertex obo = PerpendicularOffset(a, b, bOuter);
    // Subtracting from zero turns an offset round, so (3, -4) becomes (-3, 4) and the same helper
    // paints the opposite side.
    const Vertex none{0, 0};
    PaintTaperedSide(a, b, oai, oao, obi, obo, colour, style);
    PaintTaperedSide(a, b, none - oai, none - oao, none - obi, none - obo, colour, style);
}

namespace shapes {

// The N forms pass clipped as false, so the caller has to keep the whole band, caps included,
// inside the target.
void _fill_circle_aa_match_2N(int ax, int ay, int bx, int by, int inner, int outer, unsigned int colour, CAP_TYPE cap) {
    PaintBand(Vertex{ax, ay}, Vertex{bx, by}, inner, outer, colour, cap, false);
}

void _fill_circle_aa_match_2(int ax, int ay, int bx, int by, int inner, int outer, unsigned int colour, CAP_TYPE cap) {
    PaintBand(Vertex{ax, ay}, Vertex{bx, by}, inner, outer, colour, cap, true);
}

void _fill_circle_aa_match_2N(int ax, int ay, int aInner, int aOuter, int bx, int by, int bInner, int bOuter,
                              unsigned int colour, CAP_TYPE cap) {
    PaintTaperedBand(Vertex{ax, ay}, aInner, aOuter, Vertex{bx, by}, bInner, bOuter, colour, cap, false);
}

void _fill_circle_aa_match_2(int ax, int ay, int aInner, int aOuter, int bx, int by, int bInner, int bOuter,
                             unsigned int colour, CAP_TYPE cap) {
    PaintTaperedBand(Vertex{ax, ay}, aInner, aOuter, Vertex{bx, by}, bInner, bOuter, colour, cap, true);
}

}  // namespace shapes
