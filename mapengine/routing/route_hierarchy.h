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

// Which of the five widenings below a sparsity gets, 0 (none) to kWidestSparsityClass: equal
// classes widen the zones alike.
constexpr int kWidestSparsityClass = 4;
int SparsityClass(uint64_t sparsity);

// Widens the zones after the probe around the end found that 700 relaxations reach as far as
// sparsity (squared, from the end node); endGiven is the end point the user chose.
void WidenZonesForSparseEnd(SRoutingWeights& weights, uint64_t sparsity, const tagPOINT& endGiven);
// The same for a sparsity of the given class.
void WidenZonesForClass(SRoutingWeights& weights, int sparsityClass, const tagPOINT& endGiven);

// Whether a search between nodes a and b, squaredSpan apart, runs in fast mode (the level limit
// from the provinces once it has gone far).
bool IsFastRoutingEnable(uint64_t squaredSpan, const tagPOINT& a, const tagPOINT& b);

// The highest level worth keeping for long searches through a province.
int ProvinceLevelLimit(unsigned int province);

// The level limits of a node under each of the weights a search may still turn out to have: the
// limit is low under some, high under others and between them under the rest.
struct SLevelLimits {
    int low;
    int high;
};

// A search may begin before its zones are known: it is then given every weights they may turn out
// to be (candidates). Each step that reads the zones is taken when all candidates agree on it;
// where they do not, the search stops asking (NeedsZones) and must be run again with the
// zones known. Steps are taken before any disagreement exactly as under each candidate.
class CRouteHierarchy {
public:
    // A new search between two nodes squaredSpan apart, with known weights ...
    void Begin(const SRoutingWeights& weights, uint64_t squaredSpan, bool fast);
    // ... or with count candidates (1 or more; kept by the caller for the search).
    void Begin(const SRoutingWeights* candidates, unsigned int count, uint64_t squaredSpan, bool fast);
    // Whether a step since Begin needed the zones while they were not known; the steps' answers
    // are then not to be used.
    bool NeedsZones() const { return m_needsZones; }

    // Once per search the far flag is decided from the relaxation count and the node's squared
    // distance from the start: at the 4,000th relaxation when the search is still near the
    // start, at the 8,000th in any case. Inline: asked once per expanded node, and nearly always
    // with nothing to decide.
    void NoteRelaxation(uint32_t relaxations, uint64_t fromStart) {
        if (!m_far && (relaxations == kFirstFarCheck || relaxations == kLastFarCheck)) {
            DecideFar(relaxations, fromStart);
        }
    }
    // The level limit for a link given the limit carried from the previous link, the node's
    // squared distances from the start and to the end, and the province limit of the link: the
    // fast limit in fast mode, else the zone limit.
    int LevelLimit(int carried, uint64_t fromStart, uint64_t toEnd, int provinceLimit) const {
        return m_fast ? FastLevelLimit(carried, toEnd, provinceLimit)
                      : ZoneLevelLimit(carried, fromStart, toEnd);
    }
    // The limit of the widest zone both distances lie beyond; carried when there is none.
    int ZoneLevelLimit(int carried, uint64_t fromStart, uint64_t toEnd) const;
    // The same under every candidate. The answer depends only on which zone distances the nearer
    // of the two distances lies beyond, so the last two answers are kept, each with the range of
    // that distance it holds for: nodes expanded one after another mostly lie in the same range,
    // or go back and forth across one zone distance while the search passes it. Inline: asked
    // once per expanded node.
    SLevelLimits ZoneLevelLimits(int carried, uint64_t fromStart, uint64_t toEnd) {
        const uint64_t nearer = fromStart < toEnd ? fromStart : toEnd;
        if (m_keptLimits[0].Holds(carried, nearer)) {
            return m_keptLimits[0].limits;
        }
        if (!m_keptLimits[1].Holds(carried, nearer)) {
            m_keptLimits[1] = FindZoneLevelLimits(carried, nearer);
        }
        // The answer just asked for is looked at first next time.
        const SKeptLimits found = m_keptLimits[1];
        m_keptLimits[1] = m_keptLimits[0];
        m_keptLimits[0] = found;
        return found.limits;
    }
    // The limit by the distance to the end, the lowest level seen so far and the province limit.
    int FastLevelLimit(int carried, uint64_t toEnd, int provinceLimit) const;
    // The lowest limit FastLevelLimit can give from carried on, whatever the distance and the
    // levels seen: carried, the province limit or an inner zone's limit. Inline: asked once per
    // expanded node in fast mode.
    int LowestFastLevelLimit(int carried, int provinceLimit) const {
        const int inner = Zone(0).levelLimit < Zone(1).levelLimit ? Zone(0).levelLimit : Zone(1).levelLimit;
        const int lower = carried < provinceLimit ? carried : provinceLimit;
        return lower < inner ? lower : inner;
    }
    // Whether a link of level may be followed under limit, or under every limit of limits.
    bool PassesLevelGate(int level, int limit) const;
    bool PassesLevelGate(int level, const SLevelLimits& limits) {
        // Within both limits a link passes under every limit between them (inline: asked per link).
        return (level <= limits.low && level <= limits.high) || PassesLevelGateAbove(level, limits);
    }
    // Whether a link of level from a node toEnd from the end is pruned; notes the level and the
    // distance as seen. Inline: asked per link.
    bool Prune(int level, uint64_t toEnd) {
        if (level != kUnnotedLevel) {
            m_minLevel = level < m_minLevel ? level : m_minLevel;
        }
        if (toEnd > m_nearestInnerZone && PrunesNearZoneMinor(level, toEnd)) {
            return true;
        }
        if (toEnd < m_minToEnd) {
            m_minToEnd = toEnd;
            return false;
        }
        return m_far && PrunesFarFromBest(level, toEnd, toEnd - m_minToEnd);
    }

