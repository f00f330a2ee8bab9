// Assembling a map scene from an OpenStreetMap extract.
#include "mapbuilder/osm_import.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "mapbuilder/osm_extract.h"
#include "mapbuilder/osm_multipolygons.h"
#include "mapbuilder/osm_tag_rules.h"

namespace fixtures {
namespace {

// Turns a parsed extract into a map scene with its turn restrictions, and writes both to a folder.
// ImportOsmFile runs the passes in a fixed order: the road network, the layer tables, places,
// points of interest and polygons, then the passes that work on the finished scene (polygon
// multipliers, nearest towns, totals). The passes that drop elements tally them by reason in the
// one summary of the map. Elements refer to layers and towns by index, so those lists must not be
// reordered once elements point into them.
constexpr int64_t kMaxDelta = 32767;  // shape points are 16-bit deltas from the box centre

// A name's position in the list is the layer number that elements carry. Multipliers start at 1;
// FitPolygonMultipliers raises those of the polygon layers where needed.
std::vector<MapLayer> Layers(const std::vector<std::string>& names) {
    std::vector<MapLayer> layers;
    for (const std::string& name : names) {
        layers.push_back({name, 1, 1});
    }
    return layers;
}

// Reads the leading digits alone: a missing or wordy population gives 0, and "12,500" gives 12.
uint32_t Population(const osm::Tags& tags) {
    return static_cast<uint32_t>(std::strtoul(osm::TagValue(tags, "population").c_str(), nullptr, 10));
}

// The most important place is the city (rank, then population, then file order); every other
// place is one of its towns.
std::vector<MapCity> CityOf(const osm::Extract& extract, OsmImportSummary& summary) {
    std::vector<std::pair<int, const osm::TaggedNode*>> places;
    for (const osm::TaggedNode& node : extract.taggedNodes) {
        if (const std::optional<int> rank = osm::PlaceRankOf(node.tags)) {
            places.push_back({*rank, &node});
        } else if (!osm::TagValue(node.tags, "place").empty()) {
            summary.LeaveOut("place nodes of a minor kind (hamlet, ...) or without a name");
        }
    }
    if (places.empty()) {
        return {};
    }
    // A lower rank number wins before any population counts. The stable sort keeps file order
    // among full ties, so the same file gives the same city.
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first
                                  : Population(a.second->tags) > Population(b.second->tags);
    });
    const osm::TaggedNode& capital = *places.front().second;
    MapCity city{osm::NameOf(capital.tags), capital.position, {}};
    // Starts at 1 because the first place is already the city.
    for (std::size_t i = 1; i < places.size(); ++i) {
        const osm::TaggedNode& place = *places[i].second;
        city.towns.push_back({osm::NameOf(place.tags), place.position, Population(place.tags)});
    }
    return {city};
}

std::vector<MapPoi> Pois(const osm::Extract& extract, OsmImportSummary& summary) {
    std::vector<MapPoi> pois;
    for (const osm::TaggedNode& node : extract.taggedNodes) {
        if (const std::optional<uint8_t> layer = osm::PoiLayerOf(node.tags)) {
            MapPoi poi;
            poi.layer = *layer;
            poi.name = osm::NameOf(node.tags);
            poi.position = node.position;
            pois.push_back(poi);
        } else if (osm::IsUnnamedPoi(node.tags)) {
            summary.LeaveOut("amenity, shop and tourism nodes without a name");
        }
    }
    return pois;
}

// Every k-th point, so that no more than the engine's 3,337 shape points remain.
std::vector<tagPOINT> Thinned(const std::vector<tagPOINT>& points, OsmImportSummary& summary) {
    constexpr std::size_t kMaxPoints = 3337;
    if (points.size() <= kMaxPoints) {
        return points;
    }
    // Rounds the division up: 10,000 corners give a step of 3 and 3,334 kept, where a step rounded
    // down to 2 would keep 5,000.
    const std::size_t step = (points.size() + kMaxPoints - 1) / kMaxPoints;
    std::vector<tagPOINT> kept;
    for (std::size_t i = 0; i < points.size(); i += step) {
        kept.push_back(points[i]);
    }
    summary.LeaveOut("polygon corners thinned out (a polygon holds 3,337)", points.size() - kept.size());
    return kept;
}

