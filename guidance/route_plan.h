#pragma once
// The route plan: the start node, up to nine target nodes in driving order, one planned leg per
// target (the stretch that ends at it), the user's routing choices and the avoided roads. This is
// what the route node file keeps across a restart. The plan here is plain data with the edits that
// keep its legs consistent with its nodes; locking, saving and planning are route control's.
#include <array>
#include <cstdint>
#include <vector>

#include "guidance/guidance_records.h"
#include "mapengine/routing/route_search.h"

constexpr int kMaxRouteTargets = 9;
constexpr int kRouteNodeNameUnits = 32;  // terminator included

// A start, via or target node: the chosen point snapped onto its road, and its name.
struct SROUTINGNODE_DATA {
    SRoutingPoint point;  // the snapped point is the node's position for planning
    unsigned short name[kRouteNodeNameUnits];
};
static_assert(sizeof(SROUTINGNODE_DATA) == 96, "SROUTINGNODE_DATA is 96 bytes");
static_assert(sizeof(SRoutingPoint) == 32, "SRoutingPoint is 32 bytes");

// The bounding box of a leg in micro-degrees, written by the turn-instruction generator.
struct SLegBounds {
    int32_t minX;
    int32_t minY;
    int32_t maxX;
    int32_t maxY;
};

// One leg of a planned route.
struct SRoutingPath {
    static constexpr int kSpecialLayerGroups = 3;

    // Flag k is 1 when the leg uses a road of special-layer group k (see CRouteCtrl).
    uint32_t specialLayers[kSpecialLayerGroups] = {};
    SLegBounds bounds{};
    uint32_t totalLength = 0;  // metres: the sum of the records' values
    SRoutingPoint start{};
    SRoutingPoint end{};
    // The search options the result was found with; copied with the leg, never read or stored.
    SRtParamIn searchOptions{};
    // Record k: node k, the road by which it is reached from node k - 1, that step's metres.
    std::vector<SRoutingResultRec> records;
    // One guidance record per route record; empty while the leg holds no result.
    std::vector<SRtPathNavInfo> navInfo;

    bool HoldsResult() const { return !navInfo.empty(); }
    int32_t Count() const { return static_cast<int32_t>(records.size()); }
    void Clear() { *this = SRoutingPath(); }
};

// The user's routing choices: the weight preset and three avoid options (non-zero = avoid).
struct SRoutingParam {
    uint8_t presetIndex;
    uint8_t reserved[3];
    uint32_t avoid[3];
};
static_assert(sizeof(SRoutingParam) == 16, "SRoutingParam is 16 bytes");

// Roads to avoid: 256 slots of which at most 255 are used; free slots hold kNoTopologyId.
class CAvoidList {
public:
    static constexpr uint32_t kSlots = 256;
    static constexpr uint32_t kCapacity = kSlots - 1;

    CAvoidList() { Clear(); }
    void Clear();
    // Appends road while fewer than kCapacity are held; kNoTopologyId is refused.
    bool Add(uint32_t road);
    // Replaces the whole list; false (list cleared) when count exceeds kCapacity.
    bool Assign(const uint32_t* slots, uint32_t count);

    uint32_t Count() const { return m_count; }
    const uint32_t* Slots() const { return m_roads.data(); }

private:
    std::array<uint32_t, kSlots> m_roads;
    uint32_t m_count = 0;
};

struct SRoutePlan {
    uint8_t startFlag = 0;  // 1: the start node was set explicitly; 0: plan from the car
    SROUTINGNODE_DATA start{};
    uint8_t targetCount = 0;
    SROUTINGNODE_DATA targets[kMaxRouteTargets]{};
    std::array<SRoutingPath, kMaxRouteTargets> legs;
    SRoutingParam param{};
    CAvoidList avoid;

    void Clear() { *this = SRoutePlan(); }
    void ClearStart();
    void ClearTargets();
    void ClearLegs();
    // Leg idx when 0 <= idx < kMaxRouteTargets, else nothing.
    void ClearLeg(int idx);

    void SetStart(const SROUTINGNODE_DATA& node);
    // idx -1 appends node as the last target; any other idx inserts it first (all legs cleared).
    // With nine targets the last is dropped first. The avoid list is cleared.
    void AddTarget(int idx, const SROUTINGNODE_DATA& node);
    // Removes target idx with the legs that touch it; later targets and legs move forward.
    void DeleteTarget(int idx);
    // Exchanges targets a and b, clearing every leg that starts or ends at either of them.
    void SwapTargets(int a, int b);

    bool IsAnyLegRouted() const;
    // Targets exist and some leg below the target count holds no result.
    bool NeedsPlanning() const;
    // Metres of the legs that hold records.
    uint32_t TotalLength() const;
};
