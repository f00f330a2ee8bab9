/*
 * Computes the corners of bands and arrow heads from the direction of a segment. The integer band
 * scales the slope directly, while the double band and the arrow head go through an angle cut to
 * whole degrees, which DirectionDegrees turns into the direction of the normal. Coordinate
 * differences are taken in 64 bits or in double, so that far apart points do not wrap. A null
 * output pointer makes a function return before it writes anything.
 */
#include "threed/outline_offsets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "foundation/int_clamp.h"
#include "foundation/math_tables.h"

namespace {

int Sign(int64_t v) {
    return (v > 0) - (v < 0);
}

// The sum is formed in 64 bits and then clamped, so a corner near the integer limits does not wrap
// to the other side.
tagPOINT Offset(tagPOINT p, int64_t nx, int64_t ny) {
    return {ClampToInt(p.x + nx), ClampToInt(p.y + ny)};
}

// dy / length, the cosine of the angle between a-b and north, kept inside acos's domain (MSqrt's
// length may come out slightly short).
double ClampCosine(double ratio) {
    return std::clamp(ratio, -1.0, 1.0);
}

// The whole-degree direction of the band's normal from the angle to north (0..180 degrees).
int DirectionDegrees(int angle, tagPOINT a, tagPOINT b) {
    // The angle to north is the same for east and west, so the coordinates pick the side. Callers
    // subtract 90 from the result: due north gives angle 0, then 270, then 180 degrees, whose
    // cosine -1 puts a.x - c at a.x + w, on the right.
    if (angle < 90) {
        return b.x <= a.x && a.y < b.y ? 270 - angle : angle + 270;
    }
    if (b.x > a.x && a.y >= b.y) {
        return angle - 90;
    }
    const int d = 270 - angle;
    return d < 0 ? d + 360 : d;
}

}  // namespace

void GetRectBy2PointsGis(tagPOINT a, tagPOINT b, int w, tagPOINT* p1, tagPOINT* p2, tagPOINT* p3,
                         tagPOINT* p4) {
    if (p1 == nullptr || p2 == nullptr || p3 == nullptr || p4 == nullptr) {
        return;
    }
    const int64_t dx = static_cast<int64_t>(b.x) - a.x;
    const int64_t dy = static_cast<int64_t>(b.y) - a.y;
    int64_t offX = w, offY = w;
    // Slanted segments split w by the slope. For dx = 3, dy = 4, w = 5, k is 4/3 and s is 5/3, so
    // offX is 4 and offY is 3, giving the normal (4, -3). With dx or dy at 0 both offsets stay w,
    // and the zero sign removes the one along the segment.
    if (dx != 0 && dy != 0) {
        const float k = static_cast<float>(std::llabs(dy)) / static_cast<float>(std::llabs(dx));
        const float s = MSqrt(k * k + 1.0f);
        offX = TruncToInt(static_cast<float>(w) * k / s + 0.5f);
        offY = TruncToInt(static_cast<float>(w) / s + 0.5f);
    }
    const int64_t nx = Sign(dy) * offX;
    const int64_t ny = dx == 0 ? 0 : -Sign(dx) * offY;
    *p1 = Offset(a, nx, ny);
    *p2 = Offset(a, -nx, -ny);
    *p3 = Offset(b, nx, ny);
    *p4 = Offset(b, -nx, -ny);
}

void GetRectBy2Points(tagPOINT a, tagPOINT b, int w, SFPOINT* p1, SFPOINT* p2, SFPOINT* p3, SFPOINT* p4) {
    if (p1 == nullptr || p2 == nullptr || p3 == nullptr || p4 == nullptr) {
        return;
    }
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    double c = 0.0, s = 0.0;
    // For a == b the division is skipped and c and s stay 0, which leaves all corners at a.
    if (length > 0.0) {
        const int angle = TruncToInt(std::acos(ClampCosine(dy / length)) * 360.0 / 6.2831854820251465);
        const double theta = (DirectionDegrees(angle, a, b) - 90) * 0.017453293005625408;
        c = w * std::cos(theta);
        s = w * std::sin(theta);
    }
    *p1 = {a.x - c, a.y + s};
    *p2 = {b.x - c, b.y + s};
    *p3 = {a.x + c, a.y - s};
    *p4 = {b.x + c, b.y - s};
}

void GetTrigPoints(tagPOINT a, tagPOINT b, int w, tagPOINT* left, tagPOINT* right, tagPOINT* tip) {
    if (left == nullptr || right == nullptr || tip == nullptr) {
        return;
    }
    const int64_t dx = static_cast<int64_t>(b.x) - a.x;
    const int64_t dy = static_cast<int64_t>(b.y) - a.y;
    // Without this exit the divisions by length below would divide by zero.
    if (dx == 0 && dy == 0) {
        *left = *right = *tip = b;
        return;
    }
    // The squared length in double: map-sized segments would wrap 32-bit integers.
    const float length =
        MSqrt(static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    const float fw = static_cast<float>(w);
    *tip = Offset(b, TruncToInt(static_cast<float>(dx) * fw / length),
                  TruncToInt(static_cast<float>(dy) * fw / length));
    // The angle in single precision, so that the quarter turns come out as whole degrees.
    const float radians = static_cast<float>(std::acos(ClampCosine(static_cast<float>(dy) / length)));
    const int angle = TruncToInt(radians * 360.0f / 6.2831855f);
    const float theta = static_cast<float>(DirectionDegrees(angle, a, b) - 90) * 0.017453292f;
    const double c = MCos(theta) * fw;
    const double s = MSin(theta) * fw;
    *left = {TruncToInt(b.x - c), TruncToInt(b.y + s)};
    *right = {TruncToInt(b.x + c), TruncToInt(b.y - s)};
}
