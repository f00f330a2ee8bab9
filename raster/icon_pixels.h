#pragma once
// Internals of the icon routines (raster/icon_blit_*.cpp) and the Begin calls: reading an icon
// pixel of 1, 4, 8, 16 or 24 bits, the colour-key test, brightness and the blend-table blends, and
// the one routine body that puts them together. Each of the 32 routines is BlitIcon with its own
// rule flags and target depth, so mode, mask, brightness and target are settled at compile time
// and the pixel loops test nothing but the mask value and the key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "drawing/batch_target.h"
#include "drawing/blend_table.h"
#include "raster/dib.h"
#include "raster/icon_state.h"

namespace icon_pixels {

// What a routine does with each pixel besides taking the icon's colour; combined as flags.
enum IconRule : unsigned {
    kPlain = 0,
    kColourKey = 1u << 0,           // pixels of the key colour leave the target untouched
    kTrueColourKeyBy565 = 1u << 1,  // a 24-bit icon pixel matches the key by RGB565 form, not exactly
    kMask = 1u << 2,                // the mask byte blends the icon over the target; 0 skips the pixel
    kBright = 1u << 3,              // the brightness is added to every 8-bit channel
    kOpacity = 1u << 4,             // the result is blended over the target with the constant opacity
};

struct Channels {
    unsigned red;
    unsigned green;
    unsigned blue;
};

// One icon pixel as the row walkers hand it over; its colour is read only when it is drawn.
struct PalettePixel {
    const unsigned char* entry;  // blue, green, red, reserved
};
struct Rgb565Pixel {
    unsigned value;
};
struct Bgr24Pixel {
    const unsigned char* bytes;  // blue, green, red
};

inline PalettePixel PaletteEntry(const unsigned char* palette, unsigned index) {
    return {palette + 4 * index};
}
// Palette index of column c in a 1-bit row: bit 7 is the leftmost pixel of a byte.
inline unsigned Index1(const unsigned char* row, int c) {
    return (row[c >> 3] >> (7 - (c & 7))) & 1u;
}
// Palette index of column c in a 4-bit row: the high nibble is the even column.
inline unsigned Index4(const unsigned char* row, int c) {
    const unsigned pair = row[c >> 1];
    return (c & 1) != 0 ? pair & 15u : pair >> 4;
}
inline Rgb565Pixel Pixel16(const unsigned char* row, int c) {
    return {static_cast<unsigned>(row[2 * c] | (row[2 * c + 1] << 8))};
}
inline Bgr24Pixel Pixel24(const unsigned char* row, int c) {
    return {row + 3 * c};
}

inline Channels ChannelsOf(PalettePixel p) {
    return {p.entry[2], p.entry[1], p.entry[0]};
}
// A 16-bit pixel widens with zero low bits.
inline Channels ChannelsOf(Rgb565Pixel p) {
    return {(p.value & 0xF800u) >> 8, (p.value & 0x07E0u) >> 3, (p.value << 3) & 0xFFu};
}
inline Channels ChannelsOf(Bgr24Pixel p) {
    return {p.bytes[2], p.bytes[1], p.bytes[0]};
}

inline uint32_t ColourOf(const Channels& c) {
    return MRGB(c.red, c.green, c.blue);
}

// The colour 0x00BBGGRR of column x in a stored row of an icon of 1, 4, 8, 16 or 24 bits.
inline uint32_t PixelColour(const unsigned char* row, const unsigned char* palette, int bitCount, int x) {
    switch (bitCount) {
        case 1:
            return ColourOf(ChannelsOf(PaletteEntry(palette, Index1(row, x))));
        case 4:
            return ColourOf(ChannelsOf(PaletteEntry(palette, Index4(row, x))));
        case 8:
            return ColourOf(ChannelsOf(PaletteEntry(palette, row[x])));
        case 16:
            return ColourOf(ChannelsOf(Pixel16(row, x)));
        default:
            return ColourOf(ChannelsOf(Pixel24(row, x)));
    }
}

inline bool IsDrawnDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24;
}

