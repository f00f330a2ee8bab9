#pragma once
// Winding of a polygon on the screen (y growing downwards): every corner i, with e1 = p[i] - p[i-1]
// and e2 = p[i+1] - p[i] (indexes modulo n), votes by the sign of e1.x * e2.y - e1.y * e2.x.
// The model renderer keeps faces for which the float form answers 1.
#include "foundation/geometry_types.h"
#include "threed/view_records.h"

// 0 for fewer than 3 points; 1 when more corners turn negatively than positively, else -1.
int ClockWise(const _D3DVECTOR* points, int count);
// 0 for fewer than 3 points or none; 1 when the vote is below -2, else -1. The cross products are
// exact for map coordinates of any size.
int ClockWise(const tagPOINT* points, int count);
