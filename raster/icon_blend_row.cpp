// The 16-bit constant-opacity row blend, and the half-opacity blend of the pixels of a row that
// differ from the target's. Each
// loop is compiled twice on x86-64: for the baseline instruction set and for AVX2, whose vectors
// hold twice the pixels; the processor's support picks one once. Elsewhere the baseline vectors
// are all there is.
#include <cstdint>
#include <cstring>

#include "raster/icon_pixels.h"

namespace {

using icon_pixels::BlendAtHalf;
using icon_pixels::DoubledBlue;
using icon_pixels::DoubledGreen;
using icon_pixels::DoubledRed;
using icon_pixels::kFieldFactors;
using icon_pixels::LoweredFields;
using icon_pixels::ScaleDoubledField;

// Surfaces hold their 16-bit pixels little-endian, as the hosts do.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "16-bit pixels are read in host order");

using BlendRowFn = void (*)(const unsigned char*, unsigned char*, int, unsigned);
using BlendChangesFn = void (*)(const unsigned char*, unsigned char*, int);

inline __attribute__((always_inline)) void BlendRowAtHalf(const unsigned char* src, unsigned char* dst,
                                                          int width) {
    for (int j = 0; j < width; ++j) {
        uint16_t s;
        uint16_t d;
        std::memcpy(&s, src + 2 * j, 2);
        std::memcpy(&d, dst + 2 * j, 2);
        const uint16_t out = BlendAtHalf(s, d);
        std::memcpy(dst + 2 * j, &out, 2);
    }
}

inline __attribute__((always_inline)) void BlendRowBody(const unsigned char* src, unsigned char* dst,
                                                        int width, unsigned opacity) {
    if (opacity == 128) {  // the plates' and the raised roads' shadow opacity
        BlendRowAtHalf(src, dst, width);
        return;
    }
    const uint16_t alpha = kFieldFactors.of[opacity & 255u];
    const uint16_t inverse = kFieldFactors.of[255u - (opacity & 255u)];
    for (int j = 0; j < width; ++j) {
        uint16_t s;
        uint16_t d;
        std::memcpy(&s, src + 2 * j, 2);
        std::memcpy(&d, dst + 2 * j, 2);
        const unsigned red =
            ScaleDoubledField(DoubledRed(s), alpha) + ScaleDoubledField(DoubledRed(d), inverse);
        const unsigned green =
            ScaleDoubledField(DoubledGreen(s), alpha) + ScaleDoubledField(DoubledGreen(d), inverse);
        const unsigned blue =
            ScaleDoubledField(DoubledBlue(s), alpha) + ScaleDoubledField(DoubledBlue(d), inverse);
        const uint16_t out = static_cast<uint16_t>(red << 11 | green << 5 | blue);
        std::memcpy(dst + 2 * j, &out, 2);
    }
}

// A pixel equal to the target's keeps the target's value (the table's rounding would lower it by
// one level); the others blend at half opacity. Written as a select, so the loop stays vectors.
inline __attribute__((always_inline)) void BlendChangesBody(const unsigned char* src, unsigned char* dst,
                                                            int width) {
    for (int j = 0; j < width; ++j) {
        uint16_t s;
        uint16_t d;
        std::memcpy(&s, src + 2 * j, 2);
        std::memcpy(&d, dst + 2 * j, 2);
        const uint16_t out = s == d ? d : BlendAtHalf(s, d);
        std::memcpy(dst + 2 * j, &out, 2);
    }
}

void BlendRowBaseline(const unsigned char* src, unsigned char* dst, int width, unsigned opacity) {
    BlendRowBody(src, dst, width, opacity);
}

void BlendChangesBaseline(const unsigned char* src, unsigned char* dst, int width) {
    BlendChangesBody(src, dst, width);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void BlendRowAvx2(const unsigned char* src, unsigned char* dst, int width,
                                                  unsigned opacity) {
    BlendRowBody(src, dst, width, opacity);
}

__attribute__((target("avx2"))) void BlendChangesAvx2(const unsigned char* src, unsigned char* dst,
                                                      int width) {
    BlendChangesBody(src, dst, width);
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
// Only the baseline loops exist.
constexpr BlendRowFn BlendRowAvx2 = BlendRowBaseline;
constexpr BlendChangesFn BlendChangesAvx2 = BlendChangesBaseline;
bool HasAvx2() {
    return false;
}
#endif

}  // namespace

namespace icon_pixels {

void BlendRowRgb565(const unsigned char* src, unsigned char* dst, int width, unsigned opacity) {
    static const BlendRowFn chosen = HasAvx2() ? BlendRowAvx2 : BlendRowBaseline;
    chosen(src, dst, width, opacity);
}

void BlendChangesAtHalfRgb565(const unsigned char* src, unsigned char* dst, int width) {
    static const BlendChangesFn chosen = HasAvx2() ? BlendChangesAvx2 : BlendChangesBaseline;
    chosen(src, dst, width);
}

}  // namespace icon_pixels
