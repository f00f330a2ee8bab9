#pragma once
// A packed-record container of images (the map's polygon fill textures): each record is a BMP
// (first attribute 1) or JPEG (2) file, decoded on request into a new drawing surface.
#include <cstdint>

#include "foundation/xfile_loosen.h"
#include "raster/dib.h"

class CImageFilePack : public CXFileLoosen {
public:
    // Record types held in the first attribute.
    static constexpr uint16_t kTypeBmp = 1;
    static constexpr uint16_t kTypeJpeg = 2;

    // The image of record id as a new surface without mask, or null when the record is missing,
    // of another type, or cannot be decoded or held. The caller releases it with MDibRelease and
    // deletes it.
    M_DIB* GetDib(uint32_t id);
};
