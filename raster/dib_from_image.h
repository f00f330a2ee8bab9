#pragma once
// A drawing surface made from a picture the image kit decoded: what the picture packs hand out.
#include "raster/dib.h"

class CxImage;

// A new surface holding the decoded picture (owned by the caller); null when it cannot be created.
// Only what the new surface has room for is copied: the palette entries of its depth, and the
// pixels only when the decoded rows cover the surface's whole image.
M_DIB* MDibFromImage(const CxImage& image);
