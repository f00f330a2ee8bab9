#pragma once
// A route's track driven as a driver would drive it: each road at a speed that fits its class,
// slower into bends and turns, pulling away from standing at the start and coming to a stand at
// the destination; written as the fixes such a car sends every half second, the rate at which the
// desktop host replays a track. Header-only, like the dense track, so that tests over the shared
// library can drive the same way.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "foundation/gps_records.h"

namespace drivetrack_tool {

constexpr double kFixSeconds = 0.5;

// The speed on a road of a line layer, in km/h, by the guidance's road classes: 0 motorway, 1 city
// expressway, 2 ramp, 3 to 8 ordinary roads from main roads down to living streets, 9 minor roads.
// Each is below the speed limit the application's over-speed warning takes for the layer by
// default, so that only a car that is really too fast is warned.
inline double ClassSpeedKmh(uint8_t layer) {
    static const double kSpeeds[] = {100, 75, 50, 55, 50, 45, 40, 30, 15, 20};
    return layer < std::size(kSpeeds) ? kSpeeds[layer] : 30;
}

namespace road_speed {

constexpr double kSampleMetres = 1.0;
constexpr double kAcceleration = 1.5;       // m/s², pulling away
constexpr double kDeceleration = 2.0;       // m/s², braking for a turn or a slower road
constexpr double kSideAcceleration = 2.0;   // m/s² through a bend
constexpr double kBendWindowMetres = 15.0;  // the turning counted on either side of a point
constexpr double kSlowestTurnKmh = 10.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerMicroDegree = 6367000.0 * kPi / 180.0 / 1e6;

inline double Radians(double microDegrees) {
    return microDegrees * 1e-6 * kPi / 180.0;
}

// East and north metres from a to b, flat at their latitude: exact enough between track points.
inline double EastMetres(const SCPS_BASE_RIPINFO& a, const SCPS_BASE_RIPINFO& b) {
    return (static_cast<double>(b.x) - a.x) * std::cos(Radians((static_cast<double>(a.y) + b.y) / 2)) *
           kMetresPerMicroDegree;
}
inline double NorthMetres(const SCPS_BASE_RIPINFO& a, const SCPS_BASE_RIPINFO& b) {
    return (static_cast<double>(b.y) - a.y) * kMetresPerMicroDegree;
}

// The track as a line: the distance from the start of every record.
struct TrackLine {
    const std::vector<SCPS_BASE_RIPINFO>& records;
    std::vector<double> at;

