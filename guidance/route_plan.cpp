/*
 * Edits the nodes of a route plan together with its legs, and tells whether planning is due. Leg i
 * ends at target i and begins at target i - 1, or at the start node for leg 0, so edits clear or
 * shift legs by target index. A cleared leg holds no result, which is how NeedsPlanning() finds
 * it.
 */
#include "guidance/route_plan.h"

#include <algorithm>

void CAvoidList::Clear() {
    m_roads.fill(kNoTopologyId);
    m_count = 0;
}

bool CAvoidList::Add(uint32_t road) {
    if (road == kNoTopologyId || m_count >= kCapacity) {
        return false;
    }
    m_roads[m_count++] = road;
    return true;
}

// Clear() runs first, so slots must not point into this list. All kSlots entries are copied
// whatever count says, with their values unchecked.
bool CAvoidList::Assign(const uint32_t* slots, uint32_t count) {
    Clear();
    if (count > kCapacity) {
        return false;
    }
    std::copy(slots, slots + kSlots, m_roads.begin());
    m_count = count;
    return true;
}

void SRoutePlan::ClearStart() {
    startFlag = 0;
    start = SROUTINGNODE_DATA{};
}

void SRoutePlan::ClearTargets() {
    targetCount = 0;
    std::fill(std::begin(targets), std::end(targets), SROUTINGNODE_DATA{});
}

void SRoutePlan::ClearLegs() {
    for (SRoutingPath& leg : legs) {
        leg.Clear();
    }
}

// The range check lets callers pass a neighbour's index: DeleteTarget(0) asks for -1,
// SwapTargets() with target 8 for 9.
void SRoutePlan::ClearLeg(int idx) {
    if (idx >= 0 && idx < kMaxRouteTargets) {
        legs[idx].Clear();
    }
}

void SRoutePlan::SetStart(const SROUTINGNODE_DATA& node) {
    start = node;
    startFlag = 1;
    legs[0].Clear();
}

void SRoutePlan::AddTarget(int idx, const SROUTINGNODE_DATA& node) {
    if (targetCount >= kMaxRouteTargets) {
        DeleteTarget(kMaxRouteTargets - 1);
    }
    if (idx == -1) {
        targets[targetCount] = node;
    } else {
        std::copy_backward(targets, targets + targetCount, targets + targetCount + 1);
        targets[0] = node;
        ClearLegs();
    }
    ++targetCount;
    avoid.Clear();
}

void SRoutePlan::DeleteTarget(int idx) {
    if (idx < 0 || idx >= targetCount) {
        return;
    }
    ClearLeg(idx - 1);
    ClearLeg(idx);
    if (idx + 1 < targetCount) {
        ClearLeg(idx + 1);
    }
    // With four targets and idx 1, the leg cleared at 2 lands at 1, so the joined stretch counts
    // as unplanned, while leg 3 keeps its result as leg 2.
    for (int i = idx; i + 1 < targetCount; ++i) {
        targets[i] = targets[i + 1];
        legs[i] = std::move(legs[i + 1]);
    }
    --targetCount;
    targets[targetCount] = SROUTINGNODE_DATA{};
    legs[targetCount].Clear();
}

void SRoutePlan::SwapTargets(int a, int b) {
    if (a < 0 || b < 0 || a >= kMaxRouteTargets || b >= kMaxRouteTargets) {
        return;
    }
    for (int target : {a, b}) {
        ClearLeg(target);
        ClearLeg(target + 1);
    }
    std::swap(targets[a], targets[b]);
}

bool SRoutePlan::IsAnyLegRouted() const {
    return std::any_of(legs.begin(), legs.end(), [](const SRoutingPath& leg) { return leg.HoldsResult(); });
}

bool SRoutePlan::NeedsPlanning() const {
    return targetCount > 0 && std::any_of(legs.begin(), legs.begin() + targetCount,
                                          [](const SRoutingPath& leg) { return !leg.HoldsResult(); });
}

uint32_t SRoutePlan::TotalLength() const {
    uint32_t sum = 0;
    for (const SRoutingPath& leg : legs) {
        if (leg.Count() > 0) {
            sum += leg.totalLength;
        }
    }
    return sum;
}
