#pragma once
// The font services that the text caches call: the FreeType host layer unless another back end
// is installed (the cache tests install one that counts its calls).
#include "foundation/geometry_types.h"
#include "raster/dib.h"

struct MFontBackend {
    void* (*defaultFont)();
    void (*textSize)(const unsigned short* text, int length, tagSIZE* size, void* font);
    int (*makeTextBitmap)(M_DIB* image, const unsigned short* text, const tagSIZE* size, int count,
                          const tagSIZE* maxSize, void* font);
};

// Installs a back end (kept by pointer); null restores the FreeType one.
void MSetFontBackend(const MFontBackend* backend);
const MFontBackend& MFontBackendInUse();
