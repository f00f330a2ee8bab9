#pragma once
// CXGFVector: the map view's 3-float vector operations (x, y, z), and the free vector functions of
// the view geometry. Normalize uses the foundation's table square root MSqrt (MMathInit must have
// run); Length uses the C library. The operations are class-wide; an output may be an input.
#include "threed/view_records.h"

class CXGFVector final {
public:
    virtual ~CXGFVector() = default;

    static void Zero(float* v);
    static void Copy(float* dst, const float* src);
    static void Neg(float* v);
    static void Add(float* out, const float* a, const float* b);
    // a - b.
    static void Sub(float* out, const float* a, const float* b);
    static void Scalar(float* v, float s);
    static void Cross(float* out, const float* a, const float* b);
    static float Dot(const float* a, const float* b);
    static float Squared(const float* v);
    static float Length(const float* v);
    // v / MSqrt(v · v); a length below 1e-8 in magnitude gives (1, 0, 0).
    static void Normalize(float* v);
    // Normalize((c - b) x (a - b)).
    static void Normal(float* out, const float* a, const float* b, const float* c);
    // out = (v, 1) x m without divide.
    static void Transform(float* out, const float (*m)[4], const float* v);
    static void Transform(double* out, const double (*m)[4], const double* v);
    // out = v x the upper 3 x 3 of m.
    static void TransformNormal(float* out, const float (*m)[4], const float* v);
    // Hermite interpolation from p0 (tangent t0) to p1 (tangent t1) at s, blended in double
    // precision; the end point comes last.
    static void Cubic(float* out, const float* p0, const float* t0, const float* t1, const float* p1,
                      float s);
    // "%f %f %f\n" on the standard error stream.
    static void Dump(const float* v);
};

// The C library's square root of x² + y² + z².
float D3DXVec3Length(const _D3DVECTOR* v);
// Scales v to the given length: v × length / |v|. A zero vector is divided by zero.
void Normalise(_D3DVECTOR* v, float length);
