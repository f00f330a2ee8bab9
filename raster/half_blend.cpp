/*
 * Blends a rectangle of a source surface onto the batch-draw target at half opacity, leaving
 * pixels that are already equal. Source and target must share size and depth, because one byte
 * offset is used for both buffers. The rectangle is clipped first and then handled row by row:
 * 16-bit rows go to the shared RGB565 routine, 24-bit rows are blended here through the blend
 * table.
 */
#include "raster/half_blend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "drawing/batch_target.h"
#include "drawing/blend_table.h"
#include "raster/icon_pixels.h"

namespace {

constexpr unsigned kHalf = 128;

void BlendChangedBgr24AtHalf(const unsigned char* src, unsigned char* dst, int width) {
    const unsigned char* over = BlendRow(kHalf);
    // The two weights add up to 255: 128 for the source and 127 for the target.
    const unsigned char* under = BlendRow(255 - kHalf);
    for (int j = 0; j < width; ++j, src += 3, dst += 3) {
        // A pixel that differs in one channel is blended in all three.
        if (std::memcmp(src, dst, 3) != 0) {
            for (int k = 0; k < 3; ++k) {
                dst[k] = static_cast<unsigned char>(over[src[k]] + under[dst[k]]);
            }
        }
    }
}

bool IsCopyOfTarget(const M_DIB* src) {
    return MDibIsExist(src) && MDibWidth(src) == g_width && MDibHeight(src) == g_height &&
           MDibBitCount(src) == g_biBitCount;
}

}  // namespace

int MDibBlendChangesAtHalf(const M_DIB* src, int x, int y, int width, int height) {
    if (g_begin_batch_draw == 0 || (g_biBitCount != 16 && g_biBitCount != 24) || !IsCopyOfTarget(src)) {
        return 0;
    }
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    // Widened before the addition, so x + width cannot overflow an int.
    const int64_t right = std::min<int64_t>(int64_t{x} + width, g_width);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + height, g_height);
    if (left >= right || top >= bottom) {
        return 0;
    }
    const int pixelBytes = g_biBitCount / 8;
    const int count = static_cast<int>(right - left);
    for (int64_t row = top; row < bottom; ++row) {
        // Rows are stored bottom-up, so row 0 lies g_height_minus_one strides into the buffer.
        const ptrdiff_t offset =
            static_cast<ptrdiff_t>(g_byte_line) * (g_height_minus_one - row) + pixelBytes * left;
        if (g_biBitCount == 16) {
            icon_pixels::BlendChangesAtHalfRgb565(src->lpBits + offset, g_lpBits + offset, count);
        } else {
            BlendChangedBgr24AtHalf(src->lpBits + offset, g_lpBits + offset, count);
        }
    }
    return 1;
}
