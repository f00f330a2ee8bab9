#pragma once
// Axis-aligned rectangles cut to the clip rectangle: columns x .. x + width − 1, rows
// y .. y + height − 1. A rectangle that clipping leaves empty draws nothing.
#include <cstdint>

#include "drawing/shape_style.h"

void Rectangle_0(int x, int y, int width, int height, unsigned int colour);  // plain
void Rectangle_1(int x, int y, int width, int height, unsigned int colour);  // marking
void Rectangle_2(int x, int y, int width, int height, unsigned int colour);  // under

// The same for any family, in 64-bit coordinates.
void FillClippedRect(int64_t x, int64_t y, int64_t width, int64_t height, unsigned int colour, MaskFamily family);
