#pragma once
// Perspective-correct textured triangles, the rasteriser behind MTriangleTextureCorrect while
// texturing is on: the 3-D model painter projects each face and passes every corner's screen
// point, homogeneous depth w and texture coordinates (0.0 .. 1.0 across the texture).
//
// U = (W − 1) × u / w, V = (H − 1) × v / w and Q = 1 / w vary linearly across the screen; the
// texel at a pixel is (U / Q, V / Q), truncated. The division is made exactly at the first pixel of
// each row, at the ends of every 32-pixel block and at the end of the row; in between the texel
// position steps in 22.10 fixed point. Rows and columns are cut to the target, never to the clip
// rectangle. A corner with w ≤ 0 (behind the camera) leaves the triangle undrawn.
void TriangleTextureCorrect(int ax, int ay, float wa, int bx, int by, float wb, int cx, int cy, float wc, float ua,
                            float va, float ub, float vb, float uc, float vc);
