/*
 * Copies 16-bit pixels between surfaces, either clipped at their original size or scaled. The
 * MBitBlt and MBitBltInvert overloads fill in defaults and end in BlitSizeFirst or
 * BlitSourceFirst, which check both surfaces, clip a BlitArea and hand it to CopyRows. Clipping
 * works in picture coordinates with y 0 at the top, while the bits hold the bottom row first;
 * Surface16 translates between the two. The scaled path does not clip: it refuses rectangles that
 * do not fit, then ScaleRows walks both images in memory order.
 */
#include "raster/surface_blit.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int64_t kPixelBytes = 2;

// A 16-bit surface seen as plain rows; missing surfaces or info count as 0 x 0 images.
struct Surface16 {
    unsigned char* bits;
    int64_t width;
    int64_t height;
    // Bytes from one memory row to the next, padding included: 3 pixels take 6 bytes, padded to 8.
    int64_t stride;

    explicit Surface16(const M_DIB* dib)
        : bits(dib != nullptr ? dib->lpBits : nullptr),
          width(MDibWidth(dib)),
          height(MDibHeight(dib)),
          stride(MDibRowStride(MDibWidth(dib), 16)) {}

    unsigned char* MemoryRow(int64_t row) const { return bits + stride * row; }
    // With height 4, picture row 0 is memory row 3, the last one in the bits.
    unsigned char* PictureRow(int64_t y) const { return MemoryRow(height - 1 - y); }
};

// The blits move two bytes per pixel, so anything but existing 16-bit surfaces would be overrun.
bool AreBlitSurfaces(const M_DIB* dst, const M_DIB* src) {
    return MDibIsExist(dst) != 0 && MDibIsExist(src) != 0 && MDibBitCount(dst) == 16 &&
           MDibBitCount(src) == 16;
}

// One clipped copy: copy width x height pixels from source picture position (srcX, srcY) to
// destination picture position (x, y).
struct BlitArea {
    int64_t x;
    int64_t y;
    int64_t srcX;
    int64_t srcY;
    int64_t width;
    int64_t height;
};

// Applies to the source only; destination rows are picture rows in both cases.
enum class RowOrder { kPicture, kMemory };

// Checks no bounds, so the area must already be clipped to both surfaces. A clipped srcY range
// fits either row order, since both number the rows 0 to height - 1.
void CopyRows(const Surface16& dst, const Surface16& src, const BlitArea& area, RowOrder sourceOrder) {
    const auto rowBytes = static_cast<size_t>(kPixelBytes * area.width);
    for (int64_t i = 0; i < area.height; ++i) {
        const int64_t srcRow = area.srcY + i;
        const unsigned char* from =
            (sourceOrder == RowOrder::kPicture ? src.PictureRow(srcRow) : src.MemoryRow(srcRow)) +
            kPixelBytes * area.srcX;
        // memmove: linked surfaces may share memory.
        std::memmove(dst.PictureRow(area.y + i) + kPixelBytes * area.x, from, rowBytes);
    }
}

// Moves a negative source start to 0, shrinking the copy; the destination does not move.
bool ClipSourceStart(int64_t& srcPos, int64_t& length) {
    // Position -3 with length 10 becomes position 0 with length 7; false means that nothing is
    // left.
    if (srcPos < 0) {
        length += srcPos;
        srcPos = 0;
        return length >= 1;
    }
    // An uncut length is not tested, so a size of 0 or less can pass; BlitSourceFirst tests for it
    // before copying.
    return true;
}

// Cuts the end of a range at limit: position 90, length 20 and limit 100 leave length 10. A
// positive length that starts at or past the limit gives false.
bool ClipToLimit(int64_t pos, int64_t limit, int64_t& length) {
    if (pos + length > limit) {
        length = limit - pos;
        return length >= 1;
    }
    return true;
}

// Moves a negative destination start to 0, skipping the same pixels of the source.
bool ClipDestinationStart(int64_t& pos, int64_t& srcPos, int64_t& length) {
    if (pos < 0) {
        length += pos;
        // pos is negative, so this moves the source forward, and it must run before pos is reset.
        // Position -5, source 2 and length 20 become 0, 7 and 15.
        srcPos -= pos;
        pos = 0;
        return length >= 1;
    }
    return true;
}

