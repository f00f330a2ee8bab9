/*
 * Tests a transverse Mercator conversion between WGS84 longitude and latitude and a grid with
 * central meridian 121°, false easting 250000 and scale 0.9999. The converter works through its
 * own fields: a caller fills one pair of coordinates, calls a method that returns 1 or 0, and
 * reads the other pair. Expected values come from geometry instead of stored samples: a
 * numerically integrated meridian arc, symmetry, local scale, conformality and round trips.
 * Further tests cover a shifted variant of the grid, failing input and the arc-second helpers.
 */
#include "foundation/tm2lola.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
// WGS84 as the converter uses it.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kEccentricitySquared = 0.006694380035512704;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// The meridian arc from the equator, integrated numerically from the meridian radius of
// curvature (Simpson's rule), independent of the converter's series.
double MeridianArcByIntegration(double latitudeDegrees) {
    // Simpson's rule needs an even number of intervals. The two ends weigh 1, odd points 4 and
    // inner even points 2.
    const int steps = 2000;
    // A southern latitude makes the step negative, so the arc comes out negative too, matching a
    // grid without a false northing.
    const double h = Radians(latitudeDegrees) / steps;
    auto radius = [](double phi) {
        const double w = 1.0 - kEccentricitySquared * std::sin(phi) * std::sin(phi);
        // The meridian radius is a(1 − e²) / w^1.5; multiplying w by its root gives that power
        // without calling pow.
        return kSemiMajorAxis * (1.0 - kEccentricitySquared) / (w * std::sqrt(w));
    };
    double sum = radius(0.0) + radius(steps * h);
    for (int i = 1; i < steps; ++i) {
        sum += radius(i * h) * (i % 2 ? 4.0 : 2.0);
    }
    return sum * h / 3.0;
}

// Fills the input fields in millionths of a degree and returns the whole converter, so a test can
// read the grid fields or go on to the inverse. A failed projection is recorded but doesn't stop
// the caller.
CTm2Lola Project(double lonDegrees, double latDegrees) {
    CTm2Lola tm;
    tm.m_lonMicroDegrees = lonDegrees * 1e6;
    tm.m_latMicroDegrees = latDegrees * 1e6;
    EXPECT_EQ(tm.Lola2TwnGrid_WGS84(), 1);
    return tm;
}

TEST(Tm2Lola, CentralMeridianAtTheEquatorIsTheFalseOrigin) {
    const CTm2Lola tm = Project(121.0, 0.0);
    // Exact comparison is intended: with no offset from the meridian, nothing may be added to the
    // false easting.
    EXPECT_EQ(tm.m_easting, 250000.0);
    EXPECT_EQ(tm.m_northing, 0.0);
}

TEST(Tm2Lola, NorthingOnTheCentralMeridianIsTheScaledMeridianArc) {
    for (double lat : {-40.0, 10.0, 22.0, 23.5, 25.3, 60.0, 89.0}) {
        const CTm2Lola tm = Project(121.0, lat);
        EXPECT_EQ(tm.m_easting, 250000.0) << lat;
        // The table's coefficients are exact to a few millimetres over a quarter meridian.
        EXPECT_NEAR(tm.m_northing, 0.9999 * MeridianArcByIntegration(lat), 0.005) << lat;
    }
}

TEST(Tm2Lola, EastingIsSymmetricAboutTheCentralMeridian) {
    for (double offset : {0.25, 1.0, 2.5}) {
        for (double lat : {-20.0, 22.0, 25.0}) {
            const CTm2Lola east = Project(121.0 + offset, lat);
            const CTm2Lola west = Project(121.0 - offset, lat);
            EXPECT_GT(east.m_easting, 250000.0);
            // Easting is odd and northing even in the longitude offset, so mirrored points lie
            // equally far from 250000 and share a northing.
            EXPECT_NEAR(east.m_easting - 250000.0, 250000.0 - west.m_easting, 1e-6) << offset << " " << lat;
            EXPECT_NEAR(east.m_northing, west.m_northing, 1e-6) << offset << " " << lat;
        }
    }
}

// On the central meridian the projection keeps the scale k0 along the parallel: a small step of
// longitude covers k0 times the parallel's radius times the angle.
TEST(Tm2Lola, ScaleOnTheCentralMeridianIsTheScaleFactor) {
    // Small enough for the higher terms of the series to vanish within the tolerance. At the
    // equator this step covers about 11.13 m.
    const double step = 1e-4;
    for (double lat : {0.0, 23.5, 50.0}) {
        const double phi = Radians(lat);
        // Radius of curvature in the prime vertical; times the cosine of the latitude it gives the
        // radius of the parallel.
        const double nu =
            kSemiMajorAxis / std::sqrt(1.0 - kEccentricitySquared * std::sin(phi) * std::sin(phi));
        const double expected = 0.9999 * nu * std::cos(phi) * Radians(step);
        EXPECT_NEAR(Project(121.0 + step, lat).m_easting - 250000.0, expected, expected * 1e-8) << lat;
    }
}

