#pragma once
// The drive along a planned route: the map folder opened as the application opens it, the route
// planned by route control from the car's position to the destination, and the route's
// simulation track with the layer of the road under each of its stretches.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/geometry_types.h"
#include "foundation/gps_records.h"

namespace drivetrack_tool {

// Why no drive could be made: one line.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file prefix of the map in folder: what precedes "SSC.hdr" in the name of its one header
// file. DriveError when the folder cannot be read or holds no header or more than one.
std::string MapPrefix(const std::string& folder);

// A route's end farther than this from the destination did not reach it (the route search then
// ends the route at the reached node nearest to the destination).
constexpr double kReachedMetres = 5.0;

struct PlannedRoute {
    std::vector<SCPS_BASE_RIPINFO> track;  // the route's simulation track, start to end
    std::vector<uint8_t> layers;           // layers[i]: the road's layer from track[i - 1] to track[i]
    tagPOINT destination{0, 0};            // the destination snapped onto its road
    tagPOINT end{0, 0};                    // where the route ends
    double metres = 0;                     // along the track
    double metresShort = 0;                // from the route's end to the destination
    bool ReachesDestination() const { return metresShort <= kReachedMetres; }
};

// The route from `from` to `to` on the map in folder (its keys already handed to the decryptor).
PlannedRoute PlanRoute(const std::string& folder, tagPOINT from, tagPOINT to);

}  // namespace drivetrack_tool