// The size before the source: the copy is the requested area cut to what the source holds from
// (srcX, srcY) and to the destination image.
bool ClipSizeFirst(const Surface16& dst, const Surface16& src, int width, int height, BlitArea& area) {
    if (width < 1 || height < 1) {
        return false;
    }
    // The exclusive ends are fixed before clipping moves area.x and area.y, so a negative start
    // also uses up requested size: x -10 with width 50 ends at 40, not 50.
    const int64_t limitX = std::min(dst.width, area.x + width);
    const int64_t limitY = std::min(dst.height, area.y + height);
    // Starts from the whole source instead of the requested size, which only comes in through the
    // limits at the end. With a source 100 wide, srcX -10, x 0 and width 50, the source cut leaves
    // 90 and the limit then 50, so the full request is still copied.
    area.width = src.width;
    area.height = src.height;
    // The source is cut first. ClipDestinationStart then advances the source and shortens the
    // length by the same amount, so the source end stays where it was and needs no second check.
    return ClipSourceStart(area.srcX, area.width) && ClipSourceStart(area.srcY, area.height) &&
           ClipToLimit(area.srcX, src.width, area.width) && ClipToLimit(area.srcY, src.height, area.height) &&
           ClipDestinationStart(area.x, area.srcX, area.width) &&
           ClipDestinationStart(area.y, area.srcY, area.height) && ClipToLimit(area.x, limitX, area.width) &&
           ClipToLimit(area.y, limitY, area.height);
}

// The source position before the size: the given size cut to the source and the destination.
bool ClipSourceFirst(const Surface16& dst, const Surface16& src, BlitArea& area) {
    // The requested size itself is cut here: srcX -10 with width 50 leaves 40, where ClipSizeFirst
    // can still deliver 50.
    return ClipSourceStart(area.srcX, area.width) && ClipSourceStart(area.srcY, area.height) &&
           ClipToLimit(area.srcX, src.width, area.width) && ClipToLimit(area.srcY, src.height, area.height) &&
           ClipDestinationStart(area.x, area.srcX, area.width) &&
           ClipDestinationStart(area.y, area.srcY, area.height) &&
           ClipToLimit(area.x, dst.width, area.width) && ClipToLimit(area.y, dst.height, area.height);
}

int BlitSizeFirst(M_DIB* dst, int x, int y, int width, int height, M_DIB* src, int srcX, int srcY,
                  RowOrder sourceOrder) {
    if (!AreBlitSurfaces(dst, src)) {
        return 0;
    }
    const Surface16 to(dst);
    const Surface16 from(src);
    BlitArea area{x, y, srcX, srcY, 0, 0};
    if (!ClipSizeFirst(to, from, width, height, area)) {
        return 0;
    }
    CopyRows(to, from, area, sourceOrder);
    return 1;
}

int BlitSourceFirst(M_DIB* dst, int x, int y, M_DIB* src, int srcX, int srcY, int width, int height,
                    RowOrder sourceOrder) {
    if (!AreBlitSurfaces(dst, src)) {
        return 0;
    }
    const Surface16 to(dst);
    const Surface16 from(src);
    BlitArea area{x, y, srcX, srcY, width, height};
    if (!ClipSourceFirst(to, from, area)) {
        return 0;
    }
    // A size below 1 that no clipping step changed copies nothing.
    if (area.width >= 1 && area.height >= 1) {
        CopyRows(to, from, area, sourceOrder);
    }
    // Also reached with a size below 1 that no clipping step rejected, so a result of 1 does not
    // prove that pixels moved.
    return 1;
}

// The size is read before src is checked; a missing surface counts as 0 x 0 here and is refused in
// BlitSourceFirst.
int BlitWholeSource(M_DIB* dst, int x, int y, M_DIB* src, RowOrder sourceOrder) {
    return BlitSourceFirst(dst, x, y, src, 0, 0, MDibWidth(src), MDibHeight(src), sourceOrder);
}

tagRECT WholeImage(const M_DIB* dib) {
    return tagRECT{0, 0, MDibWidth(dib), MDibHeight(dib)};
}

// Takes the place of clipping for the scaled copy. Requiring a non-empty rectangle also keeps
// ScaleRows from dividing by zero.
bool IsUsableRect(const tagRECT* rect, const Surface16& surface) {
    return rect != nullptr && rect->left >= 0 && rect->top >= 0 && rect->left < rect->right &&
           rect->top < rect->bottom && rect->right <= surface.width && rect->bottom <= surface.height;
}

