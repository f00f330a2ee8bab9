#pragma once
// One row of a turned glyph laid on 16-bit target pixels: for each pixel, what lies under the
// glyph (its halo or plate) is blended over the target by the high byte of the pixel's coverage,
// then the glyph's colour over that by the low byte, both through the blend table's rule
// (a * v / 255 rounded down per field, so a coverage of 255 gives the colour and 0 leaves the
// pixel as it was).
#include <cstdint>

#include "drawing/text/glyph_pixels.h"

// A pixel at a time, in either target depth, skipping the blends a whole or empty coverage
// leaves out.
template <typename Pixels>
void MBlendCoveragePixels(const uint16_t* coverage, unsigned char* pixel, int count,
                          const typename Pixels::Colour& text, const typename Pixels::Colour& under) {
    for (int x = 0; x < count; ++x, pixel += Pixels::kBytes) {
        const unsigned both = coverage[x];
        if (both == 0) {
            continue;
        }
        const unsigned ink = both & 0xFF;
        const unsigned below = both >> 8;
        if (ink == 255) {
            Pixels::Write(pixel, text);
            continue;
        }
        typename Pixels::Colour colour = below == 255 ? under : Pixels::Read(pixel);
        if (below != 0 && below != 255) {
            colour = Pixels::Mix(below, under, colour);
        }
        Pixels::Write(pixel, ink == 0 ? colour : Pixels::Mix(ink, text, colour));
    }
}

// The same on RGB565 pixels (little-endian), `count` of them from `pixels` on, eight at a time
// where the processor has the vectors for it; the colours packed as the pixels are.
void MBlendCoverageRow565(const uint16_t* coverage, unsigned char* pixels, int count, uint16_t text,
                          uint16_t under);
