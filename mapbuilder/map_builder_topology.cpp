/*
 * Builds the binary road topology as a byte string from the routable roads of a scene. Road ends
 * with equal coordinates become one node, and each road adds a directed link for each way it can
 * be driven. Shortcuts are found while links still hold node indexes; numbering then replaces the
 * indexes by ids, and only after that are the records written. The steps share the node list and
 * the maps between index and id, so their order is fixed. Writing ends by handing node ids and
 * road ends to the layout.
 */
#include "mapbuilder/map_builder_topology.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "mapbuilder/map_builder_bytes.h"

namespace fixtures {
namespace map_build {
namespace {

constexpr int32_t kCoordinateLimit = 1 << 28;  // node coordinates live in bits 0-27
constexpr uint32_t kNodeFlagBit = 1u << 28;
constexpr uint32_t kRestrictedBit = 1u << 31;
constexpr uint32_t kMaxLinkLength = 0xFFFF;
// 24 bits, which WriteLink splits into 16 low and 8 high bits.
constexpr uint32_t kMaxShortcutLength = 0xFFFFFF;
// The count has only bits 28 to 31 of a table entry.
constexpr uint32_t kMaxLinksPerNode = 15;
constexpr uint32_t kMaxRecordOffset = (1u << 27) - 1;
constexpr uint32_t kHeaderBytes = 20;
constexpr uint32_t kNoShortcutLow = 0xFFFF;
constexpr double kEarthRadiusMetres = 6367000.0;
constexpr double kPi = 3.14159265358979323846;

// A directed link, stored at the node it leaves. Whether shortcutNode is set decides between the
// short and the full record.
struct Link {
    uint32_t target = kNoNode;  // node index while building, node id once numbered
    uint32_t roadId = kNoNode;
    uint8_t level = 0;
    uint8_t province = 0;
    bool restricted = false;
    uint32_t length = 0;
    uint32_t shortcutNode = kNoNode;
    uint32_t shortcutLength = 0;

    bool HasShortcut() const { return shortcutNode != kNoNode; }
};

// links holds only the ways out, so a one-way road that ends here adds nothing to it.
struct Node {
    tagPOINT position{};
    bool flagged = false;
    std::vector<Link> links;
};

double HaversineMetres(const tagPOINT& a, const tagPOINT& b) {
    // Coordinates are micro-degrees, hence the 1e6. One degree of latitude, 1,000,000 units, comes
    // to about 111,125 m.
    const double toRadians = kPi / 180.0 / 1e6;
    const double dLat = (b.y - a.y) * toRadians;
    const double dLon = (b.x - a.x) * toRadians;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(a.y * toRadians) *
                                                                   std::cos(b.y * toRadians) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding could lift the root just above 1 for opposite points, and asin would then give NaN.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(h)));
}

// Haversine metres along the points on the engine's sphere (radius 6,367,000 m).
double PolylineMetres(const std::vector<tagPOINT>& points) {
    double metres = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        metres += HaversineMetres(points[i - 1], points[i]);
    }
    return metres;
}

// Holds references to its arguments, which must outlive it. Meant for one Build call, as the steps
// add to the members and renumber them in place.
class TopologyBuilder {
public:
    TopologyBuilder(const MapScene& scene, const std::vector<uint32_t>& roadIds, MapLayout& layout)
        : m_scene(scene), m_roadIds(roadIds), m_layout(layout) {}

    std::string Build() {
        AddRoads();
        if (m_scene.shortcuts) {
            AddShortcuts();
        }
        NumberNodes();
        return Write();
    }

private:
    // Only equal coordinates share a node: roads that cross between their ends, or end one unit
    // apart, are not connected.
    uint32_t NodeIndexAt(const tagPOINT& p, std::size_t road) {
        if (p.x < 0 || p.y < 0 || p.x >= kCoordinateLimit || p.y >= kCoordinateLimit) {
            throw std::invalid_argument("road " + std::to_string(road) +
                                        ": end point outside the 28-bit node coordinates");
        }
        // For a new point the stored size is the index that push_back fills next; for a known
        // point emplace changes nothing.
        auto [it, added] = m_indexAt.emplace(std::make_pair(p.x, p.y), static_cast<uint32_t>(m_nodes.size()));
        if (added) {
            m_nodes.push_back(Node{p, false, {}});
        }
        return it->second;
    }

