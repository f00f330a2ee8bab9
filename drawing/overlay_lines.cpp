/*
 * Draws lines, tapered lines and polylines in the plain mask family. A single width of 0 takes the
 * anti-aliased line, other widths the round segment painters, and a width outside 0 ..
 * kCircleMaxRadius draws nothing. Clipping is left out only when PassesInsideTest accepts the end
 * points with a margin.
 */
#include "drawing/overlay_lines.h"

#include <algorithm>

#include "drawing/aa_lines.h"
#include "drawing/round_segments.h"
#include "drawing/shape_family.h"
#include "drawing/shape_tables.h"

namespace {

bool IsWidth(int w) {
    return w >= 0 && w <= kCircleMaxRadius;
}

void ThinOverlay(Vertex a, Vertex b, unsigned int colour) {
    DrawAALine(a, b, colour, ShapeStyle{MaskFamily::kPlain, !PassesInsideTest(a.x, a.y, b.x, b.y, 1)});
}

}  // namespace

void MLineOverlay(int ax, int ay, int bx, int by, unsigned int colour, int w, CAP_TYPE cap) {
    if (!IsWidth(w)) {
        return;
    }
    const Vertex a{ax, ay};
    const Vertex b{bx, by};
    if (w == 0) {
        ThinOverlay(a, b, colour);
        return;
    }
    const bool clipped = !PassesInsideTest(ax, ay, bx, by, int64_t{w} + 1);
    PaintRoundSegment(a, b, w, colour, cap, ShapeStyle{MaskFamily::kPlain, clipped});
}

void MLineOverlay(int ax, int ay, int aw, int bx, int by, int bw, unsigned int colour, CAP_TYPE cap) {
    if (!IsWidth(aw) || !IsWidth(bw)) {
        return;
    }
    // The wider end sets the margin for both: widths 3 and 8 give 9.
    const bool clipped = !PassesInsideTest(ax, ay, bx, by, int64_t{std::max(aw, bw)} + 1);
    PaintTaperedSegment(Vertex{ax, ay}, aw, Vertex{bx, by}, bw, colour, cap, ShapeStyle{MaskFamily::kPlain, clipped});
}

void MLineOverlay(tagPOINT* points, int count, unsigned int colour, int w) {
    if (points == nullptr || count < 2 || !IsWidth(w)) {
        return;
    }
    bool first = true;
    for (int i = 1; i < count; ++i) {
        const tagPOINT& a = points[i - 1];
        const tagPOINT& b = points[i];
        // Skipping a repeated point leaves first as it is, so the points P, P, Q, R draw P to Q
        // with kCapBoth, then Q to R with kCapSecond.
        if (a.x == b.x && a.y == b.y) {
            continue;
        }
        if (w == 0) {
            ThinOverlay(Vertex{a.x, a.y}, Vertex{b.x, b.y}, colour);
        } else {
            MLineOverlay(a.x, a.y, b.x, b.y, colour, w, first ? kCapBoth : kCapSecond);
        }
        first = false;
    }
}
