/*
 * Samples points at a fixed spacing along a planned route, tells on which side of a directed line
 * a point lies, and packs lane arrows into one word. For the sampling, MakePathArrow takes the
 * route records in order, reads each road from the map and walks its segments toward the record's
 * node. The current road and segment are kept in members, which AddRecord stamps on each point.
 * Distance left over at the end of a segment is carried into the next, so segments must be sampled
 * in travel order. The side test and the lane word share no state with the sampling.
 */
#include "guidance/lanes.h"

#include <cmath>
#include <cstring>

#include "mapengine/routing/route_search.h"

namespace {

constexpr uint32_t kNoIndex = 0xFFFFFFFF;
constexpr int kBitsPerLane = 4;
constexpr uint32_t kLaneMask = 0xF;

bool SamePoint(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

// The end segments of a road of n points that meets a node: the one at the node's end and the one
// at the other end.
struct SNodeEnds {
    int atNode;
    int awayFromNode;
};

// The end segments when the node is the road's last or first point and vertex is one of its
// segments; false otherwise.
bool NodeEndsOf(const tagPOINT* points, int n, uint32_t vertex, const tagPOINT& nodePosition,
                SNodeEnds* out) {
    // The callers get their points from ReadRoad, so n is at least 2 and n - 2 is the last
    // segment: a road of 5 points has segments 0 to 3.
    if (vertex > static_cast<uint32_t>(n - 2)) {
        return false;
    }
    // The last point is tested first, so on a closed road, whose two ends coincide, the node
    // counts as the last point.
    if (SamePoint(nodePosition, points[n - 1])) {
        *out = {n - 2, 0};
    } else if (SamePoint(nodePosition, points[0])) {
        *out = {0, n - 2};
    } else {
        return false;
    }
    return true;
}

}  // namespace

CRoutePathArrow::CRoutePathArrow() {
    Reset();
}

// Leaves the carried distance, the current road and vertex, and the painter's settings as they
// were.
void CRoutePathArrow::Reset() {
    m_count = 0;
    std::memset(m_points, 0, sizeof(m_points));
}

void CRoutePathArrow::AddRecord(const tagPOINT& point, uint16_t heading) {
    if (m_count >= kMaxPoints || point.x == 0 || point.y == 0) {
        return;
    }
    m_points[m_count++] = {point.x, point.y, heading, m_vertex, m_road};
}

// Works on the distance since the last sampled point, which is the carried distance plus this
// segment's length. With step 10, 4 carried and a length of 25, remaining starts at 29: points
// fall 6 and 16 units along the segment, and 9 units are carried on.
void CRoutePathArrow::MakeBy2Point(const tagPOINT& from, const tagPOINT& to) {
    const int64_t dx = static_cast<int64_t>(to.x) - from.x;
    const int64_t dy = static_cast<int64_t>(to.y) - from.y;
    const auto length = static_cast<uint32_t>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
    // A zero length would be a divisor below, and a zero step would never use up remaining.
    if (step == 0 || length == 0 || m_count >= kMaxPoints) {
        return;  // nothing to sample: the carried distance stays for the next segment
    }
    // A step made smaller since the last segment never carries more than one step.
    const uint32_t carried = m_carried < step ? m_carried : step;
    uint64_t remaining = static_cast<uint64_t>(length) + carried;
    // The comparison is strict, so a point due exactly at the segment's end is left to the next
    // segment: step 10 and length 10 with nothing carried leave 10 carried, and the next segment
    // then starts with an advance of 0, placing the point on its first end with its own heading
    // and vertex.
    if (remaining > step) {
        const auto heading = static_cast<uint16_t>(GetAngleBy2Pnt(0, to, from));
        tagPOINT point = from;
        uint64_t advance = step - carried;  // the first point completes the carried distance
        do {
            remaining -= step;
            point.x += static_cast<int32_t>(static_cast<double>(advance) * dx / length);
            point.y += static_cast<int32_t>(static_cast<double>(advance) * dy / length);
            AddRecord(point, heading);
            advance = step;
        } while (remaining > step && m_count < kMaxPoints);
    }
    m_carried = static_cast<uint32_t>(remaining);
}

void CRoutePathArrow::WalkSegments(const tagPOINT* points, int first, int last, const tagPOINT* start,
                                   const tagPOINT* end) {
    const int direction = first <= last ? 1 : -1;
    for (int j = first;; j += direction) {
        // Segment j joins points j and j + 1, so walking backward it is entered at point j + 1:
        // first 3 and last 1 lead from point 4 down to point 1.
        tagPOINT nearEnd = direction > 0 ? points[j] : points[j + 1];
        tagPOINT farEnd = direction > 0 ? points[j + 1] : points[j];
        if (j == first && start) {
            nearEnd = *start;
        }
        if (j == last && end) {
            farEnd = *end;
        }
        // Must be set before sampling, because AddRecord copies it into each point.
        m_vertex = static_cast<uint16_t>(j);
        MakeBy2Point(nearEnd, farEnd);
        if (j == last) {
            return;
        }
    }
}

const tagPOINT* CRoutePathArrow::ReadRoad(uint32_t road, int* count) const {
    unsigned short n = 0;
    const tagPOINT* points = m_map ? m_map->GetSLineByID_StaticBuffer(road, &n) : nullptr;
    *count = points ? n : 0;
    return *count >= 2 ? points : nullptr;
}

void CRoutePathArrow::MakeByLineId(uint32_t road, const tagPOINT& nodePosition) {
    int n = 0;
    const tagPOINT* points = ReadRoad(road, &n);
    if (!points) {
        return;
    }
    if (SamePoint(nodePosition, points[n - 1])) {
        WalkSegments(points, 0, n - 2, nullptr, nullptr);
    } else {
        WalkSegments(points, n - 2, 0, nullptr, nullptr);
    }
}

void CRoutePathArrow::MakeByLineId_InPath_FromNode(uint32_t road, uint32_t vertex, const tagPOINT& point,
                                                   const tagPOINT& nodePosition) {
    int n = 0;
    const tagPOINT* points = ReadRoad(road, &n);
    SNodeEnds ends{};
    if (points && NodeEndsOf(points, n, vertex, nodePosition, &ends)) {
        WalkSegments(points, ends.awayFromNode, static_cast<int>(vertex), nullptr, &point);
    }
}

void CRoutePathArrow::MakeByLineId_InPath_ToNode(uint32_t road, uint32_t vertex, const tagPOINT& point,
                                                 const tagPOINT& nodePosition) {
    int n = 0;
    const tagPOINT* points = ReadRoad(road, &n);
    SNodeEnds ends{};
    if (points && NodeEndsOf(points, n, vertex, nodePosition, &ends)) {
        WalkSegments(points, static_cast<int>(vertex), ends.atNode, &point, nullptr);
    }
}

void CRoutePathArrow::MakeByLineId_Idx_SamePath(uint32_t road, const tagPOINT& nodePosition, uint32_t vertexA,
                                                const tagPOINT& pointA, uint32_t vertexB,
                                                const tagPOINT& pointB) {
    int n = 0;
    const tagPOINT* points = ReadRoad(road, &n);
    // Wraps to a huge value when the road could not be read and n is 0, but the null test comes
    // first in the condition below, so it is not used then.
    const auto lastSegment = static_cast<uint32_t>(n - 2);
    if (!points || vertexA > lastSegment || vertexB > lastSegment) {
        return;
    }
    const int a = static_cast<int>(vertexA);
    const int b = static_cast<int>(vertexB);
    // The segment order must agree with the end at which the node lies: from segment 2 to segment
    // 5 is sampled when the node is the last point, from 5 to 2 when it is the first.
    if (SamePoint(nodePosition, points[n - 1]) ? a <= b : (SamePoint(nodePosition, points[0]) && a >= b)) {
        WalkSegments(points, a, b, &pointA, &pointB);
    }
}

void CRoutePathArrow::MakePathArrow(IGuidanceMap* map) {
    Reset();
    m_map = map;
    if (!map || !route || !route->records || step == 0 || route->count < 2 || firstIndex == 0 ||
        firstIndex == kNoIndex || lastIndex == kNoIndex || firstIndex > lastIndex) {
        return;
    }
    // Reset does not clear this. From here on it runs across road boundaries too, so the spacing
    // does not start anew at each record.
    m_carried = 0;
    // A last index past the route is cut back: with 12 records, 40 becomes 11. A first index past
    // the route then leaves the loop without a pass.
    const uint32_t last = lastIndex < static_cast<uint32_t>(route->count) ? lastIndex : route->count - 1;
    for (uint32_t k = firstIndex; k <= last; ++k) {
        SampleRecord(route->records[k]);
    }
}

void CRoutePathArrow::SampleRecord(const SRoutingResultRec& record) {
    S_NWNode node;
    // A record without a node, a road or readable node data adds no points, and the carried
    // distance waits for the next record.
    if (record.node == kNoTopologyId || record.road == kNoTopologyId ||
        !m_map->GetSNodeInfo_ByID(record.node, &node)) {
        return;
    }
    m_road = record.road;
    const tagPOINT at = node.Position();
    const SRoutingPoint& s = route->start;
    const SRoutingPoint& e = route->end;
    const bool onStart = record.road == s.road;
    const bool onEnd = record.road == e.road;
    // The snapped start and end cut the first and last road short. When both lie on this road, the
    // one sampler that cuts at both ends is needed.
    if (onStart && onEnd) {
        MakeByLineId_Idx_SamePath(record.road, at, s.segment, s.snapped, e.segment, e.snapped);
    } else if (onStart) {
        MakeByLineId_InPath_ToNode(record.road, s.segment, s.snapped, at);
    } else if (onEnd) {
        MakeByLineId_InPath_FromNode(record.road, e.segment, e.snapped, at);
    } else {
        MakeByLineId(record.road, at);
    }
}

int GetSubDirection(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) {
    const int64_t dx = static_cast<int64_t>(b.x) - a.x;
    const int64_t dy = static_cast<int64_t>(b.y) - a.y;
    // The sign of the cross product gives the side. For a line from (0, 0) north to (0, 10) and c
    // at (5, 5) it is 0 * 5 - 10 * 5 = -50, so c lies right. Widening comes before subtracting, so
    // the differences cannot overflow 32 bits.
    const int64_t cross = dx * (static_cast<int64_t>(c.y) - a.y) - dy * (static_cast<int64_t>(c.x) - a.x);
    if (cross != 0) {
        return cross < 0 ? 1 : 2;
    }
    // Reversing the line swaps 1 and 2, which keeps a point on it on the same geographic side:
    // left of a westward line and right of an eastward one are both south. When a and b coincide
    // the result is 1.
    const bool westAlongParallel = dy == 0 && dx < 0;
    const bool northAlongMeridian = dx == 0 && dy > 0;
    const bool eastwardSlope = dx > 0 && dy != 0;
    return westAlongParallel || northAlongMeridian || eastwardSlope ? 2 : 1;
}

// Lane 2 with the text "47" gives 2 | 4 = 6, stored as 0x600. Arrows from earlier calls for the
// same lane remain, and a null text counts as empty.
unsigned int CNav2LandStand::SetLane(int lane, const unsigned short* text) {
    unsigned int bits = 0;
    for (const unsigned short* c = text; c && *c; ++c) {
        switch (*c) {
            case '1':
                bits |= 1;
                break;
            case '4':
                bits |= 2;
                break;
            case '7':
                bits |= 4;
                break;
            case 'A':
            case 'a':
                bits |= 8;
                break;
            default:
                break;
        }
    }
    // This also means a lane once set is never 0, which GetLaneNum relies on to tell it from an
    // unset one.
    if ((bits & 0xE) == 0) {
        bits |= 1;  // a lane without a turning arrow goes straight on
    }
    // A lane outside 0 to 7 is not stored, though its bits are still returned.
    if (lane >= 0 && lane < kLanes) {
        m_lanes |= bits << (kBitsPerLane * lane);
    }
    return bits;
}

unsigned int CNav2LandStand::GetLaneDetail(int lane, S_NAV2_LANE_DEF* def) const {
    // The range is tested before shifting, since a shift by a negative amount or by 32 and more is
    // undefined. Such a lane reads as 0.
    const unsigned int value =
        lane >= 0 && lane < kLanes ? (m_lanes >> (kBitsPerLane * lane)) & kLaneMask : 0;
    if (def) {
        for (int bit = 0; bit < kBitsPerLane; ++bit) {
            def->bits[bit] = static_cast<uint8_t>((value >> bit) & 1);
        }
    }
    return value;
}

unsigned int CNav2LandStand::GetLaneValue(const S_NAV2_LANE_DEF* def) {
    unsigned int value = 0;
    for (int bit = 0; def && bit < kBitsPerLane; ++bit) {
        // Any non-zero byte counts as a set bit. A null def gives 0, which shares no arrow with
        // any lane.
        value |= (def->bits[bit] ? 1u : 0u) << bit;
    }
    return value;
}

int CNav2LandStand::IsPassingLane(const S_NAV2_LANE_DEF* a, const S_NAV2_LANE_DEF* b) {
    return IsPassingLane(GetLaneValue(a), GetLaneValue(b));
}

int CNav2LandStand::IsPassingLane(unsigned int a, unsigned int b) {
    return (a & b) != 0 ? 1 : 0;
}

// Searches from the top, so unset lanes below the highest one are counted: 0x3001 has arrows in
// lanes 0 and 3 and gives 4.
int CNav2LandStand::GetLaneNum() const {
    for (int lane = kLanes - 1; lane >= 0; --lane) {
        if ((m_lanes >> (kBitsPerLane * lane)) & kLaneMask) {
            return lane + 1;
        }
    }
    return 0;
}
