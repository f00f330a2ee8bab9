/*
 * Paints wide segments as optional end discs followed by a body. PaintRoundSegment has one
 * half-width and uses a rectangle for axis-aligned bodies or a parallelogram for slanted ones;
 * PaintTaperedSegment has one for each end and always uses two triangles. Both validate first,
 * then call PaintCaps, and skip the body when the end points coincide. The style travels unchanged
 * through every step, so caps, body and edge lines agree on mask family and clipping. The
 * functions in shapes are thin wrappers that fix that style.
 */
#include "drawing/round_segments.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/aa_lines.h"
#include "drawing/circles.h"
#include "drawing/filled_rects.h"
#include "drawing/filled_triangles.h"
#include "drawing/parallelograms.h"
#include "drawing/segment_offsets.h"
#include "drawing/shape_tables.h"

namespace {

bool IsRadius(int r) {
    return r >= 0 && r <= kCircleMaxRadius;
}

// An axis-aligned body: without a test for the unclipped twins, cut to the clip box otherwise.
void FillBodyRect(int64_t x, int64_t y, int64_t width, int64_t height, unsigned int colour, ShapeStyle style) {
    // The unclipped writer takes int, so coordinates that do not fit are narrowed here; the
    // clipped path keeps all 64 bits.
    if (style.clipped) {
        FillClippedRect(x, y, width, height, colour, style.family);
    } else {
        RectWriter(style.family)(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                 static_cast<int>(height), colour);
    }
}

void PaintRoundBody(Vertex a, Vertex b, int r, unsigned int colour, ShapeStyle style) {
    const int64_t adx = std::llabs(b.x - a.x);
    const int64_t ady = std::llabs(b.y - a.y);
    // From (10, 20) to (30, 20) with r = 2 the rectangle starts at (10, 18) and is 21 wide and 5
    // high: both end columns count, and the centre row has r rows on either side.
    // PaintRoundSegment has already excluded equal end points.
    if (ady == 0) {
        FillBodyRect(std::min(a.x, b.x), a.y - r, adx + 1, 2 * r + 1, colour, style);
        return;
    }
    if (adx == 0) {
        FillBodyRect(a.x - r, std::min(a.y, b.y), 2 * r + 1, ady + 1, colour, style);
        return;
    }
    const Vertex o = PerpendicularOffset(a, b, r);
    const Vertex corners[4] = {a + o, b + o, b - o, a - o};
    FillParallelogram(corners, colour, style);
    // Slanted bodies get smooth lines along both long edges, except at exactly 45 degrees, where
    // the parallelogram stands alone.
    if (adx != ady) {
        DrawAALine(a + o, b + o, colour, style);
        // Running back from B to A keeps the body on the same hand as for the first line.
        DrawAALine(b - o, a - o, colour, style);
    }
}

void PaintTaperedBody(Vertex a, int ra, Vertex b, int rb, unsigned int colour, ShapeStyle style) {
    const Vertex oa = PerpendicularOffset(a, b, ra);
    const Vertex ob = PerpendicularOffset(a, b, rb);
    const Vertex p1 = a + oa;
    const Vertex p2 = b + ob;
    const Vertex p3 = b - ob;
    const Vertex p4 = a - oa;
    // Unequal radii make the long edges converge, so the body is split into triangles. Unlike in
    // PaintRoundBody, the edge lines are drawn for every direction.
    FillTrianglePair(p1, p2, p3, p4, colour, style);
    DrawAALine(p1, p2, colour, style);
    DrawAALine(p3, p4, colour, style);
}

void PaintInt(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap, ShapeStyle style) {
    PaintRoundSegment(Vertex{ax, ay}, Vertex{bx, by}, r, colour, cap, style);
}

void PaintIntTapered(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap,
                     ShapeStyle style) {
    PaintTaperedSegment(Vertex{ax, ay}, ra, Vertex{bx, by}, rb, colour, cap, style);
}

}  // namespace

