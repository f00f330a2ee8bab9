/*
 * Counts glyph images against a cache budget and keeps them in a single allocation. Build cuts one
 * zeroed block into equal places, each holding a record, header with palette, pixel rows and mask
 * rows, makes the first image and copies it into the rest. Image then finds a place by its index,
 * and MGlyphImageClearCell readies that image for a cluster's coverage. Pointers from Image last
 * until the next Build or Free, or the end of the block object.
 */
#include "drawing/text/glyph_image.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Budget figures are fixed numbers, not sizeof values, so entry counts do not change with the size
// of the real records.
constexpr uint64_t kEntryOverhead = 116;
constexpr uint64_t kEmptyEntryCost = 44;
constexpr uint64_t kCacheOverhead = 1328;
constexpr uint64_t kImageOverhead = 72;
constexpr int kGlyphBitCount = 2;
constexpr int kGlyphPaletteEntries = 4;
constexpr int32_t kPixelsPerMetre = 2834;

uint64_t PixelRowBytes(unsigned width) {
    return static_cast<uint64_t>(MDibRowStride(width, kGlyphBitCount));
}

uint64_t MaskRowBytes(unsigned width) {
    return static_cast<uint64_t>(MDibMaskStride(width));
}

// Rounds up to a multiple of kAlign, a power of two: with 16, 20 becomes 32 and 32 stays 32.
size_t AlignUp(size_t bytes) {
    constexpr size_t kAlign = alignof(std::max_align_t);
    return (bytes + kAlign - 1) & ~(kAlign - 1);
}

// Offsets inside the place of one image in the block: the record, the header with its palette,
// the pixel rows, the mask rows.
struct ImageLayout {
    size_t info;
    size_t bits;
    size_t mask;
    size_t total;
};

ImageLayout LayoutOf(int width, int height) {
    ImageLayout layout;
    layout.info = AlignUp(sizeof(M_DIB));
    layout.bits = layout.info + sizeof(tagBITMAPINFOHEADER) + kGlyphPaletteEntries * sizeof(tagRGBQUAD);
    layout.mask = layout.bits + static_cast<size_t>(PixelRowBytes(width) * height);
    // The rounded total keeps the next image's record aligned when places stand back to back.
    layout.total = AlignUp(layout.mask + static_cast<size_t>(MaskRowBytes(width) * height));
    return layout;
}

// Puts the record of the image at the start of its place, pointing at the rest of the place.
void PlaceRecord(unsigned char* place, const ImageLayout& layout, tagBITMAPINFO* info) {
    new (place) M_DIB{info, 255, place + layout.bits, place + layout.mask};
}

// Writes no pixels and only part of the palette: the rest is zero because Build allocates zeroed
// memory.
void MakeImage(unsigned char* place, const ImageLayout& layout, int width, int height) {
    auto* info = new (place + layout.info) tagBITMAPINFO{};
    tagBITMAPINFOHEADER& header = info->bmiHeader;
    header.biSize = sizeof(tagBITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = kGlyphBitCount;
    header.biCompression = 0;
    header.biSizeImage = static_cast<uint32_t>(PixelRowBytes(width) * height);
    header.biXPelsPerMeter = kPixelsPerMetre;
    header.biYPelsPerMeter = kPixelsPerMetre;
    header.biClrUsed = kGlyphPaletteEntries;
    header.biClrImportant = kGlyphPaletteEntries;
    std::memset(place + layout.mask, 255, static_cast<size_t>(MaskRowBytes(width) * height));
    PlaceRecord(place, layout, info);
}

}  // namespace

uint64_t MGlyphCacheEntryCost(unsigned width, unsigned height) {
    if (width < 1 || height < 1) {
        return kEmptyEntryCost;
    }
    return height * (MaskRowBytes(width) + PixelRowBytes(width)) + kEntryOverhead;
}

uint64_t MGlyphCacheEntryCount(unsigned width, unsigned height, unsigned budget) {
    // The test comes first because the unsigned subtraction would wrap. A budget of 1500 with an
    // empty cell gives 172 / 44 = 3 entries; no cost is zero, so the division is defined.
    return budget < kCacheOverhead ? 0 : (budget - kCacheOverhead) / MGlyphCacheEntryCost(width, height);
}

uint64_t MGlyphImageBytes(unsigned width, unsigned height) {
    return kImageOverhead + height * (PixelRowBytes(width) + MaskRowBytes(width));
}

tagSIZE MGlyphCellOf(const tagSIZE& size, const tagSIZE& maxSize) {
    return tagSIZE{std::max(0, std::min(size.cx, maxSize.cx)), std::max(0, std::min(size.cy, maxSize.cy))};
}

// The new width also sets the stride by which CoverageRow finds mask rows, so header and coverage
// must change together. Pixel rows and biSizeImage keep their built values.
void MGlyphImageClearCell(M_DIB* image, const tagSIZE& cell) {
    image->lpbi->bmiHeader.biWidth = cell.cx;
    image->lpbi->bmiHeader.biHeight = cell.cy;
    std::memset(image->lpMask, 0, static_cast<size_t>(MaskRowBytes(cell.cx) * cell.cy));
}

bool GlyphImageBlock::Build(size_t count, int width, int height) {
    Free();
    if (count == 0 || width < 1 || height < 1 || static_cast<unsigned>(width) > kGlyphMaxCellEdge ||
        static_cast<unsigned>(height) > kGlyphMaxCellEdge) {
        return false;
    }
    const ImageLayout layout = LayoutOf(width, height);
    // Dividing avoids overflow in count * total, which would allocate too small a block.
    if (count > SIZE_MAX / layout.total) {
        return false;
    }
    m_block = new (std::nothrow) unsigned char[count * layout.total]();
    if (m_block == nullptr) {
        return false;
    }
    // The first image is made in full; the others copy its header, palette, pixels and mask.
    MakeImage(m_block, layout, width, height);
    for (size_t i = 1; i < count; ++i) {
        unsigned char* place = m_block + i * layout.total;
        // The record is left out of the copy because its pointers must lead into its own place.
        std::memcpy(place + layout.info, m_block + layout.info, layout.total - layout.info);
        PlaceRecord(place, layout, reinterpret_cast<tagBITMAPINFO*>(place + layout.info));
    }
    m_count = count;
    m_imageBytes = layout.total;
    return true;
}

void GlyphImageBlock::Free() {
    delete[] m_block;
    m_block = nullptr;
    m_count = 0;
    m_imageBytes = 0;
}

// The index is not checked: it must be below Count().
M_DIB* GlyphImageBlock::Image(size_t i) {
    return reinterpret_cast<M_DIB*>(m_block + i * m_imageBytes);
}