// The key in both forms the tests compare with.
struct KeyForms {
    uint32_t exact;   // the whole 32-bit key against red | green << 8 | blue << 16
    unsigned rgb565;  // the key packed to RGB565, its top byte ignored
};

// Palette colours match the whole key, 16-bit pixels its RGB565 form; 24-bit pixels either.
template <unsigned Rule>
bool IsKey(PalettePixel p, const KeyForms& key) {
    return ColourOf(ChannelsOf(p)) == key.exact;
}
template <unsigned Rule>
bool IsKey(Rgb565Pixel p, const KeyForms& key) {
    return p.value == key.rgb565;
}
template <unsigned Rule>
bool IsKey(Bgr24Pixel p, const KeyForms& key) {
    const Channels c = ChannelsOf(p);
    if constexpr ((Rule & kTrueColourKeyBy565) != 0) {
        return MChannelsToRGB565(c.red, c.green, c.blue) == key.rgb565;
    } else {
        return ColourOf(c) == key.exact;
    }
}

inline unsigned Brighten(unsigned channel, int brightness) {
    return static_cast<unsigned>(std::clamp(static_cast<int>(channel) + brightness, 0, 255));
}

inline unsigned LoadRgb565(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
inline void StoreRgb565(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

// The per-pixel rule of one routine, with what it reads from the icon state taken once per call.
template <unsigned Rule, int TargetBits>
class PixelRule {
public:
    explicit PixelRule(const IconBlitState& icon)
        : m_key{icon.key, MColorToRGB565(icon.key)},
          // Beyond ±255 every channel saturates alike; the clamp keeps the sum in range.
          m_brightness(std::clamp(icon.brightness, -255, 255)),
          m_alpha(icon.alpha_row),
          m_inverse(icon.inverse_alpha_row) {}

    // Draws one icon pixel with mask byte m (255 for rules without a mask) onto the target pixel
    // at dst. The icon pixel is read whole before the target is written, so an image drawn onto
    // itself at the same place is exact.
    template <class Pixel>
    void Draw(unsigned char* dst, unsigned m, Pixel pixel) const {
        if constexpr ((Rule & kMask) != 0) {
            if (m == 0) {
                return;
            }
        }
        if constexpr ((Rule & kColourKey) != 0) {
            if (IsKey<Rule>(pixel, m_key)) {
                return;
            }
        }
        Channels c = ChannelsOf(pixel);
        if constexpr ((Rule & kBright) != 0) {
            c = {Brighten(c.red, m_brightness), Brighten(c.green, m_brightness),
                 Brighten(c.blue, m_brightness)};
        }
        if constexpr (TargetBits == 16) {
            DrawRgb565(dst, m, c.red >> 3, c.green >> 2, c.blue >> 3);
        } else {
            DrawBgr24(dst, m, c);
        }
    }

private:
    static constexpr bool kReadsTarget = (Rule & (kMask | kOpacity)) != 0;

    void DrawRgb565(unsigned char* dst, unsigned m, unsigned red, unsigned green, unsigned blue) const {
        if constexpr (!kReadsTarget) {
            StoreRgb565(dst, red << 11 | green << 5 | blue);
        } else {
            const unsigned d = LoadRgb565(dst);
            StoreRgb565(dst, Combine(red, d >> 11, m) << 11 | Combine(green, (d >> 5) & 63u, m) << 5 |
                                 Combine(blue, d & 31u, m));
        }
    }

    void DrawBgr24(unsigned char* dst, unsigned m, const Channels& c) const {
        if constexpr (!kReadsTarget) {
            dst[0] = static_cast<unsigned char>(c.blue);
            dst[1] = static_cast<unsigned char>(c.green);
            dst[2] = static_cast<unsigned char>(c.red);
        } else {
            dst[0] = static_cast<unsigned char>(Combine(c.blue, dst[0], m));
            dst[1] = static_cast<unsigned char>(Combine(c.green, dst[1], m));
            dst[2] = static_cast<unsigned char>(Combine(c.red, dst[2], m));
        }
    }

    // Source channel s over target channel d, both in target units (8-bit bytes or RGB565
    // fields): first by the mask value, then by the constant opacity, each time against the
    // unchanged d. No sum exceeds the larger of its inputs, so nothing carries between fields.
    unsigned Combine(unsigned s, unsigned d, unsigned m) const {
        unsigned t = s;
        if constexpr ((Rule & kMask) != 0) {
            if (m != 255) {  // row 255 is the identity and row 0 all zero
                t = BlendRow(m)[s] + BlendRow(255 - m)[d];
            }
        }
        if constexpr ((Rule & kOpacity) != 0) {
            t = m_alpha[t] + m_inverse[d];
        }
        return t;
    }

    KeyForms m_key;
    int m_brightness;
    const unsigned char* m_alpha;
    const unsigned char* m_inverse;
};

// Walks columns srcX .. srcX + width - 1 of an icon row, handing each pixel to sink(j, pixel)
// with j counted from 0. Packed rows are read a byte at a time: a 1-bit row eight pixels per byte
// from the first byte boundary on, a 4-bit row two pixels per byte after a leading odd column.
template <int BitCount, class Sink>
void WalkRow(const unsigned char* row, const unsigned char* palette, int srcX, int width, const Sink& sink) {
    if constexpr (BitCount == 1) {
        const unsigned char* byte = row + (srcX >> 3);
        int j = 0;
        if ((srcX & 7) != 0) {
            const unsigned bits = *byte++;
            for (int bit = 7 - (srcX & 7); bit >= 0 && j < width; --bit) {
                sink(j++, PaletteEntry(palette, (bits >> bit) & 1u));
            }
        }
        for (; j + 8 <= width; j += 8) {
            const unsigned bits = *byte++;
            for (int k = 0; k < 8; ++k) {
                sink(j + k, PaletteEntry(palette, (bits >> (7 - k)) & 1u));
            }
        }
        for (int bit = 7; j < width; --bit) {
            sink(j++, PaletteEntry(palette, (*byte >> bit) & 1u));
        }
    } else if constexpr (BitCount == 4) {
        const unsigned char* byte = row + (srcX >> 1);
        int j = 0;
        if ((srcX & 1) != 0) {
            sink(j++, PaletteEntry(palette, *byte++ & 15u));
        }
        for (; j + 2 <= width; j += 2) {
            const unsigned pair = *byte++;
            sink(j, PaletteEntry(palette, pair >> 4));
            sink(j + 1, PaletteEntry(palette, pair & 15u));
        }
        if (j < width) {
            sink(j, PaletteEntry(palette, *byte >> 4u));
        }
    } else if constexpr (BitCount == 8) {
        for (int j = 0; j < width; ++j) {
            sink(j, PaletteEntry(palette, row[srcX + j]));
        }
    } else if constexpr (BitCount == 16) {
        for (int j = 0; j < width; ++j) {
            sink(j, Pixel16(row, srcX + j));
        }
    } else {
        for (int j = 0; j < width; ++j) {
            sink(j, Pixel24(row, srcX + j));
        }
    }
}

// The part of the icon and the place on the target one call draws, after clipping.
struct BlitRect {
    int x;
    int y;
    int srcX;
    int srcY;
    int width;
    int height;
};

enum class ClipResult {
    kNothingLeft,  // a clipping step removed everything: the routine returns 0
    kEmpty,        // an empty rectangle that no step clipped: the routine returns 1
    kDraw,
};

// Clips to the icon, then to the whole target, in the order callers rely on. The arithmetic is
// done in 64 bits so that no caller's values can overflow it.
inline ClipResult ClipBlit(int x, int y, int srcX, int srcY, int width, int height, BlitRect* out) {
    int64_t dx = x, dy = y, sx = srcX, sy = srcY, w = width, h = height;
    if (sx < 0) {
        w += sx;
        if (w < 1) {
            return ClipResult::kNothingLeft;
        }
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        if (h < 1) {
            return ClipResult::kNothingLeft;
        }
        sy = 0;
    }
    if (sx + w > g_icon_state.width) {
        w = g_icon_state.width - sx;
        if (w < 1) {
            return ClipResult::kNothingLeft;
        }
    }
    if (sy + h > g_icon_state.height) {
        h = g_icon_state.height - sy;
        if (h < 1) {
            return ClipResult::kNothingLeft;
        }
    }
    if (dx < 0) {
        w += dx;
        if (w < 1) {
            return ClipResult::kNothingLeft;
        }
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        if (h < 1) {
            return ClipResult::kNothingLeft;
        }
        sy -= dy;
        dy = 0;
    }
    if (dx + w > g_width) {
        w = g_width - dx;
        if (w < 1) {
            return ClipResult::kNothingLeft;
        }
    }
    if (dy + h > g_height) {
        h = g_height - dy;
        if (h < 1) {
            return ClipResult::kNothingLeft;
        }
    }
    if (w < 1 || h < 1) {
        return ClipResult::kEmpty;
    }
    *out = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx),
            static_cast<int>(sy), static_cast<int>(w),  static_cast<int>(h)};
    return ClipResult::kDraw;
}

