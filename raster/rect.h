#pragma once
// Rectangle helpers in the style of the Windows rectangle functions. Rectangles are left, top,
// right, bottom with right and bottom exclusive.
#include <cstdint>

#include "foundation/geometry_types.h"

// Store / copy the four fields; the pointers are not tested.
void SetRect(tagRECT* rect, int left, int top, int right, int bottom);
void CopyRect(tagRECT* dst, const tagRECT* src);
// 1 when left <= x < right and top <= y < bottom.
int PtInRect(const tagRECT* rect, const tagPOINT& point);
// 1 and the overlap in out (which may be a or b); 0 and out untouched when a or b is null or
// the two do not overlap (touching rectangles do not).
int IntersectRect(tagRECT* out, const tagRECT* a, const tagRECT* b);
