#pragma once
// Affine textured triangles and the plain-colour triangles behind the exported pointers
// MTriangleTexture and MTriangleTextureCorrect (with texturing off). Rows run from the top vertex
// to the row before the bottom vertex, each from the left edge rounded up to one pixel before the
// right edge rounded up (a pixel exactly on the right edge is left out). A triangle lying wholly
// inside the target is not clipped; any other is cut to the clip rectangle. Pixels go through
// g_pixel_begin and g_pixel_next, so the batch opacity applies. Nothing is drawn without a target
// or while texture drawing is off.

// Texture coordinates u and v (0.0 .. 1.0 across the texture) per corner; texel positions are
// interpolated in 22.10 fixed point along the edges and across each row.
void TriangleTexture(int ax, int ay, int bx, int by, int cx, int cy, float ua, float va, float ub, float vb, float uc,
                     float vc);
// The same triangle in the texture colour; the texture values are ignored.
void TriangleTextureColor(int ax, int ay, int bx, int by, int cx, int cy, float ua, float va, float ub, float vb,
                          float uc, float vc);
// The perspective triangle's arguments: the depths are dropped and the triangle filled in the
// texture colour.
void TriangleTextureCorrectColor(int ax, int ay, float wa, int bx, int by, float wb, int cx, int cy, float wc, float ua,
                                 float va, float ub, float vb, float uc, float vc);
