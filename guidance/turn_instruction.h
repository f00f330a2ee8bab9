#pragma once
// The generic turn-instruction generator: the twin of CRouteRstChina for map data whose roads
// carry the whole bits-5-9 attribute value as their road form (4 elevated road, 5 bridge, 6 and 9
// tunnels, 7 and 23 roundabouts, 8 ground-level carriageway, 18 slow side carriageway). It writes
// the same guidance records by the same passes, with rules for slow carriageways, and it looks
// along a road to the point 450 micro-degree units from the node instead of to a shape point.
// Route control builds it beside CRouteRstChina and runs it only without its China flag.
#include <cstdint>
#include <memory>

#include "guidance/situation_rules.h"

class CRouteRst : public CLegGuidance {
public:
    CRouteRst();
    ~CRouteRst() override;
    CRouteRst(const CRouteRst&) = delete;
    CRouteRst& operator=(const CRouteRst&) = delete;

    // The route control this generator works for (it reads the map through the owner).
    void SetOwner(CRouteBase* owner, const tagPOINT* referencePoint = nullptr);
    CRouteBase* GetOwner() const { return m_owner; }

    // The point of road 450 units along it from its end at p, interpolated; the neighbouring
    // shape point on a road of two points or one shorter than that. 1, or 0 when the road
    // cannot be read.
    int GetNextNode(uint32_t road, const tagPOINT* p, tagPOINT* out) const;

    using CTurnDirection::GetDirection;
    // As the China generator's node decision, except at a node of one usable link with the
    // ordinary thresholds: no kind when the roads meet at 110 to 180 degrees there.
    uint8_t GetDirection(uint32_t node, uint32_t a, uint32_t b, int freeway) const;

protected:
    uint8_t TurnKind(const SNodeRoads& roads, int freeway) const override;
    bool ApplyDataRules(const SRoutingPath& leg, const SNodeRoads& roads,
                        SRtPathNavInfo& record) const override;
    void RefineOrdinaryTurn(const SNodeRoads& roads, SRtPathNavInfo& record) const override;

private:
    class CSampledRoadMap;

    uint8_t SlowCarriagewayKind(const SNodeRoads& roads) const;

    CRouteBase* m_owner = nullptr;
    // The owner's map with every road's inner shape replaced by its 450-unit points, through which
    // the shared node decisions read.
    std::unique_ptr<CSampledRoadMap> m_sampledMap;
    CRouteBase m_sampledView;
};
