#pragma once
// Convex quadrangles behind the exported pointer MQuadrangleTexture: textured (texturing on) or in
// the texture colour (texturing off). Rows run from the top corner to the row before the bottom
// corner, each from the left edge rounded up to one pixel before the right edge rounded up; rows
// and columns are cut to the target, never to the clip rectangle. Pixels go through g_pixel_begin
// and g_pixel_next, so the batch opacity applies. For corners that do not describe a convex
// quadrangle the area between the chosen edge chains is filled. Nothing is drawn without a target
// or while texture drawing is off.

// Texture coordinates (0.0 .. 1.0 across the texture) per corner, mapped affinely in 22.10. A
// texture with a mask plane is laid over the target: each texel is blended onto the pixel below
// with the texel's mask byte as its weight (0 keeps the pixel, 255 replaces it).
void QuadrangleTexture(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, float ua, float va, float ub,
                       float vb, float uc, float vc, float ud, float vd);
// The same quadrangle in the texture colour; the texture values are ignored.
void QuadrangleTextureColor(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, float ua, float va,
                            float ub, float vb, float uc, float vc, float ud, float vd);
