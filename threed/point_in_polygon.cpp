/*
 * Follows a ray from the point towards larger x and flips the result at each edge crossed, after
 * checking whether the point lies on that edge.
 */
#include "threed/point_in_polygon.h"

#include <cstdint>

namespace {

bool Spans(int yi, int yj, int y) {
    // Half-open in y: a horizontal edge never spans, so the crossing's divisor ys[j] - ys[i] is
    // not zero.
    return (yi <= y && y < yj) || (yj <= y && y < yi);
}

}  // namespace

int FGCInsidePolyInt(int n, int* xs, int* ys, int x, int y) {
    if (n < 1 || xs == nullptr || ys == nullptr) {
        return 0;
    }
    int inside = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        if (!Spans(ys[i], ys[j], y)) {
            continue;
        }
        // The product is taken in 64 bits so that map-sized polygons do not wrap.
        const float crossing =
            static_cast<float>((static_cast<int64_t>(xs[j]) - xs[i]) * (static_cast<int64_t>(y) - ys[i])) /
                static_cast<float>(static_cast<int64_t>(ys[j]) - ys[i]) +
            static_cast<float>(xs[i]);
        const float fx = static_cast<float>(x);
        if (crossing - 0.001f <= fx && fx <= crossing + 0.001f) {
            return 1;
        }
        if (crossing > fx) {
            inside ^= 1;
        }
    }
    return inside;
}