// A conformal map satisfies the Cauchy-Riemann equations in the isometric coordinates:
// dE/dλ = r dN/dφ and dN/dλ = −r dE/dφ, with r = ν cos φ / M (prime vertical over meridian
// radius). Checked by central differences well off the central meridian, where every term of
// the series counts.
TEST(Tm2Lola, ProjectionIsConformalOffTheCentralMeridian) {
    const double h = 1e-5;
    struct Point {
        double lon, lat;
    } points[] = {{123.0, 24.0}, {119.0, 22.0}, {123.5, -35.0}};
    for (const Point& p : points) {
        const CTm2Lola east = Project(p.lon + h, p.lat);
        const CTm2Lola west = Project(p.lon - h, p.lat);
        const CTm2Lola north = Project(p.lon, p.lat + h);
        const CTm2Lola south = Project(p.lon, p.lat - h);
        // All four differences span the same 2h, so the divisor cancels and they can be compared
        // undivided.
        const double dEdLon = east.m_easting - west.m_easting;
        const double dNdLon = east.m_northing - west.m_northing;
        const double dEdLat = north.m_easting - south.m_easting;
        const double dNdLat = north.m_northing - south.m_northing;
        const double phi = Radians(p.lat);
        const double w = 1.0 - kEccentricitySquared * std::sin(phi) * std::sin(phi);
        // With ν = a / √w and M = a(1 − e²) / w^1.5, the quotient ν / M reduces to w / (1 − e²),
        // so the semi-major axis drops out.
        const double r = std::cos(phi) * w / (1.0 - kEccentricitySquared);
        EXPECT_NEAR(dEdLon, r * dNdLat, std::fabs(dEdLon) * 1e-7) << p.lon << " " << p.lat;
        // The tolerance again follows dEdLon, because dNdLon is far smaller near the central
        // meridian and would make the bound too tight.
        EXPECT_NEAR(dNdLon, -r * dEdLat, std::fabs(dEdLon) * 1e-7) << p.lon << " " << p.lat;
    }
}

TEST(Tm2Lola, GridRoundTripReturnsTheLongitudeAndLatitude) {
    struct Point {
        double lon, lat;
    } points[] = {
        {121.0, 0.0},  {121.0, 23.5}, {120.2, 22.6}, {121.56, 25.04}, {119.5, 23.6},
        {122.0, 25.3}, {118.3, 24.4}, {123.5, 45.0}, {120.0, -33.9},  {121.0, 89.5},
    };
    for (const Point& p : points) {
        CTm2Lola tm = Project(p.lon, p.lat);
        // Cleared so that the inverse has to produce the coordinates and can't pass on values left
        // from the projection.
        tm.m_lonMicroDegrees = 0.0;
        tm.m_latMicroDegrees = 0.0;
        ASSERT_EQ(tm.TwnGrid2Lola_WGS84(), 1) << p.lon << " " << p.lat;
        // 1e-7 degrees is about a centimetre on the ground.
        EXPECT_NEAR(tm.m_lonMicroDegrees / 1e6, p.lon, 1e-7) << p.lon << " " << p.lat;
        EXPECT_NEAR(tm.m_latMicroDegrees / 1e6, p.lat, 1e-7) << p.lon << " " << p.lat;
    }
}

TEST(Tm2Lola, ShiftedGridIsOffsetBothWays) {
    const CTm2Lola plain = Project(120.9, 23.9);
    CTm2Lola shifted;
    shifted.m_lonMicroDegrees = plain.m_lonMicroDegrees;
    shifted.m_latMicroDegrees = plain.m_latMicroDegrees;
    EXPECT_EQ(shifted.Lola2TwnGrid_WGS84_Hts(), 1);
    // The shifted grid differs from the plain one by constants: 841.4727 less easting and 206.138
    // more northing. Its inverse must undo them without writing the result back to the grid
    // fields.
    EXPECT_NEAR(shifted.m_easting, plain.m_easting - 841.4727, 1e-9);
    EXPECT_NEAR(shifted.m_northing, plain.m_northing + 206.138, 1e-9);

    const double easting = shifted.m_easting;
    const double northing = shifted.m_northing;
    shifted.m_lonMicroDegrees = 0.0;
    shifted.m_latMicroDegrees = 0.0;
    EXPECT_EQ(shifted.TwnGrid2Lola_WGS84_Hts(), 1);
    EXPECT_NEAR(shifted.m_lonMicroDegrees, plain.m_lonMicroDegrees, 1e-3);
    EXPECT_NEAR(shifted.m_latMicroDegrees, plain.m_latMicroDegrees, 1e-3);
    EXPECT_EQ(shifted.m_easting, easting) << "the inverse leaves the grid fields alone";
    EXPECT_EQ(shifted.m_northing, northing);
}

