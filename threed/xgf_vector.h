#pragma once
// CXGFVector: the map view's 3-float vector operations (x, y, z), and the free vector functions of
// the view geometry. Normalize uses the foundation's table square root MSqrt (MMathInit must have
// run); Length uses the C library; Hermite blends are computed in double precision. The operations
// shared with the model engine's CGFVector are declared in math_family::VectorOps; they are
// class-wide and an output may be an input.
#include "threed/math_family.h"
#include "threed/view_records.h"

class CXGFVector final : public math_family::VectorOps<math_family::TableMaths> {
public:
    // out = (v, 1) x m without divide, in float or double.
    using VectorOps::Transform;
    static void Transform(double* out, const double (*m)[4], const double* v);
    // out = v x the upper 3 x 3 of m.
    static void TransformNormal(float* out, const float (*m)[4], const float* v);
};

static_assert(sizeof(CXGFVector) == sizeof(void*), "CXGFVector holds nothing but its virtual table pointer");
static_assert(sizeof(_D3DVECTOR) == sizeof(float[3]), "a _D3DVECTOR is passed on as its three floats");

// The C library's square root of x² + y² + z².
float D3DXVec3Length(const _D3DVECTOR* v);
// Scales v to the given length: v × length / |v|. A zero vector is divided by zero.
void Normalise(_D3DVECTOR* v, float length);
