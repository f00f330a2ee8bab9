#pragma once
// The image kit: decodes a BMP or JPEG image held in memory into a bottom-up device-independent
// bitmap (rows padded to 4 bytes, bottom row first) with a palette of 4-byte entries.
//
// BMP keeps 1, 4 and 8 bits per pixel with their palette (run-length encoded files too) and
// gives 24 bits (blue, green, red) for 16-, 24- and 32-bit files; OS/2 files with the 12-byte
// header are read as well. JPEG gives 24 bits for colour, CMYK included, and 8 bits with a
// 256-step grey palette for greyscale pictures.
#include <cstddef>
#include <cstdint>

#include "platform/imagekit/image_buffer.h"

class CxImage {
public:
    // Image types, as image packs store them.
    enum : unsigned int { kTypeBmp = 1, kTypeJpeg = 2 };

    // Decodes size bytes of an image of the type. False, leaving the object empty, for another
    // type or an image that cannot be decoded.
    bool Decode(const uint8_t* data, size_t size, unsigned int type);
    bool IsValid() const { return !m_image.IsEmpty(); }
    // Brings the picture to width × height (see image_resample.h for how pixels are blended).
    // False, leaving the picture as it was, when it is empty or the new size cannot be held.
    bool Resample(int width, int height);

    int GetWidth() const { return m_image.Width(); }
    int GetHeight() const { return m_image.Height(); }
    int GetBpp() const { return m_image.Bpp(); }
    // The pixel rows, bottom row first, and their size in bytes.
    const uint8_t* GetBits() const { return m_image.Bits(); }
    size_t GetImageSize() const { return m_image.BitsSize(); }
    // The palette (null when there is none) and its size in bytes: 4 per entry.
    const uint8_t* GetPalette() const { return m_image.Palette(); }
    size_t GetPaletteSize() const { return m_image.PaletteSize(); }

private:
    CImageBuffer m_image;
};
