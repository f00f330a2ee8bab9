#pragma once
// The glyph renderers: they put one cached cluster image onto the batch-draw target, reading the
// coverage from the image's mask plane and the colours from its palette (entry 1 the border,
// 2 the text, 3 the plate colour). Three styles (plain, bordered, plate) by two target depths by
// two forms: the point form copies an upright rectangle of the image to a position, the quad form
// maps the whole image onto a convex quadrilateral. They clip to the whole target, never to the
// clip rectangle of lines and shapes, and write pixels directly (batch opacity does not apply).
#include "raster/dib.h"

constexpr int kGlyphBorderEntry = 1;
constexpr int kGlyphTextEntry = 2;
constexpr int kGlyphPlateEntry = 3;

// Draws the image's rectangle (srcX, srcY, width, height), in display rows, with its top-left at
// target pixel (x, y). 0 without an active batch draw or when nothing is left after clipping.
using GlyphPointRenderer = int (*)(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);
// Maps the image onto the quadrilateral whose corners (x then y each) take the image's top-left,
// top-right, bottom-right and bottom-left corners. 0 without an active batch draw or when the
// quadrilateral lies wholly outside the target.
using GlyphQuadRenderer = int (*)(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);

// Plain: the text colour blended over the target by the coverage.
int MGlyphPlain16(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);
int MGlyphPlain24(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);
// Plate: the cell filled with the plate colour, the text colour blended over it.
int MGlyphPlate16(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);
int MGlyphPlate24(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);
// Bordered: four plain draws in the border colour one pixel around (x + 1, y + 1) in each axis
// direction, then one in the text colour at (x + 1, y + 1). 1 when a batch draw is active.
int MGlyphBorder16(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);
int MGlyphBorder24(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height);

int MGlyphPlainQuad16(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);
int MGlyphPlainQuad24(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);
int MGlyphPlateQuad16(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);
int MGlyphPlateQuad24(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);
int MGlyphBorderQuad16(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);
int MGlyphBorderQuad24(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, M_DIB* image);

// The renderer of a text style (0 plain, 1 bordered, 2 plate) for a target depth (16 or 24);
// null for any other style or depth.
GlyphPointRenderer MGlyphPointRendererFor(int style, int bitCount);
GlyphQuadRenderer MGlyphQuadRendererFor(int style, int bitCount);
