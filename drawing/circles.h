#pragma once
// Filled anti-aliased discs of radius 0 to 51 from the circle tables (cx, cy, r, colour): row by
// row, each span's two end pixels blended with the row's edge coverage. Radius 0 is the single
// pixel (cx, cy); a radius outside 0 .. 51 draws nothing. Families and twins as everywhere: plain
// (_0), marking (_1), under (_2); the clipped forms skip rows outside the clip rectangle and cut
// columns, the N forms write without any test.
#include "drawing/shape_style.h"

void Circle_0N(int cx, int cy, int r, unsigned int colour);
void Circle_0(int cx, int cy, int r, unsigned int colour);
void Circle_1N(int cx, int cy, int r, unsigned int colour);
void Circle_1(int cx, int cy, int r, unsigned int colour);
void Circle_2N(int cx, int cy, int r, unsigned int colour);
void Circle_2(int cx, int cy, int r, unsigned int colour);

// Any family and twin, in 64-bit coordinates.
void DrawCircle(Vertex centre, int r, unsigned int colour, ShapeStyle style);
