#pragma once
// Rectangle helpers of the list control: half-open rectangles, empty when either side is not
// positive.
#include <algorithm>

#include "foundation/geometry_types.h"

namespace list_rects {

inline bool IsEmpty(const tagRECT& rc) {
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

inline tagRECT Intersect(const tagRECT& a, const tagRECT& b) {
    return tagRECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

}  // namespace list_rects
