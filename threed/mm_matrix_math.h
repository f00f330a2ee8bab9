#pragma once
// CMMatrixMath: the model engine's 4 x 4 float matrix operations, with the same layout and
// arguments as CGFMatrixMath (row-major, row vectors, Mul(out, a, b) stores b x a) but exact
// rotations: sine and cosine come from the double-precision C library, and Camera builds on the
// model engine's vector operations (those of CGFVector). The operations are declared in
// math_family::MatrixOps; there are no double-precision members, no translation builder,
// transforms, look-at or perspective.
#include "threed/math_family.h"

class CMMatrixMath final : public math_family::MatrixOps<math_family::LibraryMaths> {};

static_assert(sizeof(CMMatrixMath) == sizeof(void*),
              "CMMatrixMath holds nothing but its virtual table pointer");
