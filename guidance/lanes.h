#pragma once
// Three small geometric services of guidance: the turn-arrow path sampled along the route for the
// route painter (CRoutePathArrow), the side of a directed line a point lies on (GetSubDirection)
// and the lane arrows of one guidance point packed into a word (CNav2LandStand).
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/route_geometry.h"

struct SRoutingResult;
struct SRoutingResultRec;

// One sampled point of the turn-arrow path (16 bytes).
struct SRoutePathArrowPoint {
    int32_t x;
    int32_t y;
    uint16_t heading;  // degrees, counter-clockwise from north
    uint16_t vertex;   // shape segment of the road the point lies on
    uint32_t road;
};
static_assert(sizeof(SRoutePathArrowPoint) == 16, "SRoutePathArrowPoint is 16 bytes");

class CRoutePathArrow {
public:
    static constexpr uint32_t kSlots = 256;
    static constexpr uint32_t kMaxPoints = 255;

    CRoutePathArrow();
    virtual ~CRoutePathArrow() = default;

    // What the painter sets before MakePathArrow: the route, the sampling step (planar
    // micro-degree units) and the first and last record to sample.
    SRoutingResult* route = nullptr;
    uint32_t step = 0;
    uint32_t firstIndex = 0;
    uint32_t lastIndex = 0;

    // No points, buffer zeroed.
    void Reset();
    // Samples the route's records firstIndex to lastIndex into points every step units.
    void MakePathArrow(IGuidanceMap* map);

    // Samples one segment, carrying the distance left over into the next.
    void MakeBy2Point(const tagPOINT& from, const tagPOINT& to);
    // Appends a point with the current vertex and road while fewer than kMaxPoints are held and
    // both coordinates are non-zero.
    void AddRecord(const tagPOINT& point, uint16_t heading);

    // Road samplers, travelling toward the end node at nodePosition; each point's vertex is the
    // segment it lies on. The whole road (backward unless the node is its last point); the part
    // from the far end to point on segment vertex; the part from point on segment vertex to the
    // node; the part from pointA on segment vertexA to pointB on segment vertexB (nothing when
    // that runs against the node's direction). A node at neither end samples nothing, except
    // for the whole road.
    void MakeByLineId(uint32_t road, const tagPOINT& nodePosition);
    void MakeByLineId_InPath_FromNode(uint32_t road, uint32_t vertex, const tagPOINT& point,
                                      const tagPOINT& nodePosition);
    void MakeByLineId_InPath_ToNode(uint32_t road, uint32_t vertex, const tagPOINT& point,
                                    const tagPOINT& nodePosition);
    void MakeByLineId_Idx_SamePath(uint32_t road, const tagPOINT& nodePosition, uint32_t vertexA,
                                   const tagPOINT& pointA, uint32_t vertexB, const tagPOINT& pointB);

    uint32_t GetCount() const { return m_count; }
    const SRoutePathArrowPoint* GetPoints() const { return m_points; }

private:
    // Samples one record's road toward its node.
    void SampleRecord(const SRoutingResultRec& record);
    // The road's shape points when it has at least two, else null.
    const tagPOINT* ReadRoad(uint32_t road, int* count) const;
    // Samples segments first to last (in either order) in that direction of travel; start and end,
    // when given, replace the near end of the first and the far end of the last segment.
    void WalkSegments(const tagPOINT* points, int first, int last, const tagPOINT* start,
                      const tagPOINT* end);

    SRoutePathArrowPoint m_points[kSlots];
    uint32_t m_count = 0;
    IGuidanceMap* m_map = nullptr;
    uint32_t m_carried = 0;  // distance carried over from the previous segment
    uint16_t m_vertex = 0;
    uint32_t m_road = 0;
};

// 1 when c lies right of the directed line a -> b, 2 when left. A point on the line gives 2 when
// the line heads west along a parallel, north along a meridian or eastward at a slope, else 1.
int GetSubDirection(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c);

// The four arrow bits of one lane, each 0 or 1.
struct S_NAV2_LANE_DEF {
    uint8_t bits[4];
};

// Lane arrows of one guidance point: lane i (0 to 7) in bits 4i to 4i + 3 of one word.
// Bit 0 straight ahead ('1'), bit 1 ('4'), bit 2 ('7'), bit 3 ('A').
class CNav2LandStand {
public:
    static constexpr int kLanes = 8;

    CNav2LandStand() = default;
    virtual ~CNav2LandStand() = default;

    void SetLaneInfo(uint16_t low, uint16_t high) { m_lanes = low | static_cast<uint32_t>(high) << 16; }
    uint16_t GetLaneInfo_LW() const { return static_cast<uint16_t>(m_lanes); }
    uint16_t GetLaneInfo_HW() const { return static_cast<uint16_t>(m_lanes >> 16); }

    // ORs the arrows the text names into lane i and returns them ('1' bit 0, '4' bit 1, '7' bit
    // 2, 'A' or 'a' bit 3; bit 0 when none of bits 1 to 3 is named).
    unsigned int SetLane(int lane, const unsigned short* text);
    // The four bits of lane i into def; their value.
    unsigned int GetLaneDetail(int lane, S_NAV2_LANE_DEF* def) const;
    static unsigned int GetLaneValue(const S_NAV2_LANE_DEF* def);
    // 1 when the two lanes share an arrow.
    static int IsPassingLane(const S_NAV2_LANE_DEF* a, const S_NAV2_LANE_DEF* b);
    static int IsPassingLane(unsigned int a, unsigned int b);
    // Lane positions from lane 0 up to the highest lane with an arrow (0 for none).
    int GetLaneNum() const;

private:
    uint32_t m_lanes = 0;
};
