#include "raster/pixel_convert.h"

#include <cstdint>

#include "raster/dib.h"

namespace {

using PackFn = unsigned int (*)(unsigned int blue, unsigned int green, unsigned int red);

unsigned int Pack565(unsigned int blue, unsigned int green, unsigned int red) {
    return ((green & 0xFC) << 3) | ((red & 0xF8) << 8) | (blue >> 3);
}

unsigned int Pack555(unsigned int blue, unsigned int green, unsigned int red) {
    return ((red & 0xF8) << 7) | ((green & 0xF8) << 2) | (blue >> 3);
}

unsigned int Pack655(unsigned int blue, unsigned int green, unsigned int red) {
    return ((red & 0xFC) << 8) | ((green & 0xF8) << 2) | (blue >> 3);
}

PackFn PackerFor(RGB_Bit_Format format) {
    switch (format) {
        case RGB_BIT_565:
            return Pack565;
        case RGB_BIT_555:
            return Pack555;
        case RGB_BIT_655:
            return Pack655;
    }
    return nullptr;
}

// Exactly width pixels of one row; the 16-bit words are written little-endian.
void ConvertRow(unsigned char* dst, const unsigned char* src, int width, PackFn pack) {
    for (int x = 0; x < width; ++x) {
        const unsigned int pixel = pack(src[3 * x], src[3 * x + 1], src[3 * x + 2]);
        dst[2 * x] = static_cast<unsigned char>(pixel);
        dst[2 * x + 1] = static_cast<unsigned char>(pixel >> 8);
    }
}

// Rows in memory order; the first row of both images first.
void ConvertImage(unsigned char* dst, int width, int height, const unsigned char* src, PackFn pack) {
    if (dst == nullptr || src == nullptr || pack == nullptr || width < 1 || height < 1) {
        return;
    }
    const int64_t srcStride = MDibRowStride(width, 24);
    const int64_t dstStride = MDibRowStride(width, 16);
    for (int64_t row = 0; row < height; ++row) {
        ConvertRow(dst + row * dstStride, src + row * srcStride, width, pack);
    }
}

}  // namespace

void MDibRGB24ToRGB565(unsigned char* dst, int width, int height, unsigned char* src) {
    ConvertImage(dst, width, height, src, Pack565);
}

void MImgRGB24To16(unsigned char* dst, int width, int height, unsigned char* src, RGB_Bit_Format format) {
    ConvertImage(dst, width, height, src, PackerFor(format));
}

void MImgRGB24To16(unsigned char* dst, int width, int height, unsigned char* src, int srcWidth, int srcHeight,
                   RGB_Bit_Format format) {
    const PackFn pack = PackerFor(format);
    // The part must lie inside the source, or the rows would be read past its end.
    if (dst == nullptr || src == nullptr || pack == nullptr || width < 1 || height < 1 || width > srcWidth ||
        height > srcHeight) {
        return;
    }
    const int64_t srcStride = MDibRowStride(srcWidth, 24);
    const int64_t dstStride = MDibRowStride(width, 16);
    // Bottom-up images: the top-left part ends at the last row in memory of both.
    for (int64_t i = 0; i < height; ++i) {
        ConvertRow(dst + (height - 1 - i) * dstStride, src + (srcHeight - 1 - i) * srcStride, width, pack);
    }
}
