/*
 * Implements the writers once as templates over the pixel format and puts the matching set into
 * the global slots. Span writers take g_lpCursor as the start of a row, while pixel writers leave
 * it on the last pixel written, so a caller that changes from pixels to spans must set it again.
 * Rectangle writers work out their own rows and leave the cursor alone. Only the pixel writers
 * come in a second form that blends with the batch opacity.
 */
#include "drawing/batch_draw_slots.h"

#include <algorithm>
#include <cstring>

#include "drawing/batch_draw.h"
#include "drawing/batch_pixels.h"
#include "drawing/scan_lines.h"
#include "drawing/shape_family.h"

namespace {

using batch_pixels::BlendWithWeight;
using batch_pixels::Bgr888;
using batch_pixels::MaskRow;
using batch_pixels::PixelRow;
using batch_pixels::Rgb565;
using batch_pixels::SolidRun;

// Tests against the whole target, not the clip rectangle set by the caller. With opacity 0 drawing
// is disabled, so no point passes.
bool IsDrawablePoint(int x, int y) {
    return g_begin_batch_draw != 0 && x >= g_left && x < g_right && y >= g_top && y < g_bottom;
}

// Cuts x0..x1 to the clip rectangle's columns, kept inside the target so that a caller's
// rectangle larger than the target can never write past the row.
bool CutToClipColumns(int& x0, int& x1) {
    // Both ends are changed in place, even when the result is false because nothing is left. With
    // columns 0 to 100, -5..200 becomes 0..99.
    const ClipBox box = CurrentClipBox();
    x0 = std::max(x0, box.left);
    x1 = std::min(x1, box.right - 1);
    return x0 <= x1;
}

template <typename P>
void Span(int x0, int x1, unsigned int colour) {
    SolidRun<P>(g_lpCursor, x0, x1, colour);
}

template <typename P>
void SpanAA(int x0, int x1, unsigned char alpha, unsigned int colour) {
    // Fewer than three pixels write nothing at all. The span 10..12 blends 10 and 12 and fills 11,
    // while 10..11 is skipped.
    if (x1 - x0 < 2) {
        return;
    }
    BlendWithWeight<P>(g_lpCursor + P::kBytes * x0, colour, alpha);
    BlendWithWeight<P>(g_lpCursor + P::kBytes * x1, colour, alpha);
    SolidRun<P>(g_lpCursor, x0 + 1, x1 - 1, colour);
}

template <typename P>
void SpanClip(int x0, int x1, unsigned int colour) {
    if (CutToClipColumns(x0, x1)) {
        SolidRun<P>(g_lpCursor, x0, x1, colour);
    }
}

// An end the cut moved lies inside the shape, so it is drawn solid; a kept end is blended.
template <typename P>
void SpanAAClip(int x0, int x1, unsigned char alpha, unsigned int colour) {
    // The ends as passed, kept because the cut changes x0 and x1; comparing them later shows which
    // end was moved. With columns 0 to 100, -5..50 gets a solid pixel at 0 and a blended one at
    // 50.
    const int left = x0;
    const int right = x1;
    if (!CutToClipColumns(x0, x1) || x1 - x0 < 2) {
        return;
    }
    const auto drawEnd = [&](int x, bool kept) {
        unsigned char* pixel = g_lpCursor + P::kBytes * x;
        if (kept) {
            BlendWithWeight<P>(pixel, colour, alpha);
        } else {
            P::Store(pixel, colour);
        }
    };
    drawEnd(x0, x0 == left);
    drawEnd(x1, x1 == right);
    SolidRun<P>(g_lpCursor, x0 + 1, x1 - 1, colour);
}

template <typename P>
void SpanMark(int x0, int x1, unsigned int colour) {
    // Needed for the memset below: a negative length such as that of 5..3 would turn into a huge
    // size_t.
    if (x1 < x0) {
        return;
    }
    SolidRun<P>(g_lpCursor, x0, x1, colour);
    if (g_lpMaskCursor != nullptr) {
        std::memset(g_lpMaskCursor + x0, 255, static_cast<size_t>(x1 - x0 + 1));
    }
}

// The last column is x + width - 1, so width 0 gives an empty run and height 0 no rows.
template <typename P>
void FillRect(int x, int y, int width, int height, unsigned int colour) {
    for (int row = y; row < y + height; ++row) {
        SolidRun<P>(PixelRow(row), x, x + width - 1, colour);
    }
}

// Without a mask plane there is nothing to mark; the pixels are still written.
template <typename P>
void FillRectMark(int x, int y, int width, int height, unsigned int colour) {
    FillRect<P>(x, y, width, height, colour);
    // A negative width must not reach the memset, where it would become a huge size.
    if (g_lpMask == nullptr || width < 1) {
        return;
    }
    for (int row = y; row < y + height; ++row) {
        std::memset(MaskRow(row) + x, 255, static_cast<size_t>(width));
    }
}

// Without a mask plane nothing is covered, so every pixel is written.
template <typename P>
void FillRectUnder(int x, int y, int width, int height, unsigned int colour) {
    if (g_lpMask == nullptr) {
        FillRect<P>(x, y, width, height, colour);
        return;
    }
    // The mask has one byte per pixel, so it is indexed by column while the pixel address is
    // scaled by the format's size. It is only read here, so drawing under leaves the marks
    // unchanged.
    for (int row = y; row < y + height; ++row) {
        unsigned char* pixels = PixelRow(row);
        const unsigned char* mask = MaskRow(row);
        for (int column = x; column < x + width; ++column) {
            if (mask[column] == 0) {
                P::Store(pixels + P::kBytes * column, colour);
            }
        }
    }
}

// The pixel slots store, or blend with the batch opacity.
template <typename P, bool kBlend>
void WritePixel(unsigned char* pixel, unsigned int colour) {
    // The opacity rows are read from the globals at each write, so they must match the installed
    // form before drawing starts.
    if (kBlend) {
        P::Blend(pixel, colour, g_lpOpacityRow, g_lpInverseRow);
    } else {
        P::Store(pixel, colour);
    }
}

template <typename P, bool kBlend>
void PixelBegin(int x, int y, unsigned int colour) {
    g_lpCursor = PixelRow(y) + P::kBytes * x;
    WritePixel<P, kBlend>(g_lpCursor, colour);
}

// Moves before it writes, so PixelBegin has to place the cursor first: n pixels take one begin and
// n - 1 calls of this. The end of the row is not checked.
template <typename P, bool kBlend>
void PixelNext(unsigned int colour) {
    g_lpCursor += P::kBytes;
    WritePixel<P, kBlend>(g_lpCursor, colour);
}

template <typename P, bool kBlend>
void PixelRun(int x0, int x1, int y, unsigned int colour) {
    // An empty run also leaves the cursor where it was.
    if (x1 < x0) {
        return;
    }
    unsigned char* pixel = PixelRow(y) + P::kBytes * x0;
    // Address of the last pixel, included in the loop: with three bytes per pixel, 4..6 runs from
    // byte 12 to byte 18 and writes three pixels.
    unsigned char* const last = pixel + P::kBytes * (x1 - x0);
    for (; pixel <= last; pixel += P::kBytes) {
        WritePixel<P, kBlend>(pixel, colour);
    }
    // Lets a following PixelNext continue at x1 + 1.
    g_lpCursor = last;
}

// Writes directly at the computed address, so a run in progress through the cursor is not
// disturbed.
template <typename P, bool kBlend>
int SetPixel(int x, int y, unsigned int colour) {
    if (!IsDrawablePoint(x, y)) {
        return 0;
    }
    WritePixel<P, kBlend>(PixelRow(y) + P::kBytes * x, colour);
    return 1;
}

// Either output may be null when the caller does not want it.
template <typename P>
int GetPixel(int x, int y, unsigned int* colour, int* mask) {
    if (colour != nullptr) {
        *colour = P::Load(PixelRow(y) + P::kBytes * x);
    }
    if (mask != nullptr) {
        *mask = g_lpMask != nullptr ? MaskRow(y)[x] : 255;
    }
    return 1;
}

// On 0 neither output is written, so the caller must not read them. Disabled drawing also gives 0,
// even for a point on the target.
template <typename P>
int GetPixelChecked(int x, int y, unsigned int* colour, int* mask) {
    return IsDrawablePoint(x, y) ? GetPixel<P>(x, y, colour, mask) : 0;
}

template <typename P, bool kBlend>
void InstallPixelWriters() {
    g_pixel_begin = PixelBegin<P, kBlend>;
    g_pixel_next = PixelNext<P, kBlend>;
    g_pixel_run = PixelRun<P, kBlend>;
    g_set_pixel = SetPixel<P, kBlend>;
}

// Has no general body: each format needs its own specialisation, because the scan-line routines
// are separate functions for each depth.
template <typename P>
void InstallScanLines();

template <>
void InstallScanLines<Rgb565>() {
    g_scan_line = ScanLine_2N_16;
    g_scan_line_a = ScanLineA_2N_16;
}

template <>
void InstallScanLines<Bgr888>() {
    g_scan_line = ScanLine_2N_24;
    g_scan_line_a = ScanLineA_2N_24;
}

// Replaces every slot in one go, so that no routine of the previous depth remains. blending
// affects only the four pixel-writing slots.
template <typename P>
void InstallWriters(bool blending) {
    InstallScanLines<P>();
    g_span = Span<P>;
    g_span_aa = SpanAA<P>;
    g_span_clip = SpanClip<P>;
    g_span_aa_clip = SpanAAClip<P>;
    g_span_mark = SpanMark<P>;
    g_fill_rect = FillRect<P>;
    g_fill_rect_mark = FillRectMark<P>;
    g_fill_rect_under = FillRectUnder<P>;
    g_get_pixel = GetPixel<P>;
    g_get_pixel_checked = GetPixelChecked<P>;
    if (blending) {
        InstallPixelWriters<P, true>();
    } else {
        InstallPixelWriters<P, false>();
    }
}

}  // namespace

