#pragma once
// The EXIF record of a JPEG photo, read from its APP1 "Exif" segment through Debian's libexif:
// the GPS position with its reference letters, the date and time, the orientation and the size of
// the embedded thumbnail. libexif is handed the segment alone, so every offset inside it (the
// thumbnail's included) is checked against the segment's bounds.
#include <cstddef>
#include <cstdint>

struct SExifInfo {
    float latitude = 0;      // degrees, not negative; 0 when the photo has none
    float longitude = 0;     // degrees, not negative
    char latitudeRef = 0;    // 'N' or 'S' as stored; 0 when absent
    char longitudeRef = 0;   // 'E' or 'W'
    char dateTime[20] = {};  // "YYYY:MM:DD HH:MM:SS", empty when absent
    int32_t orientation = 0;
    uint32_t thumbnailLength = 0;  // bytes of the embedded thumbnail; 0 when it has none

    bool HasThumbnail() const { return thumbnailLength != 0; }
};

// The payload of an APP1 segment (from "Exif\0\0" on, size bytes) into info. False, leaving info
// cleared, when the segment holds no EXIF record libexif can read.
bool ReadExifSegment(const uint8_t* segment, size_t size, SExifInfo* info);
