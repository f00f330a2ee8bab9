#pragma once
// Wide segments with round caps: up to two discs (the caps, drawn first, where the CAP_TYPE says)
// and a body between them whose long edges are anti-aliased lines. Families and twins as for the
// other shapes; widths are half-widths: r draws a segment 2r + 1 pixels across. Every radius must
// lie in 0 .. 51 (1 .. 51 where a routine needs r ≥ 1); any other draws nothing.
//
// The names keep the engine's historical spelling, so they live in a namespace of their own.
#include "drawing/cap_type.h"
#include "drawing/shape_style.h"

namespace shapes {

// Constant half-width r from A to B. Family 0 draws its caps even when A = B; every other member
// draws nothing for A = B.
void _fill_circle_aa_match_0N(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_0(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_1N(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_1(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_2N(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_2(int ax, int ay, int bx, int by, int r, unsigned int colour, CAP_TYPE cap);

// Half-width ra at A tapering to rb at B. The unclipped plain member draws its caps even when
// A = B; the others draw nothing for A = B.
void _fill_circle_aa_match_0N(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_0(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_1N(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap);
void _fill_circle_aa_match_1(int ax, int ay, int ra, int bx, int by, int rb, unsigned int colour, CAP_TYPE cap);

}  // namespace shapes

// The same in 64-bit coordinates, for the line painters.
void PaintRoundSegment(Vertex a, Vertex b, int r, unsigned int colour, CAP_TYPE cap, ShapeStyle style);
void PaintTaperedSegment(Vertex a, int ra, Vertex b, int rb, unsigned int colour, CAP_TYPE cap, ShapeStyle style);

// The caps that cap names: a disc of radius ra at A and/or of radius rb at B, A's first.
void PaintCaps(Vertex a, int ra, Vertex b, int rb, unsigned int colour, CAP_TYPE cap, ShapeStyle style);
