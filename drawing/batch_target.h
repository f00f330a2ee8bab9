#pragma once
// The globals that describe the batch-draw target, the one surface that all drawing calls of a
// frame write into. MBeginBatchDraw, MSetBatchDrawOpacity and MEndBatchDraw (drawing/batch_draw.h)
// alone write them; the shapes and text, the raster surfaces' batch fills and the icon routines
// read them. They belong to the host's frame thread. Declarations only, so that the raster
// surfaces read the target without the rest of the drawing library.
#include <cstdint>

struct M_DIB;

extern unsigned char g_begin_batch_draw;  // 1 while drawing is enabled
extern M_DIB* g_batch_draw_dib;           // the current target; null when none
extern unsigned char* g_lpBits;           // the target's pixel rows (bottom-up)
extern int32_t g_width;
extern int32_t g_height;
extern int32_t g_height_minus_one;  // picture row y starts at g_lpBits + g_byte_line * (this - y)
extern int32_t g_byte_line;         // row stride in bytes
extern int32_t g_biBitCount;        // 16 or 24
// Target bounds, always 0, 0, width, height (right and bottom exclusive).
extern int32_t g_left;
extern int32_t g_top;
extern int32_t g_right;
extern int32_t g_bottom;
