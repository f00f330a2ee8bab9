// Matching the candidate roads to the planned route: a candidate lies on the route when its road
// reaches one of the route's records, looked for first in a window around the record matched
// last, then over the whole route.
#include "guidance/map_matching.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/geodesic.h"
#include "guidance/route_plan.h"

namespace {

// Records on either side of the last matched one that the window covers.
constexpr int kWindowRecords = 10;
// Without a known last match the window is the whole route from its first road on.
constexpr int kWindowFirstRecord = 1;
// A one-way road turned more than this from the lock heading (without a tolerance) is refused.
constexpr int kOneWayRefusalAngle = 90;
// While locked, roads ranked this close behind the lock's pick may stand in for it.
constexpr int32_t kCloseScore = 3;
constexpr float kNoRouteMatchDistance = 999999.0f;

}  // namespace

int CStickyPathRank::RouteLast() const {
    return m_route ? m_route->Count() - 1 : -1;
}

void CStickyPathRank::RouteWindow(int* lo, int* hi) const {
    const int last = RouteLast();
    if (m_lastMatchedIndex > 0) {
        *lo = std::max(1, m_lastMatchedIndex - kWindowRecords);
        *hi = std::min(m_lastMatchedIndex + kWindowRecords, last);
    } else {
        *lo = kWindowFirstRecord;
        *hi = last;
    }
}

int CStickyPathRank::GetMatchPath(const SRoutingPath* route, int lo, int hi, uint32_t road) {
    if (!route) {
        return 0;
    }
    hi = std::min(hi, route->Count() - 1);
    for (int k = std::max(lo, 0); k <= hi; ++k) {
        if (route->records[k].road == road) {
            m_lastMatchedIndex = k;
            return 1;
        }
    }
    return 0;
}

int CStickyPathRank::GetStickyRoutePath(int lo, int hi, const SStickyPathInfo& info) {
    if (m_lockHeading != kNoHeading) {
        if (m_angleTolerance == kNoAngleTolerance) {
            if (info.directionCount == 1 &&
                angled(info.nodes[0].heading, m_lockHeading) > kOneWayRefusalAngle) {
                return 0;
            }
        } else if (angled(info.Chosen().heading, m_lockHeading) > m_angleTolerance) {
            return 0;
        }
    }
    if (info.distance > 9.0f * static_cast<float>(m_evaluateDistance)) {
        return 0;
    }
    return GetMatchPath(m_route, lo, hi, info.road);
}

SStickyPathInfo* CStickyPathRank::FirstOnRoute(SStickyPathInfo* const* list, int n) {
    int lo = 0;
    int hi = 0;
    RouteWindow(&lo, &hi);
    for (int i = 0; i < n; ++i) {
        if (GetStickyRoutePath(lo, hi, *list[i])) {
            return list[i];
        }
    }
    for (int i = 0; i < n; ++i) {
        if (GetStickyRoutePath(1, RouteLast(), *list[i])) {
            return list[i];
        }
    }
    return nullptr;
}

SStickyPathInfo* CStickyPathRank::GetStickyRoutePath(int n, SStickyPathInfo* infos) {
    SStickyPathInfo* list[kMaxCandidates];
    n = infos ? std::clamp(n, 0, kMaxCandidates) : 0;
    for (int i = 0; i < n; ++i) {
        list[i] = &infos[i];
    }
    return FirstOnRoute(list, n);
}

SStickyPathInfo* CStickyPathRank::LockedOnRoute(SStickyPathInfo* lockCandidate) {
    SStickyPathInfo* const self[] = {lockCandidate};
    if (FirstOnRoute(self, 1)) {
        return lockCandidate;
    }
    // The walk follows the ranking, so it has nothing to walk when the lock's road is no
    // candidate of this fix (the lock evaluated it into a record of its own).
    int start = 0;
    while (start < m_candidateCount && &m_candidates[start] != lockCandidate) {
        ++start;
    }
    const int end =
        static_cast<int>(std::min<int64_t>(m_candidateCount, int64_t{start} + m_lock.repeatCount));
    for (int i = start; i < end; ++i) {
        SStickyPathInfo& candidate = m_candidates[i];
        if (std::abs(candidate.score - lockCandidate->score) >= kCloseScore) {
            break;
        }
        if (GetStickyRoutePath(1, RouteLast(), candidate)) {
            return &candidate;
        }
    }
    return nullptr;
}

SStickyPathInfo* CStickyPathRank::GetStickyRoutePath() {
    SStickyPathInfo* match = nullptr;
    if (m_lock.locked) {
        match = m_lock.candidate ? LockedOnRoute(m_lock.candidate) : nullptr;
    } else {
        match = GetStickyRoutePath(m_candidateCount, m_candidates);
    }
    m_routeDistance = match ? DistLoLa_WGS84_Haversine(m_position, match->nearest) : kNoRouteMatchDistance;
    return match;
}
