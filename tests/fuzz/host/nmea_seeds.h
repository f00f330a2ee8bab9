#pragma once
// Seeds of the NMEA targets: one receiver's burst of the sentences the parser reads, each sentence
// alone, and the burst once more without checksums.
#include <string>

#include "tests/fixtures/nmea_sentence.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace fuzz {

inline SeedList NmeaSeeds() {
    const char* const bodies[] = {
        "GPRMC,074155.799,A,3114.1234,N,12130.5000,E,10.0,45.0,250215,,",
        "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
        "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1",
        "GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45",
        "GPGSV,2,2,08,15,30,050,47,19,09,158,,26,12,281,40,27,38,173,41",
        "GPRMC,074156.799,V,3114.1234,S,12130.5000,W,0.0,,250215,,",
    };
    SeedList seeds;
    std::string burst;
    std::string bare;
    for (const char* body : bodies) {
        seeds.push_back(fixtures::NmeaSentence(body));
        burst += seeds.back();
        bare += std::string("$") + body + "\r\n";
    }
    seeds.push_back(burst);
    seeds.push_back(bare);
    return seeds;
}

}  // namespace fuzz
