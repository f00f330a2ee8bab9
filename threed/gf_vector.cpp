/*
 * Computes a squared length in float without taking a root.
 */
#include "threed/gf_vector.h"

float FGFVecLengthSq(const float* v) {
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}
