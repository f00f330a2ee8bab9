// Building the route simulation track from leg 0 of the plan and walking it.
#include "guidance/route_simulate.h"

#include <algorithm>

#include "guidance/route_ctrl.h"
#include "guidance/route_geometry.h"

// The buffer is allocated on the first build and reused later, and the counters go to zero before
// the early returns, so a build that finds no plan leaves an empty track instead of the previous
// one.
void CRouteSimulate::MakeSimulateResult() {
    if (!m_records) {
        m_records.reset(new SCPS_BASE_RIPINFO[kBufferRecords]());
    } else {
        std::fill(m_records.get(), m_records.get() + kBufferRecords, SCPS_BASE_RIPINFO());
    }
    m_count = 0;
    m_cursor = 0;
    if (!m_routeCtrl) {
        return;
    }
    // The leg is read across several calls: hold the plan still meanwhile.
    auto lock = m_routeCtrl->LockPlan();
    const SRoutingPath* leg = m_routeCtrl->GetNavigatorResult(0);
    if (!leg) {
        return;
    }
    // Starts the heading chain afresh, since MakeBy2Point feeds the last heading into the next
    // angle and an earlier track must not influence this one.
    m_lastHeading = 0;
    // The start point goes in first, so MakeBy2Point adds its own first point only when this one
    // was refused for a zero coordinate.
    AddRecord(leg->start.snapped, 0);
    for (int k = 1; k < leg->Count(); ++k) {
        AddStep(*leg, leg->records[k]);
    }
}

// Chooses how much of the road to walk: all of it for a road between, up to the end point on the
// end road, from the start point on the start road, and just the piece between both points when
// the leg starts and ends on one road. The node passed on is the one the travel heads for.
void CRouteSimulate::AddStep(const SRoutingPath& leg, const SRoutingResultRec& step) {
    IGuidanceMap* map = m_routeCtrl->GetMapEngine();
    S_NWNode node;
    if (!map || step.node == kNoTopologyId || step.road == kNoTopologyId ||
        !map->GetSNodeInfo_ByID(step.node, &node)) {
        return;
    }
    const SRoutingPoint& start = leg.start;
    const SRoutingPoint& end = leg.end;
    const tagPOINT at = node.Position();
    if (step.road != start.road) {
        if (step.road == end.road) {
            MakeByLineId_InPath_FromNode(step.road, end.segment, end.snapped, at);
        } else {
            MakeByLineId(step.road, at);
        }
    } else if (end.road != start.road) {
        MakeByLineId_InPath_ToNode(step.road, start.segment, start.snapped, at);
    } else {
        MakeByLineId_Idx_SamePath(step.road, at, start.segment, start.snapped, end.segment, end.snapped);
    }
}

void CRouteSimulate::ReleaseBuffer() {
    m_records.reset();
    m_count = 0;
    m_cursor = 0;
}

void CRouteSimulate::MoveNext() {
    // Adding to the cursor rather than subtracting from the unsigned count keeps an empty track
    // from wrapping: 0 + 1 < 0 is false.
    if (m_cursor + 1 < m_count) {
        ++m_cursor;
    }
}

SCPS_BASE_RIPINFO* CRouteSimulate::GetRecord() {
    return m_records && m_cursor < m_count ? &m_records[m_cursor] : nullptr;
}

void CRouteSimulate::AddRecord(const tagPOINT& p, unsigned short heading) {
    if (!m_records || m_count >= kMaxRecords || p.x == 0 || p.y == 0) {
        return;
    }
    SCPS_BASE_RIPINFO& record = m_records[m_count++];
    record = SCPS_BASE_RIPINFO();
    record.x = p.x;
    record.y = p.y;
    record.speed = kSpeed;
    record.heading = heading;
    record.status = kStatus;
}

// Normally appends just q, because p was the end of the segment before; segments A-B and B-C thus
// give A, B, C without a double B.
void CRouteSimulate::MakeBy2Point(const tagPOINT& p, const tagPOINT& q) {
    m_lastHeading = static_cast<unsigned short>(GetAngleBy2Pnt(m_lastHeading, q, p));
    if (m_count == 0) {
        AddRecord(p, m_lastHeading);
    }
    AddRecord(q, m_lastHeading);
}

