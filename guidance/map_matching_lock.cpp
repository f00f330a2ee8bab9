// The lock of the map matcher: once one road has been the best consistently it is held, its
// neighbourhood is explored through the road topology, and the lock's pick of each fix moves to
// an adjacent road when the car has clearly left the locked one.
#include "guidance/map_matching.h"

#include <algorithm>
#include <iterator>

namespace {

// A locked road this far from the fix (planar units) is released.
constexpr float kReleaseDistance = 600;
// A locked road driven against the lock heading is released once its node is farther (metres).
constexpr uint16_t kReleaseNodeDistance = 19;
// Keep and move distances of the lock (planar units), by speed.
struct SLockDistances {
    int upToSpeed;  // km/h, inclusive
    int32_t keep;
    int32_t move;
};
// Rows must stay in ascending speed order, because the lookup takes the first row whose limit is
// not exceeded.
constexpr SLockDistances kLockDistances[] = {{9, 200, 400}, {30, 50, 100}, {59, 10, 200}};
constexpr SLockDistances kFastLockDistances = {0, 200, 400};
constexpr SLockDistances kFixedLockDistances = {0, 200, 400};
// Above this speed (km/h) a locked road that is no candidate hands its pick to the adjacent road.
constexpr int kHandOverSpeed = 15;
// The neighbourhood is explored along links up to this many metres from the locked road.
constexpr int kAdjacentReach = 60;
// Links of this length or shorter (metres) add no adjacent road; the search still walks through
// them, so that the road beyond a short piece (of a roundabout, say) is adjacent too.
constexpr uint16_t kShortestAdjacentLink = 4;

// Tested on the raw link value, before the mask strips everything above the 24-bit id.
constexpr uint32_t kUnusableLink = 0x80000000u;
constexpr uint32_t kTopologyIdMask = 0xFFFFFF;

// 30 km/h gives keep 50 and move 100, 31 km/h gives 10 and 200, and anything above 59 falls
// through to 200 and 400.
const SLockDistances& LockDistances(int speed) {
    for (const SLockDistances& row : kLockDistances) {
        if (speed <= row.upToSpeed) {
            return row;
        }
    }
    return kFastLockDistances;
}

}  // namespace

// At 14 km/h or less the tolerance stays unset, so LockHoldsDirection accepts any heading and
// MoveLock decides by distance alone.
void CStickyPathRank::P2_SetAngleDiff(int speed) {
    m_angleTolerance = kNoAngleTolerance;
    if (speed > 49) {
        m_angleTolerance = 30;
    } else if (speed > 19) {
        m_angleTolerance = 50;
    } else if (speed > 14) {
        m_angleTolerance = 150;
    }
}

int32_t CStickyPathRank::P2_GetLockAwayDist_A(int speed) {
    return LockDistances(speed).keep;
}

int32_t CStickyPathRank::P2_GetLockAwayDist_B(int speed) {
    return LockDistances(speed).move;
}

// Compares the two top candidates, so Rank must have sorted them first. A single candidate counts
// as clear, none does not.
int CStickyPathRank::P2_ToLock(uint32_t) const {
    if (m_candidateCount <= 1) {
        return m_candidateCount;
    }
    const int32_t first = m_candidates[0].score;
    const int32_t second = m_candidates[1].score;
    // A positive score over a negative one is clear whatever the gap: 5 against -1 passes,
    // although they differ by only 6.
    if (second < 0 && first >= 1) {
        return 1;
    }
    // Scores 40 and 10 pass with a gap of 30; 40 and 11 do not.
    return first - second > 29 ? 1 : 0;
}

// Until a road is locked this only counts repeats and leaves the pick null. Once locked, including
// on the fix that locks, it checks that the lock still holds, then picks the locked road or an
// adjacent one.
void CStickyPathRank::P2_SetLockMode(SStickyPathInfo* best, int speed, int fixedDistances) {
    // The picks of the previous fix point into candidate storage that is refilled on each fix, so
    // they are dropped before anything can return early.
    m_lock.candidate = nullptr;
    m_lock.adjacentCount = 0;
    std::fill(std::begin(m_lock.adjacent), std::end(m_lock.adjacent), nullptr);
    if (!best) {
        m_lock.Reset();
        return;
    }
    if (!m_lock.locked) {
        TrackBestRoad(*best, speed);
    }
    SStickyPathInfo* lockCandidate = LockedRoadCandidate();
    if (!lockCandidate) {
        m_lock.Reset();
        return;
    }
    if (!m_lock.locked) {
        // A negative score ends the run, so the count starts again at 1 the next time a road is
        // tracked.
        if (lockCandidate->score < 0) {
            m_lock.Reset();
        }
        return;
    }
    if (lockCandidate->distance >= kReleaseDistance || !LockHoldsDirection(*lockCandidate)) {
        m_lock.Reset();
        return;
    }
    // The order matters: the adjacency list is built for the locked road, then this fix's
    // candidates are filtered by it, then one of those is chosen.
    P2_FindAdjacentPath(m_lock.road);
    P2_MatchAdjacentPath();
    SStickyPathInfo* adjacent = P2_GetStickyRoutePath();
    // No candidate of this fix belongs to the neighbourhood, so there is nothing left to hold on
    // to.
    if (!adjacent) {
        m_lock.Reset();
        return;
    }
    MoveLock(lockCandidate, adjacent, speed, fixedDistances);
}

