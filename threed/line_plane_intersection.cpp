/*
 * Finds where a segment meets a plane or a 2-D line by solving for t in p0 + t (p1 - p0). Each
 * entry point turns away null arguments, forms num and den from its own equation and leaves the
 * verdict to one shared test, so all three treat end points and parallel segments alike. The
 * output is written only with the answer 1.
 */
#include "threed/line_plane_intersection.h"

#include <cmath>

#include "foundation/math_tables.h"

namespace {

constexpr double kParallel = 1e-8;

// 1 with the segment parameter t = num / den when 0 <= t <= 1; for a segment parallel to the plane
// (|den| below 1e-8) 2 when it lies in it (num exactly 0), else 0.
int CrossingParameter(float num, float den, float* t) {
    // den grows with the length of the segment and of the plane's normal, so this fixed bound is
    // not an angle. A segment of no length also ends here: 2 when its point satisfies the
    // equation, else 0.
    if (std::fabs(static_cast<double>(den)) < kParallel) {
        return num == 0.0f ? 2 : 0;
    }
    *t = num / den;
    return *t >= 0.0f && *t <= 1.0f ? 1 : 0;
}

// The integer point p0 + t (p1 - p0) worked in float, truncated toward zero.
tagPOINT PointAlong(float x0, float y0, float dx, float dy, float t) {
    return {MInt(x0 + t * dx), MInt(y0 + t * dy)};
}

}  // namespace

int IntersectLinePlane(const _D3DVECTOR* p0, const _D3DVECTOR* p1, const D3DXPLANE* plane, _D3DVECTOR* out) {
    if (p0 == nullptr || p1 == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    const float dx = p1->x - p0->x;
    const float dy = p1->y - p0->y;
    const float dz = p1->z - p0->z;
    const float den = plane->a * dx + plane->b * dy + plane->c * dz;
    const float num = -(plane->a * p0->x + plane->b * p0->y + plane->c * p0->z + plane->d);
    float t = 0.0f;
    const int result = CrossingParameter(num, den, &t);
    if (result == 1) {
        *out = {p0->x + t * dx, p0->y + t * dy, p0->z + t * dz};
    }
    return result;
}

int IntersectLinePlane(const tagPOINT* p0, const tagPOINT* p1, const D3DXPLANE* plane, tagPOINT* out) {
    if (p0 == nullptr || p1 == nullptr || plane == nullptr || out == nullptr) {
        return 0;
    }
    const float x0 = static_cast<float>(p0->x);
    const float y0 = static_cast<float>(p0->y);
    const float dx = static_cast<float>(p1->x) - x0;
    const float dy = static_cast<float>(p1->y) - y0;
    const float den = plane->a * dx + plane->b * dy;
    const float num = -(plane->a * x0 + plane->b * y0 + plane->d);
    float t = 0.0f;
    const int result = CrossingParameter(num, den, &t);
    if (result == 1) {
        *out = PointAlong(x0, y0, dx, dy, t);
    }
    return result;
}

int IntersectLinePlane2D(const tagPOINT* p0, const tagPOINT* p1, const D3DXPLANE2D* line, tagPOINT* out) {
    if (p0 == nullptr || p1 == nullptr || line == nullptr || out == nullptr ||
        (line->a == 0.0f && line->b == 0.0f)) {
        return 0;
    }
    // The line is anchored where it meets the y axis, or the x axis when b is 0; the check above
    // then guarantees that a is not 0. For x - 5 = 0 the anchor is (5, 0), and the segment (0, 0)
    // to (10, 4) gives num 5, den 10, t 0.5 and the point (5, 2).
    const bool onXAxis = line->b == 0.0f;
    const float px = onXAxis ? -line->c / line->a : 0.0f;
    const float py = onXAxis ? 0.0f : -line->c / line->b;
    const float x0 = static_cast<float>(p0->x);
    const float y0 = static_cast<float>(p0->y);
    const float dx = static_cast<float>(p1->x) - x0;
    const float dy = static_cast<float>(p1->y) - y0;
    const float den = line->a * dx + line->b * dy;
    const float num = -(line->a * (x0 - px) + line->b * (y0 - py));
    float t = 0.0f;
    const int result = CrossingParameter(num, den, &t);
    if (result == 1) {
        *out = PointAlong(x0, y0, dx, dy, t);
    }
    return result;
}
