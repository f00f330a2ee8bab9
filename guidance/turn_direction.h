#pragma once
// The geometric half of the turn-instruction generator: from a topology node and the route's
// incoming road A and outgoing road B there it decides the turn kind (kTurn... of
// guidance_records.h), whether a motorway split is a junction, which branch of a fork the route
// takes and whether the incoming road ends at the node. The generator derives from this class.
//
// Heading changes are positive to the left. Every map read that fails gives the neutral value of
// the operation (kind 0, or the default decision where the rules say so); nothing is reported.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/route_geometry.h"

struct SRoutingResultRec;

// |a - b| folded to 0 to 180.
uint16_t GetAngleDifference(uint16_t a, uint16_t b);

class CTurnDirection {
public:
    CTurnDirection() = default;
    virtual ~CTurnDirection() = default;

    // The route control this generator works for, and its reference point for the latitude
    // correction of GetAngleS (null: the corner point itself).
    void SetOwner(CRouteBase* owner, const tagPOINT* referencePoint = nullptr);
    CRouteBase* GetOwner() const { return m_owner; }

    // The owner's heading from b to a and angle at b between the legs to a and to c.
    int GetAngle(const tagPOINT& a, const tagPOINT& b) const;
    int GetAngleS(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) const;

    // Shape point i of road counted from the end at p (from the other end when the first point
    // is not p); i = 1 when i is outside the road. 1, or 0 when the road cannot be read.
    int GetNextNode(uint32_t road, const tagPOINT* p, tagPOINT* out, int i) const;

    // The turn kind of the heading change from p2 -> p3 to p3 -> p4, with the ordinary or (freeway
    // non-zero) the wider freeway keep bands. p1 is not used.
    uint8_t GetTurnInstruction(const tagPOINT& p1, const tagPOINT& p2, const tagPOINT& p3, const tagPOINT& p4,
                               uint8_t freeway) const;
    uint8_t GetDirection(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) const;
    uint8_t GetInterFreewayDirection(const tagPOINT& a, const tagPOINT& b, const tagPOINT& c) const;

    // The turn kind at node from road a onto road b, or 0.
    uint8_t GetDirection(uint32_t node, uint32_t a, uint32_t b, int freeway) const;
    // lane 0: the junction kind of a motorway or expressway split (keep left or right, 0 when it
    // is none); lane 1: the lane hint (keep left, keep right, straight ahead or 0).
    uint8_t GetDirectionByMotorway(uint32_t node, uint32_t a, uint32_t b, int lane) const;
    // 1 when no other usable road at node continues a within 60 degrees, else 0.
    int GetRoadShape(uint32_t node, uint32_t a) const;
    // The fork at the node of step k (exactly two usable links): a = the node, b = the first
    // point of the route's next road, c = that of the other road. 1 when all three were found
    // (outputs start as (-1, -1)); 0 also for k outside the steps.
    int GetSubNodeABC(const SRoutingResultRec* steps, int32_t count, int k, tagPOINT* a, tagPOINT* b,
                      tagPOINT* c) const;
    // The first name of the first usable link's road other than road, at most n units: name
    // must hold n + 1 units. 1 (name empty when every link is road), or 0 when the node has fewer
    // than 2 usable links or that road cannot be read.
    int GetTheOtherRoadName(const S_NWNode* node, uint32_t road, unsigned short* name, int n) const;
    // The turn kind at a main carriageway beside a parallel slow carriageway, or 0.
    uint8_t GetDirectionBySlowAndFast(uint32_t node, uint32_t a, uint32_t b) const;

private:
    struct SNodeView;

    IGuidanceMap* Map() const { return m_owner ? m_owner->GetMapEngine() : nullptr; }
    // The owner, or a route base without a map.
    const CRouteBase& Base() const;
    tagPOINT OwnerPoint() const;
    bool ReadNode(uint32_t node, S_NWNode* out) const;
    bool PointOf(uint32_t road, const tagPOINT& p, int index, tagPOINT* out) const;
    bool SameRoadName(uint32_t a, uint32_t b) const;

    // The node decision by rule family.
    uint8_t DefaultDecision(const SNodeView& view, int index, int freeway) const;
    uint8_t OrdinaryNodeDecision(const SNodeView& view) const;
    uint8_t PlainJointDecision(const SNodeView& view) const;
    uint8_t OrdinarySplitDecision(const SNodeView& view) const;
    uint8_t CrossingDecision(const SNodeView& view) const;
    uint8_t FreewayNodeDecision(const SNodeView& view) const;
    uint8_t FreewaySplitDecision(const SNodeView& view) const;
    uint8_t MotorwayJunctionKind(const S_NWNode& view, uint32_t a, uint32_t b) const;
    uint8_t MotorwayLaneHint(const S_NWNode& view, uint32_t a, uint32_t b) const;

    CRouteBase* m_owner = nullptr;
    const tagPOINT* m_referencePoint = nullptr;
};
