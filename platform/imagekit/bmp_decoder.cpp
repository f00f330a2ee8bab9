#include "platform/imagekit/bmp_decoder.h"

#include <climits>
#include <cstring>

#include "platform/imagekit/bmp_run_lengths.h"
#include "platform/imagekit/image_buffer.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // OS/2 1.x: 16-bit sides, palette of 3-byte entries
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitFields = 3;

uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t LoadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

int32_t LoadI32(const uint8_t* p) {
    return static_cast<int32_t>(LoadU32(p));
}

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits.
class ChannelMask {
public:
    explicit ChannelMask(uint32_t mask) : m_mask(mask) {
        if (mask == 0) {
            return;
        }
        while (!(mask & 1)) {
            mask >>= 1;
            ++m_shift;
        }
        int span = 0;  // from the lowest set bit to the highest
        while ((uint64_t{mask} >> span) != 0) {
            ++span;
        }
        m_max = (uint64_t{1} << span) - 1;
    }

    uint8_t Extract(uint32_t pixel) const {
        if (m_mask == 0) {
            return 0;
        }
        const uint64_t value = (pixel & m_mask) >> m_shift;
        return static_cast<uint8_t>(value * 255 / m_max);
    }

private:
    uint32_t m_mask;
    int m_shift = 0;
    uint64_t m_max = 1;
};

// What the headers say about the picture.
struct BmpLayout {
    int width = 0;
    int height = 0;  // rows, always positive
    bool topDown = false;
    unsigned int bpp = 0;
    uint32_t compression = 0;
    uint32_t masks[3] = {0, 0, 0};  // red, green, blue
    size_t paletteOffset = 0;
    unsigned int paletteEntries = 0;
    unsigned int paletteEntrySize = 4;  // blue, green, red and a spare byte; 3 in a core header
    size_t pixelOffset = 0;
    uint64_t stride = 0;
};

bool IsIndexed(unsigned int bpp) {
    return bpp <= 8;
}

bool IsRunLengthEncoded(uint32_t compression) {
    return compression == kCompressionRle8 || compression == kCompressionRle4;
}

bool AcceptedFormat(unsigned int bpp, uint32_t compression) {
    const bool depth = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    return depth && (compression == kCompressionNone ||
                     (compression == kCompressionBitFields && (bpp == 16 || bpp == 32)) ||
                     (compression == kCompressionRle8 && bpp == 8) || (compression == kCompressionRle4 && bpp == 4));
}

void DefaultMasks(BmpLayout* layout) {
    if (layout->bpp == 16) {
        layout->masks[0] = 0x7C00;
        layout->masks[1] = 0x03E0;
        layout->masks[2] = 0x001F;
    } else {
        layout->masks[0] = 0xFF0000;
        layout->masks[1] = 0x00FF00;
        layout->masks[2] = 0x0000FF;
    }
}

// Reads the colour masks: inside a longer info header, or in the 12 bytes behind a 40-byte one.
// Returns the offset behind them, 0 when they lie outside the file.
size_t ReadMasks(const uint8_t* data, size_t size, uint32_t headerSize, BmpLayout* layout) {
    const size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    const size_t behindHeader = kFileHeaderSize + headerSize;
    const size_t end = headerSize >= kInfoHeaderSize + 12 ? behindHeader : masksAt + 12;
    if (end > size) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        layout->masks[i] = LoadU32(data + masksAt + 4 * i);
    }
    return end;
}

// Sides and depth from the 12-byte OS/2 core header: unsigned 16-bit sides, rows always
// bottom-up, 1, 4, 8 or 24 bits, never compressed.
bool ReadCoreHeader(const uint8_t* data, BmpLayout* layout) {
    layout->width = LoadU16(data + 18);
    layout->height = LoadU16(data + 20);
    layout->bpp = LoadU16(data + 24);
    layout->paletteEntrySize = 3;
    const unsigned int bpp = layout->bpp;
    return layout->width > 0 && layout->height > 0 && (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24);
}

// Sides, depth and compression from an info header of 40 bytes or more. Run-length encoded rows
// are always stored bottom-up.
bool ReadInfoHeader(const uint8_t* data, BmpLayout* layout) {
    const int32_t width = LoadI32(data + 18);
    const int32_t height = LoadI32(data + 22);
    layout->bpp = LoadU16(data + 28);
    layout->compression = LoadU32(data + 30);
    if (width < 1 || height == 0 || height == INT_MIN || !AcceptedFormat(layout->bpp, layout->compression) ||
        (height < 0 && IsRunLengthEncoded(layout->compression))) {
        return false;
    }
    layout->width = width;
    layout->height = height < 0 ? -height : height;
    layout->topDown = height < 0;
    return true;
}

