#pragma once
// The host layer of the font back end: font handles over the FreeType wrapper, the default font,
// measuring texts and rendering a cluster's coverage into a glyph image. Everything above sees a
// font only as an opaque handle whose value is also its cache key.
#include "foundation/geometry_types.h"
#include "raster/dib.h"

constexpr int kDefaultFontSize = 10;
constexpr int kDefaultFontWeight = 700;

// A font of `size` pixels and `weight` from `path` (UTF-8; null or empty for the system font
// list); null when it cannot be opened.
void* Ext_CreateMFont(int size, int weight, const char* path);
// Closes a font and drops it from the text caches, so that a font made later at the same address
// is never served its glyphs. Nothing for null or the default font.
void Ext_DeleteMFont(void* font);
// The system font at 10 pixels, weight 700, made on the first call and kept for the process;
// null while it cannot be made (each call tries again).
void* Ext_GetDefaultFont();

// The sum of the whole-pixel advances of `length` units and the height of the last one (the line
// height, or 0 when it has no glyph); (0, 0) for a length below 1.
void Ext_GetTextSize(const unsigned short* text, int length, tagSIZE* size, void* font);

// Renders the first `count` units into the glyph image, composed at their advances from the
// cell's origin, with the cell (the smaller of `size` and `maxSize`) as the image's width and
// height and the coverage in its mask plane, cut to the cell. Units without a glyph are left
// out; when none renders the image stays as it was and 0 is returned, else 1.
int Ext_MakeTextBitmap(M_DIB* image, const unsigned short* text, const tagSIZE* size, int count,
                       const tagSIZE* maxSize, void* font);
