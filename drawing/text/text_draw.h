#pragma once
// Measuring and drawing text in the current font, colours and style onto the batch-draw target:
// at a point, in a rectangle with alignment (cut at the rectangle's right and bottom), or the
// first cluster mapped onto a quadrilateral. Text is handled cluster by cluster through the
// size and image caches; coordinates are target pixels, y downwards from the top.
#include "foundation/geometry_types.h"

// Alignment flags of the rectangle form.
constexpr unsigned kTextAlignCentre = 1;
constexpr unsigned kTextAlignRight = 2;
constexpr unsigned kTextAlignMiddle = 4;
constexpr unsigned kTextAlignBottom = 8;
constexpr unsigned kTextAlignMiddleWithCentre = 32;  // vertical centring, only together with 1

// Size of the zero-terminated text; of the clusters beginning within `length` units.
void MGetTextSize(const unsigned short* text, tagSIZE* size);
void MGetTextSizeEx(const unsigned short* text, int length, tagSIZE* size);

// At most `length` units with the top-left of the first cell at (x, y). 0 without an active
// batch draw, else 1.
int MDrawText(int x, int y, const unsigned short* text, int length);
// The whole text; an empty text gives 1 at once, even without a batch draw.
int MDrawText(int x, int y, const unsigned short* text);
// The whole text placed in `rect` by `flags` and cut to it; 1 for an empty text, 0 without an
// active batch draw, else 1.
int MDrawText(const tagRECT& rect, const unsigned short* text, unsigned flags);
// The first cluster mapped onto the quadrilateral whose corners take the image's top-left,
// top-right, bottom-right and bottom-left. 0 without an active batch draw, else 1.
int MDrawText(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, const unsigned short* text);
