#include "drawing/text/coverage_row.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using glyph_pixels::Rgb565;

#if defined(__SSE2__)

// Eight pixels at once, in 16-bit lanes. Every product of a coverage and a field is at most
// 255 * 63, and its share rounded down, product / 255, is the high half of product * 0x8081
// shifted right by 7, exactly for every such product.
class CCoverageLanes {
public:
    CCoverageLanes(uint16_t text, uint16_t under)
        : m_textRed(Field(text, 11, 31)),
          m_textGreen(Field(text, 5, 63)),
          m_textBlue(Field(text, 0, 31)),
          m_underRed(Field(under, 11, 31)),
          m_underGreen(Field(under, 5, 63)),
          m_underBlue(Field(under, 0, 31)) {}

    __m128i Blend(__m128i coverage, __m128i target) const {
        const __m128i low = _mm_set1_epi16(0xFF);
        const __m128i ink = _mm_and_si128(coverage, low);
        const __m128i below = _mm_srli_epi16(coverage, 8);
        const __m128i red = Mix(ink, m_textRed, Mix(below, m_underRed, Lanes(target, 11, 31)));
        const __m128i green = Mix(ink, m_textGreen, Mix(below, m_underGreen, Lanes(target, 5, 63)));
        const __m128i blue = Mix(ink, m_textBlue, Mix(below, m_underBlue, Lanes(target, 0, 31)));
        return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(red, 11), _mm_slli_epi16(green, 5)), blue);
    }

private:
    static __m128i Field(uint16_t pixel, int shift, int mask) {
        return _mm_set1_epi16(static_cast<short>((pixel >> shift) & mask));
    }
    static __m128i Lanes(__m128i pixels, int shift, int mask) {
        return _mm_and_si128(_mm_srl_epi16(pixels, _mm_cvtsi32_si128(shift)),
                             _mm_set1_epi16(static_cast<short>(mask)));
    }
    static __m128i Share(__m128i product) {
        return _mm_srli_epi16(_mm_mulhi_epu16(product, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
    }
    // Coverage a of c over d, per lane.
    static __m128i Mix(__m128i a, __m128i c, __m128i d) {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
        return _mm_add_epi16(Share(_mm_mullo_epi16(a, c)), Share(_mm_mullo_epi16(rest, d)));
    }

    __m128i m_textRed, m_textGreen, m_textBlue;
    __m128i m_underRed, m_underGreen, m_underBlue;
};

#endif

}  // namespace

void MBlendCoverageRow565(const uint16_t* coverage, unsigned char* pixels, int count, uint16_t text,
                          uint16_t under) {
#if defined(__SSE2__)
    constexpr int kLanes = 8;
    const CCoverageLanes lanes(text, under);
    const auto load = [](const void* from) { return _mm_loadu_si128(static_cast<const __m128i*>(from)); };
    const auto store = [](void* to, __m128i value) { _mm_storeu_si128(static_cast<__m128i*>(to), value); };
    if (count >= kLanes) {
        // The last eight pixels are read before any is written and written last: those that the
        // steps before them blend too come out the same, from the same target values.
        const int last = count - kLanes;
        const __m128i lastBlended = lanes.Blend(load(coverage + last), load(pixels + 2 * last));
        for (int x = 0; x < last; x += kLanes) {
            store(pixels + 2 * x, lanes.Blend(load(coverage + x), load(pixels + 2 * x)));
        }
        store(pixels + 2 * last, lastBlended);
        return;
    }
    constexpr int kHalfLanes = kLanes / 2;
    const auto loadHalf = [](const void* from) { return _mm_loadl_epi64(static_cast<const __m128i*>(from)); };
    const auto storeHalf = [](void* to, __m128i value) {
        _mm_storel_epi64(static_cast<__m128i*>(to), value);
    };
    if (count >= kHalfLanes) {
        // Four pixels from the start and the last four, read before either is written.
        const int last = count - kHalfLanes;
        const __m128i lastBlended = lanes.Blend(loadHalf(coverage + last), loadHalf(pixels + 2 * last));
        storeHalf(pixels, lanes.Blend(loadHalf(coverage), loadHalf(pixels)));
        storeHalf(pixels + 2 * last, lastBlended);
        return;
    }
#endif
    MBlendCoveragePixels<Rgb565>(coverage, pixels, count, Rgb565::Unpacked(text), Rgb565::Unpacked(under));
}
