/*
 * Turns the records of a planned leg into the instructions given at its nodes. GetPathDirection
 * decides the inner nodes in travel order, first through the data rules and then through a cascade
 * in which the first matching rule wins. Clean-up passes then merge or drop neighbouring
 * instructions, and voice planning comes last because it measures distances between the
 * instructions that remain. The roundabout state carries an entry from one node to its later exit,
 * so the order of nodes matters and a lock is held for the whole pass. A vocabulary of form codes,
 * limits and switches adapts the shared rules to a variant.
 */
#include "guidance/situation_rules.h"

#include <algorithm>

#include "foundation/mstring.h"
#include "guidance/lanes.h"
#include "guidance/roundabout_state.h"
#include "guidance/route_line.h"
#include "guidance/route_plan.h"
#include "mapengine/database/gis_object.h"

namespace {

// A link's road id sits in the low 24 bits; with all of them set it stands for no road.
constexpr uint32_t kRoadIdMask = 0xFFFFFF;
constexpr int kSideRight = 1;
constexpr int kRoundaboutNameUnits = SRoundaboutState::kNameUnits;
constexpr int kSameNameUnits = 3;

// Clean-up thresholds in metres.
constexpr uint32_t kShortConnectorMetres = 56;
// Voice plan thresholds in metres.
constexpr uint32_t kLaneHintReach = 2200;
constexpr uint32_t kLongTunnel = 3000;

constexpr uint8_t kVoicePlanTunnelReminder = kVoicePlanNone | kVoicePlanReminder;

// The voice types of a situation with prompts of their own; the others (0) get reminders only.
constexpr int kVoiceTypeTurn = 1;
constexpr int kVoiceTypeExit = 2;

// The guidance byte holds two parts, a status and a turn kind, which can be set and tested
// separately.
uint8_t Status(const SRtPathNavInfo& record) {
    return record.guidance & kStatusMask;
}

uint8_t Kind(const SRtPathNavInfo& record) {
    return record.guidance & kTurnKindMask;
}

// A lane status without a turn kind does not count as a hint.
bool IsLaneHint(const SRtPathNavInfo& record) {
    return (Status(record) == kStatusMotorwayLane || Status(record) == kStatusExpresswayLane) && Kind(record);
}

// A record merged into its neighbour or dropped says nothing, as an end record.
void ClearInstruction(SRtPathNavInfo& record) {
    ClearEndNavInfo(record);
}

// Overwrites the whole guidance byte, so a caller that wants to keep a status set earlier must put
// it into the new value, as the bridge rule does.
void SetInstruction(SRtPathNavInfo& record, uint8_t situation, uint8_t guidance) {
    record.situation = situation;
    record.guidance = guidance;
}

// For situations that are announced even when the road runs on without a turn.
uint8_t StraightWhenNone(uint8_t kind) {
    return kind == kTurnNone ? kTurnStraight : kind;
}

// The keep kind of a branch from a freeway turn kind; none for the others.
uint8_t KeepOf(uint8_t kind) {
    if (kind == kTurnLeft || kind == kTurnKeepLeft) {
        return kTurnKeepLeft;
    }
    return kind == kTurnRight || kind == kTurnKeepRight ? kTurnKeepRight : kTurnNone;
}

bool IsFastLayer(int layer) {
    return layer == kLayerMotorway || layer == kLayerExpressway;
}

// A leg coordinate of 0 is unset: the first non-zero value takes its place.
void Extend(int32_t& bound, int32_t value, bool lower) {
    if (value == 0) {
        return;
    }
    // A bound of 0 gives way to the first value: a lower bound of 0 becomes 500, then 300, while a
    // later 400 or 0 leaves it alone.
    if (bound == 0 || (lower ? value < bound : value > bound)) {
        bound = value;
    }
}

void ExtendBounds(SLegBounds& bounds, const tagSBndBox& box) {
    Extend(bounds.minX, box.left, true);
    Extend(bounds.minY, box.top, true);
    Extend(bounds.maxX, box.right, false);
    Extend(bounds.maxY, box.bottom, false);
}

// Seeds the box with both snapped ends. If one of them has a coordinate of 0, a positive partner
// leaves the minimum at 0, which Extend treats as unset and fills from the road boxes.
SLegBounds BoundsOfEnds(const SRoutingPath& leg) {
    const tagPOINT& s = leg.start.snapped;
    const tagPOINT& e = leg.end.snapped;
    return {std::min(s.x, e.x), std::min(s.y, e.y), std::max(s.x, e.x), std::max(s.y, e.y)};
}

bool InBand(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Two headings of roads run in opposite directions when the turn between them is 160-200 degrees.
bool IsReversal(int arriving, int leaving) {
    // Adding 360 first keeps the dividend from going negative for headings of 0 to 359. Arriving
    // at 350 and leaving at 170 gives 180, a reversal; arriving at 10 and leaving at 100 gives 90,
    // a plain turn.
    return InBand((360 - arriving + leaving) % 360, 160, 200);
}

}  // namespace

// What the rules share during one pass over a leg. In step k, the road is the one that leads to
// the node, so road k + 1 leaves node k.
struct CLegGuidance::SLegRun {
    SRoutingPath& leg;
    SRoundaboutState& roundabout;
    int32_t count;

