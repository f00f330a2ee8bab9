#pragma once
// The texture state of the drawing library: one texture at a time, named by MDibBeginTexture,
// and the switch between the textured rasterisers and their plain-colour twins. Callers draw
// through the five exported pointers; with texturing on they sample the texture, with it off they
// fill the same shapes in the texture colour, so a caller whose texture is missing draws a flat
// shape through the same pointer.
//
// The usual sequence: MDibBeginTexture(texture); when it succeeds MDibTextureOn(1), else
// MDibTextureOn(0) and MDibBeginTexture(nullptr); MDibSetTextureColor(colour); calls through the
// pointers; MDibEndTexture(). Everything here belongs to the host's frame thread.
#include <cstdint>

#include "drawing/batch_draw.h"
#include "foundation/geometry_types.h"
#include "raster/dib.h"

extern int32_t g_texture_on;             // 1 while the textured set is in the five pointers
extern unsigned char g_texture_valid;    // 1 while a texture is loaded
extern unsigned char g_texture_drawing;  // 0: every textured and plain rasteriser draws nothing
extern unsigned int g_texture_color;     // fill colour of the plain rasterisers, 0x00BBGGRR

// The plain rasterisers draw only while both hold.
inline bool TextureDrawingEnabled() {
    return g_begin_batch_draw != 0 && g_texture_drawing != 0;
}

// The textured rasterisers also need a loaded texture (through the pointers drawing is never on
// without one; a direct call must not read rows that are gone).
inline bool TexturedDrawingEnabled() {
    return TextureDrawingEnabled() && g_texture_valid != 0;
}

// The current texture: size, rows (bottom-up), palette of an 8-bit texture, optional mask plane.
extern int32_t g_tex_width;
extern int32_t g_tex_height;
extern int32_t g_tex_right;   // width − 1
extern int32_t g_tex_bottom;  // height − 1
extern int32_t g_tex_line;    // row stride in bytes
extern unsigned char* g_tex_bits;
extern const tagRGBQUAD* g_tex_palette;
extern unsigned char* g_tex_mask;  // null when the texture has no mask plane
extern int32_t g_tex_mask_line;
extern int32_t g_tex_bit_count;
extern int32_t g_tex_reader_bit_count;  // depth the texel slots were last installed for, 0 at start

// The five exported rasterisers. Texture coordinates run from 0.0 to 1.0 across the texture; w is
// a corner's homogeneous depth.
using TriangleTextureFn = void (*)(int ax, int ay, int bx, int by, int cx, int cy, float ua, float va, float ub,
                                   float vb, float uc, float vc);
using TriangleTextureCorrectFn = void (*)(int ax, int ay, float wa, int bx, int by, float wb, int cx, int cy, float wc,
                                          float ua, float va, float ub, float vb, float uc, float vc);
using QuadrangleTextureFn = void (*)(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, float ua,
                                     float va, float ub, float vb, float uc, float vc, float ud, float vd);
using PolygonTextureFn = void (*)(tagPOINT* points, int count);
using PolygonTextureBorderFn = void (*)(tagPOINT* points, int count, unsigned int border);

extern TriangleTextureFn MTriangleTexture;
extern TriangleTextureCorrectFn MTriangleTextureCorrect;
extern QuadrangleTextureFn MQuadrangleTexture;
extern PolygonTextureFn MPolygonTexture;
extern PolygonTextureBorderFn MPolygonTextureBorder;

// Makes texture (8 bits with palette, 16 or 24 bits) the current texture: 1 when it is loaded.
// A missing or unusable texture is refused: with texturing off the plain rasterisers may then
// draw and the result is 1; with texturing on all texture drawing is closed and the result is 0.
int MDibBeginTexture(M_DIB* texture);
// Forgets the texture and stops all texture drawing until the next successful begin or
// MDibTextureOn(0); the pointers stay as they are.
void MDibEndTexture();
// Sets the plain fill colour; gives the previous one.
unsigned int MDibSetTextureColor(unsigned int colour);
// on = 0 installs the plain set and enables drawing; any other value installs the textured set and
// disables drawing while no texture is loaded. Gives the previous state, for restoring it.
int MDibTextureOn(int on);
