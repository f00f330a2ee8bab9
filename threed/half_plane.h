#pragma once
// The half-plane tests shared by the polygon clippers: on which side of the directed line a-b a
// point lies, how an edge s-e lies against it, and the crossing of an edge with an axis-parallel
// clip line found in integers.
#include "foundation/geometry_types.h"

// 1 when (y - a.y)(b.x - a.x) - (x - a.x)(b.y - a.y) <= 0 (on the line or to its right with y
// upwards), else 0. The products are exact for any int32 input.
int check_point(tagPOINT a, tagPOINT b, int x, int y);

// How edge s-e lies against a-b, with cs = check_point(a, b, s) and ce = check_point(a, b, e):
// 1 both are 1, 2 neither is, 3 only s is, 4 only e is.
int check_line(tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e);

// The crossing of edge s-e with the horizontal (a.y == b.y) or else vertical line through a-b,
// found by halving s-e: s moves towards the crossing until it lies within one unit of the line
// (it is not snapped onto it). Meant for edges whose ends lie on opposite sides; for any other
// edge the halving stops once it cannot shrink further and the point reached is returned.
void get_intersection_point(tagPOINT* out, tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e);