// Hands out the map's own point array without copying it, so a walk has to finish with the shape
// before another one is read.
bool CRouteSimulate::ReadShape(uint32_t road, const tagPOINT& node, SRoadShape* shape) const {
    IGuidanceMap* map = m_routeCtrl ? m_routeCtrl->GetMapEngine() : nullptr;
    unsigned short count = 0;
    const tagPOINT* points = map ? map->GetSLineByID_StaticBuffer(road, &count) : nullptr;
    if (!points || count < 2) {
        return false;
    }
    const auto at = [&node](const tagPOINT& p) { return p.x == node.x && p.y == node.y; };
    shape->points = points;
    shape->n = count;
    // On a closed road both ends match the node; the last point wins and the walk runs in
    // ascending order.
    shape->nodeAtLast = at(points[count - 1]);
    return shape->nodeAtLast || at(points[0]);
}

void CRouteSimulate::MakeByLineId(uint32_t road, const tagPOINT& node) {
    SRoadShape shape;
    if (!ReadShape(road, node, &shape)) {
        return;
    }
    const tagPOINT* pts = shape.points;
    if (shape.nodeAtLast) {
        for (int m = 0; m + 1 < shape.n; ++m) {
            MakeBy2Point(pts[m], pts[m + 1]);
        }
    } else {
        // Segment m joins points m and m + 1, so the descending walk starts at n - 2: four points
        // give 3-2, 2-1, 1-0.
        for (int m = shape.n - 2; m >= 0; --m) {
            MakeBy2Point(pts[m + 1], pts[m]);
        }
    }
}

// Replaces the first point of segment idx by the start. With five points and idx 2 the walk is
// start-3, 3-4 toward the last point, or start-2, 2-1, 1-0 toward the first.
void CRouteSimulate::MakeByLineId_InPath_ToNode(uint32_t road, uint32_t idx, const tagPOINT& start,
                                                const tagPOINT& node) {
    SRoadShape shape;
    if (!ReadShape(road, node, &shape) || !shape.HasSegment(idx)) {
        return;
    }
    const tagPOINT* pts = shape.points;
    const int first = static_cast<int>(idx);
    if (shape.nodeAtLast) {
        for (int m = first; m + 1 < shape.n; ++m) {
            MakeBy2Point(m == first ? start : pts[m], pts[m + 1]);
        }
    } else {
        for (int m = first; m >= 0; --m) {
            MakeBy2Point(m == first ? start : pts[m + 1], pts[m]);
        }
    }
}

// Travel enters at the end opposite node and stops at the end point inside segment idx. With five
// points, idx 1 and node at point 0 it goes 4-3, 3-2, 2-end.
void CRouteSimulate::MakeByLineId_InPath_FromNode(uint32_t road, uint32_t idx, const tagPOINT& end,
                                                  const tagPOINT& node) {
    SRoadShape shape;
    if (!ReadShape(road, node, &shape) || !shape.HasSegment(idx)) {
        return;
    }
    const tagPOINT* pts = shape.points;
    const int last = static_cast<int>(idx);
    if (shape.nodeAtLast) {
        for (int m = 0; m <= last; ++m) {
            MakeBy2Point(pts[m], m == last ? end : pts[m + 1]);
        }
    } else {
        for (int m = shape.n - 2; m >= last; --m) {
            MakeBy2Point(pts[m + 1], m == last ? end : pts[m]);
        }
    }
}

// When both indexes are equal the single step runs straight from start to end. When idx2 lies
// behind idx1 for the direction of travel, the loop makes no step and nothing is added.
void CRouteSimulate::MakeByLineId_Idx_SamePath(uint32_t road, const tagPOINT& node, uint32_t idx1,
                                               const tagPOINT& start, uint32_t idx2, const tagPOINT& end) {
    SRoadShape shape;
    if (!ReadShape(road, node, &shape) || !shape.HasSegment(idx1) || !shape.HasSegment(idx2)) {
        return;
    }
    const tagPOINT* pts = shape.points;
    const int first = static_cast<int>(idx1);
    const int last = static_cast<int>(idx2);
    if (shape.nodeAtLast) {
        for (int m = first; m <= last; ++m) {
            MakeBy2Point(m == first ? start : pts[m], m == last ? end : pts[m + 1]);
        }
    } else {
        for (int m = first; m >= last; --m) {
            MakeBy2Point(m == first ? start : pts[m + 1], m == last ? end : pts[m]);
        }
    }
}