TEST(Tm2Lola, InverseFailsOffTheEllipsoidAndLeavesTheFields) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double easting, northing;
    } cases[] = {
        {"northing not a number", 250000.0, nan},
        {"absurd northing does not converge", 250000.0, 1e30},
        {"northing beyond the pole", 250000.0, 2.0e7},
        {"easting not a number", nan, 2.6e6},
        {"infinite easting", std::numeric_limits<double>::infinity(), 2.6e6},
    };
    for (const Case& c : cases) {
        CTm2Lola tm;
        // Marker values; a failing inverse must report 0 and leave both of them as they were, in
        // the plain and the shifted form.
        tm.m_lonMicroDegrees = 1.0;
        tm.m_latMicroDegrees = 2.0;
        tm.m_easting = c.easting;
        tm.m_northing = c.northing;
        EXPECT_EQ(tm.TwnGrid2Lola_WGS84(), 0) << c.name;
        EXPECT_EQ(tm.TwnGrid2Lola_WGS84_Hts(), 0) << c.name;
        EXPECT_EQ(tm.m_lonMicroDegrees, 1.0) << c.name;
        EXPECT_EQ(tm.m_latMicroDegrees, 2.0) << c.name;
    }
}

TEST(Tm2Lola, FootpointLatitudeByNewtonIteration) {
    const CTm2Lola tm;
    // An impossible result for a zero arc, so the check below proves that a latitude was stored.
    double latitude = -1.0;
    ASSERT_EQ(tm.YPHI1(0.0, &latitude), 1);
    EXPECT_NEAR(latitude, 0.0, 1e-15);
    for (double lat : {-30.0, 23.5, 70.0}) {
        // The arc goes in without the 0.9999 scale, and the latitude comes back in radians.
        ASSERT_EQ(tm.YPHI1(MeridianArcByIntegration(lat), &latitude), 1) << lat;
        EXPECT_NEAR(latitude, Radians(lat), 1e-9) << lat;
    }
    latitude = 5.0;
    EXPECT_EQ(tm.YPHI1(std::numeric_limits<double>::quiet_NaN(), &latitude), 0);
    EXPECT_EQ(tm.YPHI1(1e30, &latitude), 0);
    EXPECT_EQ(latitude, 5.0) << "a failed search leaves the latitude alone";
}

TEST(Tm2Lola, ArcSecondsFromDegreesMinutesSeconds) {
    // 121 · 3600 + 30 · 60 + 36 = 437436. The parts are simply added, so for a negative angle each
    // part must carry the sign, as in −3600 − 1800 = −5400.
    EXPECT_DOUBLE_EQ(CTm2Lola::SCOND(121, 30, 36), 437436.0);
    EXPECT_DOUBLE_EQ(CTm2Lola::SCOND(0, 0, 12.5), 12.5);
    EXPECT_DOUBLE_EQ(CTm2Lola::SCOND(-1, -30, 0), -5400.0);
}

TEST(Tm2Lola, ArcSecondsSplitIntoDegreesMinutesSeconds) {
    struct Case {
        double arcSeconds;
        double degrees, minutes, seconds;
    } cases[] = {
        {437436.0, 121, 30, 36},
        {45.123456, 0, 0, 45.12346},
        {45.1234549, 0, 0, 45.12345},
        {59.9999996, 0, 1, 0},    // seconds round to 60: a minute is carried
        {3599.9999996, 1, 0, 0},  // and the 60th minute carries a degree
        {86399.999999, 24, 0, 0},
        {3600.0, 1, 0, 0},
        {-437436.0, -121, -30, -36},  // every part takes the sign
        {0.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double d = -99, m = -99, s = -99;
        CTm2Lola::SCDMS(c.arcSeconds, &d, &m, &s);
        EXPECT_EQ(d, c.degrees) << c.arcSeconds;
        EXPECT_EQ(m, c.minutes) << c.arcSeconds;
        EXPECT_NEAR(s, c.seconds, 1e-9) << c.arcSeconds;
        // Rounding to five decimals can shift the sum by up to 0.000005, which this tolerance
        // allows.
        EXPECT_NEAR(CTm2Lola::SCOND(d, m, s), c.arcSeconds, 1e-5) << "the parts add up again";
    }
}

}  // namespace
