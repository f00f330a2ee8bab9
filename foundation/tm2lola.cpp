#include "foundation/tm2lola.h"

#include <cmath>

namespace {

constexpr double kMicro = 1000000.0;
constexpr double kCentralMeridianSeconds = 121.0 * 3600.0;
constexpr double kScale = 0.9999;
constexpr double kFalseEasting = 250000.0;
constexpr double kHalfPi = 1.5707963267948966;

// Offset of the shifted grid from the plain one.
constexpr double kShiftEasting = -841.4727;
constexpr double kShiftNorthing = 206.138;

constexpr double kFootpointStart = 0.4;
constexpr double kFootpointTolerance = 1e-12;
constexpr int kFootpointMaxSteps = 200;

double SecondsFromMicroDegrees(double microDegrees) {
    return microDegrees / kMicro * 3600.0;
}

double MicroDegreesFromSeconds(double seconds) {
    return seconds / 3600.0 * kMicro;
}

}  // namespace

void CTm2Lola::SetCoeff() {
    m_sin1 = 4.84813681e-06;
    m_sin1Pow2 = 2.3504430528476973e-11;
    m_sin1Pow3 = 1.1395269484319695e-16;
    m_sin1Pow4 = 5.524582544680002e-22;
    m_sin1Pow5 = 2.6783931994746587e-27;
    m_arcSecondsPerRadian = 206264.8062471;
    m_semiMajorAxis = 6378137.0;
    m_eccentricitySquared = 0.006694380035512704;
    m_secondEccentricitySquared = 0.006739496788261468;
    m_arcA = 6367449.145751466;
    m_arcB = -16038.50790843719;
    m_arcC = 16.83174944682878;
    m_arcD = -0.02161377767777991;
    m_arcE = -3.0784770786103945e-05;
}

double CTm2Lola::MeridianArc(double latitude) const {
    return m_arcA * latitude + m_arcB * std::sin(2.0 * latitude) + m_arcC * std::sin(4.0 * latitude) +
           m_arcD * std::sin(6.0 * latitude) + m_arcE * std::sin(8.0 * latitude);
}

double CTm2Lola::PrimeVerticalRadius(double latitude) const {
    const double sinLatitude = std::sin(latitude);
    return m_semiMajorAxis / std::sqrt(1.0 - m_eccentricitySquared * sinLatitude * sinLatitude);
}

// Northing: k0 (S + II Δλ² + III Δλ⁴); easting: false easting + k0 (IV Δλ + V Δλ³ + VI Δλ⁵),
// with Δλ in arc-seconds from the central meridian.
CTm2Lola::SGrid CTm2Lola::Forward() const {
    const double latitude = SecondsFromMicroDegrees(m_latMicroDegrees) / m_arcSecondsPerRadian;
    const double dl = SecondsFromMicroDegrees(m_lonMicroDegrees) - kCentralMeridianSeconds;
    const double nu = PrimeVerticalRadius(latitude);
    const double s = std::sin(latitude);
    const double c = std::cos(latitude);
    const double t2 = (s / c) * (s / c);
    const double eta2 = m_secondEccentricitySquared * c * c;

    const double ii = nu * s * c * m_sin1Pow2 / 2.0;
    const double iii = nu * s * c * c * c * m_sin1Pow4 / 24.0 * (5.0 - t2 + 9.0 * eta2 + 4.0 * eta2 * eta2);
    const double iv = nu * c * m_sin1;
    const double v = nu * c * c * c * m_sin1Pow3 / 6.0 * (1.0 - t2 + eta2);
    const double vi = nu * std::pow(c, 5) * m_sin1Pow5 / 120.0 *
                      (5.0 - 18.0 * t2 + t2 * t2 + 14.0 * eta2 - 58.0 * t2 * eta2);

    const double dl2 = dl * dl;
    SGrid grid;
    grid.northing = kScale * (MeridianArc(latitude) + dl2 * (ii + dl2 * iii));
    grid.easting = kFalseEasting + kScale * dl * (iv + dl2 * (v + dl2 * vi));
    return grid;
}

