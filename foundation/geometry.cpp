/*
 * Answers planar questions about points, segments, polygons and rectangles without keeping any
 * state. Integer input is either widened before it is subtracted or multiplied, or converted to
 * float points so that the 2-D and 3-D cases share one segment routine. The polyline search runs
 * that routine over each pair of neighbouring vertices and keeps the nearest result. Yes-or-no
 * results come back as 1 or 0, and output parameters are written only on success.
 */
#include "foundation/geometry.h"

#include <cmath>
#include <cstdint>

#include "foundation/math_tables.h"

namespace {

// Wide enough for a product of two coordinate products: the 32-bit forms overflow on GIS spans.
using Wide = __int128;

constexpr float kPolylineFar = 999999.0f;

// Same sign and neither zero: both points lie strictly on one side of the line.
bool StrictlyOneSide(Wide s1, Wide s2) {
    // A zero means the point lies on the line itself, so it fails both tests and touching segments
    // still count as meeting.
    return (s1 > 0 && s2 > 0) || (s1 < 0 && s2 < 0);
}

// Integer division that puts the quotient on the nearest integer.
int RoundedQuotient(Wide numerator, Wide denominator) {
    // Division truncates towards zero, so half the denominator is first added away from zero: 7 /
    // 2 becomes (7 + 1) / 2 = 4, and -7 / 2 becomes (-7 - 1) / 2 = -4.
    const Wide half = (denominator < 0 ? -denominator : denominator) / 2;
    return static_cast<int>((numerator < 0 ? numerator - half : numerator + half) / denominator);
}

tagXYZ ToXYZ(const tagPOINT& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), 0.0f};
}

float Difference(int32_t a, int32_t b) {
    // The subtraction is done in 64 bits because two 32-bit coordinates can differ by more than an
    // int32_t holds.
    return static_cast<float>(static_cast<int64_t>(a) - b);
}

}  // namespace

int pnpoly(int n, const tagPOINT* pts, const tagPOINT& pt) {
    int inside = 0;
    // j trails i by one vertex and starts at the last, so the first edge tested is the one that
    // closes the polygon.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const tagPOINT& pi = pts[i];
        const tagPOINT& pj = pts[j];
        // Each edge owns its lower end but not its upper one, so a ray through a shared vertex is
        // not counted twice on a rising or falling chain. Horizontal edges never pass, which keeps
        // the divisor below from being zero.
        if ((pi.y <= pt.y && pt.y < pj.y) || (pj.y <= pt.y && pt.y < pi.y)) {
            const float crossing =
                Difference(pj.x, pi.x) * Difference(pt.y, pi.y) / Difference(pj.y, pi.y) + pi.x;
            if (crossing > static_cast<float>(pt.x)) {
                inside = !inside;
            }
        }
    }
    return inside;
}

float Dist_2D(const tagPOINT& a, const tagPOINT& b) {
    const float dx = Difference(a.x, b.x);
    const float dy = Difference(a.y, b.y);
    return MSqrt(dx * dx + dy * dy);
}

float Dist_3D(tagXYZ a, tagXYZ b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return MSqrt(dx * dx + dy * dy + dz * dz);
}

float Magnitude(const tagXYZ* a, const tagXYZ* b) {
    return Dist_3D(*a, *b);
}

int Dist_PointToLine(const tagXYZ* p, const tagXYZ* a, const tagXYZ* b, float* dist, tagXYZ* foot) {
    const tagXYZ ab = {b->x - a->x, b->y - a->y, b->z - a->z};
    // Without this exit the division by the squared length below would be 0 / 0.
    if (ab.x == 0.0f && ab.y == 0.0f && ab.z == 0.0f) {
        *foot = *a;
        *dist = Dist_3D(*a, *p);
        return 1;
    }
    const float length = Magnitude(a, b);
    // u is the position of the foot along ab, 0 at a and 1 at b. For a = (0, 0), b = (10, 0) and p
    // = (3, 4) it is 30 / 100 = 0.3, so the foot is (3, 0) and the distance 4.
    const float u = ((p->x - a->x) * ab.x + (p->y - a->y) * ab.y + (p->z - a->z) * ab.z) / (length * length);
    if (u >= 0.0f && u <= 1.0f) {
        *foot = {a->x + u * ab.x, a->y + u * ab.y, a->z + u * ab.z};
        *dist = Dist_3D(*p, *foot);
        return 1;
    }
    // The foot falls beyond an end, so the nearer end is the answer; b is taken on a tie.
    const float toA = Dist_3D(*a, *p);
    const float toB = Dist_3D(*b, *p);
    *foot = toA < toB ? *a : *b;
    *dist = toA < toB ? toA : toB;
    return 1;
}

