#pragma once
// The map builder: writes a complete map folder ("SSC." files) from a scene description, for the
// map tests, the benchmarks and the demo data. It is written from the stored formats alone and
// shares no code with the map readers, so that a reader fault and a writer fault cannot hide each
// other.
//
// What it writes, one writer per file kind:
//   SSC.hdr                  6,144-byte header, AES-128-CBC encrypted with the map key and chain
//                            block of the map's key set as one chain that starts at byte 5632 and wraps
//   SSC.nti/.ntl/.ntg/.nts   name tables (u16 length + UTF-16 units)
//   SSC.sbs                  layer descriptions, cities and towns
//   SSC.sph/.slh/.sgh        element headers, each layer's elements in the leaf order of its tree
//   SSC.spi/.sli/.sgi        packed R-trees of fan-out 60, the partial node last on its level
//   SSC.ptl/.ptg             shape-point pools (deltas against the box centre / layer multiplier)
//   SSC.xtr                  24-byte extra-data records of lines
//   SSC.idp/.idl/.idg        object id -> element header offset
//   SSC.rtb                  road topology: nodes, links, packed two-link nodes, road table
//
// Names are UTF-8 here and stored as UTF-16. A scene that cannot be stored (a layer index without
// layer, a delta out of 16 bits, a negative topology coordinate, a duplicate id, ...) makes
// BuildMap throw std::invalid_argument naming the element.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapbuilder/map_key_set.h"

namespace fixtures {

// An element id left to the builder: the element's position in its vector.
constexpr uint32_t kAutoId = 0xFFFFFFFF;
// No topology node (road table entries and links use the 24-bit form 0xFFFFFF).
constexpr uint32_t kNoNode = 0xFFFFFF;

// One layer record of SSC.sbs. Its element count is counted by the builder.
struct MapLayer {
    std::string name;
    uint32_t multiplier = 1;  // shape points are stored as deltas divided by this (at least 1)
    uint32_t flags = 1;       // bit 0: a point-of-interest layer is visible
};

struct MapTown {
    std::string name;
    tagPOINT position{};
    uint32_t value = 0;
};

struct MapCity {
    std::string name;
    tagPOINT position{};
    std::vector<MapTown> towns;
};

struct MapPoi {
    uint8_t layer = 0;
    std::string name;
    tagPOINT position{};
    uint16_t city = 0;
    uint16_t town = 0;
    uint32_t id = kAutoId;
};

// The 24-byte SSC.xtr record of a line.
struct MapRoadExtra {
    uint16_t first = 0;
    uint16_t second = 0;
    uint16_t values[4] = {};       // stored at record offsets 8-14
    int16_t signedValues[4] = {};  // stored at record offsets 16-22
};

struct MapRoad {
    uint8_t layer = 0;
    std::vector<tagPOINT> points;
    uint8_t oneWay = 0;  // 0 both ways, 1 along the point order, 2 against it
    std::string name;
    std::string secondName;
    uint8_t attributeLow = 0;   // header attribute bits 0-4
    uint8_t attributeHigh = 0;  // header attribute bits 5-9
    uint16_t city = 0;
    uint16_t town = 0;
    std::optional<MapRoadExtra> extra;
    uint32_t id = kAutoId;

    // Topology. A routable road of at least one point links the nodes at its first and last
    // point (points shared by several roads are one node); one-way roads get the link in their
    // direction only.
    bool routable = true;
    uint8_t level = 0;        // road level, bits 24-31 of the link's target word
    uint8_t province = 0;     // 0-127, bits 24-30 of the link's road word
    bool restricted = false;  // links marked as no usable connection (road word bit 31)
};

struct MapPolygon {
    uint8_t layer = 0;
    std::string name;
    std::vector<tagPOINT> points;
    uint16_t city = 0;
    uint16_t town = 0;
    uint32_t id = kAutoId;
};

// The header fields the engine reads; every other byte of the header is zero.
struct MapHeaderFields {
    uint32_t validity = 1;                     // offset 24: the map is accepted only when 1
    std::optional<uint32_t> highestRoadLayer;  // offset 228; default: the last line layer
    uint16_t citySwitch = 0;                   // offset 236
    int32_t folderNumber = 0;                  // offset 268
    std::optional<tagPOINT> centre;            // offsets 992/996; default: the middle of the roads
    std::vector<int32_t> cityCodes;            // offset 1256, at most 1,024 codes, rest zero
};

struct MapScene {
    std::vector<MapLayer> poiLayers;
    std::vector<MapLayer> lineLayers;
    std::vector<MapLayer> polygonLayers;
    std::vector<MapCity> cities;
    std::vector<MapPoi> pois;
    std::vector<MapRoad> roads;
    std::vector<MapPolygon> polygons;
    MapHeaderFields header;

    std::vector<tagPOINT> flaggedNodes;  // topology nodes whose x word gets the node flag (bit 28)
    // Links into a chain of two-link nodes carry a shortcut to the chain's far end (both ways).
    bool shortcuts = true;
    // Nodes of exactly two links without shortcut are stored as packed 28-byte records.
    bool packTwoLinkNodes = true;
};

// Stored files by name without prefix ("SSC.hdr" -> bytes).
using MapFiles = std::map<std::string, std::string>;

// Where the builder put things, for tests that need ids and nodes.
struct MapLayout {
    std::vector<uint32_t> poiIds;  // object id of each scene element, in scene order
    std::vector<uint32_t> roadIds;
    std::vector<uint32_t> polygonIds;
    std::vector<uint32_t> roadFromNode;  // node at each road's first point (kNoNode: none)
    std::vector<uint32_t> roadToNode;    // node at each road's last point
    uint32_t nodeCount = 0;
    uint32_t tableNodeCount = 0;  // node ids below this are in the node table, the rest packed
    std::map<std::pair<int32_t, int32_t>, uint32_t> nodeIds;  // node position -> node id

    uint32_t NodeAt(const tagPOINT& p) const {
        auto it = nodeIds.find({p.x, p.y});
        return it == nodeIds.end() ? kNoNode : it->second;
    }
};

struct BuiltMap {
    MapFiles files;
    MapLayout layout;
};

struct MapWriteOptions {
    std::string prefix;  // file names are prefix + "SSC." + extension
};

// Every file of the scene's map, the header encrypted with keys. Throws std::invalid_argument for a
// scene that cannot be stored.
BuiltMap BuildMap(const MapScene& scene, const MapKeySet& keys);

// Builds the scene with keys and writes its folder (created when missing). Returns the layout;
// throws std::invalid_argument for a bad scene, std::runtime_error when a file cannot be written.
MapLayout WriteMapFolder(const MapScene& scene, const std::string& folder, const MapKeySet& keys,
                         const MapWriteOptions& options = {});

// Writes files as they are into the folder (created when missing); std::runtime_error on failure.
void WriteMapFiles(const MapFiles& files, const std::string& folder, const std::string& prefix = "");

}  // namespace fixtures
