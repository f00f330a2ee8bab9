// The graph search of CRouting: the probe around the end, one Dijkstra run with its relaxation
// step, the graft onto a previous result, the chain guards at the end node, progress and link
// costs.
#include <algorithm>
#include <limits>

#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"

using namespace route_link;

namespace {

constexpr uint32_t kProbeRelaxations = 700;
constexpr uint64_t kNearEnd = 1000000000ull;
constexpr int kProgressShift = 26;
constexpr int32_t kMaxCost = std::numeric_limits<int32_t>::max();
// The sparsity of an end whose surroundings could not be probed: the widest zones.
constexpr uint64_t kUnknownSparsity = std::numeric_limits<uint64_t>::max();

// Link costs never go negative or past the 32-bit cost range, whatever the factors.
int64_t TruncatedCost(float cost) {
    if (!(cost > 0)) {
        return 0;
    }
    return cost >= static_cast<float>(kMaxCost) ? kMaxCost : static_cast<int64_t>(cost);
}

int32_t ClampedCost(int64_t cost) {
    return static_cast<int32_t>(std::min<int64_t>(cost, kMaxCost));
}

// Takes a way to reached (node target) at cost when it is the first or a cheaper one: the record
// gets the predecessor word and the road, and the node goes on the open list at that cost.
void OfferReach(CRouteOpenList& open, SRtNodeRecord* reached, uint32_t target, int32_t cost,
                uint32_t predecessor, uint32_t road) {
    if (reached->cost != -1 && cost >= reached->cost) {
        return;
    }
    reached->predecessor = predecessor;
    reached->road = road;
    if (reached->cost == -1) {
        reached->cost = cost;
        open.Add(target);
    } else {
        open.Update(target, cost);
    }
}

}  // namespace

// How far 700 relaxations reach around the end node: the largest squared distance from it of
// any node settled by a plain search that far.
uint64_t CRouting::ZoneSparsity(const SRoutingPoint& to) {
    m_records.Reset();
    m_settled.Clear();
    m_openList.Reset();
    m_relaxations = 0;
    if (!ReadNode(to.node, m_node)) {
        return 0;
    }
    SRtNodeRecord* origin = m_records.Take(to.node);
    if (!origin) {
        return kUnknownSparsity;  // the node map's page table cannot be had
    }
    const tagPOINT originAt = NodePosition(m_node);
    origin->cost = 0;
    m_openList.Add(to.node);
    uint64_t widest = 0;
    while (m_relaxations <= kProbeRelaxations) {
        const uint32_t node = m_openList.Take();
        if (node == CRouteOpenList::kEmpty) {
            break;
        }
        m_settled.Insert(node);
        if (!ReadNode(node, m_node)) {
            continue;
        }
        widest = std::max(widest, SquaredDistance(NodePosition(m_node), originAt));
        if (!NewRelax(m_node)) {
            break;
        }
    }
    m_records.DropPages();
    return widest;
}

bool CRouting::NewRelax(const SNodeFRT& node) {
    ++m_relaxations;
    const SRtNodeRecord* record = m_records.Find(node.id);
    for (unsigned int i = 0; record && i < node.linkCount; ++i) {
        const SNodeLink& link = node.links[i];
        const uint32_t target = Target(link);
        if (!IsWellFormed(link, m_nodeCount) || m_settled.Contains(target) ||
            static_cast<int>(Level(link)) > m_highestLevel) {
            continue;
        }
        SRtNodeRecord* reached = m_records.Take(target);
        if (!reached) {
            return false;
        }
        const int32_t cost = ClampedCost(
            record->cost + TruncatedCost(static_cast<float>(link.length) * m_weights.factors[Level(link)]));
        OfferReach(m_openList, reached, target, cost, node.id, Road(link));
    }
    return true;
}

