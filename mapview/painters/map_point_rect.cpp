/*
 * Compares points, builds squares whose edges saturate instead of wrapping, and tests containment
 * after sorting the boundary's edges.
 */
#include "mapview/painters/map_point_rect.h"

#include <algorithm>
#include <cstdint>

namespace {

// c + d held inside the 32-bit range.
int32_t Shifted(int c, int64_t d) {
    // The sum is formed in 64 bits, so INT32_MAX + 1 yields INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(c + d, INT32_MIN, INT32_MAX));
}

}  // namespace

int Is2PointEqual(tagPOINT a, tagPOINT b) {
    return a.x == b.x && a.y == b.y ? 1 : 0;
}

void MakeSquareRect(tagPOINT p, int r, tagRECT& out) {
    MakeSquareRect(p.x, p.y, r, out);
}

void MakeSquareRect(int x, int y, int r, tagRECT& out) {
    // r is widened before it is negated, since -INT32_MIN does not fit an int.
    out = tagRECT{Shifted(x, -int64_t{r}), Shifted(y, -int64_t{r}), Shifted(x, r), Shifted(y, r)};
}

bool IsRectWithin(const tagRECT& r, const tagRECT& boundary) {
    return r.left >= std::min(boundary.left, boundary.right) && r.right <= std::max(boundary.left, boundary.right) &&
           r.top >= std::min(boundary.top, boundary.bottom) && r.bottom <= std::max(boundary.top, boundary.bottom);
}
