#pragma once
// Solid and vertical-gradient fills of 16- and 24-bit surfaces, clipped to the image.
// Results: 0 when the surface is missing or of another depth or when clipping leaves nothing;
// 1 otherwise (also for an empty rectangle that clipping did not touch).
#include "raster/dib.h"

int MDibFillRect(M_DIB* dib, int x, int y, int width, int height, unsigned int colour);
// On the batch-draw target; clips to the whole target, ignores the batch opacity.
int MDibFillRect(int x, int y, int width, int height, unsigned int colour);

// colour1 in the top row towards colour2 in the bottom row of the clipped rectangle.
int MDibFillGradient(M_DIB* dib, int x, int y, int width, int height, unsigned int colour1,
                     unsigned int colour2);
// On the batch-draw target; clips to the whole target, ignores the batch opacity.
int MDibFillGradient(int x, int y, int width, int height, unsigned int colour1, unsigned int colour2);