// The factor of each opacity a for ScaleDoubledField: a / 255 in units of 2^-15, rounded up. Read from a
// table rather than computed in the blend loop: the compiler then knows only that it is 16 bits
// wide, and keeps the loop's products in 16-bit vector lanes.
struct FieldFactors {
    constexpr FieldFactors() : of() {
        for (unsigned a = 0; a < 256; ++a) {
            of[a] = static_cast<uint16_t>((a * 32768u + 254u) / 255u);
        }
    }
    uint16_t of[256];
};
inline constexpr FieldFactors kFieldFactors;

// a * v / 255 rounded down, for a field v of at most 6 bits handed over doubled (2v) and the
// factor of a: the value the blend table holds for the product. v * factor / 2^15 lies above
// a * v / 255 by less than v / 2^15 < 1 / 255, and the fraction of a * v / 255 is at most
// 254 / 255, so the two round down alike. Written as the high half of a 16-bit product so that it
// is one vector multiply.
inline uint16_t ScaleDoubledField(uint16_t doubled, uint16_t factor) {
    return static_cast<uint16_t>((static_cast<uint32_t>(doubled) * static_cast<uint32_t>(factor)) >> 16);
}

// The fields of a 16-bit pixel, each doubled, taken straight from their bits.
inline uint16_t DoubledRed(uint16_t p) {
    return static_cast<uint16_t>((p >> 10) & 0x3Eu);
}
inline uint16_t DoubledGreen(uint16_t p) {
    return static_cast<uint16_t>((p >> 4) & 0x7Eu);
}
inline uint16_t DoubledBlue(uint16_t p) {
    return static_cast<uint16_t>((p << 1) & 0x3Eu);
}

