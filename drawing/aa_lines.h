#pragma once
// Thin anti-aliased lines, both ends included, colour 0x00BBGGRR. Along the major axis every step
// puts the colour into two neighbouring pixels of the minor axis, weighted by where the ideal line
// lies between them; vertical, horizontal and exact diagonal lines are drawn solid by the
// special-case routines. Six forms: plain (_0), marking (_1) and under (_2) family, each clipped per
// pixel to the clip rectangle or unclipped (N, for lines that lie with one pixel of margin inside
// it). A slanted line whose major axis has more pixels than the screen diagonal draws nothing in
// every form.
#include <cstdint>

#include "drawing/shape_style.h"

void AALine_0N(int x0, int y0, int x1, int y1, unsigned int colour);
void AALine_0(int x0, int y0, int x1, int y1, unsigned int colour);
void AALine_1N(int x0, int y0, int x1, int y1, unsigned int colour);
void AALine_1(int x0, int y0, int x1, int y1, unsigned int colour);
void AALine_2N(int x0, int y0, int x1, int y1, unsigned int colour);
void AALine_2(int x0, int y0, int x1, int y1, unsigned int colour);

// adx = |x1 − x0|, ady = |y1 − y0|, sx and sy +1 when the end coordinate is not smaller, else −1.
// Vertical, horizontal and exact diagonal lines are drawn and give 1; any other line gives 0.
int AALine_Special_0N(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour);
int AALine_Special_0(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour);
int AALine_Special_1N(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour);
int AALine_Special_1(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour);
int AALine_Special_2N(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour);
int AALine_Special_2(int x0, int y0, int x1, int y1, int adx, int ady, int sx, int sy, unsigned int colour);

// Any family and twin, in 64-bit coordinates.
void DrawAALine(Vertex from, Vertex to, unsigned int colour, ShapeStyle style);
