// The tag tables of the map import.
#include "mapbuilder/osm_tag_rules.h"

#include <map>
#include <set>

namespace fixtures {
namespace osm {
namespace {

// Line layers follow the road classes of the guidance (0 motorway, 1 city expressway, 2 ramp,
// 3-8 ordinary roads, 9 minor roads). Classes without a layer of their own join the nearest one:
// trunk is the expressway, the links of motorway and trunk are ramps, other links take their
// road's layer, "road" (class not yet known) counts as unclassified.
const std::map<std::string, uint8_t>& RoadLayerByHighway() {
    static const std::map<std::string, uint8_t> table = {
        {"motorway", 0},    {"trunk", 1},         {"motorway_link", 2}, {"trunk_link", 2},
        {"primary", 3},     {"primary_link", 3},  {"secondary", 4},     {"secondary_link", 4},
        {"tertiary", 5},    {"tertiary_link", 5}, {"unclassified", 6},  {"road", 6},
        {"residential", 7}, {"living_street", 8}, {"service", 9},
    };
    return table;
}

bool ClosedToCars(const Tags& tags) {
    static const std::set<std::string> refusals = {"no", "private"};
    return refusals.count(TagValue(tags, "access")) != 0 ||
           refusals.count(TagValue(tags, "motor_vehicle")) != 0 ||
           refusals.count(TagValue(tags, "motorcar")) != 0;
}

}  // namespace

const std::vector<std::string>& RoadLayerNames() {
    static const std::vector<std::string> names = {"motorway",      "trunk",    "ramp",         "primary",
                                                   "secondary",     "tertiary", "unclassified", "residential",
                                                   "living street", "service"};
    return names;
}

const std::vector<std::string>& PoiLayerNames() {
    static const std::vector<std::string> names = {"amenity", "shop", "tourism"};
    return names;
}

const std::vector<std::string>& PolygonLayerNames() {
    static const std::vector<std::string> names = {"landuse", "water"};
    return names;
}

std::optional<uint8_t> RoadLayerOf(const Tags& tags) {
    auto it = RoadLayerByHighway().find(TagValue(tags, "highway"));
    if (it == RoadLayerByHighway().end() || TagValue(tags, "area") == "yes" || ClosedToCars(tags)) {
        return std::nullopt;
    }
    return it->second;
}

uint8_t OneWayCodeOf(const Tags& tags) {
    const std::string oneway = TagValue(tags, "oneway");
    if (oneway == "yes" || oneway == "true" || oneway == "1") {
        return 1;
    }
    if (oneway == "-1" || oneway == "reverse") {
        return 2;
    }
    if (!oneway.empty()) {
        return 0;
    }
    // Roundabouts and motorways are one-way along their nodes unless tagged otherwise.
    const std::string junction = TagValue(tags, "junction");
    const bool implied =
        junction == "roundabout" || junction == "circular" || TagValue(tags, "highway") == "motorway";
    return implied ? 1 : 0;
}

std::optional<uint8_t> PoiLayerOf(const Tags& tags) {
    if (TagValue(tags, "name").empty()) {
        return std::nullopt;
    }
    const std::vector<std::string>& keys = PoiLayerNames();
    for (std::size_t layer = 0; layer < keys.size(); ++layer) {
        if (!TagValue(tags, keys[layer]).empty()) {
            return static_cast<uint8_t>(layer);
        }
    }
    return std::nullopt;
}

std::optional<uint8_t> PolygonLayerOf(const Tags& tags) {
    static const std::set<std::string> waterLanduse = {"reservoir", "basin"};
    const std::string landuse = TagValue(tags, "landuse");
    if (TagValue(tags, "natural") == "water" || TagValue(tags, "waterway") == "riverbank" ||
        waterLanduse.count(landuse) != 0) {
        return 1;
    }
    if (!landuse.empty()) {
        return 0;
    }
    return std::nullopt;
}

std::optional<int> PlaceRankOf(const Tags& tags) {
    static const std::map<std::string, int> ranks = {{"city", 0}, {"town", 1}, {"village", 2}, {"suburb", 3}};
    auto it = ranks.find(TagValue(tags, "place"));
    if (it == ranks.end() || TagValue(tags, "name").empty()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace osm
}  // namespace fixtures
