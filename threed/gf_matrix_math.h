#pragma once
// CGFMatrixMath: the map view's 4 x 4 matrix operations. Matrices are row-major float (*)[4]
// (the layout of _D3DMATRIX) used with row vectors: a point is (x, y, z, 1) x M, the translation
// lies in row 3 and applying A and then B is A x B. Note the order of Mul: Mul(out, a, b) stores
// b x a. Angles are radians; sines, cosines and tangents come from the foundation's 512-step
// tables and square roots from MSqrt, so MMathInit must have run. Outputs never alias inputs.
#include "threed/view_records.h"

class CGFMatrixMath final {
public:
    virtual ~CGFMatrixMath() = default;

    // The w of the latest float TransformCoord, before the divide.
    static float fLastW;

    static void Zero(float (*m)[4]);
    static void Identity(float (*m)[4]);
    static void Identity(double (*m)[4]);
    static void Copy(float (*dst)[4], const float (*src)[4]);
    static void Copy(double (*dst)[4], const float (*src)[4]);
    static void Neg(float (*m)[4]);
    static void Abs(float (*m)[4]);
    // In place.
    static void Transpose(float (*m)[4]);
    static void Add(float (*out)[4], const float (*a)[4], const float (*b)[4]);
    static void Sub(float (*out)[4], const float (*a)[4], const float (*b)[4]);
    // out = b x a: b is applied first.
    static void Mul(float (*out)[4], const float (*a)[4], const float (*b)[4]);
    static void Scalar(float (*m)[4], float s);
    static float Det(const float (*m)[4]);
    // m becomes its classical adjugate.
    static void Adjoint(float (*m)[4]);
    // m becomes its inverse: 1, or 0 when the running pivot product falls below 1e-8 (m is then
    // left partly reduced).
    static int Inv(float (*m)[4]);
    // The identity with row 3 = (x, y, z, 1).
    static void Translation(float (*m)[4], float x, float y, float z);
    static void Translation(double (*m)[4], double x, double y, double z);
    // m = T x m.
    static void TranslateXyz(float (*m)[4], float x, float y, float z);
    static void Translate(float (*m)[4], const float* v);
    // m = m x S.
    static void ScaleXyz(float (*m)[4], float x, float y, float z);
    static void Scale(float (*m)[4], const float* v);
    // m = R x m for a table rotation about x, y or z.
    static void RotateX(float (*m)[4], float a);
    static void RotateY(float (*m)[4], float a);
    static void RotateZ(float (*m)[4], float a);
    // m = R(q) x m for the quaternion q = (x, y, z, w).
    static void Rotate(float (*m)[4], const float* q);
    // Rotate by the quaternion CGFSquat::AxisAngle makes of the axis and angle.
    static void RotateAxis(float (*m)[4], const float* axis, float angle);
    // Right-handed look-at view matrix; the viewer looks along -z of view space.
    static void LookAtRH(float (*m)[4], const float* eye, const float* at, const float* up);
    // Right-handed perspective of a w x h view volume at the near plane zn, far plane zf.
    static void PerspectiveRH(float (*m)[4], float w, float h, float zn, float zf);
    // Right-handed perspective of the vertical field of view fovy and aspect width / height.
    static void PerspectiveFovRH(float (*m)[4], float fovy, float aspect, float zn, float zf);
    // The viewing matrix of a forward-looking camera at eye turned by roll about its forward axis:
    // view space x to the right, y forward, z up.
    static void Camera(float (*m)[4], const float* eye, const float* at, float roll);
    // out = (x, y, z, 1) x m divided by w; fLastW = w.
    static void TransformCoord(float* out, const float (*m)[4], float x, float y, float z);
    static void TransformCoord(float* out, const float (*m)[4], const float* in);
    // The same in double precision; fLastW is not touched.
    static void TransformCoord(double* out, const double (*m)[4], double x, double y, double z);
    static void TransformCoord(double* out, const double (*m)[4], const double* in);
    // out = (x, y, z) x the upper 3 x 3 of m: no translation, no divide.
    static void TransformNormal(float* out, const float (*m)[4], float x, float y, float z);
    // Prints m on standard output, one line per column.
    static void Dump(const float (*m)[4]);
};

// Copies m into out and inverts out: out, or null when m is singular (out then holds the partly
// reduced matrix). det is never written.
_D3DMATRIX* D3DXMatrixInverse(_D3DMATRIX* out, float* det, const _D3DMATRIX* m);
