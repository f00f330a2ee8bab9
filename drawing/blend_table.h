#pragma once
// The 256 x 256 blend table through which every blend of the library is done: entry b of row a
// is a * b / 255 rounded down, so row 255 is the identity and row 0 all zeros. Built with the
// shape tables when the graphics library starts (drawing/shape_tables.h); read by the shapes, the
// batch-draw target's blending writers and the raster surfaces' icon routines. Declarations only,
// so that the icon routines blend without the rest of the drawing library.

extern unsigned char g_alpha_table[256 * 256];  // [a][b] = a * b / 255 rounded down

// Row a of the blend table: entry b is a * b / 255 rounded down.
unsigned char* MGetAlphaTable(unsigned char a);
// The same row for the pixel loops, inline (a at most 255).
inline const unsigned char* BlendRow(unsigned a) {
    return g_alpha_table + 256 * a;
}
