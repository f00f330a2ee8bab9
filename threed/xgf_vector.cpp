#include "threed/xgf_vector.h"

#include <cmath>
#include <cstdio>

#include "foundation/math_tables.h"
#include "threed/float_array_ops.h"

void CXGFVector::Zero(float* v) {
    float_array::Fill<3>(v, 0.0f);
}

void CXGFVector::Copy(float* dst, const float* src) {
    float_array::Copy<3>(dst, src);
}

void CXGFVector::Neg(float* v) {
    float_array::Scale<3>(v, -1.0f);
}

void CXGFVector::Add(float* out, const float* a, const float* b) {
    float_array::Add<3>(out, a, b);
}

void CXGFVector::Sub(float* out, const float* a, const float* b) {
    float_array::Sub<3>(out, a, b);
}

void CXGFVector::Scalar(float* v, float s) {
    float_array::Scale<3>(v, s);
}

void CXGFVector::Cross(float* out, const float* a, const float* b) {
    float_array::Cross(out, a, b);
}

float CXGFVector::Dot(const float* a, const float* b) {
    return float_array::Dot<3>(a, b);
}

float CXGFVector::Squared(const float* v) {
    return float_array::Dot<3>(v, v);
}

float CXGFVector::Length(const float* v) {
    return std::sqrt(Squared(v));
}

void CXGFVector::Normalize(float* v) {
    float_array::DivideOrUnitX(v, MSqrt(Squared(v)));
}

void CXGFVector::Normal(float* out, const float* a, const float* b, const float* c) {
    float_array::TriangleNormal(out, a, b, c, Normalize);
}

void CXGFVector::Transform(float* out, const float (*m)[4], const float* v) {
    float_array::TransformPoint(out, m, v);
}

void CXGFVector::Transform(double* out, const double (*m)[4], const double* v) {
    float_array::TransformPoint(out, m, v);
}

void CXGFVector::TransformNormal(float* out, const float (*m)[4], const float* v) {
    float_array::TransformDirection(out, m, v);
}

void CXGFVector::Cubic(float* out, const float* p0, const float* t0, const float* t1, const float* p1,
                       float s) {
    float_array::Cubic<double>(out, p0, t0, t1, p1, s);
}

void CXGFVector::Dump(const float* v) {
    std::fprintf(stderr, "%f %f %f\n", v[0], v[1], v[2]);
}

float D3DXVec3Length(const _D3DVECTOR* v) {
    return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
}

void Normalise(_D3DVECTOR* v, float length) {
    const float norm = D3DXVec3Length(v);
    v->x = v->x * length / norm;
    v->y = v->y * length / norm;
    v->z = v->z * length / norm;
}
