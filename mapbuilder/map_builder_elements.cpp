#include "mapbuilder/map_builder_elements.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "mapbuilder/map_builder_bytes.h"
#include "mapbuilder/map_builder_rtree.h"

namespace fixtures {
namespace map_build {
namespace {

constexpr int32_t kMaxDelta = 32767;
constexpr uint16_t kSecondNameBit = 0x8000;
// Object ids stay within 24 bits: road words and the road table hold them so.
constexpr uint32_t kMaxId = 0xFFFFFE;

std::string ElementName(const char* kind, std::size_t index) {
    return std::string(kind) + " " + std::to_string(index);
}

// Shape points as deltas against the box centre, divided by the layer's multiplier.
class PointPoolWriter {
public:
    explicit PointPoolWriter(std::string& bytes) : m_out(bytes) {}

    uint32_t Add(const std::vector<tagPOINT>& points, const Box& box, uint32_t multiplier,
                 const std::string& what) {
        if (points.empty()) {
            return kNoOffset;
        }
        if (multiplier == 0) {
            throw std::invalid_argument(what + ": layer multiplier 0");
        }
        const int64_t cx = (int64_t{box.left} + box.right) >> 1;
        const int64_t cy = (int64_t{box.top} + box.bottom) >> 1;
        const uint32_t offset = Offset32(m_out.Size());
        m_out.U32(static_cast<uint32_t>(points.size()));
        for (const tagPOINT& p : points) {
            m_out.I16(Delta(p.x - cx, multiplier, what));
            m_out.I16(Delta(p.y - cy, multiplier, what));
        }
        return offset;
    }

private:
    static int32_t Delta(int64_t difference, uint32_t multiplier, const std::string& what) {
        const int64_t d = difference / int64_t{multiplier};
        if (d < -kMaxDelta || d > kMaxDelta) {
            throw std::invalid_argument(what +
                                        ": shape point too far from the box centre for its layer multiplier");
        }
        return static_cast<int32_t>(d);
    }

    ByteWriter m_out;
};

uint32_t ExtraRecord(std::string& bytes, const std::optional<MapRoadExtra>& extra) {
    if (!extra) {
        return kNoOffset;
    }
    ByteWriter out(bytes);
    const uint32_t offset = Offset32(out.Size());
    out.U16(extra->first);
    out.U16(extra->second);
    out.Zeros(4);
    for (uint16_t v : extra->values) {
        out.U16(v);
    }
    for (int16_t v : extra->signedValues) {
        out.I16(v);
    }
    return offset;
}

void WriteBox(ByteWriter& out, const Box& b) {
    out.I32(b.left);
    out.I32(b.top);
    out.I32(b.right);
    out.I32(b.bottom);
}

std::string IdIndexFile(const std::vector<uint32_t>& ids, const std::vector<uint32_t>& headerOffsets) {
    uint32_t entries = 0;
    for (uint32_t id : ids) {
        entries = std::max(entries, id + 1);
    }
    std::vector<uint32_t> table(entries, kNoOffset);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        table[ids[i]] = headerOffsets[i];
    }
    std::string file;
    ByteWriter out(file);
    for (uint32_t offset : table) {
        out.U32(offset);
    }
    return file;
}

// Lays out one category: groups its elements by layer, orders each layer for its tree, writes the
// headers in that order (writeHeader(out, element, id, box, what)) and the two indexes.
template <typename Element, typename BoxOf, typename WriteHeader>
CategoryFiles BuildCategory(const std::vector<Element>& elements, std::size_t layerCount, const char* kind,
                            BoxOf boxOf, WriteHeader writeHeader) {
    CategoryFiles files;
    std::vector<uint32_t> requested;
    for (const Element& e : elements) {
        requested.push_back(e.id);
    }
    files.ids = AssignIds(requested, kind);

    std::vector<std::vector<std::size_t>> members(layerCount);
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].layer >= layerCount) {
            throw std::invalid_argument(ElementName(kind, i) + ": layer " +
                                        std::to_string(elements[i].layer) + " has no layer record");
        }
        members[elements[i].layer].push_back(i);
        boxes.push_back(boxOf(elements[i]));
    }

    std::vector<uint32_t> headerOffsets(elements.size());
    std::vector<std::vector<Box>> treeBoxes(layerCount);
    ByteWriter out(files.headers);
    for (std::size_t layer = 0; layer < layerCount; ++layer) {
        std::vector<Box> layerBoxes;
        for (std::size_t i : members[layer]) {
            layerBoxes.push_back(boxes[i]);
        }
        for (std::size_t position : LeafOrder(layerBoxes)) {
            const std::size_t i = members[layer][position];
            headerOffsets[i] = Offset32(out.Size());
            writeHeader(out, elements[i], files.ids[i], boxes[i], ElementName(kind, i));
            treeBoxes[layer].push_back(boxes[i]);
        }
        files.layerCounts.push_back(static_cast<uint32_t>(members[layer].size()));
    }
    files.spatialIndex = SpatialIndexFile(treeBoxes);
    files.idIndex = IdIndexFile(files.ids, headerOffsets);
    return files;
}

