#pragma once
// Pixel access of the glyph renderers for the two target depths: a colour taken from a palette
// entry in the target's own fields, reading and writing one target pixel, and blending by a
// coverage through the blend table, field by field, without multiplying.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "drawing/batch_draw.h"
#include "drawing/text/glyph_render.h"
#include "drawing/shape_tables.h"
#include "raster/dib.h"

namespace glyph_pixels {

// Coverage a of colour c over d, one field: T[a][c] + T[255 - a][d].
inline unsigned MixField(const unsigned char* over, const unsigned char* under, unsigned c, unsigned d) {
    return over[c] + under[d];
}

// RGB565: red in bits 11-15, green 5-10, blue 0-4; fields blended as they are.
struct Rgb565 {
    static constexpr int kBytes = 2;
    struct Colour {
        unsigned red, green, blue;
    };

    static Colour FromPalette(const tagRGBQUAD& entry) {
        return Colour{unsigned{entry.rgbRed} >> 3, unsigned{entry.rgbGreen} >> 2,
                      unsigned{entry.rgbBlue} >> 3};
    }
    static Colour Read(const unsigned char* p) {
        uint16_t pixel;
        std::memcpy(&pixel, p, sizeof pixel);
        return Unpacked(pixel);
    }
    static void Write(unsigned char* p, const Colour& c) {
        const uint16_t pixel = Packed(c);
        std::memcpy(p, &pixel, sizeof pixel);
    }
    // The colour as a pixel holds it, and back.
    static uint16_t Packed(const Colour& c) {
        return static_cast<uint16_t>((c.red << 11) | (c.green << 5) | c.blue);
    }
    static Colour Unpacked(uint16_t pixel) {
        return Colour{(pixel >> 11) & 31u, (pixel >> 5) & 63u, pixel & 31u};
    }
    static Colour Mix(unsigned a, const Colour& c, const Colour& d) {
        const unsigned char* over = BlendRow(a);
        const unsigned char* under = BlendRow(255 - a);
        return Colour{MixField(over, under, c.red, d.red), MixField(over, under, c.green, d.green),
                      MixField(over, under, c.blue, d.blue)};
    }
};

// 24 bits: blue, green, red bytes in storage order.
struct Bgr888 {
    static constexpr int kBytes = 3;
    struct Colour {
        unsigned red, green, blue;
    };

    static Colour FromPalette(const tagRGBQUAD& entry) {
        return Colour{entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
    }
    static Colour Read(const unsigned char* p) { return Colour{p[2], p[1], p[0]}; }
    static void Write(unsigned char* p, const Colour& c) {
        p[0] = static_cast<unsigned char>(c.blue);
        p[1] = static_cast<unsigned char>(c.green);
        p[2] = static_cast<unsigned char>(c.red);
    }
    static Colour Mix(unsigned a, const Colour& c, const Colour& d) {
        const unsigned char* over = BlendRow(a);
        const unsigned char* under = BlendRow(255 - a);
        return Colour{MixField(over, under, c.red, d.red), MixField(over, under, c.green, d.green),
                      MixField(over, under, c.blue, d.blue)};
    }
};

// What a coverage does to one target pixel: plain blends the text colour over the target and
// leaves it alone where the coverage is 0; plate blends it over the plate colour everywhere.
template <typename Pixels, bool kPlate>
struct GlyphInk {
    typename Pixels::Colour text;
    typename Pixels::Colour plate;

    explicit GlyphInk(M_DIB* image) {
        const tagRGBQUAD* palette = MDibPalette(image->lpbi);
        text = Pixels::FromPalette(palette[kGlyphTextEntry]);
        plate = Pixels::FromPalette(palette[kGlyphPlateEntry]);
    }

    void Put(unsigned char* pixel, unsigned coverage) const {
        if (coverage == 255) {
            Pixels::Write(pixel, text);  // what the blend gives, without it
        } else if (kPlate) {
            Pixels::Write(pixel, coverage == 0 ? plate : Pixels::Mix(coverage, text, plate));
        } else if (coverage != 0) {
            Pixels::Write(pixel, Pixels::Mix(coverage, text, Pixels::Read(pixel)));
        }
    }
};

// Target pixel (x, y), y counted from the top as displayed.
inline unsigned char* TargetPixel(int x, int y, int bytes) {
    return g_lpBits + static_cast<std::ptrdiff_t>(g_height_minus_one - y) * g_byte_line +
           static_cast<std::ptrdiff_t>(x) * bytes;
}

// Mask row of display row r of a glyph image.
inline const unsigned char* CoverageRow(const M_DIB* image, int r) {
    const int height = MDibHeight(image);
    return image->lpMask + static_cast<std::ptrdiff_t>(height - 1 - r) * MDibMaskStride(MDibWidth(image));
}

// A batch draw is active on a target of this depth, and the image has a mask plane. A renderer
// of the other depth would run past the target's rows.
template <typename Pixels>
bool CanDraw(const M_DIB* image) {
    return g_begin_batch_draw != 0 && g_biBitCount == Pixels::kBytes * 8 && image != nullptr &&
           image->lpbi != nullptr && image->lpMask != nullptr;
}

// The bordered style: `draw(dx, dy)` four times in the border colour at the offsets around
// (1, 1), then once in the text colour at (1, 1). The text colour is back in its palette entry
// when this returns.
template <typename Draw>
void DrawWithBorder(M_DIB* image, Draw draw) {
    tagRGBQUAD* palette = MDibPalette(image->lpbi);
    const tagRGBQUAD text = palette[kGlyphTextEntry];
    palette[kGlyphTextEntry] = palette[kGlyphBorderEntry];
    static constexpr int kBorderOffsets[4][2] = {{1, 0}, {1, 2}, {0, 1}, {2, 1}};
    for (const auto& offset : kBorderOffsets) {
        draw(offset[0], offset[1]);
    }
    palette[kGlyphTextEntry] = text;
    draw(1, 1);
}

}  // namespace glyph_pixels
