#pragma once
// CRouteDisplayList: a copy of the route's display list (CRouteLine) that holds its own turn
// records. The lines of a CRouteLine point at the guidance records of route control's legs, which
// go as soon as the plan changes or is cleared; a screen that shows the list for a while (the
// turn list, the step screen) keeps this copy instead, whose lines point only into itself.
#include "guidance/guidance_records.h"
#include "guidance/route_line.h"

class CRouteCtrl;

class CRouteDisplayList {
public:
    static constexpr int kSlots = CRouteLine::kSlots;

    CRouteDisplayList() = default;
    CRouteDisplayList(const CRouteDisplayList& other) { *this = other; }
    CRouteDisplayList& operator=(const CRouteDisplayList& other);

    // The lines route control's planned route gives for the leg (CRouteLine::kAllLegs: every leg),
    // read under the plan's lock; false (and no line) without a route.
    bool Fill(CRouteCtrl* route, int leg, uint32_t currentRoad);
    // The first kSlots lines of the list, each with a copy of its turn record.
    void CopyFrom(const CRouteLine& lines);

    int Count() const { return m_nCount; }
    // Line i (0 <= i < Count()).
    const SROUTERESULT_LINESHOW_DATA& Line(int i) const { return m_lines[i]; }

private:
    void PointAtOwnTurns();

    SROUTERESULT_LINESHOW_DATA m_lines[kSlots] = {};
    SRtPathNavInfo m_turns[kSlots] = {};
    int m_nCount = 0;
};
