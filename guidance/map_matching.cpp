// Finding the roads around a fix and evaluating each one: nearest segment, directions of travel
// and the end nodes they lead to.
#include "guidance/map_matching.h"

#include <algorithm>
#include <limits>

#include "foundation/geodesic.h"
#include "foundation/geometry.h"
#include "guidance/route_geometry.h"
#include "mapengine/database/map_header.h"
#include "mapengine/search/keyword_search.h"

namespace {

// Travel along a road with more than this many shape points can be filtered by direction.
constexpr int kFilterMinimumPoints = 21;
// Starting value of the nearest-segment search: a segment at this distance or beyond is not taken.
constexpr float kNoSegmentDistance = 9999999.0f;
constexpr uint32_t kCoordinateMask = 0x0FFFFFFF;

// One-way codes of a road object.
constexpr uint8_t kBothWays = 0;
constexpr uint8_t kOneWayAlong = 1;
constexpr uint8_t kOneWayAgainst = 2;

// Only the low 28 bits of each word are the coordinate, so the top four must be masked off before
// comparing with shape points. The result is never negative.
tagPOINT NodePosition(const SNodeFRT& node) {
    return {static_cast<int32_t>(node.xWord & kCoordinateMask),
            static_cast<int32_t>(node.yWord & kCoordinateMask)};
}

// p relative to origin, so that single-precision arithmetic stays exact near the fix.
tagXYZ Relative(const tagPOINT& p, const tagPOINT& origin) {
    // Near 116,000,000 a float can hold only multiples of 8, so the subtraction has to be done in
    // integers first. Differences up to 16,777,216 convert exactly.
    return {static_cast<float>(static_cast<int64_t>(p.x) - origin.x),
            static_cast<float>(static_cast<int64_t>(p.y) - origin.y), 0.0f};
}

tagPOINT Absolute(const tagXYZ& p, const tagPOINT& origin) {
    return {static_cast<int32_t>(origin.x + static_cast<int64_t>(p.x)),
            static_cast<int32_t>(origin.y + static_cast<int64_t>(p.y))};
}

// Saturates instead of wrapping, so 65535 stands for that distance or more.
uint16_t Metres16(float metres) {
    return metres >= std::numeric_limits<uint16_t>::max() ? std::numeric_limits<uint16_t>::max()
                                                          : static_cast<uint16_t>(metres);
}

}  // namespace

CStickyPathRank::CStickyPathRank() {
    Reset();
}

// Also drops the map and the route, so a map has to be set again before the next search, which
// otherwise finds nothing. The found roads are not erased, but a count of 0 hides them from the
// lookups.
void CStickyPathRank::Reset() {
    m_foundCount = 0;
    m_candidateCount = 0;
    for (SStickyPathInfo& candidate : m_candidates) {
        candidate = SStickyPathInfo();
    }
    m_lock.Reset();
    ResetCandidate();
    ResetAdjacentPath();
    m_route = nullptr;
    m_map = nullptr;
    m_routeDistance = 9999.0f;
}

// Clears the history records. The candidate list itself is not touched here.
void CStickyPathRank::ResetCandidate() {
    for (SStickyHistory& record : m_history) {
        record.Clear();
    }
}

void CStickyPathRank::ResetAdjacentPath() {
    m_exploredRoad = kNoTopologyId;
    std::fill(std::begin(m_adjacentRoads), std::end(m_adjacentRoads), kNoTopologyId);
    std::fill(std::begin(m_visitedNodes), std::end(m_visitedNodes), kNoTopologyId);
    m_adjacentRoadCount = 0;
    m_visitedCount = 0;
}

// Overwrites m_found, into which the candidates point, so EvaluateStickyPathResult must run again
// before the candidates are used.
int CStickyPathRank::FindLine(int32_t radius) {
    m_foundCount = FindLine_POS(m_position, m_found, kMaxFoundRoads, radius);
    return m_foundCount;
}

int CStickyPathRank::FindLine_POS(const tagPOINT& position, SGisObject* buffer, int capacity,
                                  int32_t radius) {
    const SMmfFileHead* head = m_map ? m_map->GetMmfHead() : nullptr;
    if (!head || !buffer || capacity <= 0) {
        return 0;
    }
    uint32_t layerFlags[kMaxLayers];
    for (int i = 0; i < kMaxLayers; ++i) {
        // Switches on each layer up to the map's highest road layer: with 9 as the highest, flags
        // 0 to 9 are 1 and the rest 0.
        layerFlags[i] = i <= head->HighestRoadLayer() ? 1 : 0;
    }
    SFindInParams request{};
    request.kind = kFindRoadAround;
    request.layers = {layerFlags, kMaxLayers};
    request.results = buffer;
    // The request field has 16 bits, so a larger capacity is capped first: 70000 would otherwise
    // wrap to 4464.
    request.capacity = static_cast<uint16_t>(std::min(capacity, 0xFFFF));
    request.x = position.x;
    request.y = position.y;
    request.range = radius;
    // A negative result counts as no roads, and the upper bound keeps later loops over the buffer
    // inside its capacity.
    return std::clamp(m_map->Find(&request, nullptr), 0, capacity);
}

