#pragma once
// Decoded pixels laid out as a bottom-up device-independent bitmap: rows of
// ((width × bpp + 31) >> 5) × 4 bytes, the bottom row first, and for indexed depths a palette of
// 4-byte entries (blue, green, red, 0).
#include <cstddef>
#include <cstdint>
#include <memory>

class CImageBuffer {
public:
    // Largest pixel block a decode may produce (a 8192 × 8192 picture at 24 bits fits); larger
    // images, most often damaged headers, are refused before anything is allocated.
    static constexpr uint64_t kMaxImageBytes = 256u << 20;

    // Bytes of one row.
    static uint64_t RowStride(uint64_t width, unsigned int bpp) { return ((width * bpp + 31) >> 5) * 4; }
    // True when an image of that size may be allocated.
    static bool Fits(uint64_t width, uint64_t height, unsigned int bpp);

    // Zeroed rows for the image and a zeroed palette of paletteEntries. False, leaving the buffer
    // empty, when a side is below 1, the image does not fit or memory runs out.
    bool Allocate(int width, int height, int bpp, int paletteEntries);
    void Clear();

    bool IsEmpty() const { return !m_bits; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Bpp() const { return m_bpp; }
    size_t Stride() const { return m_stride; }
    // Picture row y, counted from the top.
    uint8_t* Row(int y) { return m_bits.get() + m_stride * static_cast<size_t>(m_height - 1 - y); }
    const uint8_t* Row(int y) const {
        return m_bits.get() + m_stride * static_cast<size_t>(m_height - 1 - y);
    }
    const uint8_t* Bits() const { return m_bits.get(); }
    size_t BitsSize() const { return m_stride * static_cast<size_t>(m_height); }
    uint8_t* Palette() { return m_palette.get(); }
    const uint8_t* Palette() const { return m_palette.get(); }
    size_t PaletteSize() const { return m_paletteSize; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_bpp = 0;
    size_t m_stride = 0;
    std::unique_ptr<uint8_t[]> m_bits;
    std::unique_ptr<uint8_t[]> m_palette;
    size_t m_paletteSize = 0;
};
