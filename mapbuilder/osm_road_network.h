#pragma once
// The drivable ways of an extract as map roads: every way is cut at each node it shares with
// another drivable way (and where it grows too long for one road record), so that every road
// runs from junction to junction, or to a dead end. Turn-restriction relations become restricted
// sequences of those roads.
#include <cstdint>
#include <vector>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_restrictions_writer.h"
#include "mapbuilder/osm_extract.h"
#include "mapbuilder/osm_import_summary.h"

namespace fixtures {
namespace osm {

struct RestrictionCounts {
    uint32_t relations = 0;  // turn-restriction relations read
    uint32_t used = 0;       // relations that gave at least one restricted sequence
    uint32_t tooLong = 0;    // sequences dropped for holding more than five roads
};

struct RoadNetwork {
    std::vector<MapRoad> roads;     // road i has object id i
    std::vector<int64_t> roadWays;  // the way each road was cut from
    std::vector<RestrictedRoads> turns;
    std::vector<tagPOINT> turnNodes;  // the junction where each sequence enters its last road
    RestrictionCounts restrictionCounts;
};

// Longest side of a road's bounding box in micro-degrees: shape points are stored as 16-bit
// deltas from the box centre.
constexpr int32_t kMaxRoadExtent = 60000;

// Counts every highway way, way node and turn restriction it leaves out in summary, by reason.
RoadNetwork BuildRoadNetwork(const Extract& extract, OsmImportSummary& summary);

}  // namespace osm
}  // namespace fixtures
