#pragma once
// What an OpenStreetMap import took into the map and what it left out, and why: plain counts a
// tool can print line by line.
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct OsmLeftOut {
    std::string reason;  // e.g. "ways closed to cars"
    uint64_t count = 0;
};

struct OsmImportSummary {
    // Taken into the map.
    uint64_t nodes = 0;         // located OpenStreetMap nodes read
    uint64_t roads = 0;         // map roads (drivable ways cut at junctions)
    uint64_t restrictions = 0;  // restricted road sequences
    uint64_t pois = 0;
    uint64_t polygons = 0;
    uint64_t towns = 0;  // the city's towns (the city itself not counted)
    // Left out, each reason once, in the order first met.
    std::vector<OsmLeftOut> leftOut;

    // Adds count to the reason's tally (a reason first met joins the end of the list).
    void LeaveOut(const std::string& reason, uint64_t count = 1);
    // The tally of a reason, 0 when never counted.
    uint64_t LeftOut(const std::string& reason) const;
};

}  // namespace fixtures
