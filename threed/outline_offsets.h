#pragma once
// Offsets of the outline builders: the corners of a band of half-width w around a segment a-b and
// the corners of an arrow head at b. The normal n used is the right-hand one of the direction of
// travel with y upwards (for a-b eastwards it points to lower y).
#include "foundation/geometry_types.h"
#include "threed/view_records.h"

// Integer band: p1 = a + n, p2 = a - n, p3 = b + n, p4 = b - n, |n| = w up to the rounding of
// its components (exact when a-b is horizontal or vertical). For a == b all four are a.
void GetRectBy2PointsGis(tagPOINT a, tagPOINT b, int w, tagPOINT* p1, tagPOINT* p2, tagPOINT* p3,
                         tagPOINT* p4);

// The band in doubles through a whole-degree direction (up to one degree off the segment's):
// p1 = a + n, p2 = b + n along the right side, p3 = a - n, p4 = b - n along the left. For a == b
// all four are a.
void GetRectBy2Points(tagPOINT a, tagPOINT b, int w, SFPOINT* p1, SFPOINT* p2, SFPOINT* p3, SFPOINT* p4);

// Arrow head at b: tip w beyond b along a-b; left = b + n and right = b - n (|n| = w, through a
// whole-degree direction), so the head is isosceles with base 2w through b and height w. For
// a == b all three are b.
void GetTrigPoints(tagPOINT a, tagPOINT b, int w, tagPOINT* left, tagPOINT* right, tagPOINT* tip);
