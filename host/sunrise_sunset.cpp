/*
 * Computes the universal time of sunrise or sunset from a day of the year, a position and a
 * zenith, then splits it into hour, minute and second. The setters and CalDayofYear store the
 * inputs, and Calculate must run after them, because changing an input does not refresh m_result.
 * GetTime and GetTimeByUTC read that stored result. Check Calculate's return value first: a day
 * without the event leaves 0, which reads as midnight.
 */
#include "host/sunrise_sunset.h"

#include <cmath>

namespace {

// The algorithm's angle conversions use π in single precision (3.1415927410125732); the times it
// gives depend on exactly these factors, so they stay as they are.
constexpr double kDegreesToRadians = 0.017453293005625408;
constexpr double kTwoPi = 6.2831854820251465;

double RadiansToDegrees(double radians) {
    return radians * 360.0 / kTwoPi;
}

// The parts are added with their own signs, so a western or southern value needs them all
// negative: -10, -30, 0 gives -10.5.
double DecimalDegrees(double degrees, double minutes, double seconds) {
    return degrees + (minutes * 60.0 + seconds) / 3600.0;
}

}  // namespace

CSunriseSunsetAlgorith::CSunriseSunsetAlgorith()
    : m_cosZenith(0), m_longitude(0), m_latitude(0), m_dayOfYear(0), m_result(0) {
    SetZenith(96.0);
}

void CSunriseSunsetAlgorith::SetZenith(double degrees) {
    m_cosZenith = std::cos(degrees * kDegreesToRadians);
}

void CSunriseSunsetAlgorith::SetLongitude(double degrees, double minutes, double seconds) {
    m_longitude = DecimalDegrees(degrees, minutes, seconds);
}

void CSunriseSunsetAlgorith::SetLatitude(double degrees, double minutes, double seconds) {
    m_latitude = DecimalDegrees(degrees, minutes, seconds);
}

void CSunriseSunsetAlgorith::SetLongLat(double longitude, double latitude) {
    m_longitude = longitude;
    m_latitude = latitude;
}

// n2 is 0 for January and February and 1 afterwards; n3 is 1 in a leap year and 2 otherwise. For 1
// March 2024 this gives 91 - 1 * 1 + 1 - 30 = 61, and for 1 March 2023 it gives 91 - 1 * 2 + 1 -
// 30 = 60.
void CSunriseSunsetAlgorith::CalDayofYear(int year, int month, int day) {
    const double n1 = std::floor(275.0 * month / 9.0);
    const double n2 = std::floor((month + 9.0) / 12.0);
    const double n3 = 1.0 + std::floor((year - 4.0 * std::floor(year * 0.25) + 2.0) / 3.0);
    m_dayOfYear = n1 - n2 * n3 + day - 30.0;
}

double CSunriseSunsetAlgorith::AdjustRange(double value, double range) {
    if (value < 0) {
        value += range;
    }
    if (value >= range) {
        value -= range;
    }
    return value;
}

double CSunriseSunsetAlgorith::GetTrueLongitude(double t) {
    const double meanAnomaly = 0.9856 * t - 3.289;
    const double longitude = meanAnomaly + 1.916 * std::sin(meanAnomaly * kDegreesToRadians) +
                             0.020 * std::sin(2.0 * meanAnomaly * kDegreesToRadians) + 282.634;
    // For days 1 to 366 and longitudes within 180 degrees the sum stays roughly between 280 and
    // 641, so one correction is enough.
    return AdjustRange(longitude, 360.0);
}

double CSunriseSunsetAlgorith::GetRightAscension(double trueLongitude) {
    const double ra = RadiansToDegrees(std::atan(0.91764 * std::tan(trueLongitude * kDegreesToRadians)));
    // The arctangent lies between -90 and 90 and loses the quadrant, so it is moved into that of
    // the longitude. For 120 degrees, ra is about -57.8 and the quadrants are 90 and -90, giving
    // 122.2 degrees or about 8.1 hours.
    const double longitudeQuadrant = std::floor(trueLongitude / 90.0) * 90.0;
    const double raQuadrant = std::floor(ra / 90.0) * 90.0;
    return (ra + longitudeQuadrant - raQuadrant) / 15.0;
}

double CSunriseSunsetAlgorith::GetHour(double cosHourAngle, int event) {
    const double angle = RadiansToDegrees(std::acos(cosHourAngle));
    // The arccosine covers 0 to 180 degrees, the sunset side; sunrise mirrors it. A cosine of 0
    // gives 6 hours for sunset and 18 for sunrise.
    return (event == 0 ? 360.0 - angle : angle) / 15.0;
}

int CSunriseSunsetAlgorith::Calculate(int event) {
    m_result = 0;
    const double lngHour = m_longitude / 15.0;
    // Starts from 6:00 or 18:00 local time, moved to universal time at 15 degrees per hour.
    // Sunrise on day 100 at 30 degrees east gives 100 + (6 - 2) / 24, about 100.17.
    const double t = m_dayOfYear + ((event == 0 ? 6.0 : 18.0) - lngHour) / 24.0;
    const double trueLongitude = GetTrueLongitude(t);
    const double ra = GetRightAscension(trueLongitude);

    const double sinDec = 0.39782 * std::sin(trueLongitude * kDegreesToRadians);
    const double cosDec = std::cos(std::asin(sinDec));
    const double latitude = m_latitude * kDegreesToRadians;
    const double cosH = (m_cosZenith - sinDec * std::sin(latitude)) / (cosDec * std::cos(latitude));
    // Above 1 the sun never rises that day, below -1 it never sets.
    if (cosH > 1.0 || cosH < -1.0) {
        return 0;
    }
    const double localTime = GetHour(cosH, event) + ra - 0.06571 * t - 6.622;
    m_result = AdjustRange(localTime - lngHour, 24.0);
    return 1;
}

void CSunriseSunsetAlgorith::SplitHours(double hours, S_SUNRISESUNSET_TIME* time) {
    double whole = 0;
    const double fraction = std::modf(hours, &whole);
    const double minute = std::floor(fraction * 60.0);
    time->hour = static_cast<unsigned short>(whole);
    time->minute = static_cast<unsigned short>(minute);
    time->second = static_cast<unsigned short>(std::trunc(fraction * 3600.0 - minute * 60.0));
}

// The remainder keeps its sign and stays within -23 to 23, so one correction suffices: a result of
// 3.5 in zone -5 gives -1.5, then 22.5, which is 22:30.
void CSunriseSunsetAlgorith::GetTime(int zoneHours, S_SUNRISESUNSET_TIME* time) const {
    // Whole days of the zone change nothing; taking them off keeps the local time inside the day
    // for any zone value.
    SplitHours(AdjustRange(m_result + zoneHours % 24, 24.0), time);
}

void CSunriseSunsetAlgorith::GetTimeByUTC(S_SUNRISESUNSET_TIME* time) const {
    SplitHours(m_result, time);
}