BatchSpanFn g_span = Span<Rgb565>;
BatchSpanAAFn g_span_aa = SpanAA<Rgb565>;
BatchSpanFn g_span_clip = SpanClip<Rgb565>;
BatchSpanAAFn g_span_aa_clip = SpanAAClip<Rgb565>;
BatchSpanFn g_span_mark = SpanMark<Rgb565>;
BatchRectFn g_fill_rect = FillRect<Rgb565>;
BatchRectFn g_fill_rect_mark = FillRectMark<Rgb565>;
BatchRectFn g_fill_rect_under = FillRectUnder<Rgb565>;
BatchPixelBeginFn g_pixel_begin = PixelBegin<Rgb565, false>;
BatchPixelNextFn g_pixel_next = PixelNext<Rgb565, false>;
BatchPixelRunFn g_pixel_run = PixelRun<Rgb565, false>;
BatchSetPixelFn g_set_pixel = SetPixel<Rgb565, false>;
BatchGetPixelFn g_get_pixel = GetPixel<Rgb565>;
BatchGetPixelFn g_get_pixel_checked = GetPixelChecked<Rgb565>;
BatchSpanFn g_scan_line = ScanLine_2N_16;
BatchScanLineAFn g_scan_line_a = ScanLineA_2N_16;

// Every depth other than 24 gets the 16-bit writers, so the caller must turn away other depths
// first, as MBeginBatchDraw does.
void BatchInstallWriters(int bitCount, bool blending) {
    if (bitCount == 24) {
        InstallWriters<Bgr888>(blending);
    } else {
        InstallWriters<Rgb565>(blending);
    }
}
