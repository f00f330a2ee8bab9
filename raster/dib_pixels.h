#pragma once
// Single-pixel access to a surface in picture coordinates (row 0 at the top).
#include "raster/dib.h"

// Colour as 0x00BBGGRR (the palette entry for indexed depths) and, when mask is not null, the
// mask byte (255 without a mask plane). 0 outside the image, for 2-bit images and for a surface
// that does not exist; the out-parameters are then untouched.
int MDibGetPixel(M_DIB* dib, int x, int y, unsigned int* colour, int* mask);
// Writes the colour (nearest palette entry for indexed depths) and, when maskValue is 0..255 and
// the surface has a mask plane, the mask byte. Same checks as MDibGetPixel.
int MDibSetPixel(M_DIB* dib, int x, int y, unsigned int colour, int maskValue);
// The mask byte at (x, y); 0 when there is none or the point lies outside.
int MDibGetMaskValue(M_DIB* dib, int x, int y);
