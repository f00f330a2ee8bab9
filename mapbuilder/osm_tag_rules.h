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

// Why a way is no road for cars.
enum class RoadRefusal {
    none,          // a road for cars
    notAHighway,   // no highway tag
    notForCars,    // a highway class cars do not use (footway, track, ...)
    area,          // a highway area (area=yes)
    closedToCars,  // the access tags keep cars out
};
RoadRefusal RoadRefusalOf(const Tags& tags);
// The summary's text for a refused highway way ("" for none and notAHighway).
const char* RoadRefusalText(RoadRefusal refusal);

// Whether the access tags keep cars out: the most specific of motorcar, motor_vehicle, vehicle
// and access that is set decides; "no", "private" and the values of a closed group of drivers
// ("official", "delivery", "forestry", "agricultural", "customers", "permit") refuse, every other
// value lets cars in.
bool ClosedToCars(const Tags& tags);

// The line layer (also the road level) of a way that cars may drive on; none for other ways.
std::optional<uint8_t> RoadLayerOf(const Tags& tags);
// 0 both ways, 1 along the way's node order, 2 against it.
uint8_t OneWayCodeOf(const Tags& tags);

// The road form the guidance reads from a road's bits-5-9 attribute: 0 ordinary, 1 roundabout,
// 2 tunnel, 3 connector (the slip roads of ordinary roads, *_link), 4 elevated (bridge=viaduct),
// 5 bridge. A road has one form: roundabout before tunnel, bridge and connector.
uint8_t RoadFormOf(const Tags& tags);
// The road's level above the ground, its start and end level in the map: a bridge or viaduct lies
// at its layer tag, at least 1 and at most 5 (the highest layer the tags use); every other road
// lies on the ground (0).
int RoadLevelOf(const Tags& tags);

// The layer of a named amenity, shop or tourism node; none for other nodes.
std::optional<uint8_t> PoiLayerOf(const Tags& tags);
// An amenity, shop or tourism node without a name (no point of interest).
bool IsUnnamedPoi(const Tags& tags);
// The polygon layer of a landuse, park or wood (0), water (1) or building (2) way or
// multipolygon; none for others.
std::optional<uint8_t> PolygonLayerOf(const Tags& tags);
// A building's height in whole metres: its height tag (metres), else building:levels storeys of
// 3 m, else three storeys; between 1 and 255.
int BuildingHeightOf(const Tags& tags);
// The name a polygon of the layer is stored with: buildings carry their height in metres as a
// decimal number (the map display reads building names as numbers), other polygons their name.
std::string PolygonNameOf(uint8_t layer, const Tags& tags);

// The element's name: name, or the Chinese name (name:zh) when it has no other. Data from China
// carries its Chinese name in name; abroad, name is the local name shown on the signs.
std::string NameOf(const Tags& tags);
// A road's second name, '|'-separated with the route number (ref) first: "ref", or "ref|name:zh"
// when the road has a Chinese name other than its name.
std::string SecondNameOf(const Tags& tags);

// Importance of a named place node: 0 city, 1 town, 2 village, 3 suburb; none for others.
std::optional<int> PlaceRankOf(const Tags& tags);

}  // namespace osm
}  // namespace fixtures
