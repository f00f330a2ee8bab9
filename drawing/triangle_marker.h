#pragma once
#include "foundation/geometry_types.h"

// A small triangle template for markers: an equilateral triangle centred on the origin, y upwards.

extern float g_marker_triangle[6];  // the three corners (x, y) in order

// Stores the triangle of side size: (−0.5 × size, −0.288675 × size), (0.5 × size,
// −0.288675 × size), (0, 0.57735 × size); gives 0.57735 × size, the distance from the centre to
// each corner.
float MMakeTriangle(float size);
// The stored corners, each coordinate truncated towards zero; nothing for a null out.
void MGetTriangle(tagPOINT* out);
