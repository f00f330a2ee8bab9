// Ext_MakeTextBitmap: the glyphs of a cluster composed into one glyph image.
#include <algorithm>

#include "drawing/text/font_host.h"
#include "drawing/text/freetype_font.h"
#include "drawing/text/glyph_image.h"

namespace {

// The cell of a glyph image: its display size and its bottom-up mask rows.
struct GlyphCell {
    int width;
    int height;
    int stride;
    unsigned char* mask;

    unsigned char* Row(int displayRow) const { return mask + static_cast<size_t>(height - 1 - displayRow) * stride; }
};

GlyphCell StartCell(M_DIB* image, const tagSIZE& size, const tagSIZE& maxSize) {
    const tagSIZE extent = MGlyphCellOf(size, maxSize);
    MGlyphImageClearCell(image, extent);
    return GlyphCell{extent.cx, extent.cy, static_cast<int>(MDibMaskStride(extent.cx)), image->lpMask};
}

// The top row of an 8-bit bitmap in memory, whichever way its rows flow.
const unsigned char* TopRow(const FT_Bitmap& bitmap) {
    const unsigned char* buffer = bitmap.buffer;
    if (bitmap.pitch < 0) {
        buffer -= static_cast<ptrdiff_t>(bitmap.pitch) * (static_cast<ptrdiff_t>(bitmap.rows) - 1);
    }
    return buffer;
}

// Lays the slot's coverage into the cell with its left edge at column `left` and its top row
// at display row `top`, keeping the larger coverage where glyphs overlap. Rows and columns
// outside the cell are cut off, whichever side they stick out of.
void ComposeGlyph(const GlyphCell& cell, const FT_GlyphSlot slot, int left, int top) {
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.buffer == nullptr || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return;
    }
    const int rows = static_cast<int>(bitmap.rows);
    const int columns = static_cast<int>(bitmap.width);
    const int firstRow = std::max(0, -top);
    const int endRow = std::min(rows, cell.height - top);
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(columns, cell.width - left);
    const unsigned char* source = TopRow(bitmap);
    for (int k = firstRow; k < endRow; ++k) {
        const unsigned char* from = source + static_cast<ptrdiff_t>(k) * bitmap.pitch;
        unsigned char* to = cell.Row(top + k);
        for (int c = firstColumn; c < endColumn; ++c) {
            to[left + c] = std::max(to[left + c], from[c]);
        }
    }
}

}  // namespace

int Ext_MakeTextBitmap(M_DIB* image, const unsigned short* text, const tagSIZE* size, int count,
                       const tagSIZE* maxSize, void* font) {
    auto* record = static_cast<MFTFont*>(font);
    if (image == nullptr || image->lpbi == nullptr || image->lpMask == nullptr || text == nullptr ||
        size == nullptr || maxSize == nullptr || record == nullptr) {
        return 0;
    }
    bool started = false;
    GlyphCell cell{};
    int pen = 0;
    for (int k = 0; k < count; ++k) {
        if (MFTRenderChar(record, text[k]) != 0) {
            continue;
        }
        if (!started) {
            cell = StartCell(image, *size, *maxSize);
            started = true;
        }
        const FT_GlyphSlot slot = MFTGetGlyphSlot(record);
        ComposeGlyph(cell, slot, pen + slot->bitmap_left, record->ascent - slot->bitmap_top);
        pen += static_cast<int>(slot->advance.x >> 6);
    }
    return started ? 1 : 0;
}
