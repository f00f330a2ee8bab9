#pragma once
// Outcode primitives of a floating-point Cohen-Sutherland line clipper.
#include "threed/view_records.h"

// Outcode of (x, y) against rect = (xmin, ymin, xmax, ymax) with a tolerance of 0.001: 1 left of
// xmin, 2 right of xmax, 4 below ymin, 8 above ymax, or-ed; 0 inside. 0 for a null rect.
int encode(float x, float y, float* rect);

// 1 when either end is inside (its code is 0).
int accept(int c1, int c2);

// 1 when both ends lie beyond the same boundary (the codes share a bit).
int reject(int c1, int c2);

// When *c1 is 0 and *c2 is not, exchanges the points and the codes so that the outside end comes
// first.
void swap_if_needed(_D3DVECTOR2* p1, _D3DVECTOR2* p2, int* c1, int* c2);
