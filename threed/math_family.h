#pragma once
// The 3-D maths classes of the map view (CXGFVector, CGFMatrixMath) and of the model engine
// (CGFVector, CMMatrixMath), written once. The two families share every formula and differ only in
// their arithmetic, which a traits struct supplies: where the square root of Normalize and the sine
// and cosine of the rotations come from, and the precision of the Hermite blend. The named classes
// derive from VectorOps and MatrixOps and add the members only their family has.
//
// Vectors are 3 floats (x, y, z); an output may be one of the inputs. Matrices are row-major
// float (*)[4] (the layout of _D3DMATRIX) used with row vectors: a point is (x, y, z, 1) x M, the
// translation lies in row 3 and applying A and then B is A x B. Note the order of Mul: Mul(out, a, b)
// stores b x a. Angles are radians. All operations are class-wide.
#include <cmath>
#include <cstdio>

#include "foundation/math_tables.h"
#include "threed/float_array_ops.h"
#include "threed/gf_quaternion.h"
#include "threed/matrix4_ops.h"

namespace math_family {

// The map view's arithmetic: the foundation's table square root and 512-step sine and cosine tables
// (MMathInit must have run); Hermite blends in double precision.
struct TableMaths {
    using BlendReal = double;
    static float Sqrt(float x) { return MSqrt(x); }
    static float Sin(float radians) { return MSin(radians); }
    static float Cos(float radians) { return MCos(radians); }
};

// The model engine's arithmetic: the C library's square root, sine and cosine computed in double
// precision; Hermite blends in float.
struct LibraryMaths {
    using BlendReal = float;
    static float Sqrt(float x) { return std::sqrt(x); }
    static float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
    static float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
};

template <typename Maths>
class VectorOps {
public:
    virtual ~VectorOps() = default;

    static void Zero(float* v) { float_array::Fill<3>(v, 0.0f); }
    static void Copy(float* dst, const float* src) { float_array::Copy<3>(dst, src); }
    static void Neg(float* v) { float_array::Scale<3>(v, -1.0f); }
    static void Add(float* out, const float* a, const float* b) { float_array::Add<3>(out, a, b); }
    // a - b.
    static void Sub(float* out, const float* a, const float* b) { float_array::Sub<3>(out, a, b); }
    static void Scalar(float* v, float s) { float_array::Scale<3>(v, s); }
    static void Cross(float* out, const float* a, const float* b) { float_array::Cross(out, a, b); }
    static float Dot(const float* a, const float* b) { return float_array::Dot<3>(a, b); }
    static float Squared(const float* v) { return float_array::Dot<3>(v, v); }
    // Always the C library's square root.
    static float Length(const float* v) { return std::sqrt(Squared(v)); }
    // v / Maths::Sqrt(v · v); a length below 1e-8 in magnitude gives (1, 0, 0).
    static void Normalize(float* v) { float_array::DivideOrUnitX(v, Maths::Sqrt(Squared(v))); }
    // Normalize((c - b) x (a - b)).
    static void Normal(float* out, const float* a, const float* b, const float* c) {
        float_array::TriangleNormal(out, a, b, c, Normalize);
    }
    // out = (v, 1) x m without divide.
    static void Transform(float* out, const float (*m)[4], const float* v) {
        float_array::TransformPoint(out, m, v);
    }
    // Hermite interpolation from p0 (tangent t0) to p1 (tangent t1) at s, blended in
    // Maths::BlendReal; the end point comes last.
    static void Cubic(float* out, const float* p0, const float* t0, const float* t1, const float* p1,
                      float s) {
        float_array::Cubic<typename Maths::BlendReal>(out, p0, t0, t1, p1, s);
    }
    // "%f %f %f\n" on the standard error stream.
    static void Dump(const float* v) { std::fprintf(stderr, "%f %f %f\n", v[0], v[1], v[2]); }
};

// The float matrix operations both families have. Outputs never alias inputs.
template <typename Maths>
class MatrixOps {
public:
    virtual ~MatrixOps() = default;

    static void Zero(float (*m)[4]) { matrix4::Zero(m); }
    static void Identity(float (*m)[4]) { matrix4::Identity(m); }
    static void Copy(float (*dst)[4], const float (*src)[4]) { matrix4::Copy(dst, src); }
    static void Neg(float (*m)[4]) { matrix4::Neg(m); }
    static void Abs(float (*m)[4]) { matrix4::Abs(m); }
    // In place.
    static void Transpose(float (*m)[4]) { matrix4::Transpose(m); }
    static void Add(float (*out)[4], const float (*a)[4], const float (*b)[4]) { matrix4::Add(out, a, b); }
    static void Sub(float (*out)[4], const float (*a)[4], const float (*b)[4]) { matrix4::Sub(out, a, b); }
    // out = b x a: b is applied first.
    static void Mul(float (*out)[4], const float (*a)[4], const float (*b)[4]) { matrix4::Mul(out, a, b); }
    static void Scalar(float (*m)[4], float s) { matrix4::Scalar(m, s); }
    static float Det(const float (*m)[4]) { return matrix4::Det(m); }
    // m becomes its classical adjugate.
    static void Adjoint(float (*m)[4]) { matrix4::Adjoint(m); }
    // m becomes its inverse: 1, or 0 when the running pivot product falls below 1e-8 (m is then
    // left partly reduced).
    static int Inv(float (*m)[4]) { return matrix4::Inv(m); }
    // m = T x m.
    static void TranslateXyz(float (*m)[4], float x, float y, float z) { matrix4::TranslateXyz(m, x, y, z); }
    static void Translate(float (*m)[4], const float* v) { matrix4::TranslateXyz(m, v[0], v[1], v[2]); }
    // m = m x S.
    static void ScaleXyz(float (*m)[4], float x, float y, float z) { matrix4::ScaleXyz(m, x, y, z); }
    static void Scale(float (*m)[4], const float* v) { matrix4::ScaleXyz(m, v[0], v[1], v[2]); }
    // m = R x m for the rotation by a about x, y or z, with the sine and cosine of Maths.
    static void RotateX(float (*m)[4], float a) { matrix4::RotateX(m, Maths::Sin(a), Maths::Cos(a)); }
    static void RotateY(float (*m)[4], float a) { matrix4::RotateY(m, Maths::Sin(a), Maths::Cos(a)); }
    static void RotateZ(float (*m)[4], float a) { matrix4::RotateZ(m, Maths::Sin(a), Maths::Cos(a)); }
    // m = R(q) x m for the quaternion q = (x, y, z, w).
    static void Rotate(float (*m)[4], const float* q) { matrix4::Rotate(m, q); }
    // Rotate by the quaternion CGFSquat::AxisAngle makes of the axis and angle.
    static void RotateAxis(float (*m)[4], const float* axis, float angle) {
        float q[4];
        CGFSquat::AxisAngle(q, axis, angle);
        matrix4::Rotate(m, q);
    }
    // The viewing matrix of a forward-looking camera at eye turned by roll about its forward axis:
    // view space x to the right, y forward, z up; built with the same family's vectors and rotation.
    static void Camera(float (*m)[4], const float* eye, const float* at, float roll) {
        matrix4::Camera<VectorOps<Maths>>(m, eye, at, roll, RotateY);
    }
    // Prints m on standard output, one line per column.
    static void Dump(const float (*m)[4]) { matrix4::Dump(m); }
};

}  // namespace math_family
