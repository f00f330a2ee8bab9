#include "screens/settings/satellite_plot.h"

#include <algorithm>
#include <cstdint>

namespace {

// A receiver without a position for a satellite reports it at azimuth 0 and elevation 5 while the
// fix is void; such a satellite is placed by its number instead.
constexpr int kNoPositionAzimuth = 0;
constexpr int kNoPositionElevation = 5;

bool IsUsed(const SCPS_BASE_RAWINFO& raw, unsigned char prn) {
    const unsigned char* begin = raw.usedSatellites;
    const unsigned char* end = begin + kUsedSatelliteCapacity;
    return std::find(begin, end, prn) != end;
}

// The satellite's point in the plot (64-bit: the angles come from outside).
tagPOINT PlotPoint(const SCPS_BASE_RAWINFO& raw, const SCPS_SATELLITE_INFO& satellite, const tagRECT& plot) {
    int64_t azimuth = satellite.azimuth;
    int64_t elevation = satellite.elevation;
    if (raw.status == 'V' && azimuth == kNoPositionAzimuth && elevation == kNoPositionElevation) {
        azimuth = satellite.prn * 10 % 360;
        elevation = satellite.prn * 5 % 90;
    }
    const int64_t turned = azimuth < 180 ? azimuth + 180 : azimuth - 180;
    const int64_t width = int64_t{plot.right} - plot.left;
    const int64_t height = int64_t{plot.bottom} - plot.top;
    const int64_t x = plot.left + width * elevation / 90;
    const int64_t y = plot.top + height * turned / 360;
    // Far outside the plot either way; the inside test leaves such points out.
    return tagPOINT{static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                    static_cast<int>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX))};
}

// Left and top edges belong to the plot, right and bottom edges do not.
bool Inside(const tagRECT& plot, tagPOINT p) {
    return p.x >= plot.left && p.x < plot.right && p.y >= plot.top && p.y < plot.bottom;
}

int BarWidth(int snr, int barAreaWidth) {
    const int64_t room = std::max(0, barAreaWidth - 2);
    return static_cast<int>(std::min(snr, kFullSignalSnr) * room / kFullSignalSnr);
}

}  // namespace

int PlaceSatellites(const SCPS_BASE_RAWINFO& raw, const tagRECT& plot, int barAreaWidth,
                    SSatelliteMark* marks, int capacity) {
    if (!marks || capacity <= 0) {
        return 0;
    }
    const int entries = std::min<int>(raw.satellitesInView, kSatelliteInViewCapacity);
    int placed = 0;
    for (int i = 0; i < entries && placed < capacity; ++i) {
        const SCPS_SATELLITE_INFO& satellite = raw.satellites[i];
        if (satellite.prn == 0) {
            continue;
        }
        const tagPOINT point = PlotPoint(raw, satellite, plot);
        if (!Inside(plot, point)) {
            continue;
        }
        marks[placed++] = SSatelliteMark{satellite.prn, point, IsUsed(raw, satellite.prn),
                                         satellite.snr ? BarWidth(satellite.snr, barAreaWidth) : 0};
    }
    return placed;
}

EFixState FixState(const SCPS_BASE_RAWINFO& raw) {
    return raw.status == 'A' ? EFixState::kValid : raw.status == 'V' ? EFixState::kVoid : EFixState::kNone;
}
