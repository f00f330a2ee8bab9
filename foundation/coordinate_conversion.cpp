/*
 * Converts the longitude and latitude fields of one object in place, from either form into the
 * other. GetXY overwrites the micro-degree fields and GetLoLa the degree, minute and second
 * fields. Nothing records which form is newer, so the caller runs the matching method after
 * changing a field.
 */
#include "foundation/coordinate_conversion.h"

#include <cmath>

namespace {

constexpr double kMicro = 1000000.0;
// A nudge of about 0.05″ that keeps a value off the 59.9″ to 60″ band below a whole minute.
constexpr double kSecondsNudgeDegrees = 1.38e-5;

double ToMicroDegrees(double degrees, double minutes, double seconds) {
    const double value = (std::fabs(degrees) + (minutes * 60.0 + seconds) / 3600.0) * kMicro;
    // The sign comes from the degrees alone, and minutes and seconds add to the magnitude: −10,
    // 30, 0 becomes −10500000.
    return degrees < 0.0 ? -value : value;
}

void SplitMinutes(double fraction, double* minutes, double* seconds) {
    *minutes = std::floor(fraction * 60.0);
    *seconds = fraction * 3600.0 - *minutes * 60.0;
}

void ToDegreesMinutesSeconds(double microDegrees, double* degrees, double* minutes, double* seconds) {
    const double value = microDegrees / kMicro;
    *degrees = std::trunc(value);
    double fraction = std::fabs(value - *degrees);
    SplitMinutes(fraction, minutes, seconds);
    // 59.96″ is pushed over into the next minute at about 0.01″, while 59.92″ drops to about
    // 59.87″.
    if (*seconds > 59.95) {
        fraction += kSecondsNudgeDegrees;
    } else if (*seconds > 59.9) {
        fraction -= kSecondsNudgeDegrees;
    } else {
        return;
    }
    SplitMinutes(fraction, minutes, seconds);
}

}  // namespace

int CHKCoTran::GetXY() {
    m_lonMicroDegrees = ToMicroDegrees(m_lonDegrees, m_lonMinutes, m_lonSeconds);
    m_latMicroDegrees = ToMicroDegrees(m_latDegrees, m_latMinutes, m_latSeconds);
    return 1;
}

int CHKCoTran::GetLoLa() {
    ToDegreesMinutesSeconds(m_lonMicroDegrees, &m_lonDegrees, &m_lonMinutes, &m_lonSeconds);
    ToDegreesMinutesSeconds(m_latMicroDegrees, &m_latDegrees, &m_latMinutes, &m_latSeconds);
    return 1;
}
