// The graph search of CRouting: the probe around the end, one Dijkstra run with its relaxation
// step, the graft onto a previous result, the chain guards at the end node, progress and link
// costs.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "mapengine/database/ss_core.h"
#include "mapengine/routing/route_search.h"

using namespace route_link;

namespace {

constexpr uint32_t kProbeRelaxations = 700;
// The most links of a node whose links to follow are found as the bits of one word.
constexpr unsigned int kMaskedLinks = 64;
// The allowed provinces are the province mask's stored bits as one word, member p at bit 63 - p.
static_assert(std::is_same<CProvinceMask, CBitSet<64, true>>::value, "a province mask fills one word");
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

// The largest squared distance from p to a point of the rectangle: to one of its corners.
uint64_t FarthestSquaredDistance(const tagRECT& rect, const tagPOINT& p) {
    const int64_t dx = std::max(std::abs(int64_t{rect.left} - p.x), std::abs(int64_t{rect.right} - p.x));
    const int64_t dy = std::max(std::abs(int64_t{rect.top} - p.y), std::abs(int64_t{rect.bottom} - p.y));
    return static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
}

// A province mask's stored bits 0-63 as one word (stored bit k is bit k % 8 of byte k / 8),
// written out so that the compiler reads the eight bytes as one word.
uint64_t StoredWord(const uint8_t* bytes) {
    return uint64_t{bytes[0]} | uint64_t{bytes[1]} << 8 | uint64_t{bytes[2]} << 16 | uint64_t{bytes[3]} << 24 |
           uint64_t{bytes[4]} << 32 | uint64_t{bytes[5]} << 40 | uint64_t{bytes[6]} << 48 |
           uint64_t{bytes[7]} << 56;
}

int32_t ClampedCost(int64_t cost) {
    return static_cast<int32_t>(std::min<int64_t>(cost, kMaxCost));
}

// Takes a way to reached (node target) at cost when it is the first or a cheaper one: the record
// gets the predecessor word and the road, and the node goes on the open list at that cost. Always
// inlined: the search's two link loops call it per link.
[[gnu::always_inline]] inline void OfferReach(CRouteOpenList& open, SRtNodeRecord* reached, uint32_t target,
                                              int32_t cost, uint32_t predecessor, uint32_t road) {
    if (reached->cost != -1 && cost >= reached->cost) {
        return;
    }
    reached->predecessor = predecessor;
    reached->road = road;
    if (reached->cost == -1) {
        reached->cost = cost;
        open.Add(target, *reached);
    } else {
        open.Update(target, *reached, cost);
    }
}

}  // namespace

// The zones are widened by how sparse the network is around the end, which takes a probe around
// it (ZoneSparsity). When the probe's value is not remembered, the probe waits until a step needs
// the zones: the search runs under every widening they may get (each step it takes is the same
// under all of them) and is run again with the zones known at the first step where the widenings
// differ. Most searches end before such a step, and the probe is then left until the weights are
// read: by the next search, by GetRoutingWeights or by Close, on the same network and tables, or
// never when the caller replaces the zones first.
void CRouting::BeginZones(const SRoutingPoint& to) {
    m_pendingEnd = to.node;
    m_pendingGiven = to.given;
    // A remembered value, or a probe that has nothing to search, is taken at once.
    const SRouteNode* end = ReadNode(to.node);
    const uint64_t* known = m_sparsity.Find(to.node);
    if (known || !end || ReachableSparsityClass(*end) == 0) {
        WidenZonesForSparseEnd(m_weights, known ? *known : ZoneSparsity(to.node), to.given);
        return;
    }
    for (int c = 0; c <= kWidestSparsityClass; ++c) {
        m_zoneCandidates[c] = m_weights;
        WidenZonesForClass(m_zoneCandidates[c], c, to.given);
    }
    m_zonesPending = true;
}

// The highest class a probe from end can find: that of the farthest corner of the network's
// extent, or the widest class where the network is too large for its extent to be found.
int CRouting::ReachableSparsityClass(const SRouteNode& end) {
    const tagRECT* extent = m_nodes.Extent();
    return extent ? SparsityClass(FarthestSquaredDistance(*extent, NodePosition(end))) : kWidestSparsityClass;
}

