/*
 * Keeps one process-wide satellite table, filled in arrival order; once it is full, satellites
 * used in the fix push out unused ones.
 */
#include "host/gps_satellite.h"

SGpsSatelliteTable g_gps_satellite;

void ClearGpsSatellites(SGpsSatelliteTable& table) {
    table = SGpsSatelliteTable{};
}

void AddGpsSatellite(SGpsSatelliteTable& table, const SGpsSatellite& satellite) {
    if (satellite.prn == 0) {
        return;
    }
    if (table.count >= 0 && table.count < kGpsSatelliteCapacity) {
        table.entries[table.count++] = satellite;
        return;
    }
    if (!satellite.used) {
        return;
    }
    // Replacement keeps count unchanged and overwrites the entry in place.
    for (SGpsSatellite& entry : table.entries) {
        if (!entry.used) {
            entry = satellite;
            return;
        }
    }
}
