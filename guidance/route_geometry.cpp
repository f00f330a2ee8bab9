/*
 * Turns pairs of map points into headings and measures distances along a road's shape points.
 * Headings go through one quadrant routine that takes the angle off the meridian, truncated or
 * rounded by the caller; the class methods first stretch latitude offsets so that both axes have
 * the same scale. The distance functions read the road into the map's shared buffer, check the
 * segment numbers against its point count and then add the partial pieces at the ends to the whole
 * segments between.
 */
#include "guidance/route_geometry.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/geodesic.h"

namespace {

constexpr double kDegreesPerRadian = 57.29578;

// The heading of the vector (dx, dy) from an angle theta off the meridian, by quadrant; the axes
// are exact. A zero vector never reaches here.
int HeadingOfQuadrant(int64_t dx, int64_t dy, int theta) {
    if (dx == 0) {
        return dy > 0 ? 0 : 180;
    }
    if (dy == 0) {
        return dx < 0 ? 90 : 270;
    }
    // North-east, dx = 1 and dy = 1, has theta 45 and gives 360 - 45 = 315, as headings count
    // counter-clockwise.
    int heading;
    if (dx > 0) {
        heading = dy > 0 ? 360 - theta : 180 + theta;
    } else {
        heading = dy < 0 ? 180 - theta : theta;
    }
    // A small angle east of north can become 0 before it gets here, as for dx = 1, dy = 1000; 360
    // - 0 must then read 0.
    return heading == 360 ? 0 : heading;
}

// The angle between (dx, dy) and the meridian in degrees, before truncation or rounding.
double MeridianAngle(int64_t dx, int64_t dy) {
    // Differences of up to 360000000 micro-degrees square to about 1.3e17, which fits 64 bits but
    // not 32.
    const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    return std::acos(std::fabs(static_cast<double>(dy)) / length) * kDegreesPerRadian;
}

unsigned int WholeMetres(const tagPOINT& a, const tagPOINT& b) {
    return static_cast<unsigned int>(DistLoLa_WGS84_Haversine(a, b));
}

bool SamePoint(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

// The road's shape points, or null when there is no map, no road or the road cannot be read.
const tagPOINT* ReadRoadPoints(IGuidanceMap* map, uint32_t road, int* count) {
    *count = 0;
    if (!map || road == kNoTopologyId) {
        return nullptr;
    }
    unsigned short n = 0;
    const tagPOINT* points = map->GetSLineByID_StaticBuffer(road, &n);
    if (!points) {
        return nullptr;
    }
    *count = n;
    return points;
}

// Whole segments first..last (inclusive, in either order) of the road.
unsigned int SegmentsLength(const tagPOINT* points, int first, int last) {
    unsigned int sum = 0;
    const int lo = first < last ? first : last;
    const int hi = first < last ? last : first;
    for (int j = lo; j <= hi; ++j) {
        // Segment j ends at point j + 1, so the higher bound must not exceed the point count less
        // 2; the callers see to that.
        sum += WholeMetres(points[j], points[j + 1]);
    }
    return sum;
}

}  // namespace

int GetAngleBy2Pnt(int defaultHeading, const tagPOINT& a, const tagPOINT& b) {
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    if (dx == 0 && dy == 0) {
        return defaultHeading;
    }
    return HeadingOfQuadrant(dx, dy, static_cast<int>(MeridianAngle(dx, dy)));
}

void CRouteBase::ModifyRadio(const tagPOINT& ref, tagPOINT* p) const {
    if (!m_mapEngine) {
        return;
    }
    const double ratio = m_mapEngine->GetEarthRatio(ref);
    // With ratio 1.5, ref.y 1000 and p->y 1100 the result is 1000 + 150 = 1150.
    const double scaled = ref.y + std::trunc(ratio * (static_cast<double>(p->y) - ref.y));
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // Clamped first, because converting a double outside the 32-bit range is undefined.
    p->y = static_cast<int32_t>(scaled < kLow ? kLow : (scaled > kHigh ? kHigh : scaled));
}

int GetRoundedAngleBy2Pnt(const tagPOINT& a, const tagPOINT& b) {
    // 64-bit differences and squares: points of any distance give their true heading.
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    if (dx == 0 && dy == 0) {
        return 0;
    }
    return HeadingOfQuadrant(dx, dy, static_cast<int>(MeridianAngle(dx, dy) + 0.5));
}

int CRouteBase::GetAngle(const tagPOINT& a, tagPOINT b) const {
    ModifyRadio(a, &b);
    return GetRoundedAngleBy2Pnt(a, b);
}

int CRouteBase::GetAngleS(const tagPOINT& a, tagPOINT b, tagPOINT c, tagPOINT d) const {
    ModifyRadio(a, &b);
    ModifyRadio(a, &c);
    ModifyRadio(a, &d);
    const double x1 = static_cast<double>(b.x) - c.x;
    const double y1 = static_cast<double>(b.y) - c.y;
    const double x2 = static_cast<double>(d.x) - c.x;
    const double y2 = static_cast<double>(d.y) - c.y;
    const double lengths = std::sqrt(x1 * x1 + y1 * y1) * std::sqrt(x2 * x2 + y2 * y2);
    if (lengths == 0) {
        return 180;  // a leg of no length bends nothing
    }
    double cosine = (x1 * x2 + y1 * y2) / lengths;
    // Rounding can push the quotient just past 1 or -1, where acos gives no number.
    cosine = cosine > 1 ? 1 : (cosine < -1 ? -1 : cosine);
    return static_cast<int>(std::acos(cosine) * kDegreesPerRadian);
}

unsigned int GetDistanceNextCrossing(const tagPOINT& p, uint32_t road, const tagPOINT& nodePosition,
                                     int segment, IGuidanceMap* map) {
    int n = 0;
    const tagPOINT* points = ReadRoadPoints(map, road, &n);
    if (!points || n < 1) {
        return 0;
    }
    // With five points and segment 2, the first node is reached over segments 1 and 0 plus the
    // piece from point 2 to p, the last node over segment 3 plus the piece from p to point 3.
    if (SamePoint(nodePosition, points[0])) {
        if (segment < 0 || segment >= n) {
            return 0;
        }
        return (segment > 0 ? SegmentsLength(points, 0, segment - 1) : 0) + WholeMetres(points[segment], p);
    }
    if (segment > n - 2 || segment < -1) {
        return 0;
    }
    return (segment + 1 <= n - 2 ? SegmentsLength(points, segment + 1, n - 2) : 0) +
           WholeMetres(points[segment + 1], p);
}

unsigned int GetDistanceInSamePath(IGuidanceMap* map, uint32_t road, const tagPOINT& nodePosition,
                                   const tagPOINT& a, const tagPOINT& b, int segmentA, int segmentB) {
    int n = 0;
    const tagPOINT* points = ReadRoadPoints(map, road, &n);
    if (!points || segmentA < 0 || segmentB < 0 || segmentA > n - 2 || segmentB > n - 2) {
        return 0;
    }
    int step;
    if (SamePoint(nodePosition, points[n - 1]) && segmentA <= segmentB) {
        step = 1;
    } else if (SamePoint(nodePosition, points[0]) && segmentA >= segmentB) {
        step = -1;
    } else {
        return 0;
    }
    if (segmentA == segmentB) {
        return WholeMetres(a, b);
    }
    // Travelling forward segment j runs from point j to j + 1, backward from j + 1 to j.
    const int farEndA = step > 0 ? segmentA + 1 : segmentA;
    const int nearEndB = step > 0 ? segmentB : segmentB + 1;
    // From segment 1 to 4 this adds a to point 2 and point 4 to b, leaving segments 2 and 3; from
    // 4 to 1 it adds a to point 4 and point 2 to b, leaving the same two.
    unsigned int sum = WholeMetres(a, points[farEndA]) + WholeMetres(points[nearEndB], b);
    // Neighbouring segments have nothing between them; for 2 and 3 the call would get the bounds 3
    // and 2 and add both segments whole.
    if (std::abs(segmentB - segmentA) > 1) {
        sum += SegmentsLength(points, segmentA + step, segmentB - step);
    }
    return sum;
}