// Widens the zones for the end whose probe is pending; false when none is.
bool CRouting::ResolveZones() {
    if (!m_zonesPending) {
        return false;
    }
    m_zonesPending = false;
    WidenZonesForSparseEnd(m_weights, ZoneSparsity(m_pendingEnd), m_pendingGiven);
    return true;
}

// How far 700 relaxations reach around the end node: the largest squared distance from it of
// any node settled by a plain search that far; remembered per end node for the next searches.
uint64_t CRouting::ZoneSparsity(uint32_t endNode) {
    if (const uint64_t* known = m_sparsity.Find(endNode)) {
        return *known;
    }
    const uint64_t sparsity = ProbeSparsity(endNode);
    if (sparsity != kUnknownSparsity) {
        m_sparsity.Store(endNode, sparsity);
    }
    return sparsity;
}

// Only the widening class of the distance is used, and it never exceeds the class of the
// farthest corner of the network's extent (or the widest class, where the network is too large
// for its extent to be found), so the probe stops as soon as the distance reached has that class
// (or is not run at all when the whole network is near): every node it could still settle lies
// within the extent, so the value it would have returned has the same class.
uint64_t CRouting::ProbeSparsity(uint32_t endNode) {
    m_records.Reset();
    m_settled.Clear();
    m_openList.Reset();
    m_relaxations = 0;
    const SRouteNode* end = ReadNode(endNode);
    if (!end) {
        return m_nodes.LostPage() ? kUnknownSparsity : 0;
    }
    const tagPOINT originAt = NodePosition(*end);
    const int reachableClass = ReachableSparsityClass(*end);
    uint64_t widest = 0;
    if (SparsityClass(widest) == reachableClass) {
        return widest;
    }
    SRtNodeRecord* origin = m_records.Take(endNode);
    if (!origin) {
        return kUnknownSparsity;  // the node map's page table cannot be had
    }
    origin->cost = 0;
    m_openList.Add(endNode, *origin);
    while (m_relaxations <= kProbeRelaxations && SparsityClass(widest) < reachableClass) {
        SRtNodeRecord* record = nullptr;
        const uint32_t node = m_openList.Take(&record);
        if (node == CRouteOpenList::kEmpty) {
            break;
        }
        m_settled.Insert(node);
        const SRouteNode* settled = ReadNode(node);
        if (!settled) {
            if (m_nodes.LostPage()) {
                break;
            }
            continue;
        }
        widest = std::max(widest, SquaredDistance(NodePosition(*settled), originAt));
        if (!NewRelax(*settled, *record)) {
            break;
        }
    }
    m_records.DropPages();
    return m_nodes.LostPage() ? kUnknownSparsity : widest;
}

bool CRouting::NewRelax(const SRouteNode& node, const SRtNodeRecord& record) {
    ++m_relaxations;
    for (unsigned int i = 0; i < node.linkCount; ++i) {
        const SRouteLink& link = node.Links()[i];
        const uint32_t target = Target(link);
        if (!IsWellFormed(link) || m_settled.Contains(target) ||
            static_cast<int>(Level(link)) > m_highestLevel) {
            continue;
        }
        SRtNodeRecord* reached = m_records.Take(target);
        if (!reached) {
            return false;
        }
        const int32_t cost = ClampedCost(
            record.cost + TruncatedCost(static_cast<float>(link.length) * m_weights.factors[Level(link)]));
        OfferReach(m_openList, reached, target, cost, node.id, Road(link));
    }
    return true;
}

bool CRouting::ReadSearchEnds(uint32_t start, uint32_t end) {
    const SRouteNode* first = ReadNode(start);
    const SRouteNode* last = ReadNode(end);
    if (!first || !last) {
        return false;
    }
    m_startPosition = NodePosition(*first);
    m_endPosition = NodePosition(*last);
    if (last->linkCount == 2) {
        HandleEndPointIsMergedIssue(*last);
    }
    ChooseProvinceMask(*first, *last);
    return true;
}

