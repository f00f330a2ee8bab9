#include "mapengine/routing/route_hierarchy.h"

#include <algorithm>
#include <iterator>

#include "foundation/math_tables.h"
#include "raster/point_in_rect.h"

namespace {

constexpr uint64_t kDenseEnd = 4000000000ull;
constexpr uint64_t kSparseEnd = 50000000000ull;
constexpr uint64_t kSparserEnd = 250000000000ull;
constexpr uint64_t kSparsestEnd = 500000000000ull;
constexpr int32_t kNorthOfZoneWidening = 44908414;
constexpr uint64_t kNorthernOuterZone = 14000000000000ull;

constexpr uint64_t kFastSpan = 40000000000ull;
// Short searches run in fast mode only with both ends in this rectangle. Its top lies above its
// bottom, so no point is ever inside it and short searches never run fast.
constexpr tagRECT kFastRectangle = {112939453, 23235037, 114528351, 22081822};

constexpr int64_t kNearStartMean = 1299999;

constexpr uint64_t kWideGateSpan = 3000000000000ull;
constexpr uint64_t kNarrowGateSpan = 5000000000000ull;

constexpr uint64_t kLongSpan = 1000000000000ull;
constexpr uint64_t kMiddleSpan = 250000000000ull;
constexpr uint64_t kLongGap = 810000000000ull;
constexpr uint64_t kMiddleGap = 40000000000ull;
constexpr uint64_t kShortGap = 10000000000ull;

constexpr int kNoLevelSeen = 10000;
constexpr uint64_t kNoZoneDistance = ~uint64_t{0};

constexpr unsigned int kFirstLimitedProvince = 3;
constexpr int kProvinceLimits[] = {3, 2, 2, 4, 2, 3, 3, 2, 2, 2, 2, 2, 2, 2,
                                   3, 2, 2, 2, 2, 4, 3, 3, 4, 2, 4, 4, 2, 4};
constexpr int kDefaultProvinceLimit = 2;

void SetZones(SRoutingWeights& w, const int (&levels)[3], uint64_t distance) {
    for (unsigned int k = 0; k < SRoutingWeights::kZones; ++k) {
        w.zones[k] = {distance, levels[k]};
    }
}

void WidenZones(SRoutingWeights& w, const int (&levelSteps)[3], const uint64_t (&distanceSteps)[3]) {
    for (unsigned int k = 0; k < SRoutingWeights::kZones; ++k) {
        w.zones[k].levelLimit += levelSteps[k];
        w.zones[k].squaredDistance += distanceSteps[k];
    }
}

}  // namespace

int SparsityClass(uint64_t sparsity) {
    if (sparsity >= kSparsestEnd) {
        return kWidestSparsityClass;
    }
    if (sparsity >= kSparserEnd) {
        return 3;
    }
    if (sparsity >= kSparseEnd) {
        return 2;
    }
    return sparsity > kDenseEnd ? 1 : 0;
}

void WidenZonesForSparseEnd(SRoutingWeights& w, uint64_t sparsity, const tagPOINT& endGiven) {
    WidenZonesForClass(w, SparsityClass(sparsity), endGiven);
}

void WidenZonesForClass(SRoutingWeights& w, int sparsityClass, const tagPOINT& endGiven) {
    switch (sparsityClass) {
        case kWidestSparsityClass:
            SetZones(w, {8, 7, 6}, 6400000000000ull);
            break;
        case 3:
            WidenZones(w, {0, 1, 1}, {4000000000000ull, 4000000000000ull, 4000000000000ull});
            w.zones[0].levelLimit = 7;
            break;
        case 2:
            WidenZones(w, {1, 1, 2}, {2000000000000ull, 2000000000000ull, 2200000000000ull});
            break;
        case 1:
            w.zones[0].squaredDistance += 20000000000ull;
            break;
        default:
            break;
    }
    if (endGiven.y > kNorthOfZoneWidening) {
        w.zones[2].squaredDistance = kNorthernOuterZone;
    }
}

