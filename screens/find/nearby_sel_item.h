#pragma once
// SFINDNearbySelItem: one centre a nearby point-of-interest search may look around, as the nearby
// centre chooser offers it and the nearby result screen keeps it.
#include <cstdint>

struct SFINDNearbySelItem {
    static constexpr unsigned int kNameUnits = 64;  // at most 63 characters

    // What the centre is.
    enum EKind : uint8_t {
        AROUND_POSITION = 0,  // the current position
        ALONG_ROUTE = 1,      // the computed route (no point)
        AROUND_START = 2,     // the route's start
        AROUND_FIRST_TARGET = 3,
        AROUND_LAST_TARGET = 4,  // the destination
    };

    uint8_t kind = AROUND_POSITION;
    unsigned short name[kNameUnits] = {};
    int32_t x = 0;  // micro-degrees; 0 along the route
    int32_t y = 0;
};
