#pragma once
// Solid quadrilaterals given by their four corners in order around the shape, as the bodies of
// wide lines are (the highest and the lowest corner lie opposite each other). Every row runs from
// the left edge rounded up to the right edge rounded down, bottom row included. The clipped twins
// skip rows outside the clip rectangle and cut spans that reach outside it.
#include "drawing/shape_style.h"

void Parallelogram_0N(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour);
void Parallelogram_0(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour);
void Parallelogram_1N(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour);
void Parallelogram_1(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour);
void Parallelogram_2N(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour);
void Parallelogram_2(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour);

// Any family and twin, in 64-bit coordinates.
void FillParallelogram(const Vertex (&corners)[4], unsigned int colour, ShapeStyle style);