    void AddRoads() {
        // Each road gets an entry, so the list stays parallel to m_roadIds and skipped roads keep
        // kNoNode.
        m_roadEnds.assign(m_scene.roads.size(), {kNoNode, kNoNode});
        for (std::size_t i = 0; i < m_scene.roads.size(); ++i) {
            const MapRoad& road = m_scene.roads[i];
            if (!road.routable || road.points.empty()) {
                continue;
            }
            // The province has 7 bits below the restricted bit: 128 shifted by 24 would set bit 31
            // and mark the link restricted.
            if (road.province > 127) {
                throw std::invalid_argument("road " + std::to_string(i) + ": province above 127");
            }
            const uint32_t from = NodeIndexAt(road.points.front(), i);
            const uint32_t to = NodeIndexAt(road.points.back(), i);
            m_roadEnds[i] = {from, to};
            Link link;
            link.roadId = m_roadIds[i];
            link.level = road.level;
            link.province = road.province;
            link.restricted = road.restricted;
            // Rounded to whole metres and capped for the 16-bit field, so 111,125 m is stored as
            // 65,535.
            link.length = static_cast<uint32_t>(
                std::min<double>(kMaxLinkLength, std::lround(PolylineMetres(road.points))));
            // One-way code 1 runs along the point order, 2 against it; anything else both ways.
            if (road.oneWay != 2) {
                AddLink(from, to, link);
            }
            if (road.oneWay != 1) {
                AddLink(to, from, link);
            }
        }
        // Runs after all roads, because m_indexAt knows a point only once a road ends there.
        for (const tagPOINT& p : m_scene.flaggedNodes) {
            auto it = m_indexAt.find({p.x, p.y});
            if (it == m_indexAt.end()) {
                throw std::invalid_argument("flagged node without a road end at it");
            }
            m_nodes[it->second].flagged = true;
        }
    }

    // link is a copy, so the caller can use one filled-in link for both directions.
    void AddLink(uint32_t from, uint32_t to, Link link) {
        link.target = to;
        m_nodes[from].links.push_back(link);
    }

    bool HasUsableLink(uint32_t from, uint32_t to) const {
        const std::vector<Link>& links = m_nodes[from].links;
        return std::any_of(links.begin(), links.end(),
                           [to](const Link& link) { return link.target == to && !link.restricted; });
    }

    // A node inside a chain: two usable links to two other, different nodes, both of which link
    // back, so that a chain can be shortcut, and walked back, in both directions.
    bool IsChainNode(uint32_t n) const {
        // With two-way roads A-B and B-C, B has one link to A and one to C and passes. A third
        // two-way road at B adds a link and ends the chain there.
        const std::vector<Link>& links = m_nodes[n].links;
        return links.size() == 2 && !links[0].restricted && !links[1].restricted && links[0].target != n &&
               links[1].target != n && links[0].target != links[1].target &&
               HasUsableLink(links[0].target, n) && HasUsableLink(links[1].target, n);
    }

    // Walks start only outside chains, so a closed ring of chain nodes gets no shortcuts. Links
    // leaving chain nodes never carry one either, which keeps those nodes packable.
    void AddShortcuts() {
        for (uint32_t n = 0; n < m_nodes.size(); ++n) {
            if (IsChainNode(n)) {
                continue;
            }
            // FollowChain writes only shortcut fields, so the references stay valid and
            // IsChainNode gives the same answers throughout.
            for (Link& link : m_nodes[n].links) {
                if (!link.restricted && IsChainNode(link.target)) {
                    FollowChain(n, link);
                }
            }
        }
    }

    // Walks from start through link's chain the way it can be driven and writes the shortcut to
    // where the walk ends, when it jumps at least one node. The route search prices a shortcut at
    // its first link's level, so the walk stays on that level.
    void FollowChain(uint32_t start, Link& link) {
        // With A-B 100 m, B-C 200 m and C-D 300 m on one level, and B and C chain nodes, the link
        // from A to B gets a shortcut to D of 600 m. If C-D is on another level, the walk stops at
        // C with 300 m.
        uint32_t previous = start;
        uint32_t current = link.target;
        uint32_t length = link.length;
        for (std::size_t steps = 0; steps < m_nodes.size(); ++steps) {
            const Link* onward = OnwardLink(previous, current, link.level);
            if (onward == nullptr) {
                break;
            }
            // Capping at each step keeps the sum within 24 bits, so the addition cannot overflow.
            length = std::min(kMaxShortcutLength, length + onward->length);
            previous = current;
            current = onward->target;
        }
        // A walk that comes back to start gives no shortcut.
        if (current != start && current != link.target) {
            link.shortcutNode = current;
            link.shortcutLength = length;
        }
    }

