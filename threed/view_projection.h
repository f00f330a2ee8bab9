#pragma once
// The connection between the screen and the 3-D world of the map view: the matrix that maps world
// points to pixels and its inverse, the six planes of the view volume and the ground under a pixel.
// Matrices are row-major and used with row vectors, (x, y, z, 1) x M; the viewport matrix maps
// normalised x, y in [-1, 1] to pixels with y = +1 on the top row. MMathInit must have run.
#include "foundation/geometry_types.h"
#include "threed/view_records.h"

// out = world x view x proj x viewport matrix; returns out (null when an argument is missing).
_D3DMATRIX* D3DXMatrixProject(_D3DMATRIX* out, const _D3DVIEWPORT8* vp, const _D3DMATRIX* proj,
                              const _D3DMATRIX* view, const _D3DMATRIX* world);
// out = viewport⁻¹ x proj⁻¹ x view⁻¹ x world⁻¹; a singular factor goes unnoticed (its partly reduced
// matrix is used). Returns out (null when an argument is missing).
_D3DMATRIX* D3DXMatrixUnproject(_D3DMATRIX* out, const _D3DVIEWPORT8* vp, const _D3DMATRIX* proj,
                                const _D3DMATRIX* view, const _D3DMATRIX* world);
// in through the D3DXMatrixProject matrix with perspective divide; sets CGFMatrixMath::fLastW.
// Returns out (null when an argument is missing).
_D3DVECTOR* D3DXVec3Project(_D3DVECTOR* out, const _D3DVECTOR* in, const _D3DVIEWPORT8* vp,
                            const _D3DMATRIX* proj, const _D3DMATRIX* view, const _D3DMATRIX* world);
// The same with the D3DXMatrixUnproject matrix.
_D3DVECTOR* D3DXVec3Unproject(_D3DVECTOR* out, const _D3DVECTOR* in, const _D3DVIEWPORT8* vp,
                              const _D3DMATRIX* proj, const _D3DMATRIX* view, const _D3DMATRIX* world);

// The six normalised planes of the view volume in the space the view matrix takes as input, in
// order right, left, bottom, top, far, and the plane of normalised depth -1; a point is inside a
// plane when a x + b y + c z + d >= 0. vp is not used.
void FGCExtractFrustum(D3DXPLANE* planes, const _D3DVIEWPORT8* vp, const _D3DMATRIX* proj,
                       const _D3DMATRIX* view);

// 1 with the point where the ray through pixel (sx, sy) of a width x height viewport meets the
// plane through p0, p1, p2, written as (e2 · (X - p0), e1 · (X - p0), n · (X - p0)) with e1 = p1 - p0,
// e2 = p2 - p0, n = e2 x e1: the world point (x, y, 0) for the ground plane through (0, 0, 0),
// (0, 1, 0), (1, 0, 0). The line through the eye is used, so a pixel above the horizon gives a
// point behind the eye. 0 (out untouched) when the ray runs parallel to the plane, the viewport is
// empty or an argument is missing.
int FGCScreenTo3D(int sx, int sy, int width, int height, const _D3DVECTOR* p0, const _D3DVECTOR* p1,
                  const _D3DVECTOR* p2, _D3DVECTOR* out, const _D3DMATRIX* view, const _D3DMATRIX* proj);

// out = ground point of b minus ground point of a, the points first rescaled (truncating toward
// zero) from a srcWidth x srcHeight space to the width x height viewport. out is untouched when
// either ray runs parallel to the ground, a size is not positive or an argument is missing.
void FGCScreenVector(int width, int height, int srcWidth, int srcHeight, const tagPOINT* a, const tagPOINT* b,
                     _D3DVECTOR* out, const _D3DMATRIX* view, const _D3DMATRIX* proj);
