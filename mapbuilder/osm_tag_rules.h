#pragma once
// How OpenStreetMap tags become map layers: road classes and their one-way codes, kinds of points
// of interest, ground polygons and places. The layer tables are fixed, so that a layer index
// means the same in every imported map (line layer = road class, 0 motorway .. 9 service).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapbuilder/osm_extract.h"

namespace fixtures {
namespace osm {

// Names of the layers, in layer order.
const std::vector<std::string>& RoadLayerNames();
const std::vector<std::string>& PoiLayerNames();
const std::vector<std::string>& PolygonLayerNames();

// The line layer (also the road level) of a way that cars may drive on; none for other ways.
std::optional<uint8_t> RoadLayerOf(const Tags& tags);
// 0 both ways, 1 along the way's node order, 2 against it.
uint8_t OneWayCodeOf(const Tags& tags);

// The layer of a named amenity, shop or tourism node; none for other nodes.
std::optional<uint8_t> PoiLayerOf(const Tags& tags);
// The layer of a closed landuse or water way; none for other ways.
std::optional<uint8_t> PolygonLayerOf(const Tags& tags);

// Importance of a named place node: 0 city, 1 town, 2 village, 3 suburb; none for others.
std::optional<int> PlaceRankOf(const Tags& tags);

}  // namespace osm
}  // namespace fixtures
