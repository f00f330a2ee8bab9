#pragma once
// The element files of one category of a map: element headers stored layer after layer in each
// layer's leaf order, the spatial index over them, the object-id index, and for lines and
// polygons the shape-point pool (and for lines the extra data).
#include <cstdint>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_builder_names.h"

namespace fixtures {
namespace map_build {

struct CategoryFiles {
    std::string headers;       // SSC.sph / .slh / .sgh
    std::string spatialIndex;  // SSC.spi / .sli / .sgi
    std::string idIndex;       // SSC.idp / .idl / .idg
    std::string pointPool;     // SSC.ptl / .ptg
    std::string extraData;     // SSC.xtr
    std::vector<uint32_t> layerCounts;
    std::vector<uint32_t> ids;  // object id of each scene element
};

CategoryFiles BuildPoiFiles(const MapScene& scene, NameTableWriter& names);
CategoryFiles BuildLineFiles(const MapScene& scene, NameTableWriter& names);
CategoryFiles BuildPolygonFiles(const MapScene& scene, NameTableWriter& names);

// Object ids: the requested ones, kAutoId replaced by the element's position; duplicates throw.
std::vector<uint32_t> AssignIds(const std::vector<uint32_t>& requested, const char* kind);

}  // namespace map_build
}  // namespace fixtures
