// The bytes are what a receiver sent, handed to the position device in pieces as a serial port
// delivers them: the first byte sets the piece length (1 to 64), so a sentence may be cut
// anywhere. Every accepted fix reaches a device-update listener, which reads the records through.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/position_device.h"
#include "tests/fuzz/host/nmea_seeds.h"

namespace {

constexpr size_t kMaxPieceBytes = 64;

class ReadingListener : public CGPSServiceNote {
public:
    ReadingListener() { SetNoteFlags(kDeviceUpdate); }
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override {
        if (raw) {
            sum += raw->speed + raw->course + raw->satellitesInView + CPositionDevice::CalcGpsIntensity(raw);
            double x = 0.0;
            double y = 0.0;
            CPositionDevice::GetGPS_XY(raw, &x, &y);
        }
        if (processed) {
            sum += processed->speed;
        }
        return 0;
    }
    unsigned sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked([] {
        fuzz::SeedList seeds;
        for (const std::string& bytes : fuzz::NmeaSeeds()) {
            seeds.push_back(std::string(1, '\x06') + bytes);  // seven-byte pieces
        }
        return seeds;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_t piece = 1 + data[0] % kMaxPieceBytes;
    ReadingListener listener;
    CPositionDevice device;
    for (size_t at = 1; at < size; at += piece) {
        device.PassRawGPSData(data + at, static_cast<int>(std::min(piece, size - at)));
    }
    device.GPSInfoUpdate();
    return 0;
}
