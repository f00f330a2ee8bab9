/*
 * Maps a mask family and the wish to cut columns to the function that writes the span or
 * rectangle. Some choices are returned straight from a slot and some are small adapters that bring
 * a writer to the common signature. A slot returned directly is copied at the moment of the call,
 * so a writer must be chosen after the slots are set for the current target.
 */
#include "drawing/shape_style.h"

#include "drawing/scan_lines.h"

namespace {

// Takes a wider alpha than the slot behind it and passes on the low eight bits, so 256 would
// arrive as 0. The slot is read at each call.
void PlainBlendedSpan(int x0, int x1, unsigned int alpha, unsigned int colour) {
    g_span_aa(x0, x1, static_cast<unsigned char>(alpha), colour);
}

void PlainBlendedSpanClip(int x0, int x1, unsigned int alpha, unsigned int colour) {
    g_span_aa_clip(x0, x1, static_cast<unsigned char>(alpha), colour);
}

void MarkBlendedSpan(int x0, int x1, unsigned int alpha, unsigned int colour) {
    ScanLine_1N_Alpha(x0, x1, static_cast<unsigned char>(alpha), colour);
}

void MarkSolidSpanClip(int x0, int x1, unsigned int colour) {
    // The number of arguments selects the solid overload here and the blended one below.
    ScanLine_1(x0, x1, colour);
}

void MarkBlendedSpanClip(int x0, int x1, unsigned int alpha, unsigned int colour) {
    ScanLine_1(x0, x1, alpha, colour);
}

void UnderSolidSpanClip(int x0, int x1, unsigned int colour) {
    ScanLine_2(x0, x1, colour);
}

void UnderBlendedSpanClip(int x0, int x1, unsigned int alpha, unsigned int colour) {
    ScanLine_2(x0, x1, alpha, colour);
}

}  // namespace

BatchSpanFn SolidSpanWriter(MaskFamily family, bool cutsColumns) {
    switch (family) {
        case MaskFamily::kMark:
            return cutsColumns ? MarkSolidSpanClip : g_span_mark;
        case MaskFamily::kUnder:
            return cutsColumns ? UnderSolidSpanClip : g_scan_line;
        case MaskFamily::kPlain:
            break;
    }
    return cutsColumns ? g_span_clip : g_span;
}

BatchScanLineAFn BlendedSpanWriter(MaskFamily family, bool cutsColumns) {
    switch (family) {
        case MaskFamily::kMark:
            return cutsColumns ? MarkBlendedSpanClip : MarkBlendedSpan;
        case MaskFamily::kUnder:
            return cutsColumns ? UnderBlendedSpanClip : g_scan_line_a;
        case MaskFamily::kPlain:
            break;
    }
    return cutsColumns ? PlainBlendedSpanClip : PlainBlendedSpan;
}

BatchRectFn RectWriter(MaskFamily family) {
    switch (family) {
        case MaskFamily::kMark:
            return g_fill_rect_mark;
        case MaskFamily::kUnder:
            return g_fill_rect_under;
        case MaskFamily::kPlain:
            break;
    }
    return g_fill_rect;
}