// Turns the roads of the last FindLine into candidates, in the order found and not sorted by
// distance. Roads farther than nine times limit are left out: with limit 50, those beyond 450.
void CStickyPathRank::EvaluateStickyPathResult(int32_t limit) {
    m_candidateCount = 0;
    const float farthest = 9.0f * static_cast<float>(limit);
    for (int i = 0; i < m_foundCount; ++i) {
        SStickyPathInfo info;
        if (EvaluateStickyPath(m_position, &info, &m_found[i], nullptr) && info.distance <= farthest) {
            info.object = &m_found[i];
            m_candidates[m_candidateCount++] = info;
        }
    }
}

// Loads the road's end nodes into m_endNodes, finds the nearest segment and then describes the
// directions of travel. When it returns 0, info has not been written, though the filter's node
// record may have been set.
int CStickyPathRank::EvaluateStickyPath(const tagPOINT& position, SStickyPathInfo* info, SGisObject* road,
                                        SNearestSlineSegSNodeRefer* filter) {
    SNodeFRT& from = m_endNodes[0];
    SNodeFRT& to = m_endNodes[1];
    if (!m_map || !road || !m_map->GetSNodeInfo_BySPathID_SGisObject(road, &from, &to)) {
        return 0;
    }
    unsigned short count = 0;
    const tagPOINT* points = m_map->GetSLineByID_StaticBuffer(road->uid, &count);
    if (!points || count == 0) {
        return 0;
    }
    if (filter) {
        // With a filter, a road of fewer than 21 points is refused outright and not evaluated
        // unfiltered. Exactly 21 points pass.
        if (count < kFilterMinimumPoints) {
            return 0;
        }
        // The record points into m_endNodes, which the next evaluation overwrites, so it holds
        // only for this road. If the filter's node is neither end, nodeRecord stays as the caller
        // left it.
        if (filter->node == from.id) {
            filter->nodeRecord = &from;
        } else if (filter->node == to.id) {
            filter->nodeRecord = &to;
        }
    }
    if (!GetNearestSLineSeg_ByID(position, points, count, &info->distance, &info->nearest, &info->segment,
                                 filter)) {
        return 0;
    }
    info->road = road->uid;
    // Cleared first, because a direction whose end node is not found is left undescribed below and
    // must show no node.
    info->nodes[0].node = kNoTopologyId;
    info->nodes[1].node = kNoTopologyId;
    EvaluateDirections(points, count, info, *road);
    return 1;
}

// Expects m_endNodes to hold the nodes of this same road, as EvaluateStickyPath has just loaded
// them.
void CStickyPathRank::EvaluateDirections(const tagPOINT* points, int n, SStickyPathInfo* info,
                                         const SGisObject& road) {
    const SNodeFRT& from = m_endNodes[0];
    const SNodeFRT& to = m_endNodes[1];
    // The end node lying at shape point index, or null.
    auto nodeAt = [&](int index) -> const SNodeFRT* {
        if (IsEqual(NodePosition(from), points[index])) {
            return &from;
        }
        return IsEqual(NodePosition(to), points[index]) ? &to : nullptr;
    };
    auto describe = [&](const SNodeFRT* node, SStickyNodeInfo* out) {
        if (node) {
            GetStickyNodeInfo(points, n, *node, info->nearest, info->segment, out);
        }
    };
    // A one-way road has a single direction, toward the node lying at its exit end: the last shape
    // point when travel runs along the points, the first when it runs against them. The node is
    // matched by position, so it does not matter which of the two is from. A two-way road gets
    // both nodes, in the order from, to.
    switch (road.attributes[1]) {
        case kOneWayAlong:
            info->directionCount = 1;
            describe(nodeAt(n - 1), &info->nodes[0]);
            break;
        case kOneWayAgainst:
            info->directionCount = 1;
            describe(nodeAt(0), &info->nodes[0]);
            break;
        case kBothWays:
            info->directionCount = 2;
            describe(&from, &info->nodes[0]);
            describe(&to, &info->nodes[1]);
            break;
        default:
            // A road with another code still counts as evaluated, but offers no direction.
            info->directionCount = 0;
            break;
    }
}

