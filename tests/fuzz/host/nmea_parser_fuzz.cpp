// Fuzz entry for the NMEA input: the bytes are what a receiver sent. They go through the stream
// assembler in both parse modes, as one sentence straight into the interpreter, and as text into
// the number and coordinate readers.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/nmea_parser.h"
#include "tests/fuzz/host/nmea_seeds.h"

namespace {

// Reads the delivered record through, so that a bad field shows where it is used.
int ReadRecord(SCPS_BASE_RAWINFO* record, void* context) {
    unsigned* sum = static_cast<unsigned*>(context);
    *sum += record->speed + record->course + record->satellitesInView;
    for (const SCPS_SATELLITE_INFO& satellite : record->satellites) {
        *sum += satellite.prn + satellite.azimuth;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(fuzz::NmeaSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int count = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    unsigned sum = 0;
    for (unsigned char mode : {CMnmea::kParseBasic, CMnmea::kParseWithSatellites}) {
        CNmeaRawDataPhaser phaser;
        phaser.SetParseMode(mode);
        phaser.AssignProc_GPS(&sum, &ReadRecord);
        phaser.AppendBuffer(data, count);
    }

    CMnmea nmea;
    nmea.SetParseMode(CMnmea::kParseWithSatellites);
    SCPS_BASE_RAWINFO record{};
    nmea.PharseSentence(reinterpret_cast<const char*>(data), count, &record);

    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0.0;
    AToDouble(&value, text.c_str());
    LATLONG_DEGREE_INFO split{};
    GetLongLatDegree(text.c_str(), &split);
    return 0;
}
