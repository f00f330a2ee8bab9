/*
 * Computes great-circle metres from integer micro-degrees. The helpers turn coordinates into
 * half-angle sines and latitude cosines, and the public function combines these into the haversine
 * term, takes its root and scales the arcsine.
 */
#include "foundation/geodesic.h"

#include <cmath>
#include <cstdint>

#include "foundation/math_tables.h"

namespace {

constexpr float kHalfRadiansPerMicroDegree = 8.726646e-9f;  // π / 360 per million
constexpr float kRadiansPerMicroDegree = 1.7453292e-8f;     // π / 180 per million
constexpr double kEarthDiameter = 12734000.0;
constexpr float kHalfCircumference = 20002522.0f;

float HalfAngleSine(int32_t from, int32_t to) {
    const float difference = static_cast<float>(static_cast<int64_t>(from) - to);
    return static_cast<float>(std::sin(static_cast<double>(difference * kHalfRadiansPerMicroDegree)));
}

double LatitudeCosine(int32_t latitude) {
    return std::cos(static_cast<double>(static_cast<float>(latitude) * kRadiansPerMicroDegree));
}

}  // namespace

float DistLoLa_WGS84_Haversine(const tagPOINT& a, const tagPOINT& b) {
    const float s1 = HalfAngleSine(a.y, b.y);
    const float s2 = HalfAngleSine(a.x, b.x);
    const float s2Squared = s2 * s2;
    const float h = s1 * s1 + static_cast<float>(s2Squared * LatitudeCosine(a.y) * LatitudeCosine(b.y));
    const float r = MSqrt(h);
    // Rounding can lift r above 1 for nearly opposite points, where asin has no value.
    if (r >= 1.0f) {
        return kHalfCircumference;
    }
    // asin gives half the central angle, so the diameter, not the radius, turns it into an arc.
    return static_cast<float>(std::asin(static_cast<double>(r)) * kEarthDiameter);
}