    // Steps outside the leg read as no road, no node or zero metres, which lets the rules look at
    // k - 1 or k + 2 without checks of their own.
    uint32_t Road(int32_t step) const {
        return step >= 0 && step < count ? leg.records[step].road : kNoTopologyId;
    }
    uint32_t Node(int32_t step) const {
        return step >= 0 && step < count ? leg.records[step].node : kNoTopologyId;
    }
    uint32_t Metres(int32_t step) const { return step >= 0 && step < count ? leg.records[step].length : 0; }
    // Unlike the readers above, this does not check its index; callers keep k within the leg.
    SRtPathNavInfo& Record(int32_t k) { return leg.navInfo[k]; }
    const SRtPathNavInfo& Record(int32_t k) const { return leg.navInfo[k]; }
};

IGuidanceMap* CLegGuidance::LegMap() const {
    return GetOwner() ? GetOwner()->GetMapEngine() : nullptr;
}

// With wholeFormByte the form becomes the full byte, so the rules compare against that. Code that
// calls ReadRoadClass directly and tests formByte is not affected by the switch.
SRoadClass CLegGuidance::ReadRoad(uint32_t road) const {
    SRoadClass roadClass = ReadRoadClass(LegMap(), road);
    if (m_vocabulary.wholeFormByte) {
        roadClass.form = roadClass.formByte;
    }
    return roadClass;
}

uint8_t CLegGuidance::RoadFormByte(const SLegRun& run, int32_t step) const {
    return ReadRoadClass(LegMap(), run.Road(step)).formByte;
}

// Needs one navInfo entry per record, since both are addressed by the same index; otherwise the
// leg is left untouched.
void CLegGuidance::GetPathDirection(SRoutingPath* leg) {
    if (!leg || leg->records.empty() || leg->navInfo.size() != leg->records.size()) {
        return;
    }
    // The roundabout state is shared, so the lock has to outlast the loop: an entry noted at one
    // node is used at a later one.
    CRoundaboutStateLock lock;
    SLegRun run{*leg, lock.State(), leg->Count()};
    leg->bounds = BoundsOfEnds(*leg);
    // The first and last records are not inner nodes and carry no turn. In a leg of a single
    // record both lines address the same entry.
    ClearEndNavInfo(run.Record(0));
    ClearEndNavInfo(run.Record(run.count - 1));
    for (int32_t k = 1; k + 1 < run.count; ++k) {
        DecideNode(run, k);
    }
    // Runs before the same-name pass, which looks for plain left turns: a pair already merged here
    // is a U-turn and a silent record, so it is not handled twice.
    MergeDoubleTurns(run);
    if (m_vocabulary.mergeSameNameUTurns) {
        MergeSameNameUTurns(run);
    }
    if (m_vocabulary.dropShortConnectors) {
        DropShortConnectors(run);
    }
    PlanVoice(run);
    // Summed from zero, so a second call on the same leg does not add to the first total.
    leg->totalLength = 0;
    for (const SRoutingResultRec& step : leg->records) {
        leg->totalLength += step.length;
    }
}

// Needs a record on both sides of k. The record is reset first because several rules return
// without writing, and status bits are added to what is there.
void CLegGuidance::DecideNode(SLegRun& run, int32_t k) {
    SRtPathNavInfo& record = run.Record(k);
    ResetInnerNavInfo(record);
    IGuidanceMap* map = LegMap();
    // The box takes in the road into the node and the road out of it. Neighbouring nodes share a
    // road, and extending twice by the same box changes nothing.
    for (uint32_t road : {run.Road(k), run.Road(k + 1)}) {
        SGisObject object{};
        if (map && road != kNoTopologyId && map->GetSLineObjectByID(road, &object)) {
            ExtendBounds(run.leg.bounds, object.box);
        }
    }
    const SNodeRoads roads = ReadNodeRoads(run, k);
    record.roadShape = static_cast<uint8_t>(GetRoadShape(roads.node, roads.a));
    // A data rule that returns true has the last word; the cascade then does not see the node.
    if (!ApplyDataRules(run.leg, roads, record)) {
        RunCascade(run, roads, record);
    }
}

CLegGuidance::SNodeRoads CLegGuidance::ReadNodeRoads(const SLegRun& run, int32_t k) const {
    SNodeRoads roads{k,
                     run.Node(k),
                     run.Road(k),
                     run.Road(k + 1),
                     ReadRoad(run.Road(k)),
                     ReadRoad(run.Road(k + 1)),
                     kLayerUnreadable,
                     kFormOrdinary};
    S_NWNode node;
    IGuidanceMap* map = LegMap();
    // The third road is looked up for nodes with exactly two links. For others it keeps its
    // defaults, an unreadable layer and an ordinary form.
    if (!map || roads.node == kNoTopologyId || !map->GetSNodeInfo_ByID(roads.node, &node) ||
        node.node.linkCount != 2) {
        return roads;
    }
    for (uint32_t i = 0; i < 2; ++i) {
        const uint32_t road = node.node.links[i].road & kRoadIdMask;
        // Takes the first link that is not the road out. The link is masked before comparing, as
        // its upper bits are not part of the road id.
        if (road != roads.b) {
            const SRoadClass other = ReadRoad(road == kRoadIdMask ? kNoTopologyId : road);
            roads.otherLayer = other.layer;
            roads.otherForm = other.form;
            break;
        }
    }
    return roads;
}

// The freeway flag is handed to GetDirection: the rules pass 1 for junctions, exits, ramps,
// bridges and forks, and 0 for ordinary turns and form entries.
uint8_t CLegGuidance::TurnKind(const SNodeRoads& roads, int freeway) const {
    return GetDirection(roads.node, roads.a, roads.b, freeway);
}

// Hook for variants that decide a node from data of their own; declining here sends the node to
// the cascade.
bool CLegGuidance::ApplyDataRules(const SRoutingPath&, const SNodeRoads&, SRtPathNavInfo&) const {
    return false;
}

void CLegGuidance::RefineOrdinaryTurn(const SNodeRoads&, SRtPathNavInfo&) const {}

// Going straight on stays silent. The refinement hook runs after the turn is stored, so an
// override can adjust a finished record.
void CLegGuidance::OrdinaryTurn(const SNodeRoads& roads, SRtPathNavInfo& record) const {
    const uint8_t kind = TurnKind(roads, 0);
    if (kind == kTurnNone || kind == kTurnStraight) {
        SetInstruction(record, kSituationNone, kTurnNone);
        return;
    }
    SetInstruction(record, kSituationTurn, kind);
    RefineOrdinaryTurn(roads, record);
}

// The first rule that applies decides the record.
void CLegGuidance::RunCascade(SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const {
    if (ApplyFastRoadRules(run, roads, record)) {
        return;
    }
    const int la = roads.classA.layer;
    const int lb = roads.classB.layer;
    // Leaving is recognised by a change of form. Staying on the same roundabout form is left to
    // the form rules, which count the exits passed.
    if (IsRoundabout(roads.classA.form) && roads.classB.form != roads.classA.form) {
        LeaveRoundabout(run, roads, record);
        return;
    }
    // Ramps are excluded here because FromRamp treats their way onto a fast road as silent.
    if (la != kLayerExpressway && la != kLayerRamp && lb == kLayerExpressway) {
        SetInstruction(record, kSituationExpresswayJunction, StraightWhenNone(TurnKind(roads, 1)));
        return;
    }
    if (la != kLayerMotorway && la != kLayerExpressway && la != kLayerRamp && lb == kLayerRamp) {
        EnterRamp(run, roads, record);
        return;
    }
    if (la == kLayerRamp && (IsFastLayer(lb) || lb == kLayerRamp)) {
        FromRamp(run, roads, record);
        return;
    }
    if (ApplyFormRules(run, roads, record)) {
        return;
    }
    // A negative layer does not count as a special neighbour. Where no third road was read, the
    // default form does not match either, so such a node ends as an ordinary turn unless its layer
    // says otherwise.
    const bool forkOntoSpecial = (roads.otherLayer >= 0 && roads.otherLayer <= kLayerRamp) ||
                                 roads.otherForm == kFormTunnel || roads.otherForm == kFormElevated ||
                                 roads.otherForm == kFormBridge;
    // A road out that is itself a ramp or faster, or that has no special neighbour, gets the plain
    // turn; the fork rule is left for an ordinary road branching off beside one.
    if (lb <= kLayerRamp || !forkOntoSpecial) {
        OrdinaryTurn(roads, record);
        return;
    }
    Fork(roads, record);
}

// Motorway and expressway rules: splits, leaving them and joining a motorway directly.
bool CLegGuidance::ApplyFastRoadRules(const SLegRun& run, const SNodeRoads& roads,
                                      SRtPathNavInfo& record) const {
    const int la = roads.classA.layer;
    const int lb = roads.classB.layer;
    if (la == kLayerMotorway && lb == kLayerMotorway) {
        if (roads.classA.form == m_vocabulary.tunnelForm) {
            // The tunnel bit marks the first tunnel road. If roads 4 to 6 are tunnel and road 3 is
            // not, record 4 gets the bit and record 5 stays as reset; both skip the split rules.
            // Without a readable road before, the split rules decide.
            const SRoadClass before = ReadRoadClass(LegMap(), run.Road(roads.k - 1));
            if (before.readable) {
                if (before.formByte != m_vocabulary.tunnelForm) {
                    record.guidance |= kStatusTunnel;
                }
                return true;
            }
        }
        return ApplySplitRules(roads, record, false);
    }
    if (la == kLayerExpressway && lb == kLayerExpressway) {
        return ApplySplitRules(roads, record, true);
    }
    // Motorway to motorway has returned above, so any other road out counts as leaving, an
    // unreadable one included.
    if (la == kLayerMotorway) {
        LeaveFastRoad(run, roads, record, kSituationMotorwayExit);
        return true;
    }
    if (la == kLayerExpressway && lb >= kLayerRamp) {
        LeaveFastRoad(run, roads, record, kSituationExpresswayExit);
        return true;
    }
    if (la != kLayerExpressway && la != kLayerRamp && lb == kLayerMotorway) {
        SetInstruction(record, kSituationMotorwayJunction, kTurnStraight);
        return true;
    }
    return false;
}

// A split that stays on the motorway (or the expressway): a junction, or else a lane hint.
bool CLegGuidance::ApplySplitRules(const SNodeRoads& roads, SRtPathNavInfo& record, bool expressway) const {
    // Mode 0 asks for a junction and mode 1 for a lane choice. The junction comes first, so a lane
    // hint appears only where there is none.
    const uint8_t junction = GetDirectionByMotorway(roads.node, roads.a, roads.b, 0);
    if (junction != kTurnNone) {
        SetInstruction(record, expressway ? kSituationExpresswayJunction : kSituationMotorwayJunction,
                       junction);
        return true;
    }
    const uint8_t lane = GetDirectionByMotorway(roads.node, roads.a, roads.b, 1);
    const uint8_t status = expressway ? kStatusExpresswayLane : kStatusMotorwayLane;
    // A lane hint keeps the situation at none and lives in the guidance byte alone, so it does not
    // end the distance count of the voice plan.
    SetInstruction(record, kSituationNone,
                   lane == kTurnNone ? kTurnNone : static_cast<uint8_t>(lane | status));
    return true;
}

// Leaving by ramps that lead to a motorway or an expressway is a junction, not an exit.
void CLegGuidance::LeaveFastRoad(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record,
                                 uint8_t exit) const {
    uint8_t situation = exit;
    // The search starts with the road just taken. Motorway, ramp, ramp, motorway becomes a
    // motorway junction; motorway, ramp, ordinary road keeps the exit passed in.
    const SRoadClass beyond = FirstBeyondRamps(run, roads.k + 1);
    if (beyond.layer == kLayerMotorway) {
        situation = kSituationMotorwayJunction;
    } else if (beyond.layer == kLayerExpressway) {
        situation = kSituationExpresswayJunction;
    }
    SetInstruction(record, situation, StraightWhenNone(TurnKind(roads, 1)));
}

void CLegGuidance::EnterRamp(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const {
    // Silent to begin with. This stands when nothing but ramps or unreadable roads follows up to
    // the end of the leg.
    SetInstruction(record, kSituationNone, kTurnNone);
    // Road k + 1 is known to be the ramp, so the search starts one road later.
    const SRoadClass beyond = FirstBeyondRamps(run, roads.k + 2);
    if (!beyond.readable) {
        return;
    }
    if (IsFastLayer(beyond.layer)) {
        const uint8_t situation =
            beyond.layer == kLayerMotorway ? kSituationMotorwayJunction : kSituationExpresswayJunction;
        SetInstruction(record, situation, TurnKind(roads, 1));
        return;
    }
    OrdinaryTurn(roads, record);
}

// From a ramp onto a fast road says nothing; a ramp that forks says which branch to keep.
void CLegGuidance::FromRamp(const SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const {
    // The record stays as the reset left it.
    if (roads.classB.layer != kLayerRamp) {
        return;
    }
    // The three points describe the fork at this node; without them the node falls back to the
    // ordinary turn rule.
    tagPOINT a, b, c;
    if (!GetSubNodeABC(run.leg.records.data(), run.count, roads.k, &a, &b, &c)) {
        OrdinaryTurn(roads, record);
        return;
    }
    // The instruction is the opposite of the side found: right means keep left, any other result
    // means keep right.
    SetInstruction(record, kSituationFork,
                   GetSubDirection(a, b, c) == kSideRight ? kTurnKeepLeft : kTurnKeepRight);
}

// Unreadable roads are passed over like ramps, so a gap in the data does not end the search. When
// nothing is found, the class of no road is returned and callers must test it.
SRoadClass CLegGuidance::FirstBeyondRamps(const SLegRun& run, int32_t first) const {
    for (int32_t step = first; step < run.count; ++step) {
        const SRoadClass road = ReadRoad(run.Road(step));
        if (road.readable && road.layer != kLayerRamp) {
            return road;
        }
    }
    return ReadRoad(kNoTopologyId);
}

// Bridges, entries onto special forms and roundabouts. True when a form rule decided the record.
bool CLegGuidance::ApplyFormRules(SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const {
    const uint8_t fa = roads.classA.form;
    const uint8_t fb = roads.classB.form;
    if (fa == kFormBridge) {
        // The status goes to the first bridge road of a run: with roads 3 and 4 both bridge,
        // record 3 gets it and record 4 does not.
        if (RoadFormByte(run, roads.k - 1) != kFormBridge) {
            record.guidance |= kStatusBridge;
        }
        // Keeping to a side is considered while the route stays on a bridge. The status is put
        // back into the new value because SetInstruction replaces the byte.
        const uint8_t keep = fb == kFormBridge ? KeepOf(TurnKind(roads, 1)) : kTurnNone;
        if (keep != kTurnNone) {
            SetInstruction(record, kSituationBridge, static_cast<uint8_t>(Status(record) | keep));
        }
        return true;
    }
    // The range check also guards the table index that follows. Entries count from an ordinary
    // road, so passing from one special form to another is not an entry.
    if (fa == kFormOrdinary && fb >= m_vocabulary.entryFirst && fb <= m_vocabulary.entryLast) {
        const uint8_t situation = m_vocabulary.entrySituation[fb];
        if (situation == kSituationEnterRoundabout) {
            // Notes the node of entry, from which LeaveRoundabout later takes the approach road
            // for the exit angle.
            run.roundabout.Enter(roads.k);
        }
        if (situation != kSituationNone) {
            SetInstruction(record, situation, StraightWhenNone(TurnKind(roads, 0)));
        }
        // A form whose table entry is none is decided too: it stays silent and does not reach the
        // turn rules.
        return true;
    }
    if (IsRoundabout(fa) && fb == fa) {
        CountRoundaboutExit(run, roads);
        return true;
    }
    return false;
}

// Onto an ordinary road beside a ramp, tunnel, elevated road or bridge: keep to the branch.
void CLegGuidance::Fork(const SNodeRoads& roads, SRtPathNavInfo& record) const {
    // Turn kinds without a left or right side give no keep kind, and the record then stays as
    // reset.
    const uint8_t keep = KeepOf(TurnKind(roads, 1));
    if (keep != kTurnNone) {
        SetInstruction(record, kSituationFork, keep);
    }
}

// An unused second form is ruled out explicitly, so a road whose form equals the placeholder is
// not taken for a roundabout.
bool CLegGuidance::IsRoundabout(uint8_t form) const {
    return form == m_vocabulary.roundaboutForm ||
           (m_vocabulary.secondRoundaboutForm != SLegVocabulary::kNoForm &&
            form == m_vocabulary.secondRoundaboutForm);
}

void CLegGuidance::CountRoundaboutExit(SLegRun& run, const SNodeRoads& roads) const {
    S_NWNode node;
    IGuidanceMap* map = LegMap();
    // With fewer than two links there is no side road to count at this node.
    if (!map || roads.node == kNoTopologyId || !map->GetSNodeInfo_ByID(roads.node, &node) ||
        node.linkCount < 2) {
        return;
    }
    // One unit longer than the limit passed on, which leaves room for a terminator.
    unsigned short name[kRoundaboutNameUnits + 1];
    if (GetTheOtherRoadName(&node, roads.b, name, kRoundaboutNameUnits) == 1) {
        run.roundabout.CountSideRoad(name);
    }
}

void CLegGuidance::LeaveRoundabout(SLegRun& run, const SNodeRoads& roads, SRtPathNavInfo& record) const {
    const uint8_t situation = roads.classA.form == m_vocabulary.roundaboutForm ? kSituationLeaveRoundabout
                                                                               : kSituationLeaveRoundabout2;
    SRoundaboutState& state = run.roundabout;
    // Without an entry in this leg, as when it starts inside the roundabout, there is no approach
    // to measure from, so just the situation is set.
    if (!state.HasEntryBefore(run.count - 1)) {
        record.situation = situation;
        return;
    }
    const int counter = state.exitCounter;
    SetInstruction(record, situation, kTurnStraight);
    // The exit number is one byte, so a counter of 300 is stored as 255.
    record.exitNumber = static_cast<uint8_t>(std::min(counter, 255));
    record.exitAngle = static_cast<uint8_t>(ExitAngle(run, state.entryIndex, roads, counter));
    // Comes last, after the counter and the entry index have been used.
    state.Leave();
}

// The exit direction in tens of degrees against the approach road; near the approach itself
// (within 44 degrees either side) a roundabout of more than one exit names the fixed values 4 and 32.
int CLegGuidance::ExitAngle(const SLegRun& run, int32_t entry, const SNodeRoads& roads, int counter) const {
    int approach = 0;
    int exit = 0;
    // Both roads are read the same way, between their far end and their roundabout node. An exit
    // beside the approach therefore gives about 0, and one straight across gives 180, which is
    // stored as 18.
    if (!RoadHeadingAt(run.Road(entry), run.Node(entry), false, &approach) ||
        !RoadHeadingAt(roads.b, roads.node, false, &exit)) {
        return kNoExitAngle;
    }
    // The remainder can be negative, hence the second step: exit 20 and approach 300 give -280,
    // then 80, and the result is 8.
    const int r = ((exit - approach) % 360 + 360) % 360;
    // With a counter of 3, 350 degrees yields 4 and 10 degrees yields 32. With a counter of 2 or
    // less the same angles yield 35 and 1.
    if (r >= 316 && counter > 2) {
        return 4;
    }
    if (r <= 44 && counter > 2) {
        return 32;
    }
    return r / 10;
}

// Uses the straight line between the road's two ends, not the bends in between. On false the
// output is not written.
bool CLegGuidance::RoadHeadingAt(uint32_t road, uint32_t node, bool arriving, int* heading) const {
    IGuidanceMap* map = LegMap();
    S_NWNode nodeRecord;
    if (!map || road == kNoTopologyId || node == kNoTopologyId ||
        !map->GetSNodeInfo_ByID(node, &nodeRecord)) {
        return false;
    }
    unsigned short n = 0;
    const tagPOINT* points = map->GetSLineByID_StaticBuffer(road, &n);
    if (!points || n < 2) {
        return false;
    }
    // A road's shape ends at its two end nodes.
    const tagPOINT p = nodeRecord.Position();
    // The end that matches the node is the near one. The first point serves as the far end
    // whenever it differs from the node.
    const tagPOINT far = points[0].x == p.x && points[0].y == p.y ? points[n - 1] : points[0];
    *heading = arriving ? GetAngle(p, far) : GetAngle(far, p);
    return true;
}

bool CLegGuidance::OppositeHeadings(uint32_t roadIn, uint32_t nodeIn, uint32_t roadOut,
                                    uint32_t nodeOut) const {
    int arriving = 0;
    int leaving = 0;
    // The road in runs toward its node and the road out runs away from its node, so the flags
    // differ to give both headings the same sense of travel. Heading 0 in and 180 out then count
    // as a reversal.
    return RoadHeadingAt(roadIn, nodeIn, true, &arriving) &&
           RoadHeadingAt(roadOut, nodeOut, false, &leaving) && IsReversal(arriving, leaving);
}

// Two turns the same way close together between roads that run in opposite directions are one
// U-turn, announced at the first.
void CLegGuidance::MergeDoubleTurns(SLegRun& run) const {
    // Road k joins the two turns at nodes k - 1 and k; roads k - 1 and k + 1 are the outer ones,
    // which is why the loop stops two short of the count.
    for (int32_t k = 1; k + 2 < run.count; ++k) {
        SRtPathNavInfo& first = run.Record(k - 1);
        SRtPathNavInfo& second = run.Record(k);
        // Whole guidance bytes are compared, so a turn that also carries a status is not merged.
        const bool sameTurns = first.guidance == second.guidance &&
                               (first.guidance == kTurnLeft || first.guidance == kTurnRight);
        if (run.Metres(k) > m_vocabulary.doubleTurnMaxMetres || !sameTurns) {
            continue;
        }
        const SRoadClass before = ReadRoad(run.Road(k - 1));
        const SRoadClass after = ReadRoad(run.Road(k + 1));
        // Both outer roads must be readable and below ramp class; pairs of turns among ramps and
        // fast roads stay as they are.
        if (!before.readable || !after.readable || before.layer <= kLayerRamp || after.layer <= kLayerRamp) {
            continue;
        }
        // Passing false lets two unnamed roads count as having the same name.
        if ((m_vocabulary.doubleTurnNeedsSameName &&
             !SameNameStart(run.Road(k - 1), run.Road(k + 1), false)) ||
            !OppositeHeadings(run.Road(k - 1), run.Node(k - 1), run.Road(k + 1), run.Node(k))) {
            continue;
        }
        SetInstruction(first, kSituationTurn, first.guidance == kTurnLeft ? kTurnUTurnLeft : kTurnUTurnRight);
        first.voiceStage = kVoiceStageGenerated;
        // Silencing the second turn also keeps it from pairing with the next. Of three left turns
        // in a row, the first two can become a U-turn and the third stays.
        ClearInstruction(second);
    }
}

// A left turn onto the road of the same name running back is a U-turn, also through a connector.
void CLegGuidance::MergeSameNameUTurns(SLegRun& run) const {
    for (int32_t k = 1; k + 1 < run.count; ++k) {
        if (run.Record(k).guidance != kTurnLeft) {
            continue;
        }
        SRoadClass classIn = ReadRoad(run.Road(k));
        SRoadClass classOut = ReadRoad(run.Road(k + 1));
        if (!classIn.readable || !classOut.readable || classIn.layer <= kLayerRamp ||
            classOut.layer <= kLayerRamp) {
            continue;
        }
        // The layers were tested on the roads at the node itself; from here in and out may move
        // one road outward over a connector. With k = 5 and road 6 a connector, out becomes 7 and
        // its starting node is node 6.
        int32_t in = k;
        int32_t out = k + 1;
        if (classIn.formByte == kFormConnector) {
            classIn = ReadRoad(run.Road(--in));
        }
        if (classOut.formByte == kFormConnector && out + 1 < run.count) {
            classOut = ReadRoad(run.Road(++out));
        }
        // Names are required here, unlike in the double-turn pass, so two unnamed roads do not
        // make a U-turn.
        if (!classIn.readable || !classOut.readable || !SameNameStart(run.Road(in), run.Road(out), true) ||
            !OppositeHeadings(run.Road(in), run.Node(in), run.Road(out), run.Node(out - 1))) {
            continue;
        }
        SetInstruction(run.Record(k), kSituationTurn, kTurnUTurnLeft);
        run.Record(k).voiceStage = kVoiceStageGenerated;
        // The record after the turn is silenced as well: behind a connector it would be the second
        // half of the same U-turn.
        ClearInstruction(run.Record(k + 1));
    }
}

bool CLegGuidance::SameNameStart(uint32_t a, uint32_t b, bool named) const {
    IGuidanceMap* map = LegMap();
    SGisObject objectA{};
    SGisObject objectB{};
    if (!map || !map->GetSLineObjectByID(a, &objectA) || !map->GetSLineObjectByID(b, &objectB)) {
        return false;
    }
    if (named && (!objectA.name[0] || !objectB.name[0])) {
        return false;
    }
    // Three units decide, so names that differ later count as equal. Two empty names are equal
    // too, unless named is set.
    return MStrNCmp(objectA.name, objectB.name, kSameNameUnits) == 0;
}

// An instruction on a short connector between two instructions is dropped.
void CLegGuidance::DropShortConnectors(SLegRun& run) const {
    for (int32_t k = 0; k + 2 < run.count; ++k) {
        // Road k + 1 links the two nodes. The limit is exclusive: 55 m qualifies, 56 m does not.
        if (run.Metres(k + 1) >= kShortConnectorMetres || !run.Record(k).guidance ||
            !run.Record(k + 1).guidance) {
            continue;
        }
        const SRoadClass connector = ReadRoadClass(LegMap(), run.Road(k + 1));
        const SRoadClass before = ReadRoadClass(LegMap(), run.Road(k));
        const SRoadClass after = ReadRoadClass(LegMap(), run.Road(k + 2));
        // An unreadable link passes for a connector, but both neighbours must be readable and not
        // connectors. The first instruction is kept and the second goes.
        if ((!connector.readable || connector.formByte == kFormConnector) && before.readable &&
            after.readable && before.formByte != kFormConnector && after.formByte != kFormConnector) {
            ClearInstruction(run.Record(k + 1));
        }
    }
}

void CLegGuidance::PlanVoice(SLegRun& run) const {
    run.Record(run.count - 1).voicePlan = kVoicePlanNone;
    // Up to two records there is no inner node to plan for.
    if (run.count - 1 < 2) {
        return;
    }
    uint32_t distance = 0;
    for (int32_t j = 1; j + 1 < run.count; ++j) {
        // Road j ends at node j, so the sum is the way from the last turn or exit prompt to this
        // node.
        distance += run.Metres(j);
        SRtPathNavInfo& record = run.Record(j);
        record.voicePlan = kVoicePlanNone;
        switch (GetRouteVoiceGuidanceVoiceType(record.situation)) {
            case kVoiceTypeTurn:
                // Roads of 120 m and 210 m since the last prompt make 330 m and give plan 2;
                // exactly 500 m gives 3. The count then restarts.
                record.voicePlan = distance < 300 ? 1 : distance < 500 ? 2 : 3;
                distance = 0;
                break;
            case kVoiceTypeExit:
                record.voicePlan = distance < 1000 ? 4 : distance < 2000 ? 5 : 6;
                // Works backwards over records planned in earlier rounds of this loop, so it has
                // to clear their voice plan along with the hint.
                RemoveLaneHintsBeforeExit(run, j);
                distance = 0;
                break;
            default:
                // Reminders do not restart the distance, so the next turn or exit is still
                // measured from the last full prompt.
                if (Status(record) == kStatusBridge || Status(record) == kStatusMotorwayLane ||
                    Status(record) == kStatusExpresswayLane) {
                    record.voicePlan = kVoicePlanReminder;
                } else if (Status(record) == kStatusTunnel) {
                    record.voicePlan = TunnelReminderPlan(run, j);
                }
                break;
        }
    }
}

// Lane hints that lie within 2,200 m before an exit would contradict the exit prompt.
void CLegGuidance::RemoveLaneHintsBeforeExit(SLegRun& run, int32_t j) const {
    // Here d is the way from record m to the exit. With 800 m, then 900 m and 600 m going back,
    // the records at 800 and 1,700 m are checked and the one at 2,300 m is not.
    uint32_t d = run.Metres(j);
    if (j < 3 || d >= kLaneHintReach || run.Record(j - 1).situation != kSituationNone) {
        return;
    }
    for (int32_t m = j - 1;; --m) {
        SRtPathNavInfo& record = run.Record(m);
        if (IsLaneHint(record)) {
            record.guidance = kTurnNone;
            record.voicePlan = kVoicePlanNone;
        }
        // Records 0 and 1 are not reached. Comparing with the limit less one means the same as the
        // test above: 2,200 m is already too far.
        if (m - 1 < 2 || d + run.Metres(m) > kLaneHintReach - 1) {
            return;
        }
        d += run.Metres(m);
        // A record with a situation has a prompt of its own, and the hints before it belong to
        // that one.
        if (run.Record(m - 1).situation != kSituationNone) {
            return;
        }
    }
}

// A motorway tunnel gets a reminder when it is long or when the next instruction comes soon.
uint8_t CLegGuidance::TunnelReminderPlan(const SLegRun& run, int32_t j) const {
    // The first sum covers the unbroken tunnel from road j, the second the whole way to the next
    // instruction.
    uint32_t tunnel = run.Metres(j);
    uint32_t stretch = run.Metres(j);
    bool inTunnel = true;
    for (int32_t m = j + 1; m + 1 < run.count; ++m) {
        stretch += run.Metres(m);
        const SRoadClass road = ReadRoadClass(LegMap(), run.Road(m));
        // An unreadable road neither ends the tunnel nor adds to its length, but it does count
        // toward the stretch.
        if (inTunnel && road.readable) {
            inTunnel = road.formByte == m_vocabulary.tunnelForm;
        }
        if (inTunnel && road.readable) {
            tunnel += run.Metres(m);
        }
        // Tested after adding road m, so the stretch includes the way up to the instruction
        // itself.
        if (run.Record(m).situation != kSituationNone) {
            break;
        }
    }
    // Tunnel roads of 1,800 m and 1,500 m make 3,300 m and get the reminder. A 900 m tunnel gets
    // it when the next instruction is 2,500 m away, but not at 5,000 m.
    return tunnel > kLongTunnel || stretch < kLongTunnel ? kVoicePlanTunnelReminder : kVoicePlanNone;
}

namespace {

// The entry table is indexed by form and has to cover the range from entryFirst to entryLast, as
// ApplyFormRules reads it for any form in between.
SLegVocabulary ChinaVocabulary() {
    SLegVocabulary v{};
    v.wholeFormByte = false;
    v.roundaboutForm = kFormRoundabout;
    v.secondRoundaboutForm = SLegVocabulary::kNoForm;
    v.tunnelForm = kFormTunnel;
    v.entryFirst = kFormRoundabout;
    v.entryLast = kFormBridge;
    v.entrySituation[kFormRoundabout] = kSituationEnterRoundabout;
    v.entrySituation[kFormTunnel] = kSituationTunnel;
    // Entering a connector is decided but silent; the merge and drop passes deal with connectors
    // afterwards.
    v.entrySituation[kFormConnector] = kSituationNone;
    v.entrySituation[kFormElevated] = kSituationElevated;
    v.entrySituation[kFormBridge] = kSituationBridge;
    v.doubleTurnMaxMetres = 40;
    // The double-turn pass here relies on distance, equal turns and opposite headings alone; names
    // matter in the separate same-name pass.
    v.doubleTurnNeedsSameName = false;
    v.mergeSameNameUTurns = true;
    v.dropShortConnectors = true;
    return v;
}

}  // namespace

CRouteRstChina::CRouteRstChina() : CLegGuidance(ChinaVocabulary()) {}
