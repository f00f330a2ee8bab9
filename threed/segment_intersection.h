#pragma once
// Crossing points of two lines or two segments in single precision, the first running from a1 to
// a2 and the second from b1 to b2. The crossing is always computed along the first one and
// truncated toward zero. Parallel or degenerate input, and a crossing at the first point of both,
// report no crossing (0, out untouched). A null out only asks whether there is a crossing.
#include "foundation/geometry_types.h"
#include "threed/view_records.h"

// 1 and the crossing of the infinite lines through a1-a2 and b1-b2; else 0.
int Intersect2D_Segments(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                         float b2y, tagPOINT* out);

// As Intersect2D_Segments, but 1 only when the crossing lies on both segments, ends included.
int Intersect2D_Segments_Inner(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                               float b2y, tagPOINT* out);

// Segments a1-a2 and b1-b2 (Intersect2D_Segments_Inner on the coordinates as floats).
int FindIntersection(tagPOINT a1, tagPOINT a2, tagPOINT b1, tagPOINT b2, tagPOINT* out);

// Lines through a1-a2 and b1-b2 (Intersect2D_Segments on the coordinates as floats).
int FindIntersectionGis(tagPOINT a1, tagPOINT a2, tagPOINT b1, tagPOINT b2, tagPOINT* out);

// Lines through a1-a2 and b1-b2 given in doubles (Intersect2D_Segments on them as floats).
int FindIntersection(SFPOINT a1, SFPOINT a2, SFPOINT b1, SFPOINT b2, tagPOINT* out);
