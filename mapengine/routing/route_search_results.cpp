// Turning the search tree of CRouting into the stored route: the records from start to end with
// the road and length of every step, the partial roads at both ends, and the length of a route.
#include <algorithm>
#include <limits>
#include <new>

#include "mapengine/routing/route_search.h"

using namespace route_link;

namespace {

bool ReachedViaShortcut(const SRtNodeRecord& record) {
    return (record.predecessor & CRouteRecords::kShortcutBit) != 0 &&
           record.PredecessorNode() != SRtNodeRecord::kNoNode;
}

}  // namespace

// Both asked once per step of a collected route: defined inline, as only this file asks.
inline const SRouteLink* CRouting::FindLink(uint32_t from, uint32_t to) {
    const SRouteNode* node = ReadNode(from);
    return node ? LinkTo(*node, to) : nullptr;
}

inline uint32_t CRouting::LinkLength(uint32_t from, uint32_t to) {
    const SRouteLink* link = FindLink(from, to);
    return link ? link->length : 0;
}

const SRouteLink* CRouting::FindShortcut(uint32_t from, uint32_t to, uint32_t road) {
    const SRouteNode* node = ReadNode(from);
    for (unsigned int i = 0; node && i < node->linkCount; ++i) {
        const SRouteLink& link = node->Links()[i];
        if (HasShortcut(link) && ShortcutNode(link) == to && Road(link) == road) {
            return &link;
        }
    }
    return nullptr;
}

// The chain a shortcut jumped over, from the node after the shortcut's start up to node, each
// with the link that enters it. The shortcut is the one the search took: the start's link of
// the recorded road.
bool CRouting::WalkShortcut(uint32_t node, const SRtNodeRecord& record,
                            std::vector<SRoutingResultRec>& chain) {
    chain.clear();
    const SRouteLink* first = FindShortcut(record.PredecessorNode(), node, record.road);
    if (!first) {
        return false;
    }
    // The nodes read lie in pages this search has read, which stay while it runs.
    const SRouteLink* link = first;
    uint32_t previous = record.PredecessorNode();
    for (uint32_t steps = 0; steps <= m_nodeCount; ++steps) {
        const uint32_t current = Target(*link);
        chain.push_back({current, Road(*link), link->length});
        const SRouteNode* at = current == node ? nullptr : ReadNode(current);
        if (!at || at->linkCount == 0) {
            break;
        }
        const SRouteLink* links = at->Links();
        link = Target(links[0]) == previous && at->linkCount > 1 ? &links[1] : &links[0];
        previous = current;
    }
    return chain.back().node == node;
}

uint32_t CRouting::EnteringRoad(uint32_t node) {
    const SRtNodeRecord* record = m_records.Find(node);
    if (!record) {
        return kNoTopologyId;
    }
    return ReachedViaShortcut(*record) && WalkShortcut(node, *record, m_chain) ? m_chain.back().road
                                                                               : record->road;
}

// One record per node from the end back to the start, end first. A node reached through a
// shortcut is preceded by the chain nodes the shortcut jumped over.
bool CRouting::GetResultNode(uint32_t start, uint32_t end, std::vector<SRoutingResultRec>& list) {
    list.clear();
    uint32_t node = end;
    const SRtNodeRecord* record = m_records.Find(node);
    // Every node has one record, so a longer walk has met a loop in the tree.
    for (uint32_t steps = 0; record; ++steps) {
        if (steps > m_records.Used()) {
            list.clear();
            return false;
        }
        const uint32_t predecessor = record->PredecessorNode();
        if (ReachedViaShortcut(*record) && WalkShortcut(node, *record, m_chain)) {
            list.insert(list.end(), m_chain.rbegin(), m_chain.rend());
        } else {
            const uint32_t length = predecessor == SRtNodeRecord::kNoNode ? 0 : LinkLength(predecessor, node);
            list.push_back({node, record->road, length});
        }
        if (node == start || predecessor == SRtNodeRecord::kNoNode) {
            break;
        }
        node = predecessor;
        record = m_records.Find(node);
    }
    return true;
}

// The new route is built in the spare buffer and swapped in, so that a failure leaves the previous
// route in place and neither buffer is allocated anew once it is large enough.
int CRouting::CollectResults_Stage_1(uint32_t start, uint32_t end) {
    try {
        const bool listed = GetResultNode(start, end, m_spareRecords);
        m_records.DropPages();
        if (!listed || m_spareRecords.empty()) {
            return -1;
        }
        m_spareRecords.reserve(m_spareRecords.size() + 2);
        std::reverse(m_spareRecords.begin(), m_spareRecords.end());
        m_resultRecords.swap(m_spareRecords);
    } catch (const std::bad_alloc&) {
        return -2;
    }
    return 1;
}

int CRouting::CollectResults_Stage_2(uint32_t frontNode, uint32_t frontRoad, uint32_t backNode,
                                     uint32_t backRoad) {
    if (frontNode != kNoTopologyId) {
        m_resultRecords.insert(m_resultRecords.begin(), {frontNode, kNoTopologyId, 0});
        m_resultRecords[1].road = frontRoad;
    }
    if (backNode != kNoTopologyId) {
        m_resultRecords.push_back({backNode, backRoad, 0});
    }
    for (size_t i = 1; i < m_resultRecords.size(); ++i) {
        if (m_resultRecords[i].length == 0) {
            m_resultRecords[i].length = LinkLength(m_resultRecords[i - 1].node, m_resultRecords[i].node);
        }
    }
    return 1;
}

// Metres along the search tree from the start to node; a step through a shortcut counts the
// shortcut's length. -1 for a node without record.
int CRouting::GetResultDistance(uint32_t node) {
    const SRtNodeRecord* record = m_records.Find(node);
    if (!record) {
        return -1;
    }
    int64_t metres = 0;
    for (uint32_t steps = 0; record && steps <= m_records.Used(); ++steps) {
        const uint32_t predecessor = record->PredecessorNode();
        if (predecessor == SRtNodeRecord::kNoNode) {
            break;
        }
        if (ReachedViaShortcut(*record)) {
            const SRouteLink* shortcut = FindShortcut(predecessor, node, record->road);
            metres += shortcut ? ShortcutLength(*shortcut) : 0;
        } else {
            metres += LinkLength(predecessor, node);
        }
        node = predecessor;
        record = m_records.Find(node);
    }
    return static_cast<int>(std::min<int64_t>(metres, std::numeric_limits<int>::max()));
}