// At opacity 128 the blend table's two rows are halves: for every field value v of a 16-bit pixel,
// entry v of row 128 is v / 2 and entry v of row 127 is (v - 1) / 2 (0 for 0), rounded down. The
// fields of a pixel then blend as one word: the icon's fields halved, plus the target's lowered
// by one level (a field at 0 stays) and halved; no sum carries into the next field.
inline uint16_t HalvedFields(uint16_t p) {
    return static_cast<uint16_t>((p >> 1) & 0x7BEFu);
}
inline uint16_t LoweredFields(uint16_t p) {
    // A field is a multiple of its level, so it is above 0 exactly when it reaches the level;
    // written as a maximum and a subtraction, two vector instructions per field.
    const auto lowered = [](uint16_t field, uint16_t level) {
        return static_cast<uint16_t>(std::max(field, level) - level);
    };
    return static_cast<uint16_t>(lowered(p & 0xF800u, 0x0800u) | lowered(p & 0x07E0u, 0x0020u) |
                                 lowered(p & 0x001Fu, 0x0001u));
}
inline uint16_t BlendAtHalf(uint16_t icon, uint16_t target) {
    return static_cast<uint16_t>(HalvedFields(icon) + HalvedFields(LoweredFields(target)));
}

// The constant-opacity blend of a 16-bit icon row onto a 16-bit target row: the same sums of
// blend-table entries per field as the table rows give, computed instead of looked up so that the
// loop runs on whole vectors of pixels (raster/icon_blend_row.cpp). Each pixel is read before it
// is written, so a row drawn onto itself is exact.
void BlendRowRgb565(const unsigned char* src, unsigned char* dst, int width, unsigned opacity);
// BlendRowRgb565 at opacity 128 for the pixels of src that differ from dst's; where they are
// equal dst keeps its pixel instead of the one level lower that the blend would leave.
void BlendChangesAtHalfRgb565(const unsigned char* src, unsigned char* dst, int width);

