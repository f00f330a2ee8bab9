#include "threed/gf_vector.h"

#include <cmath>
#include <cstdio>

#include "threed/float_array_ops.h"

void CGFVector::Zero(float* v) {
    float_array::Fill<3>(v, 0.0f);
}

void CGFVector::Copy(float* dst, const float* src) {
    float_array::Copy<3>(dst, src);
}

void CGFVector::Neg(float* v) {
    float_array::Scale<3>(v, -1.0f);
}

void CGFVector::Add(float* out, const float* a, const float* b) {
    float_array::Add<3>(out, a, b);
}

void CGFVector::Sub(float* out, const float* a, const float* b) {
    float_array::Sub<3>(out, a, b);
}

void CGFVector::Scalar(float* v, float s) {
    float_array::Scale<3>(v, s);
}

void CGFVector::Cross(float* out, const float* a, const float* b) {
    float_array::Cross(out, a, b);
}

float CGFVector::Dot(const float* a, const float* b) {
    return float_array::Dot<3>(a, b);
}

float CGFVector::Squared(const float* v) {
    return float_array::Dot<3>(v, v);
}

float CGFVector::Length(const float* v) {
    return std::sqrt(Squared(v));
}

void CGFVector::Normalize(float* v) {
    float_array::DivideOrUnitX(v, Length(v));
}

void CGFVector::Normal(float* out, const float* a, const float* b, const float* c) {
    float_array::TriangleNormal(out, a, b, c, Normalize);
}

void CGFVector::Transform(float* out, const float (*m)[4], const float* v) {
    float_array::TransformPoint(out, m, v);
}

void CGFVector::Cubic(float* out, const float* p0, const float* t0, const float* t1, const float* p1,
                      float s) {
    float_array::Cubic<float>(out, p0, t0, t1, p1, s);
}

void CGFVector::Dump(const float* v) {
    std::fprintf(stderr, "%f %f %f\n", v[0], v[1], v[2]);
}

float FGFVecLengthSq(const float* v) {
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}
