// The point renderers and the renderer tables.
#include <algorithm>
#include <cstddef>

#include "drawing/text/glyph_pixels.h"
#include "drawing/text/glyph_render.h"

namespace {

using glyph_pixels::Bgr888;
using glyph_pixels::GlyphInk;
using glyph_pixels::Rgb565;

// A source rectangle of the image and where it lands, cut to the image and to the target.
struct GlyphBlit {
    int x, y, srcX, srcY, width, height;
};

// Cuts one axis: a negative source start shrinks the run, then the run is cut to the source
// size; a negative target start shrinks it again, then it is cut to the target size. Wide
// arithmetic, so that no position near the int limits can overflow. False when nothing is left.
bool ClipAxis(int* target, int* source, int* length, int sourceSize, int targetSize) {
    int64_t t = *target, s = *source, n = *length;
    if (s < 0) {
        n += s;
        s = 0;
    }
    n = std::min<int64_t>(n, sourceSize - s);
    if (t < 0) {
        n += t;
        s -= t;
        t = 0;
    }
    n = std::min<int64_t>(n, targetSize - t);
    if (n < 1) {
        return false;
    }
    *target = static_cast<int>(t);
    *source = static_cast<int>(s);
    *length = static_cast<int>(n);
    return true;
}

bool ClipBlit(GlyphBlit* blit, const M_DIB* image) {
    return ClipAxis(&blit->x, &blit->srcX, &blit->width, MDibWidth(image), g_width) &&
           ClipAxis(&blit->y, &blit->srcY, &blit->height, MDibHeight(image), g_height);
}

template <typename Pixels, bool kPlate>
int DrawGlyph(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    if (!glyph_pixels::CanDraw<Pixels>(image)) {
        return 0;
    }
    GlyphBlit blit{x, y, srcX, srcY, width, height};
    if (!ClipBlit(&blit, image)) {
        return 0;
    }
    const GlyphInk<Pixels, kPlate> ink(image);
    // Both stores are bottom-up: each row down the screen lies one stride lower in memory. The
    // strides are read once, not for every row.
    const unsigned char* topCoverage = glyph_pixels::CoverageRow(image, blit.srcY) + blit.srcX;
    unsigned char* topPixel = glyph_pixels::TargetPixel(blit.x, blit.y, Pixels::kBytes);
    const std::ptrdiff_t coverageStride = MDibMaskStride(MDibWidth(image));
    const std::ptrdiff_t pixelStride = g_byte_line;
    for (int r = 0; r < blit.height; ++r) {
        const unsigned char* coverage = topCoverage - r * coverageStride;
        unsigned char* pixel = topPixel - r * pixelStride;
        int k = 0;
        if (!kPlate) {
            // Runs of empty coverage are skipped four pixels at a time.
            while (k + 4 <= blit.width) {
                uint32_t four;
                std::memcpy(&four, coverage + k, sizeof four);
                if (four != 0) {
                    break;
                }
                k += 4;
            }
        }
        for (; k < blit.width; ++k) {
            ink.Put(pixel + k * Pixels::kBytes, coverage[k]);
        }
    }
    return 1;
}

template <typename Pixels>
int DrawBorderedGlyph(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    if (!glyph_pixels::CanDraw<Pixels>(image)) {
        return 0;
    }
    glyph_pixels::DrawWithBorder(image, [&](int dx, int dy) {
        DrawGlyph<Pixels, false>(x + dx, y + dy, image, srcX, srcY, width, height);
    });
    return 1;
}

}  // namespace

int MGlyphPlain16(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    return DrawGlyph<Rgb565, false>(x, y, image, srcX, srcY, width, height);
}

int MGlyphPlain24(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    return DrawGlyph<Bgr888, false>(x, y, image, srcX, srcY, width, height);
}

int MGlyphPlate16(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    return DrawGlyph<Rgb565, true>(x, y, image, srcX, srcY, width, height);
}

int MGlyphPlate24(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    return DrawGlyph<Bgr888, true>(x, y, image, srcX, srcY, width, height);
}

int MGlyphBorder16(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    return DrawBorderedGlyph<Rgb565>(x, y, image, srcX, srcY, width, height);
}

int MGlyphBorder24(int x, int y, M_DIB* image, int srcX, int srcY, int width, int height) {
    return DrawBorderedGlyph<Bgr888>(x, y, image, srcX, srcY, width, height);
}

GlyphPointRenderer MGlyphPointRendererFor(int style, int bitCount) {
    static constexpr GlyphPointRenderer kRenderers[3][2] = {
        {MGlyphPlain16, MGlyphPlain24}, {MGlyphBorder16, MGlyphBorder24}, {MGlyphPlate16, MGlyphPlate24}};
    if (style < 0 || style > 2 || (bitCount != 16 && bitCount != 24)) {
        return nullptr;
    }
    return kRenderers[style][bitCount == 24 ? 1 : 0];
}

GlyphQuadRenderer MGlyphQuadRendererFor(int style, int bitCount) {
    static constexpr GlyphQuadRenderer kRenderers[3][2] = {{MGlyphPlainQuad16, MGlyphPlainQuad24},
                                                           {MGlyphBorderQuad16, MGlyphBorderQuad24},
                                                           {MGlyphPlateQuad16, MGlyphPlateQuad24}};
    if (style < 0 || style > 2 || (bitCount != 16 && bitCount != 24)) {
        return nullptr;
    }
    return kRenderers[style][bitCount == 24 ? 1 : 0];
}
