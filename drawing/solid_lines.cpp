/*
 * Draws a one-pixel line by sorting it into one of two paths. Vertical, horizontal and exactly
 * diagonal lines go to the special routines, and the rest are stepped along their longer axis with
 * a fixed-point slope. Clipping is a template parameter, so the unclipped form carries no test per
 * pixel.
 */
#include "drawing/solid_lines.h"

#include <cstdlib>

#include "drawing/aa_lines.h"
#include "drawing/line_clip.h"
#include "drawing/shape_family.h"

namespace {

template <bool kClip>
int DrawStraight(int ax, int ay, int bx, int by, int adx, int ady, int sx, int sy, unsigned int colour) {
    return kClip ? AALine_Special_0(ax, ay, bx, by, adx, ady, sx, sy, colour)
                 : AALine_Special_0N(ax, ay, bx, by, adx, ady, sx, sy, colour);
}

template <typename P, bool kClip>
void DrawSlanted(int64_t ax, int64_t ay, int64_t bx, int64_t by, unsigned int colour) {
    const int64_t adx = std::llabs(bx - ax);
    const int64_t ady = std::llabs(by - ay);
    const bool yMajor = adx < ady;
    const int64_t major = yMajor ? ady : adx;
    const int64_t minor = yMajor ? adx : ady;
    const int majorSign = (yMajor ? by - ay : bx - ax) >= 0 ? 1 : -1;
    const int minorSign = (yMajor ? bx - ax : by - ay) >= 0 ? 1 : -1;
    const int64_t majorStart = yMajor ? ay : ax;
    const int64_t minorStart = yMajor ? ax : ay;
    // The callers' sorting guarantees that major is not 0 here.
    const int64_t slope = minor * 1024 / major;
    const ClipBox box = CurrentClipBox();
    StepRange steps{0, major};
    // This cuts only the major axis; the other coordinate can still leave the box, hence the point
    // test in the loop.
    if (kClip) {
        steps = yMajor ? StepsInside(majorStart, majorSign, major, box.top, box.bottom)
                       : StepsInside(majorStart, majorSign, major, box.left, box.right);
    }
    for (int64_t i = steps.first; i <= steps.last; ++i) {
        const int64_t along = majorStart + i * majorSign;
        // Rounding happens before the sign is applied, so mirrored lines get mirrored pixels. From
        // (0,0) to (4,2) the slope is 512 and the offsets are 0, 1, 1, 2, 2.
        const int64_t across = minorStart + ((i * slope + 512) >> 10) * minorSign;
        const int64_t x = yMajor ? across : along;
        const int64_t y = yMajor ? along : across;
        if (!kClip || box.HasPoint(x, y)) {
            P::Store(batch_pixels::PixelRow(static_cast<int>(y)) + P::kBytes * x, colour);
        }
    }
}

template <bool kClip>
void DrawSolidLine(int ax, int ay, int bx, int by, unsigned int colour) {
    // Widened before subtracting, because the distance between two ints may not fit an int.
    const int64_t dx = int64_t{bx} - ax;
    const int64_t dy = int64_t{by} - ay;
    const int64_t adx = std::llabs(dx);
    const int64_t ady = std::llabs(dy);
    // A single point also lands here, with both signs 1.
    if (adx == 0 || ady == 0 || adx == ady) {
        // Straight lines whose extent fits the special routines' int arguments; longer ones are
        // walked below, which sets the same pixels.
        if (adx <= INT32_MAX && ady <= INT32_MAX) {
            DrawStraight<kClip>(ax, ay, bx, by, static_cast<int>(adx), static_cast<int>(ady), dx >= 0 ? 1 : -1,
                                dy >= 0 ? 1 : -1, colour);
            return;
        }
    }
    // The pixel format is chosen once per line, not per pixel.
    WithTargetPixels<PlainFamily>([&](auto pixels, auto) {
        DrawSlanted<decltype(pixels), kClip>(ax, ay, bx, by, colour);
    });
}

}  // namespace

void SolidLine_0N(int ax, int ay, int bx, int by, unsigned int colour) {
    DrawSolidLine<false>(ax, ay, bx, by, colour);
}

void SolidLine_0(int ax, int ay, int bx, int by, unsigned int colour) {
    DrawSolidLine<true>(ax, ay, bx, by, colour);
}
