#pragma once
// The fill textures of area polygons: decoded from the texture pack on first use and kept until
// the pack is closed. The cache holds at most kMaxCached textures; textures asked for once it is
// full are not decoded (their polygons are drawn in plain colour).
#include <cstdint>

#include "raster/dib.h"
#include "raster/image_file_pack.h"

class CPolyTextureIndexBitmaps {
public:
    static constexpr int kSlotCount = 32;
    static constexpr int kMaxCached = 31;

    CPolyTextureIndexBitmaps();
    virtual ~CPolyTextureIndexBitmaps();
    CPolyTextureIndexBitmaps(const CPolyTextureIndexBitmaps&) = delete;
    CPolyTextureIndexBitmaps& operator=(const CPolyTextureIndexBitmaps&) = delete;

    // Closes any open pack (releasing the cache), then opens the pack at path: 1 when it opened.
    int OpenPackImageFile(const unsigned short* path);
    // The texture of record id, owned by this object; null when it is missing, cannot be decoded
    // (tried twice) or the cache is full.
    M_DIB* GetDib(long id);
    // Releases and deletes every cached texture and empties the cache.
    void ReleaseImage();
    // Closes the pack and releases the cache.
    void CloseImageFile();

private:
    struct Slot {
        uint32_t id;
        M_DIB* dib;
    };

    M_DIB* FindCached(uint32_t id) const;

    Slot m_slots[kSlotCount];
    int m_filled;
    CImageFilePack m_pack;
};
