/*
 * Allocates and releases the zeroed rows and palette of one picture. Dimensions are set after both
 * blocks exist, so a failed allocation reads as empty.
 */
#include "platform/imagekit/image_buffer.h"

#include <climits>
#include <new>

bool CImageBuffer::Fits(uint64_t width, uint64_t height, unsigned int bpp) {
    if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX) {
        return false;
    }
    // Dividing avoids forming a product that could overflow. At 8192 pixels and 24 bits a row
    // takes 24576 bytes, so up to 10922 rows fit. The depth must be at least 1, or the divisor
    // could be zero.
    return height <= kMaxImageBytes / RowStride(width, bpp);
}

bool CImageBuffer::Allocate(int width, int height, int bpp, int paletteEntries) {
    Clear();
    if (bpp < 1 || paletteEntries < 0 || paletteEntries > 256 || width < 1 || height < 1 ||
        !Fits(static_cast<uint64_t>(width), static_cast<uint64_t>(height), static_cast<unsigned int>(bpp))) {
        return false;
    }
    const size_t stride =
        static_cast<size_t>(RowStride(static_cast<uint64_t>(width), static_cast<unsigned int>(bpp)));
    const size_t paletteSize = static_cast<size_t>(paletteEntries) * 4;
    // The trailing parentheses zero the block; run-length decoding relies on this for pixels it
    // skips.
    m_bits.reset(new (std::nothrow) uint8_t[stride * static_cast<size_t>(height)]());
    if (paletteSize) {
        m_palette.reset(new (std::nothrow) uint8_t[paletteSize]());
    }
    if (!m_bits || (paletteSize && !m_palette)) {
        Clear();
        return false;
    }
    m_width = width;
    m_height = height;
    m_bpp = bpp;
    m_stride = stride;
    m_paletteSize = paletteSize;
    return true;
}

void CImageBuffer::Clear() {
    m_bits.reset();
    m_palette.reset();
    m_width = m_height = m_bpp = 0;
    m_stride = m_paletteSize = 0;
}
