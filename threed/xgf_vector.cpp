/*
 * Forwards two matrix transforms to the shared float_array routines, and measures or rescales a
 * _D3DVECTOR.
 */
#include "threed/xgf_vector.h"

#include <cmath>

#include "threed/float_array_ops.h"

void CXGFVector::Transform(double* out, const double (*m)[4], const double* v) {
    float_array::TransformPoint(out, m, v);
}

void CXGFVector::TransformNormal(float* out, const float (*m)[4], const float* v) {
    float_array::TransformDirection(out, m, v);
}

float D3DXVec3Length(const _D3DVECTOR* v) {
    return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
}

void Normalise(_D3DVECTOR* v, float length) {
    // Taken before x changes, as all three divisions need the old length: (3, 0, 4) scaled to 10
    // becomes (6, 0, 8).
    const float norm = D3DXVec3Length(v);
    v->x = v->x * length / norm;
    v->y = v->y * length / norm;
    v->z = v->z * length / norm;
}