// The palette behind the headers: as many entries as the info header says are used, or all the
// depth allows when it says 0 or when the header is a core header. Returns the offset behind it,
// 0 when it does not fit in the file.
size_t ReadPalette(const uint8_t* data, size_t size, uint32_t headerSize, size_t behindHeader, BmpLayout* layout) {
    const unsigned int full = 1u << layout->bpp;
    const uint32_t used = headerSize == kCoreHeaderSize ? 0 : LoadU32(data + 46);
    layout->paletteEntries = used == 0 || used > full ? full : used;
    layout->paletteOffset = behindHeader;
    const size_t bytes = layout->paletteEntries * layout->paletteEntrySize;
    return bytes <= size - behindHeader ? behindHeader + bytes : 0;
}

// Whether the pixel data lies in the file: every row of plain data, at least its start for
// run-length encoded data, whose length only its decoding tells.
bool HoldsPixels(size_t size, const BmpLayout& layout) {
    if (layout.pixelOffset > size) {
        return false;
    }
    return IsRunLengthEncoded(layout.compression) ||
           static_cast<uint64_t>(layout.height) <= (size - layout.pixelOffset) / layout.stride;
}

bool ReadLayout(const uint8_t* data, size_t size, BmpLayout* layout) {
    if (size < kFileHeaderSize + kCoreHeaderSize || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    const uint32_t headerSize = LoadU32(data + 14);
    const bool core = headerSize == kCoreHeaderSize;
    if ((!core && headerSize < kInfoHeaderSize) || headerSize > size - kFileHeaderSize) {
        return false;
    }
    if (!(core ? ReadCoreHeader(data, layout) : ReadInfoHeader(data, layout))) {
        return false;
    }
    layout->stride = CImageBuffer::RowStride(static_cast<uint64_t>(layout->width), layout->bpp);

    size_t behindHeader = kFileHeaderSize + headerSize;
    DefaultMasks(layout);
    if (layout->compression == kCompressionBitFields) {
        behindHeader = ReadMasks(data, size, headerSize, layout);
        if (behindHeader == 0) {
            return false;
        }
    }
    if (IsIndexed(layout->bpp)) {
        behindHeader = ReadPalette(data, size, headerSize, behindHeader, layout);
        if (behindHeader == 0) {
            return false;
        }
    }
    const uint32_t pixelOffset = LoadU32(data + 10);
    layout->pixelOffset = pixelOffset != 0 ? pixelOffset : behindHeader;
    return HoldsPixels(size, *layout);
}

void CopyPalette(const uint8_t* data, const BmpLayout& layout, CImageBuffer* image) {
    uint8_t* palette = image->Palette();
    const uint8_t* stored = data + layout.paletteOffset;
    for (unsigned int i = 0; i < layout.paletteEntries; ++i) {
        std::memcpy(palette + 4 * i, stored + layout.paletteEntrySize * i, 3);  // the fourth byte stays 0
    }
}

// A 16- or 32-bit row as blue, green, red.
void ConvertMaskedRow(const uint8_t* src, const BmpLayout& layout, const ChannelMask channels[3],
                      uint8_t* dst) {
    const unsigned int bytes = layout.bpp / 8;
    for (int x = 0; x < layout.width; ++x, src += bytes, dst += 3) {
        const uint32_t pixel = bytes == 2 ? LoadU16(src) : LoadU32(src);
        dst[0] = channels[2].Extract(pixel);
        dst[1] = channels[1].Extract(pixel);
        dst[2] = channels[0].Extract(pixel);
    }
}

void CopyRows(const uint8_t* data, const BmpLayout& layout, CImageBuffer* image) {
    const ChannelMask channels[3] = {ChannelMask(layout.masks[0]), ChannelMask(layout.masks[1]),
                                     ChannelMask(layout.masks[2])};
    const bool keepsDepth = IsIndexed(layout.bpp) || layout.bpp == 24;
    const size_t rowBytes = (static_cast<size_t>(layout.width) * layout.bpp + 7) / 8;
    for (int stored = 0; stored < layout.height; ++stored) {
        const uint8_t* src = data + layout.pixelOffset + layout.stride * static_cast<size_t>(stored);
        uint8_t* dst = image->Row(layout.topDown ? stored : layout.height - 1 - stored);
        if (keepsDepth) {
            std::memcpy(dst, src, rowBytes);
        } else {
            ConvertMaskedRow(src, layout, channels, dst);
        }
    }
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, CImageBuffer* image) {
    BmpLayout layout;
    if (!data || !ReadLayout(data, size, &layout)) {
        return false;
    }
    const bool indexed = IsIndexed(layout.bpp);
    if (!image->Allocate(layout.width, layout.height, indexed ? static_cast<int>(layout.bpp) : 24,
                         indexed ? 1 << layout.bpp : 0)) {
        return false;
    }
    if (indexed) {
        CopyPalette(data, layout, image);
    }
    if (IsRunLengthEncoded(layout.compression)) {
        DecodeRunLengths(data + layout.pixelOffset, size - layout.pixelOffset, image);
    } else {
        CopyRows(data, layout, image);
    }
    return true;
}
