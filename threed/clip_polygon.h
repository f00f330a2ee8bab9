#pragma once
// Sutherland-Hodgman clipping of closed polygons (the last point repeats the first; n points make
// n - 1 edges), against an axis-aligned rectangle or against a convex quadrilateral. Each of the
// four passes keeps one side of one clip edge and closes its result (index 0 repeats the last
// point); a pass that keeps nothing, or starts with fewer than 2 points, yields the single point
// (0, 0), so a polygon that vanishes comes back as count 1.
//
// The working lists come from the pool heap and are sized before every pass for the most points
// that pass can produce, so no polygon can overflow them. `out` receives only the final polygon:
// the overloads with outCapacity (in points) return 0 and leave out untouched when the result
// would not fit; the overloads without it take the capacity the callers size out for, 4n + 1
// points for the rectangle and 2n + 1 for the quadrilateral. 0 also stands for bad arguments
// (n < 1, a null array, capacity < 1) and a failed allocation.
#include <cstdint>

#include "foundation/geometry_types.h"

// Against r (left < right, top < bottom); in and out hold consecutive (x, y) pairs. Points on the
// rectangle's boundary are kept. Crossings lie within one unit of the boundary, not on it.
int clip_polygon(tagRECT r, int n, const int32_t* in, int32_t* out);
int clip_polygon(tagRECT r, int n, const int32_t* in, int32_t* out, int outCapacity);

// Against the quadrilateral quad[0..4] (quad[4] == quad[0]), keeping the strictly positive side
// of every edge quad[k]-quad[k+1] in the sense of check_point: the inside of a quadrilateral whose
// corners run counter-clockwise with y upwards. Points on an edge line count as outside.
int clip_polygon(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out);
int clip_polygon(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out, int outCapacity);

// The same two clippers for a ring as the map stores its areas: the closing edge from the last
// point back to the first is implied (a ring that repeats its first point is taken as it is).
// The result is closed as above.
int clip_ring(tagRECT r, int n, const int32_t* in, int32_t* out, int outCapacity);
int clip_ring(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out, int outCapacity);