// A closed ring's corners without its closing node; empty unless three of them are in the extract.
std::vector<tagPOINT> Corners(const osm::Extract& extract, const std::vector<int64_t>& ring,
                              OsmImportSummary& summary) {
    std::vector<tagPOINT> corners;
    // Written as i + 1 < size so that an empty ring cannot wrap around below zero. Nodes without a
    // position are skipped, which joins their neighbours directly.
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        if (const std::optional<tagPOINT> p = extract.PositionOf(ring[i])) {
            corners.push_back(*p);
        }
    }
    if (corners.size() < 3) {
        summary.LeaveOut("area rings with fewer than three corners in the extract");
        return {};
    }
    return Thinned(corners, summary);
}

void AddPolygon(std::vector<MapPolygon>& polygons, uint8_t layer, const osm::Tags& tags,
                std::vector<tagPOINT> corners) {
    // Corners has already counted the empty ones. Dropping them here lets FitPolygonMultipliers
    // and AssignTowns read a polygon's extremes and first point without a check.
    if (corners.empty()) {
        return;
    }
    MapPolygon polygon;
    polygon.layer = layer;
    polygon.name = osm::PolygonNameOf(layer, tags);
    polygon.points = std::move(corners);
    polygons.push_back(std::move(polygon));
}

// Closed landuse, water and building ways, then the outer rings of such multipolygon relations.
std::vector<MapPolygon> Polygons(const osm::Extract& extract, OsmImportSummary& summary) {
    std::vector<MapPolygon> polygons;
    for (const osm::Way& way : extract.ways) {
        const std::optional<uint8_t> layer = osm::PolygonLayerOf(way.tags);
        if (!layer) {
            continue;
        }
        // The smallest closed ring is a triangle, A B C A, hence four nodes. Testing the size
        // first also keeps front() and back() off an empty list.
        if (way.nodes.size() < 4 || way.nodes.front() != way.nodes.back()) {
            summary.LeaveOut("area ways that are not closed rings");
            continue;
        }
        AddPolygon(polygons, *layer, way.tags, Corners(extract, way.nodes, summary));
    }
    for (const osm::Relation& relation : extract.multipolygons) {
        if (const std::optional<uint8_t> layer = osm::PolygonLayerOf(relation.tags)) {
            // One relation can give several polygons, which all take the relation's layer and
            // name, not those of its member ways.
            for (const std::vector<int64_t>& ring : osm::OuterRings(extract, relation, summary)) {
                AddPolygon(polygons, *layer, relation.tags, Corners(extract, ring, summary));
            }
        }
    }
    return polygons;
}

// The smallest multiplier that keeps every polygon's deltas of the layer within 16 bits.
void FitPolygonMultipliers(MapScene& scene) {
    for (const MapPolygon& polygon : scene.polygons) {
        const auto [minX, maxX] =
            std::minmax_element(polygon.points.begin(), polygon.points.end(),
                                [](const tagPOINT& a, const tagPOINT& b) { return a.x < b.x; });
        const auto [minY, maxY] =
            std::minmax_element(polygon.points.begin(), polygon.points.end(),
                                [](const tagPOINT& a, const tagPOINT& b) { return a.y < b.y; });
        const int64_t extent = std::max(int64_t{maxX->x} - minX->x, int64_t{maxY->y} - minY->y);
        // Deltas run from the box centre, so half the extent counts: an extent of 100,000 has a
        // half of 50,000, which gives 82,767 / 32,767 = 2, and 50,000 / 2 = 25,000 fits. A polygon
        // without extent gives 1.
        const uint32_t needed = static_cast<uint32_t>((extent / 2 + kMaxDelta) / kMaxDelta);
        MapLayer& layer = scene.polygonLayers[polygon.layer];
        // One multiplier serves the whole layer, so its largest polygon sets it.
        layer.multiplier = std::max(layer.multiplier, needed);
    }
}

