#pragma once
// Conversion between WGS84 longitude/latitude and the Taiwan transverse Mercator grid: central
// meridian 121°, scale factor 0.9999, false easting 250,000 m. The series are written in
// arc-seconds (powers of sin 1″). Longitude and latitude are held in micro-degrees, the grid in
// metres.

class CTm2Lola {
public:
    CTm2Lola() { SetCoeff(); }
    virtual ~CTm2Lola() = default;

    // Fills the coefficient block with the WGS84 ellipsoid's constants.
    void SetCoeff();

    // Grid fields from the longitude and latitude fields. Returns 1.
    int Lola2TwnGrid_WGS84();
    // Longitude and latitude fields from the grid fields. Returns 1, or 0 (fields unchanged)
    // when the footpoint latitude does not converge or the grid point lies off the ellipsoid.
    int TwnGrid2Lola_WGS84();
    // The same on the shifted grid, whose easting is 841.4727 m less and northing 206.138 m
    // more than the plain grid's; the grid fields hold shifted values both ways.
    int Lola2TwnGrid_WGS84_Hts();
    int TwnGrid2Lola_WGS84_Hts();

    // d × 3600 + m × 60 + s.
    static double SCOND(double degrees, double minutes, double seconds);
    // Splits arc-seconds into whole degrees, whole minutes and seconds rounded to 0.00001″, a
    // minute or degree that rounding completes being carried. Each part takes the sign of arcSeconds.
    static void SCDMS(double arcSeconds, double* degrees, double* minutes, double* seconds);
    // The latitude (radians) whose meridian arc from the equator is meridianArc metres, by
    // Newton iteration from 0.4 rad until a step is at most 1e-12. Returns 1, or 0 when 200
    // steps do not get there.
    int YPHI1(double meridianArc, double* latitude) const;

    double m_lonMicroDegrees = 0.0;
    double m_latMicroDegrees = 0.0;
    double m_easting = 0.0;
    double m_northing = 0.0;

    // Ellipsoid and series constants.
    double m_sin1 = 0.0;  // sin 1″
    double m_sin1Pow2 = 0.0;
    double m_sin1Pow3 = 0.0;
    double m_sin1Pow4 = 0.0;
    double m_sin1Pow5 = 0.0;
    double m_arcSecondsPerRadian = 0.0;
    double m_semiMajorAxis = 0.0;
    double m_eccentricitySquared = 0.0;
    double m_secondEccentricitySquared = 0.0;
    // Meridian arc = A φ + B sin 2φ + C sin 4φ + D sin 6φ + E sin 8φ.
    double m_arcA = 0.0;
    double m_arcB = 0.0;
    double m_arcC = 0.0;
    double m_arcD = 0.0;
    double m_arcE = 0.0;

private:
    struct SGrid {
        double easting;
        double northing;
    };
    SGrid Forward() const;
    int Inverse(SGrid grid);
    double MeridianArc(double latitude) const;
    double PrimeVerticalRadius(double latitude) const;
};
