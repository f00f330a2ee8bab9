#pragma once
// The map display's rectangle test with every edge included, as the route search asks it before
// it enables its fast mode for short searches. (PtInRect in raster/rect.h excludes the right and
// bottom edges.)
#include "foundation/geometry_types.h"

// 1 when left <= x <= right and top <= y <= bottom, else 0.
int IsPointInRect(const tagRECT* rect, tagPOINT point);
