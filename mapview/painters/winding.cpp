#include "mapview/painters/winding.h"

#include <cstdint>

namespace {

// The sum of the corner votes: -1 for a negative cross product, +1 for a positive one.
template <typename Point, typename Cross>
int CornerVote(const Point* p, int n, Cross cross) {
    int vote = 0;
    for (int i = 1; i <= n; ++i) {
        const Point& a = p[i - 1];
        const Point& b = p[i % n];
        const Point& c = p[(i + 1) % n];
        const double turn = cross(a, b, c);
        vote += turn < 0 ? -1 : (turn > 0 ? 1 : 0);
    }
    return vote;
}

}  // namespace

int ClockWise(const _D3DVECTOR* points, int count) {
    if (!points || count < 3) {
        return 0;
    }
    const int vote =
        CornerVote(points, count, [](const _D3DVECTOR& a, const _D3DVECTOR& b, const _D3DVECTOR& c) {
            return static_cast<double>((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x));
        });
    return vote < 0 ? 1 : -1;
}

int ClockWise(const tagPOINT* points, int count) {
    if (!points || count < 3) {
        return 0;
    }
    const int vote = CornerVote(points, count, [](const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) {
        const int64_t e1x = int64_t{b.x} - a.x, e1y = int64_t{b.y} - a.y;
        const int64_t e2x = int64_t{c.x} - b.x, e2y = int64_t{c.y} - b.y;
        // Differences fit in 33 bits and their products in 66: exact in 128 bits, then only the sign
        // is needed.
        const __int128 turn = static_cast<__int128>(e1x) * e2y - static_cast<__int128>(e1y) * e2x;
        return turn < 0 ? -1.0 : (turn > 0 ? 1.0 : 0.0);
    });
    return vote < -2 ? 1 : -1;
}
