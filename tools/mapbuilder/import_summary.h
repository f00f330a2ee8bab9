#pragma once
// The summary mapbuilder prints on standard output: what the map folder holds and, for an
// OpenStreetMap extract, what the import took and what it left out, and why.
#include <string>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/osm_import.h"

namespace mapbuilder_tool {

// "FOLDER: N points of interest, N roads, N polygons, N nodes".
void PrintMapSummary(const std::string& folder, const fixtures::MapScene& scene,
                     const fixtures::MapLayout& layout);

// What the import took into the map, its turn restrictions, and what it left out, one line per
// reason.
void PrintImportSummary(const fixtures::OsmMap& map);

}  // namespace mapbuilder_tool