int CRouting::Dijkstra_Aux_ByNode(uint32_t start, uint32_t end, bool shortcuts, bool pruning) {
    m_cancel.store(false);
    m_relaxations = 0;
    m_settled.Clear();
    m_mergeGuards[0] = m_mergeGuards[1] = kNoTopologyId;
    m_records.Reset();
    if (!ReadSearchEnds(start, end)) {
        return -1;
    }
    m_span = SquaredDistance(m_startPosition, m_endPosition);
    m_hierarchy.Begin(m_weights, m_span, IsFastRoutingEnable(m_span, m_startPosition, m_endPosition));
    m_progressTotal = static_cast<uint32_t>(m_span >> kProgressShift);
    SRtNodeRecord* first = m_records.Take(start);
    if (!first) {
        return -2;
    }
    first->cost = 0;
    m_openList.Reset();
    m_openList.Add(start);
    do {
        const uint32_t node = m_openList.Take();
        if (node == CRouteOpenList::kEmpty) {
            return -5;
        }
        m_settled.Insert(node);
        if (node == end) {
            return 1;
        }
        bool checkTurns = false;
        if (m_nodePath->GetSNodeInfo_BySNodeID(node, &m_node, &checkTurns)) {
            if (ShouldJoin(m_node)) {
                return GraftPreviousResult();
            }
            if (!Relax(m_node, shortcuts, pruning, checkTurns)) {
                return -2;
            }
        }
        ReportProgress();
    } while (!m_cancel.load());
    return -7;
}

bool CRouting::ReadSearchEnds(uint32_t start, uint32_t end) {
    if (!ReadNode(start, m_node) || !ReadNode(end, m_end)) {
        return false;
    }
    m_startPosition = NodePosition(m_node);
    m_endPosition = NodePosition(m_end);
    if (m_end.linkCount == 2) {
        HandleEndPointIsMergedIssue(m_end);
    }
    ChooseProvinceMask(m_node, m_end);
    return true;
}

// An end node inside a chain of two-link nodes: the chain's last nodes before the junctions on
// either side become guards, so that shortcuts do not jump over the end.
void CRouting::HandleEndPointIsMergedIssue(const SNodeFRT& end) {
    for (unsigned int i = 0; i < 2; ++i) {
        m_mergeGuards[i] = WalkChainFrom(end.id, end.links[i]);
    }
}

uint32_t CRouting::WalkChainFrom(uint32_t end, const SNodeLink& first) {
    SNodeFRT node;
    uint32_t previous = end;
    uint32_t current = Target(first);
    for (uint32_t steps = 0; steps <= m_nodeCount && current != end; ++steps) {
        if (!ReadNode(current, node)) {
            break;
        }
        if (node.linkCount != 2) {
            return LinkTo(node, previous) ? previous : kNoTopologyId;
        }
        const SNodeLink& onward = Target(node.links[0]) == previous ? node.links[1] : node.links[0];
        previous = current;
        current = Target(onward);
    }
    return kNoTopologyId;
}

void CRouting::ChooseProvinceMask(const SNodeFRT& start, const SNodeFRT& end) {
    unsigned int a = start.linkCount > 0 ? Province(start.links[0]) : 0;
    unsigned int b = end.linkCount > 0 ? Province(end.links[0]) : 0;
    if (m_weights.mode != kRoutingModeUnrestricted) {
        for (unsigned int i = 1; i < start.linkCount; ++i) {
            if (!IsRestricted(start.links[i])) {
                a = Province(start.links[i]);
                break;
            }
        }
        for (unsigned int i = 1; end.linkCount > 0 && !IsRestricted(end.links[0]) && i < end.linkCount; ++i) {
            if (IsRestricted(end.links[i])) {
                b = Province(end.links[i]);
                break;
            }
        }
    }
    m_provinceMask = GetRoutingProvTable(static_cast<unsigned char>(a), static_cast<unsigned char>(b));
}

// Whether the search, going the previous result's way along it, may take over the rest of it.
bool CRouting::ShouldJoin(const SNodeFRT& node) const {
    if (!m_params.join || !m_joinSet.Contains(node.id)) {
        return false;
    }
    const SRtNodeRecord* record = m_records.Find(node.id);
    if (!record || !m_joinSet.Contains(record->PredecessorNode()) || record->cost >= m_params.joinCostLimit) {
        return false;
    }
    const tagPOINT at = NodePosition(node);
    return (int64_t{at.x} - m_startPosition.x) * m_joinDx + (int64_t{at.y} - m_startPosition.y) * m_joinDy >
           0;
}

// Links the previous result's records, from its end back to the first node this search settled,
// into the search tree.
int CRouting::GraftPreviousResult() {
    for (size_t i = m_resultRecords.size(); i-- > 0 && !m_cancel.load();) {
        const uint32_t node = m_resultRecords[i].node;
        if (node >= m_nodeCount) {
            return -1;
        }
        if (m_settled.Contains(node)) {
            break;
        }
        SRtNodeRecord* record = m_records.Take(node);
        if (!record) {
            return -2;
        }
        record->cost = 1;
        record->predecessor = i > 0 ? m_resultRecords[i - 1].node & kId24 : SRtNodeRecord::kNoNode;
        record->road = m_resultRecords[i].road;
    }
    return 2;
}

