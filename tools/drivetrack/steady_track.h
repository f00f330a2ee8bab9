#pragma once
// A route's simulation track as the fixes of a car driving it at a steady speed: one fix every
// spacing metres along the track, from its first record to its last, so that fixes sent at a
// steady rate give a steady speed. Each fix lies on a piece of the track between two records and
// carries the heading (and the other fields) of the record that piece leads to; a fix that falls
// on a record belongs to the piece that leaves it. The last fix is the track's last record, at
// most spacing metres after the fix before. Header-only, so that tests over the shared library
// drive the same fixes as the desktop host's drive.
#include <cstdint>
#include <vector>

#include "foundation/geodesic.h"
#include "guidance/route_simulate.h"

namespace drivetrack_tool {

// The last record replaces a fix that lies closer to it than this.
constexpr double kLeastLastStepMetres = 1.0;

inline std::vector<SCPS_BASE_RIPINFO> SteadyTrack(CRouteSimulate& track, double spacingMetres) {
    std::vector<SCPS_BASE_RIPINFO> records;
    track.MoveFirst();
    for (uint32_t i = 0; i < track.GetRecordCount(); ++i, track.MoveNext()) {
        records.push_back(*track.GetRecord());
    }
    std::vector<SCPS_BASE_RIPINFO> fixes;
    if (records.empty() || spacingMetres <= 0) {
        return fixes;
    }
    double pieceStart = 0;  // metres along the track to the piece's first record
    double next = 0;        // metres along the track to the next fix
    for (size_t k = 1; k < records.size(); ++k) {
        const SCPS_BASE_RIPINFO& from = records[k - 1];
        const SCPS_BASE_RIPINFO& to = records[k];
        const double length = DistLoLa_WGS84_Haversine({from.x, from.y}, {to.x, to.y});
        for (; next < pieceStart + length; next += spacingMetres) {
            const double share = (next - pieceStart) / length;
            SCPS_BASE_RIPINFO fix = to;
            fix.x = from.x + static_cast<int32_t>((to.x - from.x) * share);
            fix.y = from.y + static_cast<int32_t>((to.y - from.y) * share);
            fixes.push_back(fix);
        }
        pieceStart += length;
    }
    // A fix just before the last record would make a step of next to nothing.
    if (!fixes.empty() &&
        DistLoLa_WGS84_Haversine({fixes.back().x, fixes.back().y}, {records.back().x, records.back().y}) <
            kLeastLastStepMetres) {
        fixes.pop_back();
    }
    fixes.push_back(records.back());
    return fixes;
}

}  // namespace drivetrack_tool
