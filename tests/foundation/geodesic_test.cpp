/*
 * Checks great-circle distances in metres between points given as micro-degrees of longitude and
 * latitude, with MMathInit called before the first distance.
 */
#include "foundation/geodesic.h"

#include <gtest/gtest.h>

#include "foundation/math_tables.h"

namespace {

TEST(Haversine, GreatCircleMetres) {
    MMathInit();
    struct Case {
        const char* name;
        tagPOINT a;
        tagPOINT b;
        float metres;
        float tolerance;
    } cases[] = {
        {"same point", {121000000, 31000000}, {121000000, 31000000}, 0.0f, 1e-3f},
        {"one degree of latitude",
         {121000000, 31000000},
         {121000000, 32000000},
         111125.0f,
         111125.0f * 0.0005f},
        {"one degree of longitude at 31 N",
         {121000000, 31000000},
         {122000000, 31000000},
         95252.5f,
         95252.5f * 0.0005f},
        {"antipodes", {0, 0}, {180000000, 0}, 20002522.0f, 0.0f},
    };
    // A degree of longitude shrinks with the cosine of the latitude: 111125 * cos(31 degrees) is
    // about 95253 m. The antipodes have a tolerance of 0, so that result must match the float
    // exactly.
    for (const Case& c : cases) {
        EXPECT_NEAR(DistLoLa_WGS84_Haversine(c.a, c.b), c.metres, c.tolerance) << c.name;
    }
}

}  // namespace
