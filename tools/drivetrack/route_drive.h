#pragma once
// The drive along a planned route: the map folder opened as the application opens it, the route
// planned by route control from the car's position to the destination, and the route's
// simulation track turned into the fixes a car driving it at a steady speed would send.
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

// The fixes from `from` to `to` on the map in folder (its keys already handed to the decryptor),
// one every spacingMetres along the route (steady_track.h), each with the heading of the piece of
// the route it lies on.
std::vector<SCPS_BASE_RIPINFO> PlanDrive(const std::string& folder, tagPOINT from, tagPOINT to,
                                         double spacingMetres);

}  // namespace drivetrack_tool
