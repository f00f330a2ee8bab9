#pragma once
// CMMatrixMath: the model engine's 4 x 4 float matrix operations, with the same layout and
// arguments as CGFMatrixMath (row-major, row vectors, Mul(out, a, b) stores b x a) but exact
// rotations: sine and cosine come from the double-precision C library. There are no
// double-precision members, no translation builder, transforms, look-at or perspective.
class CMMatrixMath final {
public:
    virtual ~CMMatrixMath() = default;

    static void Zero(float (*m)[4]);
    static void Identity(float (*m)[4]);
    static void Copy(float (*dst)[4], const float (*src)[4]);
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
    // m becomes its inverse: 1, or 0 when the running pivot product falls below 1e-8.
    static int Inv(float (*m)[4]);
    // m = T x m.
    static void TranslateXyz(float (*m)[4], float x, float y, float z);
    static void Translate(float (*m)[4], const float* v);
    // m = m x S.
    static void ScaleXyz(float (*m)[4], float x, float y, float z);
    static void Scale(float (*m)[4], const float* v);
    // Prints m on standard output, one line per column.
    static void Dump(const float (*m)[4]);
    // m = R x m for an exact rotation about x, y or z.
    static void RotateX(float (*m)[4], float a);
    static void RotateY(float (*m)[4], float a);
    static void RotateZ(float (*m)[4], float a);
    // m = R(q) x m for the quaternion q = (x, y, z, w).
    static void Rotate(float (*m)[4], const float* q);
    // Rotate by the quaternion CGFSquat::AxisAngle makes of the axis and angle.
    static void RotateAxis(float (*m)[4], const float* axis, float angle);
    // The viewing matrix of a forward-looking camera (as CGFMatrixMath::Camera, with the model
    // engine's vectors and an exact roll).
    static void Camera(float (*m)[4], const float* eye, const float* at, float roll);
};