void PaintCaps(Vertex a, int ra, Vertex b, int rb, unsigned int colour, CAP_TYPE cap, ShapeStyle style) {
    // A cap value that matches neither test leaves both ends without a disc. Radii are not checked
    // here, so callers must do that first.
    if (cap == kCapFirst || cap == kCapBoth) {
        DrawCircle(a, ra, colour, style);
    }
    if (cap == kCapSecond || cap == kCapBoth) {
        DrawCircle(b, rb, colour, style);
    }
}

void PaintRoundSegment(Vertex a, Vertex b, int r, unsigned int colour, CAP_TYPE cap, ShapeStyle style) {
    // Equal end points pass only for the plain family, clipped or not, and then just the caps
    // appear.
    if (r < 1 || r > kCircleMaxRadius || (a == b && style.family != MaskFamily::kPlain)) {
        return;
    }
    PaintCaps(a, r, b, r, colour, cap, style);
    if (!(a == b)) {
        PaintRoundBody(a, b, r, colour, style);
    }
}

void PaintTaperedSegment(Vertex a, int ra, Vertex b, int rb, unsigned int colour, CAP_TYPE cap, ShapeStyle style) {
    // This exception is narrower than the one in PaintRoundSegment: the clipped plain twin draws
    // nothing for equal end points. A radius of 0 is accepted here, so a segment may taper to a
    // point.
    const bool drawsCapsAlone = style.family == MaskFamily::kPlain && !style.clipped;
    if (!IsRadius(ra) || !IsRadius(rb) || (a == b && !drawsCapsAlone)) {
        return;
    }
    PaintCaps(a, ra, b, rb, colour, cap, style);
    if (!(a == b)) {
        PaintTaperedBody(a, ra, b, rb, colour, style);
    }
}

namespace shapes {

// The digit selects the family (0 plain, 1 mark, 2 under), and the N marks the unclipped twin.
void _fill_circle_aa_match_0N(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap) {
    PaintInt(ax, ay, bx, by, r, colour, cap, ShapeStyle{MaskFamily::kPlain, false});
}

void _fill_circle_aa_match_0(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap) {
    PaintInt(ax, ay, bx, by, r, colour, cap, ShapeStyle{MaskFamily::kPlain, true});
}

void _fill_circle_aa_match_1N(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap) {
    PaintInt(ax, ay, bx, by, r, colour, cap, ShapeStyle{MaskFamily::kMark, false});
}

void _fill_circle_aa_match_1(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap) {
    PaintInt(ax, ay, bx, by, r, colour, cap, ShapeStyle{MaskFamily::kMark, true});
}

void _fill_circle_aa_match_2N(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap) {
    PaintInt(ax, ay, bx, by, r, colour, cap, ShapeStyle{MaskFamily::kUnder, false});
}

void _fill_circle_aa_match_2(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap) {
    PaintInt(ax, ay, bx, by, r, colour, cap, ShapeStyle{MaskFamily::kUnder, true});
}

// Mind the argument order: the family 2 overloads with these same parameter types, declared in
// round_bands.h, take both points first and then an inner and an outer radius. A tapered family 2
// member with this signature would clash with them.
void _fill_circle_aa_match_0N(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap) {
    PaintIntTapered(ax, ay, ra, bx, by, rb, colour, cap, ShapeStyle{MaskFamily::kPlain, false});
}

void _fill_circle_aa_match_0(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap) {
    PaintIntTapered(ax, ay, ra, bx, by, rb, colour, cap, ShapeStyle{MaskFamily::kPlain, true});
}

void _fill_circle_aa_match_1N(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap) {
    PaintIntTapered(ax, ay, ra, bx, by, rb, colour, cap, ShapeStyle{MaskFamily::kMark, false});
}

void _fill_circle_aa_match_1(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap) {
    PaintIntTapered(ax, ay, ra, bx, by, rb, colour, cap, ShapeStyle{MaskFamily::kMark, true});
}

}  // namespace shapes
