#pragma once
// Two small raster helpers: the valid area of a drawing batch in 16-bit coordinates and a bit fill
// of the first byte of a bitmap.
#include <cstdint>

#include "foundation/geometry_types.h"

// The valid area of the current drawing batch: left, top, right, bottom.
extern int16_t g_rcValid[4];

// Stores the low 16 bits of r's left, top, right and bottom into g_rcValid; a null r changes
// nothing.
void SetBatchValidArea(tagRECT* r);

// When width x height > 0, sets every bit of the first byte of bits below its highest set bit
// (b = b | b >> 1, repeated width x height times, which settles after eight). No other byte is
// touched and stride is not used. Nothing in the engine calls it.
void FLIP_DIB_TO_BIT0_8(unsigned char* bits, int stride, int width, int height);