int CStickyPathRank::GetNearestSLineSeg_ByID(const tagPOINT& position, const tagPOINT* points, int n,
                                             float* distance, tagPOINT* nearest, int32_t* segment,
                                             const SNearestSlineSegSNodeRefer* filter) {
    if (!points || n < 2) {
        return 0;
    }
    const bool filtered = filter && filter->IsActive();
    // The node record is read only when the filter is active. A node that is not at the first
    // point is taken to be at the last.
    const bool towardFirst = filtered && IsEqual(NodePosition(*filter->nodeRecord), points[0]);
    const tagXYZ origin = {0.0f, 0.0f, 0.0f};
    float best = kNoSegmentDistance;
    int taken = -1;
    for (int k = 0; k + 1 < n; ++k) {
        const tagPOINT& a = points[k];
        const tagPOINT& b = points[k + 1];
        if (filtered) {
            // A segment without length has no direction to agree with the filter.
            if (IsEqual(a, b)) {
                continue;
            }
            // The heading is that of travel toward the filter's node, so the two points swap
            // places with the end the node lies at. A deviation equal to the tolerance is still
            // accepted.
            const int heading = towardFirst ? GetAngleBy2Pnt(0, a, b) : GetAngleBy2Pnt(0, b, a);
            if (angled(heading, filter->heading) > filter->tolerance) {
                continue;
            }
        }
        const tagXYZ from = Relative(a, position);
        const tagXYZ to = Relative(b, position);
        float d = 0;
        tagXYZ foot{};
        Dist_PointToLine(&origin, &from, &to, &d, &foot);
        // Strictly less, so of two segments equally near, for instance at a shared shape point,
        // the lower-numbered one is kept.
        if (d < best) {
            best = d;
            *nearest = Absolute(foot, position);
            taken = k;
        }
    }
    // Reached with nothing taken when the filter rejected each segment. The outputs are then
    // unwritten.
    if (taken < 0) {
        return 0;
    }
    *distance = best;
    *segment = taken;
    return 1;
}

void CStickyPathRank::GetStickyNodeInfo(const tagPOINT* points, int n, const SNodeFRT& node,
                                        const tagPOINT& point, int32_t segment, SStickyNodeInfo* out) {
    *out = SStickyNodeInfo();
    out->node = node.id;
    // Without a valid segment only the node id is filled and the other fields keep their defaults.
    if (segment < 0 || segment >= n - 1) {
        return;
    }
    const tagPOINT& start = points[segment];
    const tagPOINT& end = points[segment + 1];
    if (IsEqual(NodePosition(node), points[0])) {
        // Back toward the first point: the rest of this segment and every segment before it.
        const float partial = DistLoLa_WGS84_Haversine(start, point);
        // With the point 30 m into segment 2, and segments 0 and 1 being 100 m and 80 m long,
        // along grows from 30 to 210 while the distance to the segment's end stays 30.
        float along = partial;
        for (int j = 0; j < segment; ++j) {
            along += DistLoLa_WGS84_Haversine(points[j], points[j + 1]);
        }
        out->heading = GetAngleBy2Pnt(0, start, end);
        out->distanceToNode = Metres16(along);
        out->distanceToSegmentEnd = Metres16(partial);
        return;
    }
    // On toward the last point: only the rest of this segment is counted.
    const float partial = DistLoLa_WGS84_Haversine(point, end);
    out->heading = GetAngleBy2Pnt(0, end, start);
    out->distanceToNode = Metres16(partial);
    out->distanceToSegmentEnd = Metres16(partial);
}

// The pointer leads into m_found and refers to this road only until the next FindLine.
SGisObject* CStickyPathRank::GetFindPathInArray(uint32_t road) {
    for (int i = 0; i < m_foundCount; ++i) {
        if (m_found[i].uid == road) {
            return &m_found[i];
        }
    }
    return nullptr;
}

// Covers only the roads that passed evaluation, so a road that GetFindPathInArray finds can be
// null here, for instance when it lies too far away. The entry is overwritten by the next
// EvaluateStickyPathResult.
SStickyPathInfo* CStickyPathRank::GetStickyPathApplicant(uint32_t road) {
    for (int i = 0; i < m_candidateCount; ++i) {
        if (m_candidates[i].road == road) {
            return &m_candidates[i];
        }
    }
    return nullptr;
}
