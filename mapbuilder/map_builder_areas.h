#pragma once
// SSC.sbs: the layer descriptions of the three categories and the administrative areas (cities,
// each followed by its towns), names in the layer-and-area name table.
#include <cstdint>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_names.h"

namespace fixtures {
namespace map_build {

// Element counts per layer of points of interest, lines and polygons, in that order.
struct LayerCounts {
    std::vector<uint32_t> poi;
    std::vector<uint32_t> line;
    std::vector<uint32_t> polygon;
};

std::string LayersAndAreasFile(const MapScene& scene, const LayerCounts& counts, NameTableWriter& areaNames);

}  // namespace map_build
}  // namespace fixtures