// An end node inside a chain of two-link nodes: every node of the chain becomes a guard, so that
// no shortcut jumps over the end, however the chain is closed on either side.
void CRouting::HandleEndPointIsMergedIssue(const SRouteNode& end) {
    m_mergeGuards.push_back(end.id);
    for (unsigned int i = 0; i < 2; ++i) {
        WalkChainFrom(end.id, end.Links()[i]);
    }
    std::sort(m_mergeGuards.begin(), m_mergeGuards.end());
    m_mergeGuards.erase(std::unique(m_mergeGuards.begin(), m_mergeGuards.end()), m_mergeGuards.end());
}

// Guards the two-link nodes from the end's neighbour over first onward, up to the first node
// that has another link count or no link back, or the end itself.
void CRouting::WalkChainFrom(uint32_t end, const SRouteLink& first) {
    uint32_t previous = end;
    uint32_t current = Target(first);
    for (uint32_t steps = 0; steps <= m_nodeCount && current != end; ++steps) {
        const SRouteNode* node = ReadNode(current);
        if (!node || node->linkCount != 2 || !LinkTo(*node, previous)) {
            return;
        }
        m_mergeGuards.push_back(current);
        const SRouteLink* links = node->Links();
        const SRouteLink& onward = Target(links[0]) == previous ? links[1] : links[0];
        previous = current;
        current = Target(onward);
    }
}

bool CRouting::IsMergeGuard(uint32_t node) const {
    return std::binary_search(m_mergeGuards.begin(), m_mergeGuards.end(), node);
}

void CRouting::ChooseProvinceMask(const SRouteNode& start, const SRouteNode& end) {
    unsigned int a = 0;
    unsigned int b = 0;
    SearchProvinces(start, end, m_weights.mode == kRoutingModeUnrestricted, a, b);
    // The table's entries stay while the map is open: a pair asked again has the same mask.
    const auto first = static_cast<unsigned char>(a);
    const auto second = static_cast<unsigned char>(b);
    const uint32_t pair = uint32_t{first} << 8 | second;
    if (pair != m_provincePair) {
        m_allowedProvinces = StoredWord(GetRoutingProvTable(first, second).Bytes());
        m_provincePair = pair;
    }
}