// The index of the town nearest to p (0 without towns).
uint16_t NearestTown(const std::vector<MapCity>& cities, const tagPOINT& p) {
    // The result is also 0 when the city has no towns, so an index of 0 does not prove that a town
    // exists.
    if (cities.empty()) {
        return 0;
    }
    const std::vector<MapTown>& towns = cities.front().towns;
    uint16_t nearest = 0;
    int64_t best = std::numeric_limits<int64_t>::max();
    // The second condition keeps i within the 16-bit index; towns past 65,535 are not considered.
    for (std::size_t i = 0; i < towns.size() && i <= UINT16_MAX; ++i) {
        const int64_t dx = int64_t{towns[i].position.x} - p.x;
        const int64_t dy = int64_t{towns[i].position.y} - p.y;
        // Squares of 28-bit differences stay well inside 64 bits. The strict comparison keeps the
        // earlier town on a tie.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = static_cast<uint16_t>(i);
        }
    }
    return nearest;
}

void AssignTowns(MapScene& scene) {
    for (MapPoi& poi : scene.pois) {
        poi.town = NearestTown(scene.cities, poi.position);
    }
    for (MapRoad& road : scene.roads) {
        // The middle point stands for the road: index 2 of 5 points, but the far end of a road of
        // two.
        road.town = NearestTown(scene.cities, road.points[road.points.size() / 2]);
    }
    for (MapPolygon& polygon : scene.polygons) {
        polygon.town = NearestTown(scene.cities, polygon.points.front());
    }
}

void CountImported(const osm::Extract& extract, OsmMap& map) {
    OsmImportSummary& summary = map.summary;
    if (!extract.outOfRange.empty()) {
        summary.LeaveOut("nodes located outside latitudes -90 to 90 or longitudes -180 to 180",
                         extract.outOfRange.size());
    }
    summary.nodes = extract.positions.size();
    summary.roads = map.scene.roads.size();
    summary.restrictions = map.restrictions.turns.size();
    summary.pois = map.scene.pois.size();
    summary.polygons = map.scene.polygons.size();
    summary.towns = map.scene.cities.empty() ? 0 : map.scene.cities.front().towns.size();
}

}  // namespace

OsmMap ImportOsmFile(const std::string& path, const OsmImportOptions& options) {
    // Calling an empty std::function would throw, so the check sits here once for all phases.
    const auto report = [&options](const char* phase, int percent) {
        if (options.progress) {
            options.progress(phase, percent);
        }
    };
    const osm::Extract extract =
        osm::ReadExtract(path, options.offset, [&report](int percent) { report("reading", percent); });
    OsmMap map;
    report("roads", 0);
    osm::RoadNetwork network = osm::BuildRoadNetwork(extract, map.summary);
    report("roads", 100);
    MapScene& scene = map.scene;
    scene.poiLayers = Layers(osm::PoiLayerNames());
    scene.lineLayers = Layers(osm::RoadLayerNames());
    scene.polygonLayers = Layers(osm::PolygonLayerNames());
    scene.cities = CityOf(extract, map.summary);
    scene.pois = Pois(extract, map.summary);
    scene.roads = std::move(network.roads);
    report("areas", 0);
    scene.polygons = Polygons(extract, map.summary);
    report("areas", 100);
    scene.flaggedNodes = std::move(network.turnNodes);
    // This pass and the next need finished lists: the multipliers index polygonLayers by each
    // polygon's layer, and the towns come from scene.cities.
    FitPolygonMultipliers(scene);
    AssignTowns(scene);
    map.restrictions.turns = std::move(network.turns);
    map.roadWays = std::move(network.roadWays);
    map.restrictionCounts = network.restrictionCounts;
    // Comes last, because it reads the sizes of lists that the steps above move into the map.
    CountImported(extract, map);
    return map;
}

MapLayout WriteOsmMapFolder(const OsmMap& map, const std::string& folder, const MapKeySet& keys,
                            const std::string& prefix) {
    MapWriteOptions options;
    options.prefix = prefix;
    // Restrictions name roads by id, which is the road's index in the scene, so both writes must
    // come from the same map, unchanged in between.
    const MapLayout layout = WriteMapFolder(map.scene, folder, keys, options);
    WriteRestrictionFiles(map.restrictions, folder, prefix);
    return layout;
}

}  // namespace fixtures
