#pragma once
// The host's satellite table: what the host last reported of the satellites in view. The host
// bridge fills it; the application copies it into every fix from the position service.

struct SGpsSatellite {
    int used;  // non-zero: the satellite takes part in the fix
    int prn;   // satellite number
    int elevation;
    int azimuth;
    int snr;  // signal-to-noise ratio
};

constexpr int kGpsSatelliteCapacity = 20;

// 404 bytes: the count, then the entries in the order the host reported them.
struct SGpsSatelliteTable {
    int count;
    SGpsSatellite entries[kGpsSatelliteCapacity];
};
static_assert(sizeof(SGpsSatelliteTable) == 404, "satellite table layout");

extern SGpsSatelliteTable g_gps_satellite;

// Empties the table: count 0 and every entry cleared.
void ClearGpsSatellites(SGpsSatelliteTable& table);

// Adds one satellite. Number 0 is ignored. While there is room it takes the next entry; in a full
// table an unused satellite is dropped and a used one replaces the first unused entry (dropped
// when every entry is used).
void AddGpsSatellite(SGpsSatelliteTable& table, const SGpsSatellite& satellite);
