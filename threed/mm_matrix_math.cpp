/*
 * Forwards the matrix operations to the shared row-major helpers in matrix4, working in place on
 * the caller's arrays and keeping no state. What is added here is the source of the angles'
 * values: the axis rotations pass in sine and cosine from the C library, and Camera is given this
 * class's own RotateY.
 */
#include "threed/mm_matrix_math.h"

#include <cmath>

#include "threed/gf_quaternion.h"
#include "threed/gf_vector.h"
#include "threed/matrix4_ops.h"

namespace {

// The angle is in radians, as std::sin takes it; the sine is computed in double and only the
// result is rounded to float.
float ExactSin(float a) {
    return static_cast<float>(std::sin(static_cast<double>(a)));
}

float ExactCos(float a) {
    return static_cast<float>(std::cos(static_cast<double>(a)));
}

}  // namespace

void CMMatrixMath::Zero(float (*m)[4]) {
    matrix4::Zero(m);
}

void CMMatrixMath::Identity(float (*m)[4]) {
    matrix4::Identity(m);
}

void CMMatrixMath::Copy(float (*dst)[4], const float (*src)[4]) {
    matrix4::Copy(dst, src);
}

void CMMatrixMath::Neg(float (*m)[4]) {
    matrix4::Neg(m);
}

void CMMatrixMath::Abs(float (*m)[4]) {
    matrix4::Abs(m);
}

void CMMatrixMath::Transpose(float (*m)[4]) {
    matrix4::Transpose(m);
}

void CMMatrixMath::Add(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    matrix4::Add(out, a, b);
}

void CMMatrixMath::Sub(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    matrix4::Sub(out, a, b);
}

// To scale by S and then move by T, call Mul(out, T, S): it stores S x T, and a row vector meets S
// first.
void CMMatrixMath::Mul(float (*out)[4], const float (*a)[4], const float (*b)[4]) {
    matrix4::Mul(out, a, b);
}

void CMMatrixMath::Scalar(float (*m)[4], float s) {
    matrix4::Scalar(m, s);
}

float CMMatrixMath::Det(const float (*m)[4]) {
    return matrix4::Det(m);
}

void CMMatrixMath::Adjoint(float (*m)[4]) {
    matrix4::Adjoint(m);
}

// The limit applies to the product of the pivots, so a uniform scale of 0.001 (product 1e-9)
// already returns 0. A caller that needs the matrix after a failure has to Copy it first.
int CMMatrixMath::Inv(float (*m)[4]) {
    return matrix4::Inv(m);
}

void CMMatrixMath::TranslateXyz(float (*m)[4], float x, float y, float z) {
    matrix4::TranslateXyz(m, x, y, z);
}

void CMMatrixMath::Translate(float (*m)[4], const float* v) {
    matrix4::TranslateXyz(m, v[0], v[1], v[2]);
}

void CMMatrixMath::ScaleXyz(float (*m)[4], float x, float y, float z) {
    matrix4::ScaleXyz(m, x, y, z);
}

void CMMatrixMath::Scale(float (*m)[4], const float* v) {
    matrix4::ScaleXyz(m, v[0], v[1], v[2]);
}

void CMMatrixMath::Dump(const float (*m)[4]) {
    matrix4::Dump(m);
}

void CMMatrixMath::RotateX(float (*m)[4], float a) {
    matrix4::RotateX(m, ExactSin(a), ExactCos(a));
}

void CMMatrixMath::RotateY(float (*m)[4], float a) {
    matrix4::RotateY(m, ExactSin(a), ExactCos(a));
}

void CMMatrixMath::RotateZ(float (*m)[4], float a) {
    matrix4::RotateZ(m, ExactSin(a), ExactCos(a));
}

void CMMatrixMath::Rotate(float (*m)[4], const float* q) {
    matrix4::Rotate(m, q);
}

void CMMatrixMath::RotateAxis(float (*m)[4], const float* axis, float angle) {
    float q[4];
    CGFSquat::AxisAngle(q, axis, angle);
    matrix4::Rotate(m, q);
}

// eye and at must differ, and the line between them must not be parallel to (0, 1, 0), or the
// cross product that gives the right vector is zero. roll is in radians.
void CMMatrixMath::Camera(float (*m)[4], const float* eye, const float* at, float roll) {
    matrix4::Camera<CGFVector>(m, eye, at, roll, RotateY);
}
