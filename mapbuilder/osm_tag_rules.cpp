// The tag tables of the map import.
#include "mapbuilder/osm_tag_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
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

}  // namespace

bool ClosedToCars(const Tags& tags) {
    static const char* const kMostSpecificFirst[] = {"motorcar", "motor_vehicle", "vehicle", "access"};
    // "private" and the values that let in only a closed group of drivers (officials, deliveries,
    // farm and forest traffic, a shop's customers, permit holders) keep ordinary cars out alike.
    static const std::set<std::string> refusals = {"no",       "private",      "official",  "delivery",
                                                   "forestry", "agricultural", "customers", "permit"};
    for (const char* key : kMostSpecificFirst) {
        const std::string value = TagValue(tags, key);
        if (!value.empty()) {
            return refusals.count(value) != 0;
        }
    }
    return false;
}

RoadRefusal RoadRefusalOf(const Tags& tags) {
    const std::string highway = TagValue(tags, "highway");
    if (highway.empty()) {
        return RoadRefusal::notAHighway;
    }
    if (RoadLayerByHighway().count(highway) == 0) {
        return RoadRefusal::notForCars;
    }
    if (TagValue(tags, "area") == "yes") {
        return RoadRefusal::area;
    }
    return ClosedToCars(tags) ? RoadRefusal::closedToCars : RoadRefusal::none;
}

const char* RoadRefusalText(RoadRefusal refusal) {
    switch (refusal) {
        case RoadRefusal::notForCars:
            return "highway ways of a class cars do not use";
        case RoadRefusal::area:
            return "highway areas";
        case RoadRefusal::closedToCars:
            return "highway ways closed to cars by their access tags";
        default:
            return "";
    }
}

// The layers' names are the map's own, in Chinese as on every map of the country: a road without a
// name of its own is shown and spoken by its layer's name.
const std::vector<std::string>& RoadLayerNames() {
    static const std::vector<std::string> names = {"高速公路", "快速路", "匝道",     "主干道",   "次干道",
                                                   "支路",     "乡村道路", "小区道路", "生活街道", "内部道路"};
    return names;
}

const std::vector<std::string>& PoiLayerNames() {
    static const std::vector<std::string> names = {"公共设施", "商店", "旅游"};
    return names;
}

const std::vector<std::string>& PolygonLayerNames() {
    static const std::vector<std::string> names = {"用地", "水域", "建筑"};
    return names;
}

std::optional<uint8_t> RoadLayerOf(const Tags& tags) {
    if (RoadRefusalOf(tags) != RoadRefusal::none) {
        return std::nullopt;
    }
    return RoadLayerByHighway().at(TagValue(tags, "highway"));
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

namespace {

constexpr uint8_t kBuildingLayer = 2;

// A yes-like value: set and other than "no".
bool IsTagged(const Tags& tags, const char* key) {
    const std::string value = TagValue(tags, key);
    return !value.empty() && value != "no";
}

// The layer of the first of the amenity, shop and tourism keys the node has.
std::optional<uint8_t> PoiKindOf(const Tags& tags) {
    static const char* const keys[] = {"amenity", "shop", "tourism"};  // in layer order
    for (std::size_t layer = 0; layer < std::size(keys); ++layer) {
        if (!TagValue(tags, keys[layer]).empty()) {
            return static_cast<uint8_t>(layer);
        }
    }
    return std::nullopt;
}

}  // namespace

uint8_t RoadFormOf(const Tags& tags) {
    constexpr uint8_t kOrdinary = 0, kRoundabout = 1, kTunnel = 2, kConnector = 3, kElevated = 4, kBridge = 5;
    const std::string junction = TagValue(tags, "junction");
    if (junction == "roundabout" || junction == "circular") {
        return kRoundabout;
    }
    if (IsTagged(tags, "tunnel")) {
        return kTunnel;
    }
    if (IsTagged(tags, "bridge")) {
        return TagValue(tags, "bridge") == "viaduct" ? kElevated : kBridge;
    }
    const std::string highway = TagValue(tags, "highway");
    const bool link = highway.size() > 5 && highway.compare(highway.size() - 5, 5, "_link") == 0;
    // Links of motorways and trunks are ramps by their layer already.
    const bool ramp = highway == "motorway_link" || highway == "trunk_link";
    return link && !ramp ? kConnector : kOrdinary;
}

int RoadLevelOf(const Tags& tags) {
    constexpr long kLowestBridge = 1, kHighestLayer = 5;
    if (!IsTagged(tags, "bridge")) {
        return 0;
    }
    const long layer = std::strtol(TagValue(tags, "layer").c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(layer, kLowestBridge, kHighestLayer));
}

std::optional<uint8_t> PoiLayerOf(const Tags& tags) {
    if (NameOf(tags).empty()) {
        return std::nullopt;
    }
    return PoiKindOf(tags);
}

bool IsUnnamedPoi(const Tags& tags) {
    return NameOf(tags).empty() && PoiKindOf(tags).has_value();
}

std::optional<uint8_t> PolygonLayerOf(const Tags& tags) {
    static const std::set<std::string> waterLanduse = {"reservoir", "basin"};
    const std::string landuse = TagValue(tags, "landuse");
    if (TagValue(tags, "natural") == "water" || TagValue(tags, "waterway") == "riverbank" ||
        waterLanduse.count(landuse) != 0) {
        return 1;
    }
    if (!landuse.empty() || TagValue(tags, "leisure") == "park" || TagValue(tags, "natural") == "wood") {
        return 0;
    }
    if (IsTagged(tags, "building")) {
        return kBuildingLayer;
    }
    return std::nullopt;
}

int BuildingHeightOf(const Tags& tags) {
    constexpr double kStorey = 3.0, kDefaultStoreys = 3.0, kLowest = 1.0, kHighest = 255.0;
    // strtod reads the leading number, so "12.5" and "12 m" are both metres.
    double metres = std::strtod(TagValue(tags, "height").c_str(), nullptr);
    if (!(metres > 0)) {
        const double storeys = std::strtod(TagValue(tags, "building:levels").c_str(), nullptr);
        metres = kStorey * (storeys > 0 ? storeys : kDefaultStoreys);
    }
    return static_cast<int>(std::lround(std::clamp(metres, kLowest, kHighest)));
}

std::string PolygonNameOf(uint8_t layer, const Tags& tags) {
    return layer == kBuildingLayer ? std::to_string(BuildingHeightOf(tags)) : NameOf(tags);
}

std::string NameOf(const Tags& tags) {
    const std::string name = TagValue(tags, "name");
    return name.empty() ? TagValue(tags, "name:zh") : name;
}

std::string SecondNameOf(const Tags& tags) {
    const std::string ref = TagValue(tags, "ref");
    const std::string chinese = TagValue(tags, "name:zh");
    if (chinese.empty() || chinese == NameOf(tags)) {
        return ref;
    }
    return ref + "|" + chinese;
}

std::optional<int> PlaceRankOf(const Tags& tags) {
    static const std::map<std::string, int> ranks = {{"city", 0}, {"town", 1}, {"village", 2}, {"suburb", 3}};
    auto it = ranks.find(TagValue(tags, "place"));
    if (it == ranks.end() || NameOf(tags).empty()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace osm
}  // namespace fixtures
