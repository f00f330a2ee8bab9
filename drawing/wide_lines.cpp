/*
 * Draws roads and wide lines by choosing widths, colours, mask family and clipping, then handing
 * the painting to the anti-aliased line, band and round segment routines. Borders are painted
 * before fills. A polyline is reduced once to a PolylineStyle and then drawn segment by segment
 * through DrawPolylineSegment, which picks a thin line, a fat line or a bordered segment.
 */
#include "drawing/wide_lines.h"

#include <algorithm>

#include "drawing/aa_lines.h"
#include "drawing/round_bands.h"
#include "drawing/round_segments.h"
#include "drawing/shape_family.h"
#include "drawing/shape_tables.h"

namespace {

bool IsWidth(int w) {
    return w >= 0 && w <= kCircleMaxRadius;
}

// Each channel (fill + border) >> 1.
unsigned int AverageColour(unsigned int fill, unsigned int border) {
    return MRGB((MGetRed(fill) + MGetRed(border)) >> 1, (MGetGreen(fill) + MGetGreen(border)) >> 1,
                (MGetBlue(fill) + MGetBlue(border)) >> 1);
}

void ThinMarkingLine(Vertex a, Vertex b, unsigned int colour) {
    DrawAALine(a, b, colour, ShapeStyle{MaskFamily::kMark, !PassesInsideTest(a.x, a.y, b.x, b.y, 1)});
}

void FatLine(Vertex a, Vertex b, unsigned int colour, int w, CAP_TYPE cap, MaskFamily family) {
    // Widening w to 64 bits before adding 1 keeps the margin from overflowing for a very large w.
    const bool clipped = !PassesInsideTest(a.x, a.y, b.x, b.y, int64_t{w} + 1);
    PaintRoundSegment(a, b, w, colour, cap, ShapeStyle{family, clipped});
}

// A road segment of inner and outer half-width: the border ring, then the fill over it. The margin
// covers the wider of the two, so a fill wider than its border never reaches the unclipped
// routines near the edge.
void BorderedSegment(Vertex a, Vertex b, unsigned int fill, unsigned int border, int inner, int outer, CAP_TYPE cap) {
    const bool clipped = !PassesInsideTest(a.x, a.y, b.x, b.y, int64_t{std::max(inner, outer)} + 1);
    PaintBand(a, b, inner, outer, border, cap, clipped);
    PaintRoundSegment(a, b, inner, fill, cap, ShapeStyle{MaskFamily::kMark, clipped});
}

// How a polyline of full width w (odd) with border total t draws each of its segments.
struct PolylineStyle {
    int width;
    int borderTotal;
    unsigned int fill;
    unsigned int border;
};

// Width 7 with a border total of 4 leaves 3 for the fill, so the half-widths are 1 and 3. With a
// total of 6 only 1 pixel is left, and the fill becomes a thin line over a full-width border line.
void DrawPolylineSegment(Vertex a, Vertex b, const PolylineStyle& style, CAP_TYPE cap) {
    const int w = style.width;
    if (style.borderTotal < 1) {
        if (w == 1) {
            ThinMarkingLine(a, b, style.fill);
        } else {
            FatLine(a, b, style.fill, w >> 1, cap, MaskFamily::kMark);
        }
        return;
    }
    const int inner = w - style.borderTotal;
    if (inner > 1) {
        BorderedSegment(a, b, style.fill, style.border, inner >> 1, w >> 1, cap);
        return;
    }
    FatLine(a, b, style.border, w >> 1, cap, MaskFamily::kUnder);
    ThinMarkingLine(a, b, style.fill);
}

}  // namespace

void MLine(int ax, int ay, int ai, int ao, int bx, int by, int bi, int bo, unsigned int fill, unsigned int border,
           CAP_TYPE cap) {
    if (!IsWidth(ai) || !IsWidth(ao) || !IsWidth(bi) || !IsWidth(bo)) {
        return;
    }
    const Vertex a{ax, ay};
    const Vertex b{bx, by};
    // The sum at each end is never less than the wider of its two widths, and the width checks
    // above keep it small enough for int.
    const int64_t margin = std::max(ai + ao, bi + bo) + 1;
    const bool clipped = !PassesInsideTest(ax, ay, bx, by, margin);
    if (ai == 0 && ao == 0 && bi == 0 && bo == 0) {
        DrawAALine(a, b, AverageColour(fill, border), ShapeStyle{MaskFamily::kMark, clipped});
        return;
    }
    PaintTaperedBand(a, ai, ao, b, bi, bo, border, cap, clipped);
    PaintTaperedSegment(a, ai, b, bi, fill, cap, ShapeStyle{MaskFamily::kMark, clipped});
}

void MLine(int ax, int ay, int bx, int by, unsigned int fill, unsigned int border, int inner, int outer,
           CAP_TYPE cap) {
    if (!IsWidth(inner) || !IsWidth(outer)) {
        return;
    }
    BorderedSegment(Vertex{ax, ay}, Vertex{bx, by}, fill, border, inner, outer, cap);
}

void MLine(tagPOINT* points, int count, unsigned int fill, unsigned int border, int width, int borderWidth) {
    if (points == nullptr || count < 2 || !IsWidth(width)) {
        return;
    }
    // An odd width has a centre pixel with w >> 1 pixels on each side, so 6 becomes 5, or 2 + 1 +
    // 2. Width 0 becomes -1 and leaves at the next test.
    const int w = (width % 2 == 0) ? width - 1 : width;
    if (w < 1) {
        return;
    }
    // Doubling in 64 bits cannot overflow. Since w is odd, the cap w - 1 is even and leaves at
    // least one pixel for the fill: width 7 with borderWidth 10 gives min(20, 6) = 6.
    const int64_t borderTotal = std::min<int64_t>(2 * int64_t{borderWidth}, w - 1);
    const PolylineStyle style{w, static_cast<int>(borderTotal), fill, border};
    bool first = true;
    for (int i = 1; i < count; ++i) {
        const Vertex a{points[i - 1].x, points[i - 1].y};
        const Vertex b{points[i].x, points[i].y};
        // Skipping leaves first untouched, so leading duplicates do not cost the line its starting
        // cap; if all points coincide, nothing is drawn.
        if (a == b) {
            continue;
        }
        // A later segment starts where the one before it already drew its end cap, so the joint is
        // round without a second cap there.
        DrawPolylineSegment(a, b, style, first ? kCapBoth : kCapSecond);
        first = false;
    }
}

void fat_digline_1(int ax, int ay, int bx, int by, unsigned int colour, int w, CAP_TYPE cap) {
    FatLine(Vertex{ax, ay}, Vertex{bx, by}, colour, w, cap, MaskFamily::kMark);
}

void fat_digline_2(int ax, int ay, int bx, int by, unsigned int colour, int w, CAP_TYPE cap) {
    FatLine(Vertex{ax, ay}, Vertex{bx, by}, colour, w, cap, MaskFamily::kUnder);
}