bool IsFastRoutingEnable(uint64_t squaredSpan, const tagPOINT& a, const tagPOINT& b) {
    return squaredSpan > kFastSpan ||
           (IsPointInRect(&kFastRectangle, a) && IsPointInRect(&kFastRectangle, b));
}

int ProvinceLevelLimit(unsigned int province) {
    const unsigned int index = province - kFirstLimitedProvince;
    return province >= kFirstLimitedProvince && index < std::size(kProvinceLimits) ? kProvinceLimits[index]
                                                                                   : kDefaultProvinceLimit;
}

void CRouteHierarchy::Begin(const SRoutingWeights& weights, uint64_t squaredSpan, bool fast) {
    Begin(&weights, 1, squaredSpan, fast);
}

void CRouteHierarchy::Begin(const SRoutingWeights* candidates, unsigned int count, uint64_t squaredSpan,
                            bool fast) {
    m_weights = candidates;
    m_candidates = count;
    m_nearestInnerZone = kNoZoneDistance;
    const SRoutingWeights& first = candidates[0];
    m_innerBounds = {first.zones[0].squaredDistance, first.zones[0].levelLimit, first.zones[0].levelLimit,
                     first.zones[2].levelLimit, first.zones[2].levelLimit};
    for (unsigned int c = 0; c < count; ++c) {
        const SRoutingWeights& w = candidates[c];
        m_nearestInnerZone = std::min(m_nearestInnerZone, w.zones[0].squaredDistance);
        m_innerBounds = {std::max(m_innerBounds.farthestInnerZone, w.zones[0].squaredDistance),
                         std::min(m_innerBounds.lowestInnerLimit, w.zones[0].levelLimit),
                         std::max(m_innerBounds.highestInnerLimit, w.zones[0].levelLimit),
                         std::min(m_innerBounds.lowestOuterLimit, w.zones[2].levelLimit),
                         std::max(m_innerBounds.highestOuterLimit, w.zones[2].levelLimit)};
    }
    // Fast mode reads the zones at every link.
    m_needsZones = fast && count > 1;
    m_span = squaredSpan;
    m_fast = fast;
    m_far = false;
    m_minLevel = kNoLevelSeen;
    m_minToEnd = squaredSpan;
    KeepLimitsFor(candidates, count);
}

void CRouteHierarchy::KeepLimitsFor(const SRoutingWeights* candidates, unsigned int count) {
    const SRoutingZone* zones = candidates[0].zones;
    const bool sameZones =
        count == 1 && m_keptZonesValid &&
        std::equal(zones, zones + SRoutingWeights::kZones, m_keptZones,
                   [](const SRoutingZone& a, const SRoutingZone& b) {
                       return a.squaredDistance == b.squaredDistance && a.levelLimit == b.levelLimit;
                   });
    if (sameZones) {
        return;
    }
    m_keptLimits[0] = m_keptLimits[1] = kNoKeptLimits;
    m_keptZonesValid = count == 1;
    std::copy(zones, zones + SRoutingWeights::kZones, m_keptZones);
}

// Before the far flag is set, a count other than these two changes nothing.
void CRouteHierarchy::DecideFar(uint32_t relaxations, uint64_t fromStart) {
    if (relaxations == kFirstFarCheck) {
        const float root = MSqrt(static_cast<float>(fromStart));
        m_far = static_cast<int64_t>(root * root / static_cast<float>(kFirstFarCheck)) <= kNearStartMean;
    } else if (relaxations == kLastFarCheck) {
        m_far = true;
    }
    // A far search prunes by the zones at every link.
    m_needsZones = m_needsZones || (m_far && m_candidates > 1);
}

int CRouteHierarchy::ZoneLevelLimit(int carried, uint64_t fromStart, uint64_t toEnd) const {
    return ZoneLimitUnder(*m_weights, carried, fromStart, toEnd);
}

int CRouteHierarchy::ZoneLimitUnder(const SRoutingWeights& w, int carried, uint64_t fromStart,
                                    uint64_t toEnd) {
    for (unsigned int k = SRoutingWeights::kZones; k-- > 0;) {
        if (fromStart > w.zones[k].squaredDistance && toEnd > w.zones[k].squaredDistance) {
            return w.zones[k].levelLimit;
        }
    }
    return carried;
}

