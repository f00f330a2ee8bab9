#pragma once
// Unblended copies between 16-bit surfaces: MBitBlt (clipped copy in picture coordinates),
// MBitBltInvert (the source rows taken in memory order, which turns a bottom-up source upside
// down) and MBitBlt_Fill (nearest-neighbour scaled copy). Only pixel bits move; masks, palettes
// and alpha are left alone. All return 1 when they reach the copy and 0 when the surfaces are not
// both existing 16-bit surfaces or the arguments or clipping leave nothing to do.
#include "foundation/geometry_types.h"
#include "raster/dib.h"

// Size before the source position.
int MBitBlt(M_DIB* dst, int x, int y, int width, int height, M_DIB* src, int srcX, int srcY);
int MBitBlt(M_DIB* dst, int x, int y, int width, int height, M_DIB* src);
// Source position before the size.
int MBitBlt(M_DIB* dst, int x, int y, M_DIB* src, int srcX, int srcY, int width, int height);
int MBitBlt(M_DIB* dst, int x, int y, M_DIB* src);
int MBitBlt(M_DIB* dst, M_DIB* src);

int MBitBltInvert(M_DIB* dst, int x, int y, int width, int height, M_DIB* src, int srcX, int srcY);
int MBitBltInvert(M_DIB* dst, int x, int y, int width, int height, M_DIB* src);
int MBitBltInvert(M_DIB* dst, int x, int y, M_DIB* src, int srcX, int srcY, int width, int height);
int MBitBltInvert(M_DIB* dst, int x, int y, M_DIB* src);
int MBitBltInvert(M_DIB* dst, M_DIB* src);

// Rectangles count rows in memory order (row 0 is the first row of the pixel bits); the shorter
// forms take the whole image for the rectangle they leave out. No clipping: a rectangle outside
// its image, or a null one, gives 0.
int MBitBlt_Fill(M_DIB* dst, tagRECT* dstRect, M_DIB* src, tagRECT* srcRect);
int MBitBlt_Fill(M_DIB* dst, M_DIB* src);
int MBitBlt_Fill(M_DIB* dst, tagRECT* dstRect, M_DIB* src);
int MBitBlt_Fill(M_DIB* dst, M_DIB* src, tagRECT* srcRect);
