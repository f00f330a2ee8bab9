#pragma once
// Component-wise arithmetic on short float arrays, shared by the vector and quaternion classes.
// Every operation reads its inputs before it writes, so an output may be one of its inputs.
#include <cmath>

namespace float_array {

// The length below which a vector or quaternion counts as zero (compared in double precision).
constexpr double kEpsilon = 1e-8;

template <int N>
void Fill(float* v, float value) {
    for (int i = 0; i < N; ++i) {
        v[i] = value;
    }
}

template <int N>
void Copy(float* dst, const float* src) {
    for (int i = 0; i < N; ++i) {
        dst[i] = src[i];
    }
}

template <int N>
void Scale(float* v, float s) {
    for (int i = 0; i < N; ++i) {
        v[i] *= s;
    }
}

template <int N>
void Add(float* out, const float* a, const float* b) {
    for (int i = 0; i < N; ++i) {
        out[i] = a[i] + b[i];
    }
}

template <int N>
void Sub(float* out, const float* a, const float* b) {
    for (int i = 0; i < N; ++i) {
        out[i] = a[i] - b[i];
    }
}

template <int N>
float Dot(const float* a, const float* b) {
    float sum = 0.0f;
    for (int i = 0; i < N; ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

// a x b of two 3-vectors.
inline void Cross(float* out, const float* a, const float* b) {
    const float x = a[1] * b[2] - a[2] * b[1];
    const float y = a[2] * b[0] - a[0] * b[2];
    const float z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// The Hermite blend p0 h1 + p1 h2 + t0 h3 + t1 h4 at s, per component, computed in Real.
template <typename Real>
void Cubic(float* out, const float* p0, const float* t0, const float* t1, const float* p1, float s) {
    const Real s1 = s;
    const Real s2 = s1 * s1;
    const Real s3 = s2 * s1;
    const Real h1 = Real(2) * s3 - Real(3) * s2 + Real(1);
    const Real h2 = Real(-2) * s3 + Real(3) * s2;
    const Real h3 = s3 - Real(2) * s2 + s1;
    const Real h4 = s3 - s2;
    for (int i = 0; i < 3; ++i) {
        out[i] = static_cast<float>(h1 * p0[i] + h2 * p1[i] + h3 * t0[i] + h4 * t1[i]);
    }
}

// out = (v, 1) x m without divide: rows 0 to 2 weighted by v plus row 3.
template <typename T>
void TransformPoint(T* out, const T (*m)[4], const T* v) {
    const T x = v[0], y = v[1], z = v[2];
    for (int c = 0; c < 3; ++c) {
        out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + m[3][c];
    }
}

// out = v x the upper 3 x 3 of m.
inline void TransformDirection(float* out, const float (*m)[4], const float* v) {
    const float x = v[0], y = v[1], z = v[2];
    for (int c = 0; c < 3; ++c) {
        out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c];
    }
}

// v / length, or (1, 0, 0) when the length is below the epsilon.
inline void DivideOrUnitX(float* v, float length) {
    if (std::fabs(length) < kEpsilon) {
        v[0] = 1.0f;
        v[1] = 0.0f;
        v[2] = 0.0f;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        v[i] /= length;
    }
}

// The unit normal (c - b) x (a - b) of a triangle, made unit by normalize(float*).
template <typename NormalizeFn>
void TriangleNormal(float* out, const float* a, const float* b, const float* c, NormalizeFn normalize) {
    float cb[3];
    float ab[3];
    Sub<3>(cb, c, b);
    Sub<3>(ab, a, b);
    Cross(out, cb, ab);
    normalize(out);
}

}  // namespace float_array