// Draws the clipped rectangle row by row, top row first.
template <unsigned Rule, int TargetBits, int BitCount>
void DrawRows(const BlitRect& r) {
    constexpr int kTargetBytes = TargetBits / 8;
    const IconBlitState& icon = g_icon_state;
    [[maybe_unused]] const PixelRule<Rule, TargetBits> rule(icon);
    for (int i = 0; i < r.height; ++i) {
        const ptrdiff_t iconRow = icon.height_minus_one - (r.srcY + i);
        const unsigned char* src = icon.bits + icon.stride * iconRow;
        unsigned char* dst = g_lpBits +
                             static_cast<ptrdiff_t>(g_byte_line) * (g_height_minus_one - (r.y + i)) +
                             kTargetBytes * r.x;
        if constexpr (Rule == kOpacity && BitCount == 16 && TargetBits == 16) {
            // Entry 255 of the opacity's table row is the opacity itself.
            BlendRowRgb565(src + 2 * r.srcX, dst, r.width, icon.alpha_row[255]);
        } else if constexpr (Rule == kPlain && BitCount == TargetBits) {
            // Same depth, nothing to change: one block copy (memmove, as icon and target may be
            // the same surface).
            std::memmove(dst, src + kTargetBytes * r.srcX, static_cast<size_t>(kTargetBytes) * r.width);
        } else if constexpr ((Rule & kMask) != 0) {
            const unsigned char* mask = icon.mask + icon.mask_stride * iconRow + r.srcX;
            WalkRow<BitCount>(src, icon.palette, r.srcX, r.width,
                              [&](int j, auto pixel) { rule.Draw(dst + kTargetBytes * j, mask[j], pixel); });
        } else {
            WalkRow<BitCount>(src, icon.palette, r.srcX, r.width,
                              [&](int j, auto pixel) { rule.Draw(dst + kTargetBytes * j, 255u, pixel); });
        }
    }
}

// The body of every icon routine: the activity checks, the icon-depth dispatch (other depths
// draw nothing and give 1), clipping, then the rows.
template <unsigned Rule, int TargetBits>
int BlitIcon(int x, int y, int srcX, int srcY, int width, int height) {
    if (g_begin_batch_draw == 0 || g_icon_state.active == 0) {
        return 0;
    }
    const int bitCount = g_icon_state.bit_count;
    if (!IsDrawnDepth(bitCount)) {
        return 1;
    }
    BlitRect r{};
    const ClipResult clip = ClipBlit(x, y, srcX, srcY, width, height, &r);
    if (clip != ClipResult::kDraw) {
        return clip == ClipResult::kEmpty ? 1 : 0;
    }
    switch (bitCount) {
        case 1:
            DrawRows<Rule, TargetBits, 1>(r);
            break;
        case 4:
            DrawRows<Rule, TargetBits, 4>(r);
            break;
        case 8:
            DrawRows<Rule, TargetBits, 8>(r);
            break;
        case 16:
            DrawRows<Rule, TargetBits, 16>(r);
            break;
        default:
            DrawRows<Rule, TargetBits, 24>(r);
            break;
    }
    return 1;
}

}  // namespace icon_pixels
