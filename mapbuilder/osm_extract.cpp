// Reading an OpenStreetMap extract with libosmium.
#include "mapbuilder/osm_extract.h"

#include <algorithm>
#include <cmath>
#include <osmium/handler.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/visitor.hpp>
#include <stdexcept>

namespace fixtures {
namespace osm {
namespace {

// Streams an OpenStreetMap file once through libosmium and sorts what the import needs into one
// Extract. ReadExtract owns that Extract and passes the buffers to the handler, which fills it by
// reference. Ways and relations keep their references as ids, so joining them to positions waits
// until the whole file is read, through PositionOf and wayNodes. A position outside the map's
// coordinates ends the read with an exception, while an invalid location just leaves the node
// without a position.
Tags CopyTags(const osmium::TagList& list) {
    Tags tags;
    for (const osmium::Tag& tag : list) {
        tags.emplace(tag.key(), tag.value());
    }
    return tags;
}

char MemberType(osmium::item_type type) {
    switch (type) {
        case osmium::item_type::node:
            return 'n';
        case osmium::item_type::way:
            return 'w';
        default:
            return 'r';
    }
}

class ExtractHandler : public osmium::handler::Handler {
public:
    ExtractHandler(Extract& extract, const tagPOINT& offset) : m_extract(extract), m_offset(offset) {}

    void node(const osmium::Node& node) {
        // An undefined location and one beyond the globe both fail valid(). Just the second is
        // noted, so that a later pass can tell it from a node missing from the extract.
        if (!node.location().valid()) {
            if (node.location().is_defined()) {
                m_extract.outOfRange.insert(node.id());
            }
            return;
        }
        const tagPOINT position{MapCoordinate(node.location().x(), m_offset.x, node.id()),
                                MapCoordinate(node.location().y(), m_offset.y, node.id())};
        m_extract.positions[node.id()] = position;
        if (!node.tags().empty()) {
            m_extract.taggedNodes.push_back({node.id(), position, CopyTags(node.tags())});
        }
    }

    void way(const osmium::Way& way) {
        std::vector<int64_t> nodes;
        for (const osmium::NodeRef& ref : way.nodes()) {
            nodes.push_back(ref.ref());
        }
        // Ways without tags still go into wayNodes, since the member ways of a multipolygon need
        // no tags of their own. The list is copied here and moved below, so this order must stay.
        if (!way.tags().empty()) {
            m_extract.ways.push_back({way.id(), nodes, CopyTags(way.tags())});
        }
        m_extract.wayNodes[way.id()] = std::move(nodes);
    }

    void relation(const osmium::Relation& relation) {
        // The lookup gives null for an absent key, and a std::string must not be built from null.
        const char* type = relation.tags()["type"];
        const std::string kind = type == nullptr ? "" : type;
        if (kind != "restriction" && kind != "multipolygon") {
            return;
        }
        Relation copy{relation.id(), {}, CopyTags(relation.tags())};
        for (const osmium::RelationMember& member : relation.members()) {
            copy.members.push_back({MemberType(member.type()), member.ref(), member.role()});
        }
        (kind == "restriction" ? m_extract.restrictions : m_extract.multipolygons).push_back(std::move(copy));
    }

private:
    // Locations are stored in units of 10^-7 degrees.
    static int32_t MapCoordinate(int32_t tenthMicroDegrees, int32_t offset, int64_t node) {
        // Rounds to whole micro-degrees: 133777777 (13.3777777 degrees) becomes 13377778 before
        // the offset is added. The 64-bit sum cannot overflow, so the range check sees the true
        // value.
        const int64_t value = std::llround(tenthMicroDegrees / 10.0) + offset;
        if (value < 0 || value >= kMapCoordinateLimit) {
            throw std::invalid_argument("node " + std::to_string(node) +
                                        " lies outside the map's non-negative 28-bit micro-degrees"
                                        " (west of Greenwich or south of the equator?); give an offset"
                                        " that moves the whole extract");
        }
        return static_cast<int32_t>(value);
    }

    Extract& m_extract;
    tagPOINT m_offset;
};

}  // namespace

std::string TagValue(const Tags& tags, const std::string& key) {
    auto it = tags.find(key);
    return it == tags.end() ? std::string() : it->second;
}

std::optional<tagPOINT> Extract::PositionOf(int64_t node) const {
    auto it = positions.find(node);
    if (it == positions.end()) {
        return std::nullopt;
    }
    return it->second;
}

Extract ReadExtract(const std::string& path, const tagPOINT& offset,
                    const std::function<void(int percent)>& progress) {
    Extract extract;
    ExtractHandler handler(extract, offset);
    osmium::io::Reader reader(path, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way |
                                        osmium::osm_entity_bits::relation);
    while (osmium::memory::Buffer buffer = reader.read()) {
        osmium::apply(buffer, handler);
        // A file size of 0 would divide by zero, so no progress is reported then.
        if (progress && reader.file_size() != 0) {
            progress(
                static_cast<int>(std::min<std::size_t>(100, reader.offset() * 100 / reader.file_size())));
        }
    }
    // Closing explicitly lets a late read error throw; the reader's destructor would swallow it.
    reader.close();
    return extract;
}

}  // namespace osm
}  // namespace fixtures
