#pragma once
// The map builder's OpenStreetMap import: an extract (PBF or XML) becomes a map scene with
//   line layers   0 motorway, 1 trunk, 2 ramp, 3 primary, 4 secondary, 5 tertiary,
//                 6 unclassified, 7 residential, 8 living street, 9 service (road level = layer),
//                 roads cut at junctions, one-way codes from oneway and roundabouts, road forms
//                 (roundabout, tunnel, connector, elevated, bridge), bridges raised to their
//                 layer as start and end level, name (or name:zh) as name and
//                 "ref|name:zh" as second name;
//   POI layers    0 amenity, 1 shop, 2 tourism (named nodes);
//   polygon layers 0 landuse, parks and woods, 1 water, 2 buildings named by their height in
//                  metres (closed ways and the outer rings of multipolygon relations);
//   one city      the most important named place node, the other cities, towns, villages and
//                 suburbs as its towns; every element belongs to its nearest town;
// plus the turn restrictions as restricted road sequences, their junctions flagged in the
// topology; what is left out is counted by reason in the summary. Map coordinates are
// non-negative 28-bit micro-degrees: data west of Greenwich or south of the equator is refused
// unless an offset moves the whole extract.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_key_set.h"
#include "mapbuilder/map_restrictions_writer.h"
#include "mapbuilder/osm_import_summary.h"
#include "mapbuilder/osm_road_network.h"

namespace fixtures {

struct OsmImportOptions {
    tagPOINT offset{0, 0};  // micro-degrees added to every position
    // Called (when set) as the import moves on: phase "reading", "roads" or "areas", percent
    // 0-100 of that phase.
    std::function<void(const char* phase, int percent)> progress;
};

struct OsmMap {
    MapScene scene;
    RestrictionScene restrictions;
    std::vector<int64_t> roadWays;  // the OpenStreetMap way of each scene road
    osm::RestrictionCounts restrictionCounts;
    OsmImportSummary summary;
};

// Throws std::invalid_argument for positions outside the map coordinates, std::runtime_error when
// the file cannot be read.
OsmMap ImportOsmFile(const std::string& path, const OsmImportOptions& options = {});

// Writes the map folder, its header encrypted with keys, and its restriction files; the builder's
// layout (road i has id i).
MapLayout WriteOsmMapFolder(const OsmMap& map, const std::string& folder, const MapKeySet& keys,
                            const std::string& prefix = "");

}  // namespace fixtures
