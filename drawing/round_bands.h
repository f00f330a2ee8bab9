#pragma once
// The borders of wide lines: the ring between an inner and an outer half-width along a segment,
// with round caps of the outer radius, drawn in the under family so that it stays beneath every
// fill drawn since the last MResetMask. Radii outside 0 .. 51 draw nothing.
#include "drawing/cap_type.h"
#include "drawing/shape_style.h"

namespace shapes {

// One inner and one outer half-width; nothing unless both are at least 1 and A ≠ B.
void _fill_circle_aa_match_2N(int ax, int ay, int bx, int by, int inner, int outer, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_2(int ax, int ay, int bx, int by, int inner, int outer, unsigned int colour, CAP_TYPE cap);

// Inner and outer half-widths at A and at B; nothing when A = B.
void _fill_circle_aa_match_2N(int ax, int ay, int aInner, int aOuter, int bx, int by, int bInner, int bOuter,
                              unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_2(int ax, int ay, int aInner, int aOuter, int bx, int by, int bInner, int bOuter,
                             unsigned int colour, CAP_TYPE cap);

}  // namespace shapes

// The same in 64-bit coordinates, for the line painters.
void PaintBand(Vertex a, Vertex b, int inner, int outer, unsigned int colour, CAP_TYPE cap, bool clipped);
void PaintTaperedBand(Vertex a, int aInner, int aOuter, Vertex b, int bInner, int bOuter, unsigned int colour,
                      CAP_TYPE cap, bool clipped);
