// The score history of the map matcher: one record per candidate road, holding its weighted
// scores of the last fixes, so that the best road changes only when another one keeps scoring
// better.
#include "guidance/map_matching.h"

#include <algorithm>

namespace {

// A re-evaluated locked road replaces its candidate only with a score above this.
constexpr int32_t kReevaluationMinimumScore = 10;
constexpr int32_t kNoBestScore = -99999;

}  // namespace

void SStickyHistory::AddScore(int32_t score) {
    if (held == kMaxScoresHeld) {
        std::copy(scores + 1, scores + held, scores);
        --held;
    }
    scores[held++] = score;
}

int32_t SStickyHistory::SumNewest(int window) const {
    int32_t sum = 0;
    for (int i = std::max(0, held - window); i < held; ++i) {
        sum += scores[i];
    }
    return sum;
}

void CStickyPathRank::AssortRank(int window, int, int percent, int) {
    for (SStickyHistory& record : m_history) {
        record.updated = 0;
    }
    for (int i = 0; i < m_candidateCount; ++i) {
        SStickyPathInfo& candidate = m_candidates[i];
        SStickyHistory* record = GetItemCandidateList(candidate.road);
        if (!record) {
            record = InsertCandidateList(candidate);
        }
        if (!record) {
            continue;
        }
        ReevaluateLockedRoad(&candidate, *record);
        record->candidate = candidate;
        record->AddScore(candidate.score * percent / 100);
        record->accumulated = record->SumNewest(window);
        record->updated = 1;
    }
    for (SStickyHistory& record : m_history) {
        if (record.road == kNoTopologyId) {
            continue;
        }
        if (!record.updated) {
            record.Clear();
        } else if (record.fixesKept < SStickyHistory::kMaxFixesKept) {
            ++record.fixesKept;
        }
    }
}

// While locked onto a road that can be driven both ways, its nearest segment is looked for again
// among the segments driven toward the node of its kept direction within the tolerance of the
// lock heading: where the road's shape passes the fix twice (a road folding back on itself), the
// match stays on the stretch being driven.
void CStickyPathRank::ReevaluateLockedRoad(SStickyPathInfo* candidate, const SStickyHistory& record) {
    if (!m_lock.locked || m_lock.road != candidate->road || candidate->directionCount != 2 ||
        m_lockHeading == kNoHeading || m_angleTolerance == kNoAngleTolerance) {
        return;
    }
    SNearestSlineSegSNodeRefer filter;
    filter.node = record.candidate.Chosen().node;
    filter.heading = m_lockHeading;
    filter.tolerance = m_angleTolerance;
    SStickyPathInfo again;
    if (!EvaluateStickyPath(m_position, &again, candidate->object, &filter) ||
        again.segment == candidate->segment) {
        return;
    }
    again.object = candidate->object;
    StickyPathRank(&again, m_lockHeading);
    if (again.score > kReevaluationMinimumScore) {
        *candidate = again;
    }
}

SStickyHistory* CStickyPathRank::InsertCandidateList(const SStickyPathInfo& info) {
    for (SStickyHistory& record : m_history) {
        if (record.road == kNoTopologyId) {
            record.road = info.road;
            record.candidate = info;
            return &record;
        }
    }
    return nullptr;
}

SStickyHistory* CStickyPathRank::GetItemCandidateList(uint32_t road) {
    const int slot = HistorySlot(road);
    return slot < 0 ? nullptr : &m_history[slot];
}

int CStickyPathRank::GetPathIndexCandidateList(const SStickyPathInfo& info) const {
    return HistorySlot(info.road);
}

int CStickyPathRank::HistorySlot(uint32_t road) const {
    if (road == kNoTopologyId) {
        return -1;
    }
    for (int slot = 0; slot < kHistorySlots; ++slot) {
        if (m_history[slot].road == road) {
            return slot;
        }
    }
    return -1;
}

SStickyPathInfo* CStickyPathRank::GetBestStickyPath() {
    SStickyHistory* best = nullptr;
    int32_t bestScore = kNoBestScore;
    for (SStickyHistory& record : m_history) {
        if (record.road != kNoTopologyId && record.accumulated > bestScore) {
            best = &record;
            bestScore = record.accumulated;
        }
    }
    return best ? &best->candidate : nullptr;
}

int CStickyPathRank::EraseIntersectionPath(uint32_t previousBest, int32_t threshold) {
    if (previousBest == kNoTopologyId || m_candidateCount < 2 || m_candidates[0].road == previousBest) {
        return 0;
    }
    for (int i = 1; i < m_candidateCount; ++i) {
        if (m_candidates[i].road != previousBest) {
            continue;
        }
        const auto distance = static_cast<int32_t>(m_candidates[i].distance);
        if (distance > m_candidates[0].distance && distance > threshold) {
            ResetCandidate();
            return 1;
        }
        return 0;
    }
    return 0;
}
