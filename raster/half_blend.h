#pragma once
// The half-opacity blend of a copy of the batch-draw target back onto it, for the pixels the copy
// changed: what MDibBeginIconOpacity(src, 128) and MDibBitBlt at the same place leave where a
// pixel of src differs from the target's, while a pixel src holds unchanged keeps its value (the
// blend table's rounding of both halves would lower it: on a 16-bit target every field above 0 by
// one level, on a 24-bit one every channel v to row 128 [v] + row 127 [v] of the table). src is
// of the target's size and depth; its mask plane is not read. Clipped to the whole target. 1 when
// the rectangle was blended; 0 without a 16- or 24-bit target, for a src of another size or depth,
// or when clipping leaves nothing.
#include "raster/dib.h"

int MDibBlendChangesAtHalf(const M_DIB* src, int x, int y, int width, int height);