    uint64_t MinDistanceToEnd() const { return m_minToEnd; }
    bool IsFar() const { return m_far; }
    bool IsFast() const { return m_fast; }

private:
    // Road level 2 does not lower the minimum level seen.
    static constexpr int kUnnotedLevel = 2;
    static constexpr uint32_t kFirstFarCheck = 4000;
    static constexpr uint32_t kLastFarCheck = 8000;

    // NoteRelaxation at one of the two relaxation counts where the far flag is decided.
    void DecideFar(uint32_t relaxations, uint64_t fromStart);

    const SRoutingZone& Zone(unsigned int k) const { return m_weights->zones[k]; }
    // The zone level limits for a carried limit and every nearer distance from lowest to highest
    // (an empty range before the first).
    struct SKeptLimits {
        uint64_t lowest;
        uint64_t highest;
        int carried;
        SLevelLimits limits;

        bool Holds(int carriedLimit, uint64_t nearer) const {
            return nearer >= lowest && nearer <= highest && carriedLimit == carried;
        }
    };
    static constexpr SKeptLimits kNoKeptLimits = {1, 0, 0, {0, 0}};
    // Forgets the kept limits unless a single candidate's zones are those they were found under.
    void KeepLimitsFor(const SRoutingWeights* candidates, unsigned int count);

    // ZoneLevelLimits for a node whose nearer distance to the two ends is nearer, with its range.
    SKeptLimits FindZoneLevelLimits(int carried, uint64_t nearer) const;
    static int ZoneLimitUnder(const SRoutingWeights& w, int carried, uint64_t fromStart, uint64_t toEnd);
    // PassesLevelGate for a level above one of the limits.
    bool PassesLevelGateAbove(int level, const SLevelLimits& limits);
    // For a link beyond the nearest inner zone. Every candidate prunes when each of its three
    // tests passes under the strictest bound among the candidates, and none prunes when one test
    // fails under the loosest; with one candidate the two cover every case. Inline, as nearly
    // every link is decided by the bounds.
    bool PrunesNearZoneMinor(int level, uint64_t toEnd) {
        if (m_minLevel < m_innerBounds.lowestOuterLimit && level > m_innerBounds.highestInnerLimit &&
            toEnd > m_innerBounds.farthestInnerZone) {
            return true;
        }
        if (m_minLevel >= m_innerBounds.highestOuterLimit || level <= m_innerBounds.lowestInnerLimit ||
            toEnd <= m_nearestInnerZone) {
            return false;
        }
        return PrunesNearZoneMinorByCandidate(level, toEnd);
    }
    // The same where the bounds straddle the link: each candidate asked in turn.
    bool PrunesNearZoneMinorByCandidate(int level, uint64_t toEnd);
    bool PrunesFarFromBest(int level, uint64_t toEnd, uint64_t gap) const;

    // The bounds over every candidate of what the near-zone pruning reads: the inner zone's
    // distance and level limit and the outer zone's level limit.
    struct SInnerBounds {
        uint64_t farthestInnerZone;
        int lowestInnerLimit;
        int highestInnerLimit;
        int lowestOuterLimit;
        int highestOuterLimit;
    };

    const SRoutingWeights* m_weights = nullptr;  // the first candidate
    unsigned int m_candidates = 1;
    bool m_needsZones = false;
    uint64_t m_nearestInnerZone = 0;  // the smallest inner zone distance of any candidate
    uint64_t m_span = 0;              // squared distance between the two end nodes
    SInnerBounds m_innerBounds{};
    // The last two zone level limits, the last one asked for first. They depend on the zones
    // alone, so with one candidate they are kept from one search to the next while its zones
    // are the same (m_keptZones; m_keptZonesValid is false after a search of several candidates).
    SKeptLimits m_keptLimits[2] = {kNoKeptLimits, kNoKeptLimits};
    SRoutingZone m_keptZones[SRoutingWeights::kZones] = {};
    bool m_keptZonesValid = false;
    bool m_fast = false;
    bool m_far = false;
    int m_minLevel = 0;
    uint64_t m_minToEnd = 0;
};