// Latitude: φ' − VII x² + VIII x⁴ − IX x⁶; longitude offset: X x − XI x³ + XII x⁵, with φ' the
// footpoint latitude of the northing, x the easting from the false easting and the radii scaled
// by k0.
int CTm2Lola::Inverse(SGrid grid) {
    double footpoint = 0.0;
    if (!std::isfinite(grid.easting) || !YPHI1(grid.northing / kScale, &footpoint) ||
        std::fabs(footpoint) >= kHalfPi) {
        return 0;
    }
    const double s = std::sin(footpoint);
    const double c = std::cos(footpoint);
    const double t = s / c;
    const double t2 = t * t;
    const double eta2 = m_secondEccentricitySquared * c * c;
    const double nu = kScale * PrimeVerticalRadius(footpoint);
    const double rho = nu / (1.0 + eta2);
    const double x = grid.easting - kFalseEasting;
    const double x2 = x * x;

    const double vii = t / (2.0 * rho * nu);
    const double viii = t / (24.0 * rho * nu * nu * nu) * (5.0 + 3.0 * t2 + eta2 - 9.0 * t2 * eta2);
    const double ix = t / (720.0 * rho * std::pow(nu, 5)) * (61.0 + 90.0 * t2 + 45.0 * t2 * t2);
    const double xPart = 1.0 / (c * nu);
    const double xi = 1.0 / (c * 6.0 * nu * nu * nu) * (nu / rho + 2.0 * t2);
    const double xii = 1.0 / (c * 120.0 * std::pow(nu, 5)) * (5.0 + 28.0 * t2 + 24.0 * t2 * t2);

    const double latitude = footpoint - x2 * (vii - x2 * (viii - x2 * ix));
    const double dl = x * (xPart - x2 * (xi - x2 * xii));
    m_latMicroDegrees = MicroDegreesFromSeconds(latitude * m_arcSecondsPerRadian);
    m_lonMicroDegrees = MicroDegreesFromSeconds(kCentralMeridianSeconds + dl * m_arcSecondsPerRadian);
    return 1;
}

int CTm2Lola::Lola2TwnGrid_WGS84() {
    const SGrid grid = Forward();
    m_easting = grid.easting;
    m_northing = grid.northing;
    return 1;
}

int CTm2Lola::TwnGrid2Lola_WGS84() {
    return Inverse({m_easting, m_northing});
}

int CTm2Lola::Lola2TwnGrid_WGS84_Hts() {
    const SGrid grid = Forward();
    m_easting = grid.easting + kShiftEasting;
    m_northing = grid.northing + kShiftNorthing;
    return 1;
}

int CTm2Lola::TwnGrid2Lola_WGS84_Hts() {
    return Inverse({m_easting - kShiftEasting, m_northing - kShiftNorthing});
}

double CTm2Lola::SCOND(double degrees, double minutes, double seconds) {
    return degrees * 3600.0 + minutes * 60.0 + seconds;
}

void CTm2Lola::SCDMS(double arcSeconds, double* degrees, double* minutes, double* seconds) {
    const double sign = arcSeconds < 0.0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(arcSeconds);
    double d = std::floor(magnitude / 3600.0);
    double m = std::floor((magnitude - d * 3600.0) / 60.0);
    double s = std::trunc((magnitude - d * 3600.0 - m * 60.0) * 100000.0 + 0.5) / 100000.0;
    if (std::fabs(s - 60.0) < 1e-6) {
        s = 0.0;
        m += 1.0;
    }
    if (m >= 60.0) {
        m -= 60.0;
        d += 1.0;
    }
    *degrees = sign * d;
    *minutes = sign * m;
    *seconds = sign * s;
}

int CTm2Lola::YPHI1(double meridianArc, double* latitude) const {
    double phi = kFootpointStart;
    for (int step = 0; step < kFootpointMaxSteps; ++step) {
        const double slope = m_arcA + 2.0 * m_arcB * std::cos(2.0 * phi) +
                             4.0 * m_arcC * std::cos(4.0 * phi) + 6.0 * m_arcD * std::cos(6.0 * phi) +
                             8.0 * m_arcE * std::cos(8.0 * phi);
        const double change = (MeridianArc(phi) - meridianArc) / slope;
        phi -= change;
        if (std::fabs(change) <= kFootpointTolerance) {
            *latitude = phi;
            return 1;
        }
    }
    return 0;
}
