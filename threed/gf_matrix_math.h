#pragma once
// CGFMatrixMath: the map view's 4 x 4 matrix operations. Matrices are row-major float (*)[4]
// (the layout of _D3DMATRIX) used with row vectors: a point is (x, y, z, 1) x M, the translation
// lies in row 3 and applying A and then B is A x B. Note the order of Mul: Mul(out, a, b) stores
// b x a. Angles are radians; sines, cosines and tangents come from the foundation's 512-step
// tables and square roots from MSqrt, so MMathInit must have run. Outputs never alias inputs.
// The operations shared with the model engine's CMMatrixMath are declared in math_family::MatrixOps;
// this class adds the double-precision members, the view and projection builders and the transforms.
#include "threed/math_family.h"
#include "threed/view_records.h"

class CGFMatrixMath final : public math_family::MatrixOps<math_family::TableMaths> {
public:
    // The w of the latest float TransformCoord, before the divide.
    static float fLastW;

    using MatrixOps::Copy;
    using MatrixOps::Identity;
    static void Identity(double (*m)[4]);
    static void Copy(double (*dst)[4], const float (*src)[4]);
    // The identity with row 3 = (x, y, z, 1).
    static void Translation(float (*m)[4], float x, float y, float z);
    static void Translation(double (*m)[4], double x, double y, double z);
    // Right-handed look-at view matrix; the viewer looks along -z of view space.
    static void LookAtRH(float (*m)[4], const float* eye, const float* at, const float* up);
    // Right-handed perspective of a w x h view volume at the near plane zn, far plane zf.
    static void PerspectiveRH(float (*m)[4], float w, float h, float zn, float zf);
    // Right-handed perspective of the vertical field of view fovy and aspect width / height.
    static void PerspectiveFovRH(float (*m)[4], float fovy, float aspect, float zn, float zf);
    // out = (x, y, z, 1) x m divided by w; fLastW = w.
    static void TransformCoord(float* out, const float (*m)[4], float x, float y, float z);
    static void TransformCoord(float* out, const float (*m)[4], const float* in);
    // The same in double precision; fLastW is not touched.
    static void TransformCoord(double* out, const double (*m)[4], double x, double y, double z);
    static void TransformCoord(double* out, const double (*m)[4], const double* in);
    // out = (x, y, z) x the upper 3 x 3 of m: no translation, no divide.
    static void TransformNormal(float* out, const float (*m)[4], float x, float y, float z);
};

static_assert(sizeof(CGFMatrixMath) == sizeof(void*),
              "CGFMatrixMath holds nothing but its virtual table pointer");
static_assert(sizeof(_D3DMATRIX) == sizeof(float[4][4]),
              "a _D3DMATRIX is passed on as its float (*)[4] rows");

// Copies m into out and inverts out: out, or null when m is singular (out then holds the partly
// reduced matrix). det is never written.
_D3DMATRIX* D3DXMatrixInverse(_D3DMATRIX* out, float* det, const _D3DMATRIX* m);
