#pragma once
// Solid triangles. Rows run from the top vertex down to the row before the bottom vertex (the
// bottom row itself is never drawn), each from the left edge rounded up. The unclipped twins (N)
// end a row one pixel before the right edge rounded up, so a pixel exactly on the right edge is
// left out; the clipped twins end it at the right edge rounded down. The same triangle drawn by
// both twins thus differs by at most one pixel at the right end of a row.
#include "drawing/shape_style.h"

void Triangle_0N(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour);
void Triangle_0(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour);
void Triangle_1N(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour);
void Triangle_1(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour);
void Triangle_2N(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour);
void Triangle_2(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour);

// Filled map triangle (plain, clipped); with a border colour, outlined afterwards a → b, c → b,
// a → c with clipped anti-aliased lines.
void MTriangle(int ax, int ay, int bx, int by, int cx, int cy, unsigned int fill);
void MTriangle(int ax, int ay, int bx, int by, int cx, int cy, unsigned int fill, unsigned int border);

// Any family and twin, in 64-bit coordinates.
void FillTriangle(Vertex a, Vertex b, Vertex c, unsigned int colour, ShapeStyle style);

// The quadrilateral a b c d as the triangles a b c and a c d, pixel for pixel as FillTriangle
// draws the two, in one pass over their rows.
void FillTrianglePair(Vertex a, Vertex b, Vertex c, Vertex d, unsigned int colour, ShapeStyle style);
