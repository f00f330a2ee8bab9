#pragma once
// Small point and rectangle helpers of the map painters, also used by other subsystems. The
// rectangle test with every edge included, IsPointInRect, lives with the raster rectangles.
#include "foundation/geometry_types.h"
#include "raster/point_in_rect.h"

// 1 when both x and y are equal.
int Is2PointEqual(tagPOINT a, tagPOINT b);
// out = (x - r, y - r, x + r, y + r), each held inside the 32-bit range.
void MakeSquareRect(tagPOINT p, int r, tagRECT& out);
void MakeSquareRect(int x, int y, int r, tagRECT& out);
// Whether r (left <= right, top <= bottom) lies wholly inside the boundary, whose corners may
// come in either order: a label is shown whole or not at all.
bool IsRectWithin(const tagRECT& r, const tagRECT& boundary);
