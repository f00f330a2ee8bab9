#pragma once
// The fields of a road-network node and its links as the route search reads them: positions in
// the low 28 bits of the node words, 24-bit road ids, node ids and shortcut lengths packed with a
// province number, a road level and a restricted flag.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/node_path.h"

namespace route_link {

constexpr uint32_t kId24 = 0xFFFFFF;
constexpr uint32_t kCoordinateMask = 0x0FFFFFFF;
constexpr uint32_t kRestrictedBit = 1u << 31;
// Road levels index the twelve cost factors.
constexpr unsigned int kLevels = 12;

// Node is a node as read from the file (SNodeFRT) or as the search keeps it (SRouteNode).
template <class Node>
tagPOINT NodePosition(const Node& node) {
    return {static_cast<int32_t>(node.xWord & kCoordinateMask),
            static_cast<int32_t>(node.yWord & kCoordinateMask)};
}

// A link as the route search keeps it (12 bytes): the road and target words as stored, the
// length, and where its shortcut lies: the shortcut's end node and length are kept after the
// links of the link's node, shortcutAt 32-bit words on from the link (0: no shortcut). Whether
// the link is well formed in its network is found once, when it is decoded.
struct SRouteLink {
    uint32_t road;    // bit 31 restricted; 24-30 province; 0-23 road id (0xFFFFFF none)
    uint32_t target;  // 24-31 road level; 0-23 node at the other end
    uint16_t length;
    uint8_t shortcutAt;
    uint8_t wellFormed;
};
struct SRouteShortcut {
    uint32_t node;
    uint32_t length;
};

// Link is a link as read from the file (SNodeLink) or as the search keeps it (SRouteLink).
// The road id, with the stored "none" (0xFFFFFF) read as 0xFFFFFFFF.
template <class Link>
uint32_t Road(const Link& link) {
    const uint32_t road = link.road & kId24;
    return road == kId24 ? kNoTopologyId : road;
}
template <class Link>
unsigned int Province(const Link& link) {
    return (link.road >> 24) & 0x7F;
}
// Restricted links are usable only by a search that ignores restrictions.
template <class Link>
bool IsRestricted(const Link& link) {
    return (link.road & kRestrictedBit) != 0;
}
template <class Link>
unsigned int Level(const Link& link) {
    return link.target >> 24;
}
template <class Link>
uint32_t Target(const Link& link) {
    return link.target & kId24;
}
inline bool HasShortcut(const SNodeLink& link) {
    return (link.shortcut & kId24) != kId24;
}
inline uint32_t ShortcutNode(const SNodeLink& link) {
    return link.shortcut & kId24;
}
inline uint32_t ShortcutLength(const SNodeLink& link) {
    return (link.shortcut >> 24) << 16 | link.shortcutLow;
}
inline bool HasShortcut(const SRouteLink& link) {
    return link.shortcutAt != 0;
}
// Only for a link that has a shortcut.
inline const SRouteShortcut& ShortcutOf(const SRouteLink& link) {
    return *reinterpret_cast<const SRouteShortcut*>(reinterpret_cast<const uint32_t*>(&link) +
                                                    link.shortcutAt);
}
inline uint32_t ShortcutNode(const SRouteLink& link) {
    return ShortcutOf(link).node;
}
inline uint32_t ShortcutLength(const SRouteLink& link) {
    return ShortcutOf(link).length;
}

// A link the search may follow at all: its level has a cost factor and the nodes it names lie in
// the network (a stored "none" target does not).
inline bool IsWellFormed(const SNodeLink& link, uint32_t nodeCount) {
    return Level(link) < kLevels && Target(link) < nodeCount &&
           (!HasShortcut(link) || ShortcutNode(link) < nodeCount);
}
// The same for a kept link, found in the network it was decoded for.
inline bool IsWellFormed(const SRouteLink& link) {
    return link.wellFormed != 0;
}

inline uint64_t SquaredDistance(const tagPOINT& a, const tagPOINT& b) {
    const int64_t dx = int64_t{a.x} - b.x;
    const int64_t dy = int64_t{a.y} - b.y;
    return static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
}

// The links of a node as read from the file, or as the search keeps it (which keeps them right
// after the node).
inline const SNodeLink* LinksOf(const SNodeFRT& node) {
    return node.links;
}
template <class Node>
auto LinksOf(const Node& node) -> decltype(node.Links()) {
    return node.Links();
}

// The first link of node whose target is target; null when there is none.
template <class Node>
auto LinkTo(const Node& node, uint32_t target) -> decltype(LinksOf(node)) {
    const auto links = LinksOf(node);
    for (unsigned int i = 0; i < node.linkCount; ++i) {
        if (Target(links[i]) == target) {
            return &links[i];
        }
    }
    return nullptr;
}

// The two provinces whose pair gives a search's permission mask: those of the first links of the
// start and end nodes; where restricted links count (allLinks false), the start's first
// unrestricted link from the second on, and, when the end's first link is unrestricted, the end's
// first restricted link from the second on, take their place when there is one.
template <class Node>
void SearchProvinces(const Node& start, const Node& end, bool allLinks, unsigned int& a, unsigned int& b) {
    const auto startLinks = LinksOf(start);
    const auto endLinks = LinksOf(end);
    a = start.linkCount > 0 ? Province(startLinks[0]) : 0;
    b = end.linkCount > 0 ? Province(endLinks[0]) : 0;
    if (allLinks) {
        return;
    }
    for (unsigned int i = 1; i < start.linkCount; ++i) {
        if (!IsRestricted(startLinks[i])) {
            a = Province(startLinks[i]);
            break;
        }
    }
    for (unsigned int i = 1; end.linkCount > 0 && !IsRestricted(endLinks[0]) && i < end.linkCount; ++i) {
        if (IsRestricted(endLinks[i])) {
            b = Province(endLinks[i]);
            break;
        }
    }
}

}  // namespace route_link