    // The link that leads on through chain node current when it is entered from previous: the one
    // to its other neighbour. Null when current is no chain node, when previous is not one of its
    // neighbours (entered over a one-way road, the chain cannot be driven through) or when the
    // onward link is not on level.
    const Link* OnwardLink(uint32_t previous, uint32_t current, uint8_t level) const {
        if (!IsChainNode(current)) {
            return nullptr;
        }
        // The two targets of a chain node differ, so previous matches at most one of them.
        const std::vector<Link>& links = m_nodes[current].links;
        const Link* onward = links[0].target == previous   ? &links[1]
                             : links[1].target == previous ? &links[0]
                                                           : nullptr;
        return onward != nullptr && onward->level == level ? onward : nullptr;
    }

    // Packed records have no table entry, so they need one common size: 8 bytes plus two short
    // links of 10 bytes make 28.
    bool IsPackable(const Node& node) const {
        return m_scene.packTwoLinkNodes && node.links.size() == 2 && !node.links[0].HasShortcut() &&
               !node.links[1].HasShortcut();
    }

    // Node ids: the table's nodes first (at least one), then the packed ones, each in order of
    // first use.
    void NumberNodes() {
        std::vector<uint32_t> table;
        std::vector<uint32_t> packed;
        for (uint32_t n = 0; n < m_nodes.size(); ++n) {
            (IsPackable(m_nodes[n]) ? packed : table).push_back(n);
        }
        // Happens, for instance, when the scene is a single ring of chain nodes and packing is on.
        if (table.empty() && !packed.empty()) {
            table.push_back(packed.front());
            packed.erase(packed.begin());
        }
        // kNoNode itself must stay free, as it marks the absence of a node.
        if (m_nodes.size() >= kNoNode) {
            throw std::invalid_argument("more nodes than 24-bit node ids hold");
        }
        // m_order and m_idOf are inverses. If only node 1 of four is packed, m_order is 0, 2, 3, 1
        // and m_idOf is 0, 3, 1, 2.
        m_order = table;
        m_order.insert(m_order.end(), packed.begin(), packed.end());
        m_tableCount = static_cast<uint32_t>(table.size());
        m_idOf.assign(m_nodes.size(), kNoNode);
        for (uint32_t id = 0; id < m_order.size(); ++id) {
            m_idOf[m_order[id]] = id;
        }
        for (Node& node : m_nodes) {
            for (Link& link : node.links) {
                // From here on the links hold ids, so the chain methods, which use targets as
                // indexes into m_nodes, must not run any more.
                link.target = m_idOf[link.target];
                link.shortcutNode = link.HasShortcut() ? m_idOf[link.shortcutNode] : kNoNode;
            }
            // Short links (no shortcut) are stored before the full ones.
            std::stable_partition(node.links.begin(), node.links.end(),
                                  [](const Link& link) { return !link.HasShortcut(); });
        }
    }

    static void WriteLink(ByteWriter& out, const Link& link, bool full) {
        // The province takes bits 24 to 30, which leaves bits 0 to 23 for the road id.
        out.U32((link.restricted ? kRestrictedBit : 0) | uint32_t{link.province} << 24 | link.roadId);
        out.U32(uint32_t{link.level} << 24 | link.target);
        out.U16(link.length);
        if (full) {
            // A length of 70,000 is 0x11170: 0x1170 goes here, and the 1 goes into the top byte of
            // the next word, above the node id.
            out.U16(link.HasShortcut() ? link.shortcutLength & 0xFFFF : kNoShortcutLow);
            out.U32(link.HasShortcut() ? (link.shortcutLength >> 16) << 24 | link.shortcutNode : 0xFFFFFFFF);
        }
    }

    static uint32_t FullLinks(const Node& node) {
        return static_cast<uint32_t>(std::count_if(node.links.begin(), node.links.end(),
                                                   [](const Link& l) { return l.HasShortcut(); }));
    }

    static void WriteNode(ByteWriter& out, const Node& node) {
        const uint32_t full = FullLinks(node);
        out.U32(static_cast<uint32_t>(node.position.x) | (node.flagged ? kNodeFlagBit : 0));
        // y stays below 28 bits, so the number of full links fits above it and tells where the
        // short links end.
        out.U32(static_cast<uint32_t>(node.position.y) | full << 28);
        for (std::size_t i = 0; i < node.links.size(); ++i) {
            // Relies on the partition in NumberNodes: of 5 links with 2 full ones, indexes 3 and 4
            // are written full.
            WriteLink(out, node.links[i], i >= node.links.size() - full);
        }
    }

    // The table is indexed by road id, so ids 0 and 5 need 6 entries.
    uint32_t RoadTableEntries() const {
        uint32_t entries = 0;
        for (uint32_t id : m_roadIds) {
            entries = std::max(entries, id + 1);
        }
        return entries;
    }

