#include "threed/half_plane.h"

#include <cstdint>

namespace {

// Differences of int32 values fit 33 bits, their products 66: evaluate them in 128 bits.
__extension__ typedef __int128 WideProduct;

int64_t Diff(int32_t a, int32_t b) {
    return static_cast<int64_t>(a) - b;
}

// Midpoint with each coordinate halved toward zero; the sum is taken in 64 bits.
tagPOINT Midpoint(tagPOINT s, tagPOINT e) {
    return {static_cast<int32_t>((static_cast<int64_t>(s.x) + e.x) / 2),
            static_cast<int32_t>((static_cast<int64_t>(s.y) + e.y) / 2)};
}

// Whether `line` lies on m's side away from s, or on m itself.
bool LiesBeyondOrOn(int32_t line, int32_t s, int32_t m) {
    return s < m ? line >= m : line <= m;
}

}  // namespace

int check_point(tagPOINT a, tagPOINT b, int x, int y) {
    const WideProduct cross = static_cast<WideProduct>(Diff(y, a.y)) * Diff(b.x, a.x) -
                              static_cast<WideProduct>(Diff(x, a.x)) * Diff(b.y, a.y);
    return cross <= 0 ? 1 : 0;
}

int check_line(tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e) {
    const int cs = check_point(a, b, s.x, s.y);
    const int ce = check_point(a, b, e.x, e.y);
    if (cs == ce) {
        return cs == 1 ? 1 : 2;
    }
    return cs == 1 ? 3 : 4;
}

void get_intersection_point(tagPOINT* out, tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e) {
    if (out == nullptr) {
        return;
    }
    const bool horizontal = a.y == b.y;
    const int32_t line = horizontal ? a.y : a.x;
    const auto coord = [horizontal](tagPOINT p) { return horizontal ? p.y : p.x; };
    while (Diff(coord(s), line) >= 2 || Diff(coord(s), line) <= -2) {
        const tagPOINT m = Midpoint(s, e);
        if (coord(m) == coord(s) || coord(m) == coord(e)) {
            break;  // s and e are adjacent: the line does not pass between them
        }
        if (LiesBeyondOrOn(line, coord(s), coord(m))) {
            s = m;
        } else {
            e = m;
        }
    }
    *out = s;
}
