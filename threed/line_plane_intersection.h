#pragma once
// Where a segment crosses a plane or a 2-D line. Both ends of the segment count (0 <= t <= 1);
// integer points are worked in float and the crossing is truncated toward zero.
#include "foundation/geometry_types.h"
#include "threed/view_records.h"

// 1 with the crossing point of segment p0-p1 in out; 2 when the segment lies in the plane; 0 when
// it misses the plane, runs parallel to it off the plane, or an argument is missing.
int IntersectLinePlane(const _D3DVECTOR* p0, const _D3DVECTOR* p1, const D3DXPLANE* plane, _D3DVECTOR* out);
// The same for integer points at z = 0.
int IntersectLinePlane(const tagPOINT* p0, const tagPOINT* p1, const D3DXPLANE* plane, tagPOINT* out);
// The same against the 2-D line a x + b y + c = 0; 0 when a and b are both 0 (no line).
int IntersectLinePlane2D(const tagPOINT* p0, const tagPOINT* p1, const D3DXPLANE2D* line, tagPOINT* out);
