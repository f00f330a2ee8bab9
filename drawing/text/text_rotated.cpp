#include "drawing/text/text_rotated.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/batch_target.h"
#include "drawing/text/coverage_row.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/glyph_pixels.h"
#include "drawing/text/text_cluster.h"
#include "drawing/text/text_state.h"
#include "drawing/text/turned_glyph_cache.h"
#include "foundation/mstring.h"

namespace {

using glyph_pixels::Bgr888;
using glyph_pixels::Rgb565;

// The angle is taken in steps of 1/1024 of a turn and the position in quarters of a pixel: finer
// than the eye tells apart at text sizes, coarse enough that a name that stays on the screen is
// turned once.
constexpr int kAngleSteps = 1024;
constexpr int kPhases = 4;
constexpr double kTwoPi = 6.283185307179586;
// A centre this far off lies off every target.
constexpr float kFarOff = 1e6f;

CTurnedGlyphCache& TurnedGlyphs() {
    static CTurnedGlyphCache cache;
    return cache;
}

// A coordinate as its whole pixel and its quarter within it.
struct SQuantised {
    int64_t pixel;
    int phase;
};

SQuantised Quantise(double value) {
    const int64_t quarters = static_cast<int64_t>(std::llround(value * kPhases));
    const int64_t pixel = quarters >= 0 ? quarters / kPhases : -((-quarters + kPhases - 1) / kPhases);
    return SQuantised{pixel, static_cast<int>(quarters - pixel * kPhases)};
}

struct SDirection {
    double x, y;
};

// The unit direction of an angle step, exact at the quarter turns, so that a glyph turned by a
// quarter lands on whole pixels as an upright one does.
SDirection StepDirection(int step) {
    constexpr int kQuarter = kAngleSteps / 4;
    static constexpr SDirection kQuarters[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    if (step % kQuarter == 0) {
        return kQuarters[step / kQuarter];
    }
    const double angle = step * kTwoPi / kAngleSteps;
    return SDirection{std::cos(angle), std::sin(angle)};
}

// Lays the turned glyph's rows with its top-left pixel at (x0, y0), clipped to the target's
// bounds: `blendRow(coverage, pixel, count)` blends each row's visible part.
template <typename Pixels, typename BlendRow>
void DrawCoverage(const STurnedGlyph& glyph, int64_t x0, int64_t y0, BlendRow blendRow) {
    const int64_t rows = static_cast<int64_t>(glyph.rows.size());
    const int64_t firstRow = std::max<int64_t>(0, g_top - y0);
    const int64_t endRow = std::min<int64_t>(rows, g_bottom - y0);
    // The glyph's target rows lie a row stride apart and are seldom in the cache when names are
    // drawn over a whole frame: all of them are asked for at once, before the first is blended.
    for (int64_t r = firstRow; r < endRow; ++r) {
        const STurnedRow& row = glyph.rows[static_cast<size_t>(r)];
        const int64_t first = std::max<int64_t>(row.first, g_left - x0);
        if (first < std::min<int64_t>(row.end, g_right - x0)) {
            __builtin_prefetch(glyph_pixels::TargetPixel(static_cast<int>(x0 + first), static_cast<int>(y0 + r),
                                                         Pixels::kBytes),
                               1);
        }
    }
    for (int64_t r = firstRow; r < endRow; ++r) {
        const STurnedRow& row = glyph.rows[static_cast<size_t>(r)];
        const int64_t first = std::max<int64_t>(row.first, g_left - x0);
        const int64_t end = std::min<int64_t>(row.end, g_right - x0);
        if (first >= end) {
            continue;
        }
        const uint16_t* coverage = &glyph.coverage[row.offset + static_cast<size_t>(first - row.first)];
        unsigned char* pixel =
            glyph_pixels::TargetPixel(static_cast<int>(x0 + first), static_cast<int>(y0 + r), Pixels::kBytes);
        blendRow(coverage, pixel, static_cast<int>(end - first));
    }
}

}  // namespace

int MDrawTextRotated(float cx, float cy, float dirX, float dirY, const unsigned short* text) {
    if (g_begin_batch_draw == 0 || (g_biBitCount != 16 && g_biBitCount != 24)) {
        return 0;
    }
    if (text == nullptr || text[0] == 0 || !std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx) > kFarOff ||
        std::fabs(cy) > kFarOff) {
        return 1;
    }
    ClusterCursor cursor(text);
    const tagSIZE cellSize = MMeasureClusterAt(cursor);
    TextCluster cluster;
    cursor.Split(&cluster, MStrLen(text));
    const TEXT_STYLE style = MGetTextStyle();
    const uint32_t imageKey = MClusterImageKey(cluster, style);
    M_DIB* image = MTextImageLookup(imageKey, cluster, cellSize);
    if (image == nullptr || image->lpbi == nullptr || image->lpMask == nullptr) {
        return 1;
    }
    MTextPaintPalette(image);
    const int width = std::min(cellSize.cx, MDibWidth(image));
    const int height = std::min(cellSize.cy, MDibHeight(image));
    if (width < 1 || height < 1) {
        return 1;
    }
    const double angle = std::isfinite(dirX) && std::isfinite(dirY) && (dirX != 0 || dirY != 0)
                             ? std::atan2(static_cast<double>(dirY), static_cast<double>(dirX))
                             : 0.0;
    const int step = static_cast<int>(std::llround(angle / kTwoPi * kAngleSteps)) & (kAngleSteps - 1);
    const SQuantised x = Quantise(cx);
    const SQuantised y = Quantise(cy);
    const STurnedGlyphKey key{reinterpret_cast<uintptr_t>(MGetCurrentFont()), imageKey,
                              static_cast<uint16_t>(width), static_cast<uint16_t>(height), static_cast<uint16_t>(step),
                              static_cast<uint8_t>(x.phase), static_cast<uint8_t>(y.phase)};
    // The cell's mask rows lie one after another, cleared beyond the glyph when it was rendered.
    const size_t bytes = static_cast<size_t>(MDibMaskStride(width) * height);
    const STurnedGlyph& glyph = TurnedGlyphs().Get(key, image->lpMask, bytes, [&](STurnedGlyph* out) {
        // The bordered cell is measured two pixels wider and taller than the glyph it holds,
        // which sits at its top left.
        const double border = style == TEXT_STYLE_BORDERED ? 2.0 : 0.0;
        const SDirection dir = StepDirection(step);
        const STurning turning{static_cast<double>(x.phase) / kPhases, static_cast<double>(y.phase) / kPhases,
                               (width - border) / 2, (height - border) / 2, dir.x, dir.y};
        MTurnGlyph(image, width, height, style, turning, out);
    });
    const tagRGBQUAD* palette = MDibPalette(image->lpbi);
    const int underEntry = style == TEXT_STYLE_PLATE ? kGlyphPlateEntry : kGlyphBorderEntry;
    const int64_t left = x.pixel + glyph.left;
    const int64_t top = y.pixel + glyph.top;
    if (g_biBitCount == 16) {
        const uint16_t ink = Rgb565::Packed(Rgb565::FromPalette(palette[kGlyphTextEntry]));
        const uint16_t under = Rgb565::Packed(Rgb565::FromPalette(palette[underEntry]));
        DrawCoverage<Rgb565>(glyph, left, top, [&](const uint16_t* coverage, unsigned char* pixel, int count) {
            MBlendCoverageRow565(coverage, pixel, count, ink, under);
        });
    } else {
        const Bgr888::Colour ink = Bgr888::FromPalette(palette[kGlyphTextEntry]);
        const Bgr888::Colour under = Bgr888::FromPalette(palette[underEntry]);
        DrawCoverage<Bgr888>(glyph, left, top, [&](const uint16_t* coverage, unsigned char* pixel, int count) {
            MBlendCoveragePixels<Bgr888>(coverage, pixel, count, ink, under);
        });
    }
    return 1;
}
