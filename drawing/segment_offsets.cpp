/*
 * Turns a segment's direction into the offset across it by looking up the slope in the circle
 * tables, which must already be built.
 */
#include "drawing/segment_offsets.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/shape_tables.h"

Vertex PerpendicularOffset(Vertex a, Vertex b, int r) {
    if (r < 1 || r > kCircleMaxRadius) {
        return Vertex{0, 0};
    }
    const int64_t dx = b.x - a.x;
    const int64_t dy = b.y - a.y;
    if (dx == 0) {
        return Vertex{r, 0};
    }
    if (dy == 0) {
        return Vertex{0, r};
    }
    const int64_t adx = std::llabs(dx);
    const int64_t ady = std::llabs(dy);
    // The table has 256 slopes, so an exact diagonal takes 255 instead of 256; deltas 3 and 4 give
    // 192.
    const int64_t k = adx == ady ? 255 : (std::min(adx, ady) << 8) / std::max(adx, ady);
    const int64_t p = g_circle_table[r - 1].match[k][0];
    const int64_t q = g_circle_table[r - 1].match[k][1];
    const bool sameSign = (dx > 0) == (dy > 0);
    if (adx < ady) {
        return sameSign ? Vertex{p, -q} : Vertex{p, q};
    }
    return sameSign ? Vertex{-q, p} : Vertex{q, p};
}