int Dist_PointToPolyLine(const tagPOINT& pt, const tagPOINT* pts, int n, float* dist, tagPOINT* foot,
                         int* segment) {
    if (n < 2) {
        return 0;
    }
    const tagXYZ p = ToXYZ(pt);
    float best = kPolylineFar;
    tagXYZ bestFoot = {0.0f, 0.0f, 0.0f};
    int bestSegment = -1;
    for (int k = 0; k + 1 < n; ++k) {
        const tagXYZ a = ToXYZ(pts[k]);
        const tagXYZ b = ToXYZ(pts[k + 1]);
        float d;
        tagXYZ f;
        Dist_PointToLine(&p, &a, &b, &d, &f);
        // The strict test keeps the earliest segment when several are equally near, as at a shared
        // vertex.
        if (d < best) {
            best = d;
            bestFoot = f;
            bestSegment = k;
        }
    }
    // The ends, each with the segment it belongs to.
    const struct {
        tagXYZ point;
        int segment;
    } ends[] = {{ToXYZ(pts[0]), 0}, {ToXYZ(pts[n - 1]), n - 2}};
    for (const auto& end : ends) {
        const float d = Dist_3D(end.point, p);
        if (d < best) {
            best = d;
            bestFoot = end.point;
            bestSegment = end.segment;
        }
    }
    if (bestSegment < 0) {
        return 0;
    }
    *dist = best;
    *foot = {static_cast<int32_t>(bestFoot.x), static_cast<int32_t>(bestFoot.y)};
    *segment = bestSegment;
    return 1;
}

int FGCInsideRect2D(const int* rect, int x, int y) {
    return rect[0] <= x && x < rect[2] && rect[1] <= y && y < rect[3] ? 1 : 0;
}

int FGCInsideRect2D(const tagRECT* rect, int x, int y) {
    return rect->left <= x && x < rect->right && rect->top <= y && y < rect->bottom ? 1 : 0;
}

int FGCInsideRect2D(const float* rect, float x, float y) {
    // The tolerance shifts both bounds down: a rectangle from 0 to 10 takes x from about -0.001 to
    // just under 9.999.
    const float tolerance = 0.001f;
    return rect[0] - tolerance <= x && rect[2] - x > tolerance && rect[1] - tolerance <= y &&
                   rect[3] - y > tolerance
               ? 1
               : 0;
}

int MLineIntersect(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, int* x, int* y) {
    // Line AB as p·x + q·y + r = 0; C and D must not lie strictly on one side of it.
    const Wide p = Wide(by) - ay;
    const Wide q = Wide(ax) - bx;
    const Wide r = Wide(bx) * ay - Wide(ax) * by;
    if (StrictlyOneSide(p * cx + q * cy + r, p * dx + q * dy + r)) {
        return 0;
    }
    // Line CD likewise for A and B.
    const Wide p2 = Wide(dy) - cy;
    const Wide q2 = Wide(cx) - dx;
    const Wide r2 = Wide(dx) * cy - Wide(cx) * dy;
    if (StrictlyOneSide(p2 * ax + q2 * ay + r2, p2 * bx + q2 * by + r2)) {
        return 0;
    }
    // Cramer's rule on the two line equations. For (0,0)-(4,4) and (0,4)-(4,0), den is -32 and
    // both numerators are -64, which gives the point (2, 2).
    const Wide den = p * q2 - p2 * q;
    if (den == 0) {
        return 0;
    }
    *x = RoundedQuotient(q * r2 - q2 * r, den);
    *y = RoundedQuotient(p2 * r - p * r2, den);
    return 1;
}

float DistancePointLine_nosqrt(int px, int py, int ax, int ay, int bx, int by) {
    const int64_t abx = int64_t(bx) - ax;
    const int64_t aby = int64_t(by) - ay;
    const Wide lengthSquared = Wide(abx) * abx + Wide(aby) * aby;
    if (lengthSquared == 0) {
        // A squared distance cannot be negative, so -1 stays distinct from a point lying on the
        // segment, which gives 0.
        return -1.0f;
    }
    const Wide dot = Wide(int64_t(px) - ax) * abx + Wide(int64_t(py) - ay) * aby;
    const float u = static_cast<float>(dot) / static_cast<float>(lengthSquared);
    if (u < 0.0f || u > 1.0f) {
        return -1.0f;
    }
    const float fx = static_cast<float>(ax) + static_cast<float>(abx) * u;
    const float fy = static_cast<float>(ay) + static_cast<float>(aby) * u;
    const float ex = fx - static_cast<float>(px);
    const float ey = fy - static_cast<float>(py);
    return ex * ex + ey * ey;
}

unsigned int Get2PointDist(const tagPOINT& a, const tagPOINT& b) {
    // One operand is converted first, so the subtraction itself runs in double and cannot
    // overflow.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    // Two points at the far ends of the 32-bit plane are further apart than an unsigned int holds.
    const double distance = std::sqrt(dx * dx + dy * dy);
    return distance < 4294967295.0 ? static_cast<unsigned int>(distance) : 0xFFFFFFFFu;
}
