/*
 * Finds where two lines or segments cross by solving for one parameter along each of them. Integer
 * and double points are converted to floats by OnFloats, which then calls whichever float routine
 * it is handed. Both float routines share FindCrossing and StoreAlongFirst and differ in whether
 * the parameters must lie between 0 and 1.
 */
#include "threed/segment_intersection.h"

#include "foundation/math_tables.h"

namespace {

struct FloatPoint {
    float x;
    float y;
};

// Line parameters of the crossing: ua along a1-a2, ub along b1-b2.
struct Crossing {
    float ua;
    float ub;
};

// False for parallel or degenerate lines and for a crossing at the first point of both.
bool FindCrossing(FloatPoint a1, FloatPoint a2, FloatPoint b1, FloatPoint b2, Crossing* crossing) {
    // For a from (0, 0) to (10, 0) and b from (4, -2) to (4, 6), den is 80, numA 32 and numB 20,
    // so ua is 0.4, ub is 0.25 and the crossing is (4, 0).
    const float den = (b2.y - b1.y) * (a2.x - a1.x) - (b2.x - b1.x) * (a2.y - a1.y);
    if (den == 0.0f) {
        return false;
    }
    const float numA = (b2.x - b1.x) * (a1.y - b1.y) - (b2.y - b1.y) * (a1.x - b1.x);
    const float numB = (a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x);
    if (numA == 0.0f && numB == 0.0f) {
        return false;
    }
    crossing->ua = numA / den;
    crossing->ub = numB / den;
    return true;
}

bool WithinSegment(float u) {
    return u >= 0.0f && u <= 1.0f;
}

// The crossing at ua along a1-a2; a null out only reports that there is one.
int StoreAlongFirst(FloatPoint a1, FloatPoint a2, float ua, tagPOINT* out) {
    if (out != nullptr) {
        out->x = TruncToInt(a1.x + ua * (a2.x - a1.x));
        out->y = TruncToInt(a1.y + ua * (a2.y - a1.y));
    }
    return 1;
}

// Integers up to 16,777,216 in magnitude convert exactly; larger ones may be rounded, so
// 16,777,217 becomes 16,777,216.
FloatPoint ToFloat(tagPOINT p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}
FloatPoint ToFloat(SFPOINT p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

using FloatIntersection = int (*)(float, float, float, float, float, float, float, float, tagPOINT*);

template <typename Point>
int OnFloats(FloatIntersection intersect, Point a1, Point a2, Point b1, Point b2, tagPOINT* out) {
    const FloatPoint p[] = {ToFloat(a1), ToFloat(a2), ToFloat(b1), ToFloat(b2)};
    return intersect(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, out);
}

}  // namespace

int Intersect2D_Segments(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                         float b2y, tagPOINT* out) {
    const FloatPoint a1{a1x, a1y}, a2{a2x, a2y};
    Crossing c{};
    // A tiny non-zero numerator can still round to 0 in the division, so the quotients are tested
    // here as well.
    if (!FindCrossing(a1, a2, {b1x, b1y}, {b2x, b2y}, &c) || (c.ua == 0.0f && c.ub == 0.0f)) {
        return 0;
    }
    return StoreAlongFirst(a1, a2, c.ua, out);
}

int Intersect2D_Segments_Inner(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                               float b2y, tagPOINT* out) {
    const FloatPoint a1{a1x, a1y}, a2{a2x, a2y};
    Crossing c{};
    if (!FindCrossing(a1, a2, {b1x, b1y}, {b2x, b2y}, &c) || !WithinSegment(c.ua) || !WithinSegment(c.ub)) {
        return 0;
    }
    return StoreAlongFirst(a1, a2, c.ua, out);
}

int FindIntersection(tagPOINT a1, tagPOINT a2, tagPOINT b1, tagPOINT b2, tagPOINT* out) {
    return OnFloats(Intersect2D_Segments_Inner, a1, a2, b1, b2, out);
}

int FindIntersectionGis(tagPOINT a1, tagPOINT a2, tagPOINT b1, tagPOINT b2, tagPOINT* out) {
    return OnFloats(Intersect2D_Segments, a1, a2, b1, b2, out);
}

// This overload differs from the tagPOINT one in meaning, not just in type: it accepts crossings
// beyond the ends of the segments.
int FindIntersection(SFPOINT a1, SFPOINT a2, SFPOINT b1, SFPOINT b2, tagPOINT* out) {
    return OnFloats(Intersect2D_Segments, a1, a2, b1, b2, out);
}