    void WriteRoadTable(ByteWriter& out) const {
        // Ids that no road uses keep kNoNode at both ends, like roads that were skipped.
        std::vector<std::pair<uint32_t, uint32_t>> ends(RoadTableEntries(), {kNoNode, kNoNode});
        for (std::size_t i = 0; i < m_roadIds.size(); ++i) {
            const auto [from, to] = m_roadEnds[i];
            ends[m_roadIds[i]] = {from == kNoNode ? kNoNode : m_idOf[from],
                                  to == kNoNode ? kNoNode : m_idOf[to]};
        }
        for (const auto& [from, to] : ends) {
            // Six bytes an entry. from goes out low byte first, but to starts with its high byte:
            // 0x012345 becomes 0x01 and then the 16-bit value 0x2345.
            out.U8(from);
            out.U8(from >> 8);
            out.U8(from >> 16);
            out.U8(to >> 16);
            out.U16(to & 0xFFFF);
        }
    }

    // With no road at all the file still needs one node: an isolated one at (0, 0).
    std::string Write() {
        // This node is counted and written, but it has no entry in m_indexAt, so the layout lists
        // no position for it.
        if (m_nodes.empty()) {
            m_nodes.push_back(Node{});
            m_order = {0};
            m_idOf = {0};
            m_tableCount = 1;
        }
        std::string file;
        ByteWriter out(file);
        const uint32_t tableAt = kHeaderBytes;
        // With three table nodes the road table starts at 20 + 12 = 32.
        const uint32_t roadTableAt = tableAt + 4 * m_tableCount;
        out.U32(static_cast<uint32_t>(m_order.size()));
        out.U32(m_tableCount);
        out.U32(0);  // packed area, patched below
        out.U32(tableAt);
        out.U32(roadTableAt);
        // Reserved now and patched below, since a record's offset is known only once the records
        // before it are written.
        out.Zeros(4 * m_tableCount);
        WriteRoadTable(out);
        for (uint32_t id = 0; id < m_tableCount; ++id) {
            const Node& node = m_nodes[m_order[id]];
            // Offset and link count share one table word, so both are checked before they are
            // combined; a count of 16 would be shifted out.
            if (node.links.size() > kMaxLinksPerNode || out.Size() > kMaxRecordOffset) {
                throw std::invalid_argument("node with more than 15 links or topology above 128 MiB");
            }
            out.PatchU32(tableAt + 4 * id, Offset32(out.Size()) | static_cast<uint32_t>(node.links.size())
                                                                      << 28);
            WriteNode(out, node);
        }
        // Byte 8 is the third header word. A packed node lies (id - m_tableCount) x 28 bytes after
        // this offset: with three table nodes, id 5 is 56 bytes in.
        out.PatchU32(8, Offset32(out.Size()));
        for (uint32_t id = m_tableCount; id < m_order.size(); ++id) {
            WriteNode(out, m_nodes[m_order[id]]);
        }
        FillLayout();
        return file;
    }

    // Road ends are appended in scene order, so the layout's two lists must arrive empty for their
    // positions to match the roads.
    void FillLayout() const {
        m_layout.nodeCount = static_cast<uint32_t>(m_order.size());
        m_layout.tableNodeCount = m_tableCount;
        for (const auto& [position, index] : m_indexAt) {
            m_layout.nodeIds[position] = m_idOf[index];
        }
        for (const auto& [from, to] : m_roadEnds) {
            m_layout.roadFromNode.push_back(from == kNoNode ? kNoNode : m_idOf[from]);
            m_layout.roadToNode.push_back(to == kNoNode ? kNoNode : m_idOf[to]);
        }
    }

    const MapScene& m_scene;
    const std::vector<uint32_t>& m_roadIds;
    MapLayout& m_layout;
    std::vector<Node> m_nodes;
    std::map<std::pair<int32_t, int32_t>, uint32_t> m_indexAt;
    std::vector<std::pair<uint32_t, uint32_t>> m_roadEnds;  // node indexes per road
    std::vector<uint32_t> m_order;                          // node index of each node id
    std::vector<uint32_t> m_idOf;                           // node id of each node index
    // Ids below this have a table entry; the ids from here on are packed.
    uint32_t m_tableCount = 0;
};

}  // namespace

std::string TopologyFile(const MapScene& scene, const std::vector<uint32_t>& roadIds, MapLayout& layout) {
    return TopologyBuilder(scene, roadIds, layout).Build();
}

}  // namespace map_build
}  // namespace fixtures
