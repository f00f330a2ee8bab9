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

constexpr uint32_t kFirstFarCheck = 4000;
constexpr uint32_t kLastFarCheck = 8000;
constexpr int64_t kNearStartMean = 1299999;

constexpr uint64_t kWideGateSpan = 3000000000000ull;
constexpr uint64_t kNarrowGateSpan = 5000000000000ull;

constexpr uint64_t kLongSpan = 1000000000000ull;
constexpr uint64_t kMiddleSpan = 250000000000ull;
constexpr uint64_t kLongGap = 810000000000ull;
constexpr uint64_t kMiddleGap = 40000000000ull;
constexpr uint64_t kShortGap = 10000000000ull;

// Road level 2 does not lower the minimum level seen.
constexpr int kUnnotedLevel = 2;
constexpr int kNoLevelSeen = 10000;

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

void WidenZonesForSparseEnd(SRoutingWeights& w, uint64_t sparsity, const tagPOINT& endGiven) {
    if (sparsity >= kSparsestEnd) {
        SetZones(w, {8, 7, 6}, 6400000000000ull);
    } else if (sparsity >= kSparserEnd) {
        WidenZones(w, {0, 1, 1}, {4000000000000ull, 4000000000000ull, 4000000000000ull});
        w.zones[0].levelLimit = 7;
    } else if (sparsity >= kSparseEnd) {
        WidenZones(w, {1, 1, 2}, {2000000000000ull, 2000000000000ull, 2200000000000ull});
    } else if (sparsity > kDenseEnd) {
        w.zones[0].squaredDistance += 20000000000ull;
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
    m_weights = &weights;
    m_span = squaredSpan;
    m_fast = fast;
    m_far = false;
    m_minLevel = kNoLevelSeen;
    m_minToEnd = squaredSpan;
}

void CRouteHierarchy::NoteRelaxation(uint32_t relaxations, uint64_t fromStart) {
    if (m_far) {
        return;
    }
    if (relaxations == kFirstFarCheck) {
        const float root = MSqrt(static_cast<float>(fromStart));
        m_far = static_cast<int64_t>(root * root / static_cast<float>(kFirstFarCheck)) <= kNearStartMean;
    } else if (relaxations == kLastFarCheck) {
        m_far = true;
    }
}

int CRouteHierarchy::LevelLimit(int carried, uint64_t fromStart, uint64_t toEnd, int provinceLimit) const {
    if (!m_fast) {
        for (unsigned int k = SRoutingWeights::kZones; k-- > 0;) {
            if (fromStart > Zone(k).squaredDistance && toEnd > Zone(k).squaredDistance) {
                return Zone(k).levelLimit;
            }
        }
        return carried;
    }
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

bool CRouteHierarchy::Prune(int level, uint64_t toEnd) {
    if (level != kUnnotedLevel) {
        m_minLevel = std::min(m_minLevel, level);
    }
    if (Zone(2).levelLimit > m_minLevel && level > Zone(0).levelLimit && toEnd > Zone(0).squaredDistance) {
        return true;
    }
    if (toEnd < m_minToEnd) {
        m_minToEnd = toEnd;
        return false;
    }
    return m_far && PrunesFarFromBest(level, toEnd, toEnd - m_minToEnd);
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