// Whether the search, going the previous result's way along it, may take over the rest of it.
bool CRouting::ShouldJoin(const SRouteNode& node, const SRtNodeRecord& record) const {
    if (!m_params.join || !m_joinSet.Contains(node.id)) {
        return false;
    }
    if (!m_joinSet.Contains(record.PredecessorNode()) || record.cost >= m_params.joinCostLimit) {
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

// The link cost helpers are called once per link: defined here, before Relax, to be inlined.
inline bool CRouting::IsPathIDInAvoidArray(uint32_t road) const {
    return m_avoidRoads && std::binary_search(m_avoidRoads, m_avoidRoads + m_avoidCount, road);
}

inline int32_t CRouting::ComputeAdjCost(unsigned int level, uint32_t length, uint32_t road, bool restricted,
                                        bool other) const {
    int64_t cost = IsPathIDInAvoidArray(road)
                       ? int64_t{length} * kAvoidMultiplier
                       : TruncatedCost(static_cast<float>(length) * m_weights.factors[level]);
    if (restricted || other) {
        cost *= 3;
    }
    return ClampedCost(cost);
}

// The bits of the links (count of them, at most kMaskedLinks, from links on) that lead to a node
// not yet settled and are not restricted links in a mode that skips them. Found without a branch
// per link: whether a target is settled is about as often yes as no.
inline uint64_t CRouting::LinksToFollow(const SRouteLink* links, unsigned int count,
                                        bool skipRestricted) const {
    uint64_t passedOver = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned over =
            (static_cast<unsigned>(IsRestricted(links[i])) & static_cast<unsigned>(skipRestricted)) |
            static_cast<unsigned>(m_settled.Holds(Target(links[i])));
        passedOver |= uint64_t{over} << i;
    }
    const uint64_t all = count == kMaskedLinks ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
    return all & ~passedOver;
}

// The step from an expanded node over link to target, a node not yet settled (the shortcut's end
// when viaShortcut): the turn restriction, the heading ban, the record, the pruning and the offer
// to the open list. False when the record table is full.
[[gnu::always_inline]] inline bool CRouting::FollowLink(const SRouteNode& node, const SRtNodeRecord& record,
                                                        const SRouteLink& link, uint32_t target,
                                                        bool viaShortcut, const SExpansion& expansion) {
    const bool restricted = expansion.checkTurns && IsStepRestricted(link, node, record);
    if (expansion.banHere && Target(link) == m_banTo) {
        return true;
    }
    SRtNodeRecord* reached = m_records.Take(target);
    if (!reached) {
        return false;
    }
    const unsigned int level = Level(link);
    if (expansion.pruning && m_hierarchy.Prune(static_cast<int>(level), expansion.toEnd)) {
        return true;
    }
    const uint32_t length = viaShortcut ? ShortcutLength(link) : link.length;
    const int32_t cost =
        ClampedCost(int64_t{record.cost} + ComputeAdjCost(level, length, Road(link), restricted, false));
    OfferReach(m_openList, reached, target, cost, node.id | (viaShortcut ? CRouteRecords::kShortcutBit : 0),
               Road(link));
    return true;
}

// Asked once per expanded node: defined here, before Relax, to be inlined.
inline void CRouting::TrackNearest(const SRouteNode& node, const tagPOINT& position, uint64_t toEnd) {
    if (toEnd < kNearEnd && toEnd < m_nearest.squaredDistance) {
        m_nearest = {node.id, position, toEnd};
    }
}

// Outside fast mode the level limit depends on the node alone (see CRouteHierarchy::LevelLimit),
// so it is found once for all its links. False when the record table is full or a step needed
// zones not yet known. Always inlined into the search loop below (the compiler would not, for its
// size): a call per expanded node saves and restores every register the loop holds.
[[gnu::always_inline]] inline bool CRouting::Relax(const SRouteNode& node, const SRtNodeRecord& record,
                                                   bool shortcuts, bool pruning) {
    ++m_relaxations;
    const tagPOINT at = NodePosition(node);
    const uint64_t fromStart = SquaredDistance(at, m_startPosition);
    const uint64_t toEnd = SquaredDistance(at, m_endPosition);
    TrackNearest(node, at, toEnd);
    m_hierarchy.NoteRelaxation(m_relaxations, fromStart);
    const bool limitPerLink = m_hierarchy.IsFast();
    int limit = std::min<int>(m_highestLevel, kLevels - 1);
    SLevelLimits limits{limit, limit};
    if (!limitPerLink) {
        limits = m_hierarchy.ZoneLevelLimits(limit, fromStart, toEnd);
    }
    const bool skipRestricted = m_weights.mode != kRoutingModeUnrestricted;
    const SRouteLink* const links = node.Links();
    // What holds for every link or none is asked once here.
    const bool everyLinkAllowed = node.HasUniformLinks() && ProvinceAllowed(node.linkProvince);
    const bool shortcutsHere = shortcuts && node.HasShortcuts();
    const SExpansion expansion{toEnd, node.HasTurnRestrictions(), m_headingBan && node.id == m_banFrom,
                               pruning};
    // Every link allowed, none with a shortcut to take, and every level through the gate under
    // every limit a link may get (between both zone limits; in fast mode, at least the lowest
    // limit a link's step can give): of the tests before a step only the restricted links and
    // the settled targets are left, found for all links at once. (A node of more links than a
    // word has bits takes the way below.)
    const int lowestLimit =
        limitPerLink ? m_hierarchy.LowestFastLevelLimit(limit, ProvinceLevelLimit(node.linkProvince))
                     : std::min(limits.low, limits.high);
    if (everyLinkAllowed && !shortcutsHere && node.linkCount <= kMaskedLinks &&
        static_cast<int>(node.topLinkLevel) <= lowestLimit) {
        for (uint64_t open = LinksToFollow(links, node.linkCount, skipRestricted); open != 0;
             open &= open - 1) {
            const SRouteLink& link = links[__builtin_ctzll(open)];
            if (!FollowLink(node, record, link, Target(link), false, expansion)) {
                return false;
            }
        }
        return !m_hierarchy.NeedsZones();
    }
    for (unsigned int i = 0; i < node.linkCount; ++i) {
        const SRouteLink& link = links[i];
        const unsigned int province = Province(link);
        if (!everyLinkAllowed && (!IsWellFormed(link) || !ProvinceAllowed(province))) {
            continue;
        }
        if (limitPerLink) {
            limit = m_hierarchy.FastLevelLimit(limit, toEnd, ProvinceLevelLimit(province));
            limits = {limit, limit};
        }
        const int level = static_cast<int>(Level(link));
        if ((IsRestricted(link) && skipRestricted) || !m_hierarchy.PassesLevelGate(level, limits)) {
            continue;
        }
        uint32_t target = Target(link);
        const bool viaShortcut = shortcutsHere && HasShortcut(link) && !IsMergeGuard(target);
        if (viaShortcut) {
            target = ShortcutNode(link);
        }
        if (!m_settled.Contains(target) && !FollowLink(node, record, link, target, viaShortcut, expansion)) {
            return false;
        }
    }
    return !m_hierarchy.NeedsZones();
}

int CRouting::Dijkstra_Aux_ByNode(uint32_t start, uint32_t end, bool shortcuts, bool pruning) {
    m_cancel.store(false);
    m_relaxations = 0;
    m_settled.Clear();
    m_mergeGuards.clear();
    m_records.Reset();
    if (!ReadSearchEnds(start, end)) {
        return -1;
    }
    m_span = SquaredDistance(m_startPosition, m_endPosition);
    const bool fast = IsFastRoutingEnable(m_span, m_startPosition, m_endPosition);
    if (m_zonesPending) {
        m_hierarchy.Begin(m_zoneCandidates, kWidestSparsityClass + 1, m_span, fast);
    } else {
        m_hierarchy.Begin(m_weights, m_span, fast);
    }
    if (m_hierarchy.NeedsZones()) {
        return kZonesNeeded;
    }
    m_progressTotal = static_cast<uint32_t>(m_span >> kProgressShift);
    SRtNodeRecord* first = m_records.Take(start);
    if (!first) {
        return -2;
    }
    first->cost = 0;
    m_openList.Reset();
    m_openList.Add(start, *first);
    do {
        SRtNodeRecord* record = nullptr;
        const uint32_t node = m_openList.Take(&record);
        if (node == CRouteOpenList::kEmpty) {
            return -5;
        }
        m_settled.Insert(node);
        if (node == end) {
            return 1;
        }
        if (const SRouteNode* expanded = ReadNode(node)) {
            // The join and the progress are asked of a search only when it has them.
            if (m_params.join && ShouldJoin(*expanded, *record)) {
                return GraftPreviousResult();
            }
            if (!Relax(*expanded, *record, shortcuts, pruning)) {
                return m_hierarchy.NeedsZones() ? kZonesNeeded : -2;
            }
        }
        if (m_progress) {
            ReportProgress();
        }
    } while (!m_cancel.load());
    return -7;
}

bool CRouting::IsStepRestricted(const SRouteLink& link, const SRouteNode& node, const SRtNodeRecord& record) {
    return m_weights.mode != kRoutingModeUnrestricted && m_noTurn.IsOpen() && record.road != kNoTopologyId &&
           m_noTurn.IsNoTurnEx(Road(link), node.id, *this) == 1;
}

// The reported value runs from 0 to the total as the best distance to the end shrinks; the
// first 70 % of the way cover the first half. Within one call of Dijkstra_Global the values
// never go back: a value below one already reported (a search run again) is left out.
void CRouting::ReportProgress() {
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
    if (int64_t{value} < m_progressReported) {
        return;
    }
    m_progressReported = value;
    m_progress(value, total);
}
