#pragma once
// Float texture coordinates to integer texel positions. Every conversion truncates towards zero;
// values beyond the int range (or not a number, as from a depth of 0) are pinned instead of being
// left undefined, so hostile coordinates still give some texel and never undefined behaviour.
#include <cstdint>

#include "foundation/math_tables.h"

// Texel column or row of coordinate t (0.0 .. 1.0 across the texture) for a texture whose last
// column or row is last: trunc(last × t).
inline int TexelCoordinate(float t, int last) {
    return TruncToInt(static_cast<float>(last) * t);
}
