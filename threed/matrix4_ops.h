#pragma once
// Row-major 4 x 4 matrix arithmetic shared by the map view's matrix class and the model engine's.
// A point is the row vector (x, y, z, 1), so the translation lies in row 3 and applying A and then
// B is A x B. The rotations take their sine and cosine from the caller, which decides between the
// 512-step tables and the exact C library.
#include <cmath>

namespace matrix4 {

template <typename T>
void Identity(T (*m)[4]) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m[r][c] = r == c ? T(1) : T(0);
        }
    }
}

template <typename To, typename From>
void Copy(To (*dst)[4], const From (*src)[4]) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            dst[r][c] = static_cast<To>(src[r][c]);
        }
    }
}

template <typename T>
void Translation(T (*m)[4], T x, T y, T z) {
    Identity(m);
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
}

// out = (x, y, z, 1) x m, all four components.
template <typename T>
void TransformRow(T* out, const T (*m)[4], T x, T y, T z) {
    for (int c = 0; c < 4; ++c) {
        out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + m[3][c];
    }
}

void Zero(float (*m)[4]);
void Neg(float (*m)[4]);
void Abs(float (*m)[4]);
void Transpose(float (*m)[4]);
void Add(float (*out)[4], const float (*a)[4], const float (*b)[4]);
void Sub(float (*out)[4], const float (*a)[4], const float (*b)[4]);
// out = b x a: the second factor is applied first.
void Mul(float (*out)[4], const float (*a)[4], const float (*b)[4]);
void Scalar(float (*m)[4], float s);
float Det(const float (*m)[4]);
void Adjoint(float (*m)[4]);
// Gauss-Jordan elimination with full pivoting; 0 (m partly reduced) when the running pivot product
// falls below 1e-8 in magnitude, else 1.
int Inv(float (*m)[4]);
void TranslateXyz(float (*m)[4], float x, float y, float z);
void ScaleXyz(float (*m)[4], float x, float y, float z);
// m = R x m for the rotation about one axis by the angle whose sine and cosine are given.
void RotateX(float (*m)[4], float s, float c);
void RotateY(float (*m)[4], float s, float c);
void RotateZ(float (*m)[4], float s, float c);
// m = R(q) x m for the quaternion q = (x, y, z, w).
void Rotate(float (*m)[4], const float* q);
void Dump(const float (*m)[4]);

// The viewing matrix of a forward-looking camera: view space x to the right, y forward, z up. Vector
// supplies Sub, Cross and Normalize; rotateY(m, roll) turns m about y.
template <typename Vector, typename RotateYFn>
void Camera(float (*m)[4], const float* eye, const float* at, float roll, RotateYFn rotateY) {
    const float up[3] = {0.0f, 1.0f, 0.0f};
    float forward[3];
    float right[3];
    float top[3];
    Vector::Sub(forward, at, eye);
    Vector::Normalize(forward);
    Vector::Cross(right, forward, up);
    Vector::Cross(top, right, forward);
    Vector::Normalize(right);
    Vector::Normalize(forward);
    float basis[4][4];
    Identity(basis);
    for (int r = 0; r < 3; ++r) {
        basis[r][0] = right[r];
        basis[r][1] = forward[r];
        basis[r][2] = top[r];
    }
    float roller[4][4];
    Identity(roller);
    rotateY(roller, roll);
    Mul(m, roller, basis);
    TranslateXyz(m, -eye[0], -eye[1], -eye[2]);
}

}  // namespace matrix4
