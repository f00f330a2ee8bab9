#pragma once
// The writer slots of the batch-draw target and the state they work on, for the shape, line,
// polygon and texture code. MBeginBatchDraw fills every slot with the routine of the target's
// depth, so no inner loop tests the depth; before the first batch every slot holds its 16-bit
// routine, so none is ever null. Slots marked "no check" write without any range or enabled test:
// their callers clip first.
#include <cstdint>

#include "foundation/geometry_types.h"

// Pixel x0..x1 of the cursor row, inclusive (nothing when x1 < x0); no check.
using BatchSpanFn = void (*)(int x0, int x1, unsigned int colour);
// When x1 - x0 >= 2: x0 and x1 blended with weight alpha, the pixels between solid; no check.
using BatchSpanAAFn = void (*)(int x0, int x1, unsigned char alpha, unsigned int colour);
// Rows y..y + height - 1, columns x..x + width - 1; no check.
using BatchRectFn = void (*)(int x, int y, int width, int height, unsigned int colour);
using BatchPixelBeginFn = void (*)(int x, int y, unsigned int colour);
using BatchPixelNextFn = void (*)(unsigned int colour);
// Pixels x0..x1 of row y (nothing when x1 < x0), each as the pixel slots write it; the cursor is
// left on x1, as g_pixel_begin and g_pixel_next would leave it; no check.
using BatchPixelRunFn = void (*)(int x0, int x1, int y, unsigned int colour);
using BatchSetPixelFn = int (*)(int x, int y, unsigned int colour);
using BatchGetPixelFn = int (*)(int x, int y, unsigned int* colour, int* mask);
// The under family's span with blended ends, alpha as a full word.
using BatchScanLineAFn = void (*)(int x0, int x1, unsigned int alpha, unsigned int colour);

extern BatchSpanFn g_span;                   // solid span
extern BatchSpanAAFn g_span_aa;              // span with blended ends
extern BatchSpanFn g_span_clip;              // g_span cut to the columns of the clip rectangle
extern BatchSpanAAFn g_span_aa_clip;         // cut ends are drawn solid, kept ends blended
extern BatchSpanFn g_span_mark;              // g_span that also marks the mask row at g_lpMaskCursor
extern BatchRectFn g_fill_rect;              // solid rectangle
extern BatchRectFn g_fill_rect_mark;         // solid rectangle, mask bytes set to 255
extern BatchRectFn g_fill_rect_under;        // only the pixels whose mask byte is 0
extern BatchPixelBeginFn g_pixel_begin;      // cursor on (x, y), writes it; blends under opacity
extern BatchPixelNextFn g_pixel_next;        // cursor one pixel right, writes it; blends too
extern BatchPixelRunFn g_pixel_run;          // a run of one colour as the two above write it
extern BatchSetPixelFn g_set_pixel;          // range- and enabled-tested write; 1 when written
extern BatchGetPixelFn g_get_pixel;          // colour and mask byte (255 without a plane); no check
extern BatchGetPixelFn g_get_pixel_checked;  // as g_get_pixel, range- and enabled-tested
extern BatchSpanFn g_scan_line;              // solid span only where the mask byte is 0; no check
extern BatchScanLineAFn g_scan_line_a;       // the same with blended ends; no check

extern unsigned char* g_lpMask;           // the target's mask plane, null when it has none
extern int32_t g_mask_line;               // mask row stride, (width + 3) & ~3
extern tagRECT g_valid_rect;              // clip rectangle of lines and shapes
extern unsigned char* g_lpCursor;         // row start for the span slots, last pixel for the pixel slots
extern unsigned char* g_lpMaskCursor;     // mask row start for g_span_mark
extern unsigned char* g_lpOpacityRow;     // blend-table row of the batch opacity
extern unsigned char* g_lpInverseRow;     // blend-table row of 255 - opacity
extern unsigned char g_batch_target_set;  // 1 from a successful MBeginBatchDraw until MEndBatchDraw

// Fills the slots with the routines of one depth (16 or 24); blending selects the opacity forms
// of g_pixel_begin, g_pixel_next and g_set_pixel. Used by MBeginBatchDraw and
// MSetBatchDrawOpacity.
void BatchInstallWriters(int bitCount, bool blending);
