/*
 * Takes display lines out of route control and ties them to turn records held in the same object.
 * Fill builds a temporary CRouteLine and hands it to CopyFrom; CopyFrom and assignment both end in
 * PointAtOwnTurns, which repairs the copied pointers.
 */
#include "screens/route_display_list.h"

#include <algorithm>
#include <memory>

#include "guidance/route_ctrl.h"

CRouteDisplayList& CRouteDisplayList::operator=(const CRouteDisplayList& other) {
    if (this != &other) {
        std::copy(std::begin(other.m_lines), std::end(other.m_lines), std::begin(m_lines));
        std::copy(std::begin(other.m_turns), std::end(other.m_turns), std::begin(m_turns));
        m_nCount = other.m_nCount;
        // The copied lines still point into other's m_turns, which may go before this list does.
        PointAtOwnTurns();
    }
    return *this;
}

void CRouteDisplayList::PointAtOwnTurns() {
    for (int i = 0; i < m_nCount; ++i) {
        if (m_lines[i].navInfo) {
            m_lines[i].navInfo = &m_turns[i];
        }
    }
}

bool CRouteDisplayList::Fill(CRouteCtrl* route, int leg, uint32_t currentRoad) {
    m_nCount = 0;
    if (!route) {
        return false;
    }
    // Held to the end of the function, so the records stay in place until CopyFrom has copied
    // them.
    auto lock = route->LockPlan();
    if (!route->GetNavigatorResult(0)) {
        return false;
    }
    auto lines = std::make_unique<CRouteLine>(route);
    lines->RouteResultOutput(leg, currentRoad);
    CopyFrom(*lines);
    return true;
}

void CRouteDisplayList::CopyFrom(const CRouteLine& lines) {
    m_nCount = std::clamp(lines.Count(), 0, kSlots);
    for (int i = 0; i < m_nCount; ++i) {
        m_lines[i] = lines.Line(i);
        m_lines[i].name[SROUTERESULT_LINESHOW_DATA::kNameUnits - 1] = 0;
        // Reads the record through the source's pointer, so it must run before PointAtOwnTurns
        // redirects that pointer.
        m_turns[i] = m_lines[i].navInfo ? *m_lines[i].navInfo : SRtPathNavInfo{};
    }
    PointAtOwnTurns();
}
