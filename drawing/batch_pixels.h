#pragma once
// Pixel formats and row addressing of the batch-draw target, shared by the writer slots and the
// shape code. Rows run bottom-up: picture row y starts at g_lpBits + g_byte_line × (height − 1 − y).
#include <cstdint>

#include "drawing/batch_draw.h"
#include "drawing/batch_draw_slots.h"
#include "drawing/shape_tables.h"

namespace batch_pixels {

// RGB565 pixels: the blend works on the 5-, 6- and 5-bit fields themselves.
struct Rgb565 {
    static constexpr int kBytes = 2;

    static unsigned int Red(unsigned int colour) { return (colour & 0xF8) >> 3; }
    static unsigned int Green(unsigned int colour) { return (colour >> 10) & 0x3F; }
    static unsigned int Blue(unsigned int colour) { return (colour >> 19) & 0x1F; }

    static void Put(unsigned char* pixel, unsigned int value) {
        pixel[0] = static_cast<unsigned char>(value);
        pixel[1] = static_cast<unsigned char>(value >> 8);
    }
    static unsigned int Get(const unsigned char* pixel) { return pixel[0] | (pixel[1] << 8); }

    static void Store(unsigned char* pixel, unsigned int colour) {
        Put(pixel, (Red(colour) << 11) | (Green(colour) << 5) | Blue(colour));
    }
    static void Blend(unsigned char* pixel, unsigned int colour, const unsigned char* weight,
                      const unsigned char* inverse) {
        const unsigned int old = Get(pixel);
        const unsigned int red = inverse[old >> 11] + weight[Red(colour)];
        const unsigned int green = inverse[(old >> 5) & 0x3F] + weight[Green(colour)];
        const unsigned int blue = inverse[old & 0x1F] + weight[Blue(colour)];
        Put(pixel, (red << 11) | (green << 5) | blue);
    }
    static unsigned int Load(const unsigned char* pixel) { return MRGB565ToColor(Get(pixel)); }
};

// 24-bit pixels: blue, green, red bytes, each blended on its own.
struct Bgr888 {
    static constexpr int kBytes = 3;

    static void Store(unsigned char* pixel, unsigned int colour) {
        pixel[0] = static_cast<unsigned char>(MGetBlue(colour));
        pixel[1] = static_cast<unsigned char>(MGetGreen(colour));
        pixel[2] = static_cast<unsigned char>(MGetRed(colour));
    }
    static void Blend(unsigned char* pixel, unsigned int colour, const unsigned char* weight,
                      const unsigned char* inverse) {
        pixel[0] = static_cast<unsigned char>(inverse[pixel[0]] + weight[MGetBlue(colour)]);
        pixel[1] = static_cast<unsigned char>(inverse[pixel[1]] + weight[MGetGreen(colour)]);
        pixel[2] = static_cast<unsigned char>(inverse[pixel[2]] + weight[MGetRed(colour)]);
    }
    static unsigned int Load(const unsigned char* pixel) { return MRGB(pixel[2], pixel[1], pixel[0]); }
};

inline unsigned char* PixelRow(int y) {
    return g_lpBits + static_cast<int64_t>(g_byte_line) * (g_height_minus_one - y);
}

inline unsigned char* MaskRow(int y) {
    return g_lpMask + static_cast<int64_t>(g_mask_line) * (g_height_minus_one - y);
}

// Colour over the old pixel with weight alpha: T[255 − alpha][old] + T[alpha][colour].
template <typename P>
void BlendWithWeight(unsigned char* pixel, unsigned int colour, unsigned char alpha) {
    P::Blend(pixel, colour, BlendRow(alpha), BlendRow(255u - alpha));
}

template <typename P>
void SolidRun(unsigned char* row, int x0, int x1, unsigned int colour) {
    for (int x = x0; x <= x1; ++x) {
        P::Store(row + P::kBytes * x, colour);
    }
}

}  // namespace batch_pixels
