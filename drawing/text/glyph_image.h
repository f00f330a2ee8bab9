#pragma once
// The glyph images of the image cache: one block holding a fixed number of 2-bit images with an
// 8-bit mask plane, each sized for the maximum font size and reused for every cluster its cache
// entry holds. A rendering writes the cluster's cell size into the image's header and its
// coverage, bottom-up with the stride of that cell, at the start of the mask space.
#include <cstddef>
#include <cstdint>

#include "foundation/geometry_types.h"
#include "raster/dib.h"

// Cost of one cache entry as the budget counts it, in bytes: H × (mask row + pixel row) + 116 for
// a cell of W × H (both at least 1), else 44.
uint64_t MGlyphCacheEntryCost(unsigned width, unsigned height);
// Entries that the budget buys: (budget - 1328) / cost, 0 when the budget is below 1328.
uint64_t MGlyphCacheEntryCount(unsigned width, unsigned height, unsigned budget);
// Bytes of one glyph image as the budget counts it: 72 + H × (pixel row + mask row).
uint64_t MGlyphImageBytes(unsigned width, unsigned height);

// The cell an image holds for a cluster of `size`: the smaller of each edge and the maximum's,
// never below 0.
tagSIZE MGlyphCellOf(const tagSIZE& size, const tagSIZE& maxSize);
// Makes the cell the image's width and height and clears its coverage (the mask rows of the
// cell's stride). The image must come from a block built for at least that cell.
void MGlyphImageClearCell(M_DIB* image, const tagSIZE& cell);

// The largest cell edge the caches accept.
constexpr unsigned kGlyphMaxCellEdge = 1024;

class GlyphImageBlock {
public:
    GlyphImageBlock() = default;
    GlyphImageBlock(const GlyphImageBlock&) = delete;
    GlyphImageBlock& operator=(const GlyphImageBlock&) = delete;
    ~GlyphImageBlock() { Free(); }

    // Replaces the block by `count` images of width × height: palette zero, mask all 255.
    // False, with no block, when the size is out of range or the memory cannot be had.
    bool Build(size_t count, int width, int height);
    void Free();

    size_t Count() const { return m_count; }
    M_DIB* Image(size_t i);

private:
    unsigned char* m_block = nullptr;
    size_t m_count = 0;
    size_t m_imageBytes = 0;
};