void CStickyPathRank::TrackBestRoad(const SStickyPathInfo& best, int speed) {
    if (best.road == m_lock.road) {
        ++m_lock.repeatCount;
    } else {
        m_lock.road = best.road;
        m_lock.repeatCount = 1;
        // Kept for the whole run, so the turn is measured from its first fix and slow bends add up
        // instead of passing as small steps.
        m_lock.firstHeading = m_lockHeading;
    }
    const int turned = angled(m_lock.firstHeading, m_lockHeading);
    const uint32_t repeats = m_lock.repeatCount;
    const bool steady = speed >= 20;
    // At 25 km/h a turn of 9 degrees locks on the third fix and one of 15 degrees on the seventh.
    // Below 20 km/h only a clear ranking (from the third fix) or the tenth fix locks.
    if ((repeats > 2 && P2_ToLock(best.road)) || (repeats > 2 && turned <= 9 && steady) ||
        (repeats > 6 && turned <= 19 && steady) || repeats > 9) {
        m_lock.locked = 1;
    }
}

SStickyPathInfo* CStickyPathRank::LockedRoadCandidate() {
    if (SStickyPathInfo* candidate = GetStickyPathApplicant(m_lock.road)) {
        return candidate;
    }
    m_lockCandidate = SStickyPathInfo();
    if (!m_map || !m_map->GetSLineObjectByID(m_lock.road, &m_lockObject) ||
        !EvaluateStickyPath(m_position, &m_lockCandidate, &m_lockObject, nullptr)) {
        return nullptr;
    }
    // Points at the member copy, which has to live as long as the returned record. MoveLock
    // recognises this record by its address.
    m_lockCandidate.object = &m_lockObject;
    return &m_lockCandidate;
}

bool CStickyPathRank::LockHoldsDirection(const SStickyPathInfo& lockCandidate) const {
    if (m_lockHeading == kNoHeading || m_angleTolerance == kNoAngleTolerance) {
        return true;
    }
    const SStickyNodeInfo& chosen = lockCandidate.Chosen();
    // The comparison is strict: with a tolerance of 50, a difference of 50 fails unless the node
    // is at most 19 m away, where a turn onto the next road is plausible.
    return angled(chosen.heading, m_lockHeading) < m_angleTolerance ||
           chosen.distanceToNode <= kReleaseNodeDistance;
}

// The pick of this fix and the locked road are separate: an adjacent road can be picked while the
// lock stays where it is. Changing the locked road makes the next fix explore a new neighbourhood.
void CStickyPathRank::MoveLock(SStickyPathInfo* lockCandidate, SStickyPathInfo* adjacent, int speed,
                               int fixedDistances) {
    const SLockDistances& limits = fixedDistances ? kFixedLockDistances : LockDistances(speed);
    if (adjacent->road == m_lock.road) {
        m_lock.candidate = lockCandidate;
        return;
    }
    const float away = lockCandidate->distance;
    // An adjacent road that agrees with the heading is picked at any distance; the lock itself
    // follows only from the move distance on.
    if (m_lockHeading != kNoHeading && m_angleTolerance != kNoAngleTolerance &&
        angled(adjacent->Chosen().heading, m_lockHeading) < m_angleTolerance) {
        m_lock.candidate = adjacent;
        if (away >= limits.move) {
            m_lock.road = adjacent->road;
        }
        return;
    }
    // At 40 km/h (keep 10, move 200), when the adjacent road does not fit the heading: 8 units
    // away keeps a locked road that is still a candidate, 120 picks the adjacent road but leaves
    // the lock, and 201 moves the lock too.
    if (away <= limits.keep) {
        const bool lockedIsCandidate = lockCandidate != &m_lockCandidate;
        m_lock.candidate = speed > kHandOverSpeed && !lockedIsCandidate ? adjacent : lockCandidate;
    } else if (away > limits.move) {
        m_lock.road = adjacent->road;
        m_lock.candidate = adjacent;
    } else {
        m_lock.candidate = adjacent;
    }
}