    explicit TrackLine(const std::vector<SCPS_BASE_RIPINFO>& track) : records(track), at{0.0} {
        for (std::size_t i = 1; i < track.size(); ++i) {
            at.push_back(at.back() +
                         std::hypot(EastMetres(track[i - 1], track[i]), NorthMetres(track[i - 1], track[i])));
        }
    }
    double Length() const { return at.back(); }
    // The record that ends the stretch holding distance s (the first stretch of any length for s = 0).
    std::size_t StretchEnd(double s) const {
        const std::size_t end =
            static_cast<std::size_t>(std::upper_bound(at.begin(), at.end(), s) - at.begin());
        return std::min(std::max<std::size_t>(end, 1), at.size() - 1);
    }
};

// How much the track turns at record i, in radians (0 at the ends and beside stretches of no length).
inline double TurnAt(const TrackLine& line, std::size_t i) {
    const std::vector<SCPS_BASE_RIPINFO>& r = line.records;
    if (i == 0 || i + 1 >= r.size() || line.at[i] == line.at[i - 1] || line.at[i + 1] == line.at[i]) {
        return 0.0;
    }
    const double in = std::atan2(EastMetres(r[i - 1], r[i]), NorthMetres(r[i - 1], r[i]));
    const double out = std::atan2(EastMetres(r[i], r[i + 1]), NorthMetres(r[i], r[i + 1]));
    return std::fabs(std::remainder(out - in, 2 * kPi));
}

// The fastest speed (m/s) at each sample: the class speed of the road, and at each record the
// speed whose side acceleration stays bearable through the bend there, its radius taken from how
// much the track turns within the window on either side of the record.
// Sample j lies j steps from the start.
inline std::vector<double> SpeedCaps(const TrackLine& line, const std::vector<uint8_t>& layers,
                                     std::size_t samples, double step) {
    std::vector<double> caps(samples);
    for (std::size_t j = 0; j < samples; ++j) {
        caps[j] = ClassSpeedKmh(layers[line.StretchEnd(std::min(j * step, line.Length()))]) / 3.6;
    }
    // turned[k]: the turning at the records before k.
    std::vector<double> turned{0.0};
    for (std::size_t k = 0; k < line.records.size(); ++k) {
        turned.push_back(turned.back() + TurnAt(line, k));
    }
    for (std::size_t i = 1; i + 1 < line.records.size(); ++i) {
        const auto first = std::lower_bound(line.at.begin(), line.at.end(), line.at[i] - kBendWindowMetres);
        const auto last = std::upper_bound(line.at.begin(), line.at.end(), line.at[i] + kBendWindowMetres);
        const double turning = turned[last - line.at.begin()] - turned[first - line.at.begin()];
        if (turning > 0.0) {
            const double radius = 2 * kBendWindowMetres / turning;
            const double speed = std::max(std::sqrt(kSideAcceleration * radius), kSlowestTurnKmh / 3.6);
            const std::size_t sample = static_cast<std::size_t>(std::lround(line.at[i] / step));
            double& cap = caps[std::min(sample, samples - 1)];
            cap = std::min(cap, speed);
        }
    }
    return caps;
}

// The speed at each sample: under its cap, from standing to standing, speeding up and slowing
// down no harder than a driver does.
inline std::vector<double> SampleSpeeds(std::vector<double> speeds, double step) {
    speeds.front() = 0.0;
    speeds.back() = 0.0;
    for (std::size_t j = 1; j < speeds.size(); ++j) {
        speeds[j] = std::min(speeds[j], std::sqrt(speeds[j - 1] * speeds[j - 1] + 2 * kAcceleration * step));
    }
    for (std::size_t j = speeds.size() - 1; j-- > 0;) {
        speeds[j] = std::min(speeds[j], std::sqrt(speeds[j + 1] * speeds[j + 1] + 2 * kDeceleration * step));
    }
    return speeds;
}

// The point at distance s along the track, with the heading (and the other fields) of the record
// its stretch leads to, and the speed.
inline SCPS_BASE_RIPINFO PointAt(const TrackLine& line, double s, double speed) {
    const std::size_t end = line.StretchEnd(s);
    const SCPS_BASE_RIPINFO& from = line.records[end - 1];
    SCPS_BASE_RIPINFO point = line.records[end];
    const double length = line.at[end] - line.at[end - 1];
    const double part = length > 0 ? std::clamp((s - line.at[end - 1]) / length, 0.0, 1.0) : 1.0;
    point.x = from.x + static_cast<int32_t>(std::lround((static_cast<double>(point.x) - from.x) * part));
    point.y = from.y + static_cast<int32_t>(std::lround((static_cast<double>(point.y) - from.y) * part));
    point.speed = static_cast<unsigned short>(std::lround(speed * 3.6));
    return point;
}

}  // namespace road_speed

// The fixes of a car driving the track, one every kFixSeconds from the start to the last record
// (which the last fix reaches sooner). layers[i] is the line layer of the road from record i - 1
// to record i (layers[0] is not read). A track of one record, or of no length, is its records.
inline std::vector<SCPS_BASE_RIPINFO> DriveAtRoadSpeeds(const std::vector<SCPS_BASE_RIPINFO>& track,
                                                        const std::vector<uint8_t>& layers) {
    using namespace road_speed;
    if (track.size() < 2) {
        return track;
    }
    const TrackLine line(track);
    if (line.Length() < kSampleMetres) {
        return track;
    }
    const std::size_t samples = static_cast<std::size_t>(std::ceil(line.Length() / kSampleMetres)) + 1;
    const double step = line.Length() / static_cast<double>(samples - 1);
    const std::vector<double> speeds = SampleSpeeds(SpeedCaps(line, layers, samples, step), step);
    std::vector<SCPS_BASE_RIPINFO> fixes{PointAt(line, 0.0, 0.0)};
    double time = 0.0;
    double nextFix = kFixSeconds;
    for (std::size_t j = 1; j < samples; ++j) {
        const double seconds = step / std::max((speeds[j - 1] + speeds[j]) / 2, 1e-3);
        // The fixes that fall in this sample step, the speed linear between its ends.
        while (nextFix < time + seconds) {
            const double part = (nextFix - time) / seconds;
            fixes.push_back(
                PointAt(line, (j - 1 + part) * step, speeds[j - 1] + (speeds[j] - speeds[j - 1]) * part));
            nextFix += kFixSeconds;
        }
        time += seconds;
    }
    fixes.push_back(PointAt(line, line.Length(), 0.0));
    return fixes;
}

}  // namespace drivetrack_tool