uint32_t Multiplier(const std::vector<MapLayer>& layers, uint8_t layer) {
    return layers[layer].multiplier;
}

}  // namespace

std::vector<uint32_t> AssignIds(const std::vector<uint32_t>& requested, const char* kind) {
    std::vector<uint32_t> ids;
    std::set<uint32_t> seen;
    for (std::size_t i = 0; i < requested.size(); ++i) {
        const uint32_t id = requested[i] == kAutoId ? static_cast<uint32_t>(i) : requested[i];
        if (id > kMaxId) {
            throw std::invalid_argument(ElementName(kind, i) + ": object id above 24 bits");
        }
        if (!seen.insert(id).second) {
            throw std::invalid_argument(ElementName(kind, i) + ": duplicate object id " + std::to_string(id));
        }
        ids.push_back(id);
    }
    return ids;
}

CategoryFiles BuildPoiFiles(const MapScene& scene, NameTableWriter& names) {
    return BuildCategory(
        scene.pois, scene.poiLayers.size(), "point of interest",
        [](const MapPoi& p) { return BoxOfPoint(p.position); },
        [&](ByteWriter& out, const MapPoi& p, uint32_t id, const Box&, const std::string&) {
            out.U32(id);
            out.U32(names.AddUnlessEmpty(p.name));
            out.I32(p.position.x);
            out.I32(p.position.y);
            out.U16(p.city);
            out.U16(p.town);
            out.U8(p.layer);
            out.Zeros(3);
        });
}

CategoryFiles BuildLineFiles(const MapScene& scene, NameTableWriter& names) {
    std::string pool;
    std::string extra;
    PointPoolWriter points(pool);
    CategoryFiles files = BuildCategory(
        scene.roads, scene.lineLayers.size(), "road", [](const MapRoad& r) { return BoxOfPoints(r.points); },
        [&](ByteWriter& out, const MapRoad& r, uint32_t id, const Box& box, const std::string& what) {
            if (r.oneWay > 7 || r.attributeLow > 31 || r.attributeHigh > 31) {
                throw std::invalid_argument(what + ": attribute out of its bits");
            }
            const uint16_t attributes =
                static_cast<uint16_t>(r.attributeLow | r.attributeHigh << 5 | r.oneWay << 10 |
                                      (r.secondName.empty() ? 0 : kSecondNameBit));
            out.U32(id);
            out.U32(names.AddUnlessEmpty(r.name));
            out.U32(names.AddUnlessEmpty(r.secondName));
            out.U32(points.Add(r.points, box, Multiplier(scene.lineLayers, r.layer), what));
            out.U32(ExtraRecord(extra, r.extra));
            WriteBox(out, box);
            out.U16(r.city);
            out.U16(r.town);
            out.U16(attributes);
            out.U8(r.layer);
            out.Zeros(1);
        });
    files.pointPool = std::move(pool);
    files.extraData = std::move(extra);
    return files;
}

CategoryFiles BuildPolygonFiles(const MapScene& scene, NameTableWriter& names) {
    std::string pool;
    PointPoolWriter points(pool);
    CategoryFiles files = BuildCategory(
        scene.polygons, scene.polygonLayers.size(), "polygon",
        [](const MapPolygon& g) { return BoxOfPoints(g.points); },
        [&](ByteWriter& out, const MapPolygon& g, uint32_t id, const Box& box, const std::string& what) {
            out.U32(id);
            out.U32(names.AddUnlessEmpty(g.name));
            out.U32(points.Add(g.points, box, Multiplier(scene.polygonLayers, g.layer), what));
            WriteBox(out, box);
            out.U16(g.city);
            out.U16(g.town);
            out.U8(g.layer);
            out.Zeros(3);
        });
    files.pointPool = std::move(pool);
    return files;
}

}  // namespace map_build
}  // namespace fixtures
