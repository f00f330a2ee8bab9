// Turning the search tree of CRouting into the stored route: the records from start to end with
// the road and length of every step, the partial roads at both ends, and the length of a route.
#include <algorithm>
#include <iterator>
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

const SNodeLink* CRouting::FindLink(uint32_t from, uint32_t to) {
    return ReadNode(from, m_linkFrom) ? LinkTo(m_linkFrom, to) : nullptr;
}

uint32_t CRouting::LinkLength(uint32_t from, uint32_t to) {
    const SNodeLink* link = FindLink(from, to);
    return link ? link->length : 0;
}

const SNodeLink* CRouting::FindShortcut(uint32_t from, uint32_t to, uint32_t road) {
    if (!ReadNode(from, m_linkFrom)) {
        return nullptr;
    }
    for (unsigned int i = 0; i < m_linkFrom.linkCount; ++i) {
        const SNodeLink& link = m_linkFrom.links[i];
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
    const SNodeLink* first = FindShortcut(record.PredecessorNode(), node, record.road);
    if (!first) {
        return false;
    }
    SNodeLink link = *first;
    uint32_t previous = record.PredecessorNode();
    SNodeFRT at;
    for (uint32_t steps = 0; steps <= m_nodeCount; ++steps) {
        const uint32_t current = Target(link);
        chain.push_back({current, Road(link), link.length});
        if (current == node || !ReadNode(current, at) || at.linkCount == 0) {
            break;
        }
        link = Target(at.links[0]) == previous && at.linkCount > 1 ? at.links[1] : at.links[0];
        previous = current;
    }
    return chain.back().node == node;
}

uint32_t CRouting::EnteringRoad(uint32_t node) {
    const SRtNodeRecord* record = m_records.Find(node);
    if (!record) {
        return kNoTopologyId;
    }
    std::vector<SRoutingResultRec> chain;
    return ReachedViaShortcut(*record) && WalkShortcut(node, *record, chain) ? chain.back().road
                                                                             : record->road;
}

// One record per node from the end back to the start, end first. A node reached through a
// shortcut is preceded by the chain nodes the shortcut jumped over.
bool CRouting::GetResultNode(uint32_t start, uint32_t end, WendaxStl::CnList<SRoutingResultRec>& list) {
    list.clear();
    uint32_t node = end;
    const SRtNodeRecord* record = m_records.Find(node);
    std::vector<SRoutingResultRec> chain;
    // Every node has one record, so a longer walk has met a loop in the tree.
    for (uint32_t steps = 0; record; ++steps) {
        if (steps > m_records.Used()) {
            list.clear();
            return false;
        }
        const uint32_t predecessor = record->PredecessorNode();
        if (ReachedViaShortcut(*record) && WalkShortcut(node, *record, chain)) {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                list.push_back(*it);
            }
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

int CRouting::CollectResults_Stage_1(uint32_t start, uint32_t end) {
    try {
        WendaxStl::CnList<SRoutingResultRec> list;
        const bool listed = GetResultNode(start, end, list);
        m_records.DropPages();
        if (!listed || list.empty()) {
            return -1;
        }
        std::vector<SRoutingResultRec> records;
        records.reserve(list.size() + 2);
        records.assign(std::make_reverse_iterator(list.end()), std::make_reverse_iterator(list.begin()));
        m_resultRecords.swap(records);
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
            const SNodeLink* shortcut = FindShortcut(predecessor, node, record->road);
            metres += shortcut ? ShortcutLength(*shortcut) : 0;
        } else {
            metres += LinkLength(predecessor, node);
        }
        node = predecessor;
        record = m_records.Find(node);
    }
    return static_cast<int>(std::min<int64_t>(metres, std::numeric_limits<int>::max()));
}