bool CRouting::Relax(const SNodeFRT& node, bool shortcuts, bool pruning, bool checkTurns) {
    const SRtNodeRecord* record = m_records.Find(node.id);
    ++m_relaxations;
    if (!record) {
        return true;
    }
    const tagPOINT at = NodePosition(node);
    const uint64_t fromStart = SquaredDistance(at, m_startPosition);
    const uint64_t toEnd = SquaredDistance(at, m_endPosition);
    TrackNearest(node, at, toEnd);
    m_hierarchy.NoteRelaxation(m_relaxations, fromStart);
    int limit = std::min<int>(m_highestLevel, kLevels - 1);
    for (unsigned int i = 0; i < node.linkCount; ++i) {
        const SNodeLink& link = node.links[i];
        const unsigned int province = Province(link);
        if (!IsWellFormed(link, m_nodeCount) || !m_provinceMask.Test(province)) {
            continue;
        }
        limit = m_hierarchy.LevelLimit(limit, fromStart, toEnd, ProvinceLevelLimit(province));
        const int level = static_cast<int>(Level(link));
        if ((IsRestricted(link) && m_weights.mode != kRoutingModeUnrestricted) ||
            !m_hierarchy.PassesLevelGate(level, limit)) {
            continue;
        }
        uint32_t target = Target(link);
        const bool viaShortcut =
            shortcuts && target != m_mergeGuards[0] && target != m_mergeGuards[1] && HasShortcut(link);
        if (viaShortcut) {
            target = ShortcutNode(link);
        }
        if (m_settled.Contains(target)) {
            continue;
        }
        const bool restricted = IsStepRestricted(link, node, *record, checkTurns);
        if (m_headingBan && node.id == m_banFrom && Target(link) == m_banTo) {
            continue;
        }
        SRtNodeRecord* reached = m_records.Take(target);
        if (!reached) {
            return false;
        }
        if (pruning && m_hierarchy.Prune(level, toEnd)) {
            continue;
        }
        const uint32_t length = viaShortcut ? ShortcutLength(link) : link.length;
        const int32_t cost =
            ClampedCost(int64_t{record->cost} + ComputeAdjCost(static_cast<unsigned int>(level), length,
                                                               Road(link), restricted, false));
        OfferReach(m_openList, reached, target, cost,
                   node.id | (viaShortcut ? CRouteRecords::kShortcutBit : 0), Road(link));
    }
    return true;
}

bool CRouting::IsStepRestricted(const SNodeLink& link, const SNodeFRT& node, const SRtNodeRecord& record,
                                bool checkTurns) {
    return checkTurns && m_weights.mode != kRoutingModeUnrestricted && m_noTurn.IsOpen() &&
           record.road != kNoTopologyId && m_noTurn.IsNoTurnEx(Road(link), node.id, *this) == 1;
}

void CRouting::TrackNearest(const SNodeFRT& node, const tagPOINT& position, uint64_t toEnd) {
    if (toEnd < kNearEnd && toEnd < m_nearest.squaredDistance) {
        m_nearest = {node.id, position, toEnd};
    }
}

// The reported value runs from 0 to the total as the best distance to the end shrinks; the
// first 70 % of the way cover the first half.
void CRouting::ReportProgress() const {
    if (!m_progress) {
        return;
    }
    const uint32_t done = static_cast<uint32_t>((m_span - m_hierarchy.MinDistanceToEnd()) >> kProgressShift);
    if (done % 5 != 0) {
        return;
    }
    const uint32_t total = m_progressTotal;
    const uint32_t firstStage = static_cast<uint32_t>(total * 0.7);
    const uint32_t value = done < firstStage
                               ? static_cast<uint32_t>(done * 0.7142857)
                               : static_cast<uint32_t>((done - firstStage) * 1.6666666 + total / 2);
    m_progress(value, total);
}

int32_t CRouting::ComputeAdjCost(unsigned int level, uint32_t length, uint32_t road, bool restricted,
                                 bool other) const {
    int64_t cost = IsPathIDInAvoidArray(road)
                       ? int64_t{length} * kAvoidMultiplier
                       : TruncatedCost(static_cast<float>(length) * m_weights.factors[level]);
    if (restricted || other) {
        cost *= 3;
    }
    return ClampedCost(cost);
}

bool CRouting::IsPathIDInAvoidArray(uint32_t road) const {
    return m_avoidRoads && std::binary_search(m_avoidRoads, m_avoidRoads + m_avoidCount, road);
}
