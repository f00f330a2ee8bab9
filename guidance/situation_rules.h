#pragma once
// The situation rules along one route leg: for every node of a planned leg the situation code and
// turn kind of its guidance record (guidance_records.h), decided by a fixed cascade of rules over
// the road classes and road forms of the incoming and outgoing roads; roundabouts followed across
// nodes; two U-turn merges and the dropping of instructions on short connectors; the plan of the
// voice prompts; and the leg's bounding box and total length.
//
// CLegGuidance holds the passes; the map data a generator serves fixes the road forms and a few
// thresholds (SLegVocabulary) and may add rules of its own. CRouteRstChina is the generator route
// control runs for this system's maps; CRouteRst (turn_instruction.h) is its twin for map data
// with the richer road form.
//
// Unreadable roads and nodes never stop a pass: they take the neutral values (layer -1, form 0)
// and the rules that need them do not fire.
#include <cstdint>

#include "guidance/guidance_records.h"
#include "guidance/turn_direction.h"

struct SRoutingPath;
struct SRoundaboutState;

// What differs between the map data the generators serve.
struct SLegVocabulary {
    static constexpr int kForms = 24;
    static constexpr uint8_t kNoForm = 0xFF;

    bool wholeFormByte;            // a road's form is its whole bits-5-9 value, else the low 3 bits
    uint8_t roundaboutForm;        // leaving it is situation 36
    uint8_t secondRoundaboutForm;  // leaving it is situation 37; kNoForm when the data has none
    uint8_t tunnelForm;            // the motorway tunnel status and the tunnel walk of the voice plan
    // An ordinary carriageway onto a road of form entryFirst..entryLast is announced with
    // entrySituation[form] (0: entered without announcement).
    uint8_t entryFirst;
    uint8_t entryLast;
    uint8_t entrySituation[kForms];
    uint32_t doubleTurnMaxMetres;  // longest middle step of two turns merged into a U-turn
    bool doubleTurnNeedsSameName;  // ... and whether the outer roads must share their name
    bool mergeSameNameUTurns;      // the same-name U-turn pass runs
    bool dropShortConnectors;      // the short-connector pass runs
};

class CLegGuidance : public CTurnDirection {
public:
    explicit CLegGuidance(const SLegVocabulary& vocabulary) : m_vocabulary(vocabulary) {}

    // Rewrites every guidance record of the leg (field 5 aside), its bounding box and its total
    // length. Nothing is done for a null leg, a leg without steps, or one whose guidance array
    // does not match its steps.
    void GetPathDirection(SRoutingPath* leg);

protected:
    // What the rules read of node k: the node, road A (step k, incoming) and road B (step k + 1,
    // outgoing), and at a node of exactly two links the layer and form of the link other than B.
    struct SNodeRoads {
        int32_t k;
        uint32_t node;
        uint32_t a;
        uint32_t b;
        SRoadClass classA;
        SRoadClass classB;
        int otherLayer;
        uint8_t otherForm;
    };

    // The turn kind at the node with the ordinary (freeway 0) or the freeway thresholds.
    virtual uint8_t TurnKind(const SNodeRoads& roads, int freeway) const;
    // Rules of the map data tried before the common cascade; true when they decided the record.
    virtual bool ApplyDataRules(const SRoutingPath& leg, const SNodeRoads& roads,
                                SRtPathNavInfo& record) const;
    // Refines a record the ordinary-turn rule gave situation 1.
    virtual void RefineOrdinaryTurn(const SNodeRoads& roads, SRtPathNavInfo& record) const;

    // The road's class with its form as the vocabulary reads it.
    SRoadClass ReadRoad(uint32_t road) const;
    // The ordinary turn: situation 1 with the kind, or nothing for no kind and straight ahead.
    void OrdinaryTurn(const SNodeRoads& roads, SRtPathNavInfo& record) const;
    // Whether the names of two roads begin with the same 3 units (named: both names non-empty).
    bool SameNameStart(uint32_t a, uint32_t b, bool named) const;
    IGuidanceMap* LegMap() const;

private:
    struct SLegRun;

    void DecideNode(SLegRun& run, int32_t k);
    SNodeRoads ReadNodeRoads(const SLegRun& run, int32_t k) const;
    void RunCascade(SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const;
    bool ApplyFastRoadRules(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const;
    bool ApplySplitRules(const SNodeRoads& roads, SRtPathNavInfo& record, bool expressway) const;
    void LeaveFastRoad(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record,
                       uint8_t exit) const;
    void EnterRamp(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const;
    void FromRamp(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const;
    bool ApplyFormRules(SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const;
    void Fork(const SNodeRoads& roads, SRtPathNavInfo& record) const;
    bool IsRoundabout(uint8_t form) const;
    void LeaveRoundabout(SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const;
    void CountRoundaboutExit(SLegRun& run, const SNodeRoads& roads) const;
    int ExitAngle(const SLegRun& run, int32_t entry, const SNodeRoads& roads, int counter) const;
    // The first readable road that is not a ramp from step first on; unreadable when none.
    SRoadClass FirstBeyondRamps(const SLegRun& run, int32_t first) const;
    uint8_t RoadFormByte(const SLegRun& run, int32_t step) const;

    // Clean-up passes and the voice plan.
    void MergeDoubleTurns(SLegRun& run) const;
    void MergeSameNameUTurns(SLegRun& run) const;
    void DropShortConnectors(SLegRun& run) const;
    void PlanVoice(SLegRun& run) const;
    void RemoveLaneHintsBeforeExit(SLegRun& run, int32_t j) const;
    uint8_t TunnelReminderPlan(const SLegRun& run, int32_t j) const;
    // Heading of road along the leg at node: arriving into it, or leaving it toward the road's
    // far end. False when the node or the road cannot be read.
    bool RoadHeadingAt(uint32_t road, uint32_t node, bool arriving, int* heading) const;
    bool OppositeHeadings(uint32_t roadIn, uint32_t nodeIn, uint32_t roadOut, uint32_t nodeOut) const;

    SLegVocabulary m_vocabulary;
};

// The generator for this system's maps: road forms are the low 3 bits of the road's bits-5-9
// attribute value (1 roundabout, 2 tunnel, 3 connector, 4 elevated road, 5 bridge).
class CRouteRstChina : public CLegGuidance {
public:
    CRouteRstChina();
};
