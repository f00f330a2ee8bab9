#pragma once
// CGFVector: the model engine's 3-float vector operations (x, y, z), with the C library's square
// root for Length and Normalize and Hermite blends in float. The operations, shared with the map
// view's CXGFVector, are declared in math_family::VectorOps; they are class-wide and an output may
// be one of the inputs.
#include "threed/math_family.h"

class CGFVector final : public math_family::VectorOps<math_family::LibraryMaths> {};

static_assert(sizeof(CGFVector) == sizeof(void*), "CGFVector holds nothing but its virtual table pointer");

// x² + y² + z².
float FGFVecLengthSq(const float* v);
