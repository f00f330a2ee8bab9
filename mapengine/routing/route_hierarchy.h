#pragma once
// The road-level hierarchy of the route search: the weights route control sets before each
// search (three distance zones with a level limit each, one cost factor per road level, the
// routing mode), the widening of the zones for sparse areas, and the per-search rules that keep
// minor roads away from the middle of long searches: the level limit per node, the level gate per
// link and the pruning against the best distance to the end seen so far.
//
// Distances are squared micro-degrees without latitude correction.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/routing/route_link.h"

// The user's routing preset, 0 to 4; mode 3 ignores restricted links, turn restrictions, the
// heading ban and the provinces beyond the first links.
enum RoutingMode : uint8_t { kRoutingModeUnrestricted = 3 };

struct SRoutingZone {
    uint64_t squaredDistance;  // beyond this from both ends (or from the end) ...
    int32_t levelLimit;        // ... only levels up to this are kept
};

struct SRoutingWeights {
    static constexpr unsigned int kZones = 3;

    SRoutingZone zones[kZones] = {};
    float factors[route_link::kLevels] = {};
    RoutingMode mode = RoutingMode(0);
    float limit = 0;  // stored for callers; no search step reads it
};

// Widens the zones after the probe around the end found that 700 relaxations reach as far as
// sparsity (squared, from the end node); endGiven is the end point the user chose.
void WidenZonesForSparseEnd(SRoutingWeights& weights, uint64_t sparsity, const tagPOINT& endGiven);

// Whether a search between nodes a and b, squaredSpan apart, runs in fast mode (the level limit
// from the provinces once it has gone far).
bool IsFastRoutingEnable(uint64_t squaredSpan, const tagPOINT& a, const tagPOINT& b);

// The highest level worth keeping for long searches through a province.
int ProvinceLevelLimit(unsigned int province);

class CRouteHierarchy {
public:
    // A new search between two nodes squaredSpan apart.
    void Begin(const SRoutingWeights& weights, uint64_t squaredSpan, bool fast);

    // Once per search the far flag is decided from the relaxation count and the node's squared
    // distance from the start: at the 4,000th relaxation when the search is still near the
    // start, at the 8,000th in any case.
    void NoteRelaxation(uint32_t relaxations, uint64_t fromStart);
    // The level limit for a link given the limit carried from the previous link, the node's
    // squared distances from the start and to the end, and the province limit of the link.
    int LevelLimit(int carried, uint64_t fromStart, uint64_t toEnd, int provinceLimit) const;
    // Whether a link of level may be followed under limit.
    bool PassesLevelGate(int level, int limit) const;
    // Whether a link of level from a node toEnd from the end is pruned; notes the level and the
    // distance as seen.
    bool Prune(int level, uint64_t toEnd);

    uint64_t MinDistanceToEnd() const { return m_minToEnd; }
    bool IsFar() const { return m_far; }

private:
    const SRoutingZone& Zone(unsigned int k) const { return m_weights->zones[k]; }
    bool PrunesFarFromBest(int level, uint64_t toEnd, uint64_t gap) const;

    const SRoutingWeights* m_weights = nullptr;
    uint64_t m_span = 0;  // squared distance between the two end nodes
    bool m_fast = false;
    bool m_far = false;
    int m_minLevel = 0;
    uint64_t m_minToEnd = 0;
};
