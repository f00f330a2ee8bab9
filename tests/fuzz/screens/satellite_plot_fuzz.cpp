// The GPS status page's placement of the satellites, over what a receiver sends: the bytes as the
// receiver's sentences, read with the sky view as the page has them read, every delivered record
// placed into plots of several shapes; and, when there are enough bytes, the bytes themselves as a
// raw record (any count, numbers and angles), placed the same way.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/nmea_parser.h"
#include "screens/settings/satellite_plot.h"
#include "tests/fuzz/host/nmea_seeds.h"

namespace {

// An ordinary plot, one without width, one turned inside out and one at the ends of the range.
constexpr tagRECT kPlots[] = {
    {56, 104, 432, 424}, {10, 10, 10, 300}, {400, 400, 100, 100}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
constexpr int kBarWidths[] = {112, 0, -5, INT_MAX};

unsigned PlaceEverywhere(const SCPS_BASE_RAWINFO& raw) {
    unsigned sum = static_cast<unsigned>(FixState(raw));
    SSatelliteMark marks[kSatelliteInViewCapacity];
    for (size_t i = 0; i < sizeof(kPlots) / sizeof(kPlots[0]); ++i) {
        const int count = PlaceSatellites(raw, kPlots[i], kBarWidths[i], marks, kSatelliteInViewCapacity);
        for (int m = 0; m < count; ++m) {
            sum += static_cast<unsigned>(marks[m].point.x) + static_cast<unsigned>(marks[m].point.y) +
                   static_cast<unsigned>(marks[m].barWidth);
        }
    }
    return sum;
}

int PlaceDelivered(SCPS_BASE_RAWINFO* record, void* context) {
    *static_cast<unsigned*>(context) += PlaceEverywhere(*record);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(fuzz::NmeaSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned sum = 0;
    CNmeaRawDataPhaser receiver;
    receiver.SetParseMode(CMnmea::kParseWithSatellites);
    receiver.AssignProc_GPS(&sum, &PlaceDelivered);
    receiver.AppendBuffer(data, size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size));

    if (size >= sizeof(SCPS_BASE_RAWINFO)) {
        SCPS_BASE_RAWINFO raw;
        std::memcpy(&raw, data, sizeof(raw));
        sum += PlaceEverywhere(raw);
    }
    return sum == 0xFFFFFFFFu ? 1 : 0;
}
