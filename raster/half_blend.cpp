#include "raster/half_blend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "drawing/batch_target.h"
#include "drawing/blend_table.h"
#include "raster/icon_pixels.h"

namespace {

constexpr unsigned kHalf = 128;

void BlendBytesOntoItselfAtHalf(unsigned char* bytes, int count) {
    const unsigned char* over = BlendRow(kHalf);
    const unsigned char* under = BlendRow(255 - kHalf);
    for (int i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(over[bytes[i]] + under[bytes[i]]);
    }
}

}  // namespace

int MDibBlendOntoItselfAtHalf(int x, int y, int width, int height) {
    if (g_begin_batch_draw == 0 || (g_biBitCount != 16 && g_biBitCount != 24)) {
        return 0;
    }
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + width, g_width);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + height, g_height);
    if (left >= right || top >= bottom) {
        return 0;
    }
    const int pixelBytes = g_biBitCount / 8;
    const int count = static_cast<int>(right - left);
    for (int64_t row = top; row < bottom; ++row) {
        unsigned char* start =
            g_lpBits + static_cast<ptrdiff_t>(g_byte_line) * (g_height_minus_one - row) + pixelBytes * left;
        if (g_biBitCount == 16) {
            icon_pixels::BlendRowOntoItselfAtHalfRgb565(start, count);
        } else {
            BlendBytesOntoItselfAtHalf(start, pixelBytes * count);
        }
    }
    return 1;
}
