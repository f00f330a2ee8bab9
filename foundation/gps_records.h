#pragma once
// The two records every position travels in: the raw record as a receiver reports it (assembled
// from NMEA sentences, or filled by the application from a fix of the position service) and the
// processed record in map units that route following, the painters and the screens read.
// Both are in-memory records only; nothing writes them to a file or a socket.

// One latitude or longitude split into degrees, whole minutes and seconds.
struct LATLONG_DEGREE_INFO {
    double degree;
    double minute;
    double second;
};

// One satellite in view.
struct SCPS_SATELLITE_INFO {
    unsigned char prn;        // satellite number, 0 = empty entry
    unsigned char elevation;  // degrees
    unsigned short azimuth;   // degrees
    unsigned char snr;        // signal-to-noise ratio, dB
};

constexpr int kUsedSatelliteCapacity = 12;
constexpr int kSatelliteInViewCapacity = 20;

// The raw GPS record. The hemispheres are separate: the coordinates are unsigned.
struct SCPS_BASE_RAWINFO {
    double latitude;   // ddmm.mmmm as in the sentence
    double longitude;  // dddmm.mmmm as in the sentence
    LATLONG_DEGREE_INFO latitudeSplit;
    LATLONG_DEGREE_INFO longitudeSplit;
    double altitude;  // metres
    double hdop;      // horizontal dilution of precision
    double pdop;      // position dilution of precision
    int second;       // UTC (local time in fixes from the position service)
    int minute;
    int hour;
    int day;
    int month;                 // 1-12
    int year;                  // four digits
    unsigned short course;     // course over ground, whole degrees clockwise from north
    unsigned short speed;      // speed over ground, whole km/h
    char fixMode;              // '1' no fix, '2' 2-D, '3' 3-D
    char latitudeHemisphere;   // 'N' or 'S'
    char longitudeHemisphere;  // 'E' or 'W'
    unsigned char satellitesInView;
    char status;                                           // 'A' valid, 'V' void
    unsigned char usedSatellites[kUsedSatelliteCapacity];  // satellite numbers, 0 = empty slot
    SCPS_SATELLITE_INFO satellites[kSatelliteInViewCapacity];
};

// The processed fix in map units.
struct SCPS_BASE_RIPINFO {
    int x;                   // longitude in micro-degrees, west negative
    int y;                   // latitude in micro-degrees, south negative
    unsigned short speed;    // km/h
    unsigned short heading;  // degrees counter-clockwise from north: 360 minus the course
    char status;             // 'A' valid, 'S' simulated; anything else is not valid
    char reserved[3];
    int accuracy;  // the host's accuracy; 0 in fixes computed from NMEA
};
static_assert(sizeof(SCPS_BASE_RIPINFO) == 20, "processed fix layout");