void CStickyPathRank::P2_FindAdjacentPath(uint32_t road) {
    // The neighbourhood depends only on the road, so it is reused from fix to fix while the lock
    // stays put.
    if (road == m_exploredRoad) {
        return;
    }
    ResetAdjacentPath();
    if (const SGisObject* found = GetFindPathInArray(road)) {
        FindAdjacentPath(found);
    }
}

void CStickyPathRank::FindAdjacentPath(const SGisObject* road) {
    m_exploredRoad = road->uid;
    // The road counts as its own neighbour, which lets it win the adjacent choice and so keep the
    // lock.
    if (m_adjacentRoadCount < kMaxAdjacentRoads) {
        m_adjacentRoads[m_adjacentRoadCount++] = road->uid;
    }
    if (!m_map || !m_map->GetSNodeInfo_BySPathID_SGisObject(road, &m_endNodes[0], &m_endNodes[1])) {
        return;
    }
    const uint32_t from = m_endNodes[0].id;
    const uint32_t to = m_endNodes[1].id;
    RecursiveFindAdj(from, 0);
    RecursiveFindAdj(to, 0);
}

// Depth-first walk in which depth is the metres covered since the locked road's end node. The
// visited list stops loops, and its capacity also bounds the recursion.
void CStickyPathRank::RecursiveFindAdj(uint32_t node, int depth) {
    const uint32_t* visitedBegin = m_visitedNodes;
    const uint32_t* visitedEnd = visitedBegin + m_visitedCount;
    if (m_adjacentRoadCount >= kMaxAdjacentRoads || m_visitedCount >= kMaxVisitedNodes ||
        std::find(visitedBegin, visitedEnd, node) != visitedEnd) {
        return;
    }
    // Local to each level, because the loop goes on reading these links after a deeper call
    // returns.
    SNodeFRT record;
    if (!m_map || !m_map->GetSNodeInfo_BySNodeID(node, &record)) {
        return;
    }
    m_visitedNodes[m_visitedCount++] = node;
    for (uint32_t i = 0; i < record.linkCount; ++i) {
        const SNodeLink& link = record.links[i];
        if (link.road & kUnusableLink) {
            continue;
        }
        const uint32_t road = link.road & kTopologyIdMask;
        // A road can be entered from both of its ends; duplicates only use up slots, since the
        // list is just tested for membership.
        if (link.length > kShortestAdjacentLink && road != kTopologyIdMask &&
            m_adjacentRoadCount < kMaxAdjacentRoads) {
            m_adjacentRoads[m_adjacentRoadCount++] = road;
        }
        // A 3 m link at depth 0 adds no road but is followed to depth 3. A 50 m link at depth 20
        // adds its road, but the walk stops there because 70 exceeds the reach.
        if (depth + link.length < kAdjacentReach) {
            RecursiveFindAdj(link.target & kTopologyIdMask, depth + link.length);
        }
    }
}

int CStickyPathRank::IsAdjacentPath(uint32_t road) const {
    return std::find(m_adjacentRoads, m_adjacentRoads + m_adjacentRoadCount, road) !=
                   m_adjacentRoads + m_adjacentRoadCount
               ? 1
               : 0;
}

// Keeps the candidates' order, so after Rank the first entry is the best-scored adjacent road.
void CStickyPathRank::P2_MatchAdjacentPath() {
    m_lock.adjacentCount = 0;
    for (int i = 0; i < m_candidateCount && m_lock.adjacentCount < SStickyLockPath::kMaxAdjacent - 1; ++i) {
        SStickyPathInfo& candidate = m_candidates[i];
        if (candidate.object && candidate.object->attributes[3] != kConnectorForm &&
            IsAdjacentPath(candidate.road)) {
            m_lock.adjacent[m_lock.adjacentCount++] = &candidate;
        }
    }
}

SStickyPathInfo* CStickyPathRank::P2_GetStickyRoutePath() {
    if (m_lock.adjacentCount == 0) {
        return nullptr;
    }
    if (!m_route) {
        return m_lock.adjacent[0];
    }
    // Being on the route outweighs rank here; the best-ranked adjacent road is the fallback when
    // none is on it.
    SStickyPathInfo* onRoute = FirstOnRoute(m_lock.adjacent, m_lock.adjacentCount);
    return onRoute ? onRoute : m_lock.adjacent[0];
}