// Nearest neighbour by truncation in 10-bit fixed point: destination pixel (i, j) of the
// rectangle shows source pixel (left + i * xStep / 1024, top + j * yStep / 1024).
void ScaleRows(const Surface16& dst, const tagRECT& dstRect, const Surface16& src, const tagRECT& srcRect) {
    // Source columns per destination column, times 1024: 3 source columns over 4 destination
    // columns give 768. The division rounds down, so the last column read stays inside the source
    // rectangle.
    const int64_t xStep =
        (static_cast<int64_t>(srcRect.right - srcRect.left) << 10) / (dstRect.right - dstRect.left);
    const int64_t yStep =
        (static_cast<int64_t>(srcRect.bottom - srcRect.top) << 10) / (dstRect.bottom - dstRect.top);
    int64_t srcRow = srcRect.top;
    int64_t yAcc = 0;
    for (int64_t row = dstRect.top; row < dstRect.bottom; ++row) {
        const unsigned char* from = src.MemoryRow(srcRow);
        unsigned char* to = dst.MemoryRow(row);
        int64_t srcColumn = srcRect.left;
        int64_t xAcc = 0;
        for (int64_t column = dstRect.left; column < dstRect.right; ++column) {
            xAcc += xStep;
            // Uses the column from before this step's advance. With a step of 768 the four
            // destination columns show source columns 0, 0, 1 and 2.
            std::memcpy(to + kPixelBytes * column, from + kPixelBytes * srcColumn, kPixelBytes);
            srcColumn += xAcc >> 10;
            // Keeps the fraction for the next pixel; dropping it would leave a step below 1024
            // stuck on the first column.
            xAcc &= 0x3FF;
        }
        yAcc += yStep;
        srcRow += yAcc >> 10;
        yAcc &= 0x3FF;
    }
}

}  // namespace

int MBitBlt(M_DIB* dst, int x, int y, int width, int height, M_DIB* src, int srcX, int srcY) {
    return BlitSizeFirst(dst, x, y, width, height, src, srcX, srcY, RowOrder::kPicture);
}

int MBitBlt(M_DIB* dst, int x, int y, int width, int height, M_DIB* src) {
    return MBitBlt(dst, x, y, width, height, src, 0, 0);
}

// The place of src in the argument list selects this overload and with it the other clipping rule,
// where a negative srcX or srcY shrinks the given size.
int MBitBlt(M_DIB* dst, int x, int y, M_DIB* src, int srcX, int srcY, int width, int height) {
    return BlitSourceFirst(dst, x, y, src, srcX, srcY, width, height, RowOrder::kPicture);
}

int MBitBlt(M_DIB* dst, int x, int y, M_DIB* src) {
    return BlitWholeSource(dst, x, y, src, RowOrder::kPicture);
}

int MBitBlt(M_DIB* dst, M_DIB* src) {
    return MBitBlt(dst, 0, 0, src);
}

// srcY counts from the first row in memory here, so 0 is the bottom row of a bottom-up picture.
int MBitBltInvert(M_DIB* dst, int x, int y, int width, int height, M_DIB* src, int srcX, int srcY) {
    return BlitSizeFirst(dst, x, y, width, height, src, srcX, srcY, RowOrder::kMemory);
}

int MBitBltInvert(M_DIB* dst, int x, int y, int width, int height, M_DIB* src) {
    return MBitBltInvert(dst, x, y, width, height, src, 0, 0);
}

int MBitBltInvert(M_DIB* dst, int x, int y, M_DIB* src, int srcX, int srcY, int width, int height) {
    return BlitSourceFirst(dst, x, y, src, srcX, srcY, width, height, RowOrder::kMemory);
}

int MBitBltInvert(M_DIB* dst, int x, int y, M_DIB* src) {
    return BlitWholeSource(dst, x, y, src, RowOrder::kMemory);
}

int MBitBltInvert(M_DIB* dst, M_DIB* src) {
    return MBitBltInvert(dst, 0, 0, src);
}

int MBitBlt_Fill(M_DIB* dst, tagRECT* dstRect, M_DIB* src, tagRECT* srcRect) {
    if (!AreBlitSurfaces(dst, src)) {
        return 0;
    }
    const Surface16 to(dst);
    const Surface16 from(src);
    // Both rectangles must pass before a pixel is written, so a refused call leaves the
    // destination as it was.
    if (!IsUsableRect(dstRect, to) || !IsUsableRect(srcRect, from)) {
        return 0;
    }
    ScaleRows(to, *dstRect, from, *srcRect);
    return 1;
}

int MBitBlt_Fill(M_DIB* dst, M_DIB* src) {
    tagRECT dstRect = WholeImage(dst);
    tagRECT srcRect = WholeImage(src);
    return MBitBlt_Fill(dst, &dstRect, src, &srcRect);
}

int MBitBlt_Fill(M_DIB* dst, tagRECT* dstRect, M_DIB* src) {
    tagRECT srcRect = WholeImage(src);
    return MBitBlt_Fill(dst, dstRect, src, &srcRect);
}

int MBitBlt_Fill(M_DIB* dst, M_DIB* src, tagRECT* srcRect) {
    tagRECT dstRect = WholeImage(dst);
    return MBitBlt_Fill(dst, &dstRect, src, srcRect);
}
