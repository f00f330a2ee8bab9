/*
 * Writes one horizontal span, solid or with blended ends, into the row that g_lpCursor and
 * g_lpMaskCursor point at, so the caller must set both cursors first. Columns x0 and x1 are both
 * included. The public functions choose mask family and clipping, the dispatch helpers turn the
 * target's properties into template arguments, and the span templates do the writing.
 */
#include "drawing/scan_lines.h"

#include <algorithm>

#include "drawing/shape_family.h"

namespace {

using batch_pixels::Bgr888;
using batch_pixels::Rgb565;

template <typename P, typename F>
void SolidSpan(int x0, int x1, unsigned int colour) {
    F::template Solid<P>(g_lpCursor, g_lpMaskCursor, x0, x1, colour);
}

// The end at x1 first, then the one at x0, each blended when kept and solid when cut; the pixels
// between solid.
template <typename P, typename F>
void BlendedSpan(int x0, int x1, bool keepLeft, bool keepRight, unsigned char alpha, unsigned int colour) {
    // An end moved by clipping lies inside the original span, so it is written solid to avoid a
    // false soft edge at the clip border.
    const auto end = [&](int x, bool kept) {
        if (kept) {
            F::template Blend<P>(g_lpCursor, g_lpMaskCursor, x, colour, alpha);
        } else {
            F::template Pixel<P>(g_lpCursor, g_lpMaskCursor, x, colour);
        }
    };
    end(x1, keepRight);
    end(x0, keepLeft);
    F::template Solid<P>(g_lpCursor, g_lpMaskCursor, x0 + 1, x1 - 1, colour);
}

template <typename P, typename F>
void ClippedSolidSpan(int x0, int x1, unsigned int colour) {
    const ClipBox box = CurrentClipBox();
    // box.right is exclusive, hence the 1. A span wholly outside arrives reversed: 120 .. 130
    // against a right bound of 100 becomes 120 .. 99.
    SolidSpan<P, F>(std::max(x0, box.left), std::min(x1, box.right - 1), colour);
}

template <typename P, typename F>
void ClippedBlendedSpan(int x0, int x1, unsigned char alpha, unsigned int colour) {
    const ClipBox box = CurrentClipBox();
    const int xs = std::max(x0, box.left);
    const int xe = std::min(x1, box.right - 1);
    // The length is tested after the cut. With columns 0 .. 99 allowed, -3 .. 10 becomes 0 .. 10:
    // column 0 solid, 10 blended, 1 .. 9 solid.
    if (xe - xs >= 2) {
        BlendedSpan<P, F>(xs, xe, xs == x0, xe == x1, alpha, colour);
    }
}

template <typename P, typename F>
void UnclippedBlendedSpan(int x0, int x1, unsigned char alpha, unsigned int colour) {
    // At least three pixels are needed, so that the ends are distinct and something lies between:
    // 5 .. 7 is drawn, 5 .. 6 is not.
    if (x1 - x0 >= 2) {
        BlendedSpan<P, F>(x0, x1, true, true, alpha, colour);
    }
}

template <typename Family>
void ClippedSolid(int x0, int x1, unsigned int colour) {
    WithTargetPixels<Family>([&](auto pixels, auto family) {
        ClippedSolidSpan<decltype(pixels), decltype(family)>(x0, x1, colour);
    });
}

template <typename Family>
void ClippedBlended(int x0, int x1, unsigned int alpha, unsigned int colour) {
    WithTargetPixels<Family>([&](auto pixels, auto family) {
        // Only the low eight bits of alpha survive, so 256 would act as 0.
        ClippedBlendedSpan<decltype(pixels), decltype(family)>(x0, x1, static_cast<unsigned char>(alpha), colour);
    });
}

template <typename P>
void UnderSolid(int x0, int x1, unsigned int colour) {
    // Only the family is looked up from the target; the pixel format is fixed by the caller.
    WithTargetFamily<UnderFamily>([&](auto family) { SolidSpan<P, decltype(family)>(x0, x1, colour); });
}

template <typename P>
void UnderBlended(int x0, int x1, unsigned int alpha, unsigned int colour) {
    WithTargetFamily<UnderFamily>([&](auto family) {
        UnclippedBlendedSpan<P, decltype(family)>(x0, x1, static_cast<unsigned char>(alpha), colour);
    });
}

}  // namespace

void ScanLine_1(int x0, int x1, unsigned int colour) {
    ClippedSolid<MarkFamily>(x0, x1, colour);
}

// With four arguments alpha comes before the colour; the three-argument overload is solid.
void ScanLine_1(int x0, int x1, unsigned int alpha, unsigned int colour) {
    ClippedBlended<MarkFamily>(x0, x1, alpha, colour);
}

void ScanLine_1N_Alpha(int x0, int x1, unsigned char alpha, unsigned int colour) {
    WithTargetPixels<MarkFamily>([&](auto pixels, auto family) {
        UnclippedBlendedSpan<decltype(pixels), decltype(family)>(x0, x1, alpha, colour);
    });
}

void ScanLine_2(int x0, int x1, unsigned int colour) {
    ClippedSolid<UnderFamily>(x0, x1, colour);
}

void ScanLine_2(int x0, int x1, unsigned int alpha, unsigned int colour) {
    ClippedBlended<UnderFamily>(x0, x1, alpha, colour);
}

// The suffix fixes the pixel format, so the caller must pick the function that matches the
// target's depth and keep the span inside the row.
void ScanLine_2N_16(int x0, int x1, unsigned int colour) {
    UnderSolid<Rgb565>(x0, x1, colour);
}

void ScanLine_2N_24(int x0, int x1, unsigned int colour) {
    UnderSolid<Bgr888>(x0, x1, colour);
}

void ScanLineA_2N_16(int x0, int x1, unsigned int alpha, unsigned int colour) {
    UnderBlended<Rgb565>(x0, x1, alpha, colour);
}

void ScanLineA_2N_24(int x0, int x1, unsigned int alpha, unsigned int colour) {
    UnderBlended<Bgr888>(x0, x1, alpha, colour);
}