// Every zone test asks whether both distances lie beyond the zone, that is whether the nearer one
// does: the answer is the same for every nearer distance beyond the same zone distances, from just
// past the largest zone distance below it up to the smallest one at or above it.
CRouteHierarchy::SKeptLimits CRouteHierarchy::FindZoneLevelLimits(int carried, uint64_t nearer) const {
    uint64_t lowest = 0;
    uint64_t highest = kNoZoneDistance;
    int low = carried;
    int high = carried;
    for (unsigned int c = 0; c < m_candidates; ++c) {
        const SRoutingWeights& w = m_weights[c];
        for (const SRoutingZone& zone : w.zones) {
            if (zone.squaredDistance < nearer) {
                lowest = std::max(lowest, zone.squaredDistance + 1);
            } else {
                highest = std::min(highest, zone.squaredDistance);
            }
        }
        const int limit = ZoneLimitUnder(w, carried, nearer, nearer);
        low = c == 0 ? limit : std::min(low, limit);
        high = c == 0 ? limit : std::max(high, limit);
    }
    return {lowest, highest, carried, {low, high}};
}

int CRouteHierarchy::FastLevelLimit(int carried, uint64_t toEnd, int provinceLimit) const {
    if (toEnd > Zone(2).squaredDistance || m_minLevel > Zone(2).levelLimit) {
        return provinceLimit >= m_minLevel && m_far ? provinceLimit : carried;
    }
    if (toEnd > Zone(1).squaredDistance) {
        return Zone(1).levelLimit;
    }
    return toEnd > Zone(0).squaredDistance ? Zone(0).levelLimit : carried;
}

bool CRouteHierarchy::PassesLevelGate(int level, int limit) const {
    if (level <= limit) {
        return true;
    }
    const int excess = level - limit;
    if (m_span < kWideGateSpan) {
        return excess <= 2;
    }
    return m_span < kNarrowGateSpan && excess <= 1;
}

// The gate passes more levels the higher the limit, so it agrees under every limit between low
// and high when it agrees under both.
bool CRouteHierarchy::PassesLevelGateAbove(int level, const SLevelLimits& limits) {
    const bool passes = PassesLevelGate(level, limits.low);
    if (limits.low != limits.high && PassesLevelGate(level, limits.high) != passes) {
        m_needsZones = true;
    }
    return passes;
}

// The near-zone pruning drops a minor link beyond the inner zone once a level under the outer
// zone's limit was seen; it is asked only beyond the nearest inner zone of the candidates, as
// nearer no link is pruned so. Here candidate by candidate: the first one's answer, with the zones
// needed where another one differs.
bool CRouteHierarchy::PrunesNearZoneMinorByCandidate(int level, uint64_t toEnd) {
    const auto prunes = [this, level, toEnd](const SRoutingWeights& w) {
        return w.zones[2].levelLimit > m_minLevel && level > w.zones[0].levelLimit &&
               toEnd > w.zones[0].squaredDistance;
    };
    const bool first = prunes(*m_weights);
    for (unsigned int c = 1; c < m_candidates; ++c) {
        if (prunes(m_weights[c]) != first) {
            m_needsZones = true;
        }
    }
    return first;
}

bool CRouteHierarchy::PrunesFarFromBest(int level, uint64_t toEnd, uint64_t gap) const {
    if (m_span > kLongSpan) {
        // Links this minor this far behind the best distance are always dropped.
        if (gap > kLongGap && level > Zone(2).levelLimit + 1) {
            return true;
        }
        return toEnd < Zone(2).squaredDistance &&
               ((toEnd > Zone(1).squaredDistance && level > Zone(1).levelLimit + 1) ||
                (toEnd > Zone(0).squaredDistance && level > Zone(0).levelLimit + 1));
    }
    if (m_span >= kMiddleSpan) {
        return gap > kMiddleGap && level > Zone(1).levelLimit;
    }
    return gap > kShortGap && level > Zone(0).levelLimit;
}
