/*
 * Works out, for a car position matched to a road of a route leg, the next turn, the prompt due
 * now, the turn shortly after it and the facilities ahead. GetNextTurnInfo drives this: it finds
 * the road's step, marks the records behind it as passed, measures to the end of that step and
 * walks forward adding step lengths. The walks skip passed records, and staging writes stage and
 * plan back into the leg, so a result depends on earlier calls. Map and leg must be set first, and
 * the output prepared with ResetTurnInfo, because several fields are written only on certain
 * paths.
 */
#include "guidance/next_turn_info.h"

#include <cstring>

#include "foundation/mstring.h"
#include "foundation/str_token.h"
#include "guidance/route_geometry.h"
#include "guidance/route_line.h"
#include "guidance/route_plan.h"
#include "guidance/route_planning_map.h"
#include "mapengine/database/gis_object.h"

namespace {

constexpr int kAttributeBits5To9 = 3;  // SGisObject::attributes index of header bits 5-9
constexpr unsigned short kNameSeparator = '|';
constexpr int kRampDirectionField = 1;

constexpr unsigned short kStopName[] = {'S', 't', 'o', 'p', 0};
constexpr unsigned short kDestinationName[] = {'D', 'e', 's', 't', 'i', 'n', 'a', 't', 'i', 'o', 'n', 0};
// 服务区, "service area".
constexpr unsigned short kServiceAreaText[] = {0x670D, 0x52A1, 0x533A, 0};

constexpr uint32_t kFollowingTurnSearchBelow = 550;  // metres to the next turn
constexpr uint32_t kFollowingTurnReach = 399;        // metres after the next turn
constexpr uint32_t kMotorwayExitCountReach = 2200;
constexpr uint32_t kRampDirectionReach = 2000;
// One metre above the 139 m top of the last stage row, so reminders stop where the closest prompt
// begins.
constexpr uint32_t kReminderFrom = 140;
constexpr uint32_t kPassingBelow = 20;

// One row of the prompt staging: inside [from, to] metres with a distance class among classes,
// the record gets the stage and the plan.
struct SStageRow {
    uint32_t from;
    uint32_t to;
    uint8_t classes;  // bit c: distance class c
    uint8_t stage;
    uint8_t plan;
};

// Class(5) | Class(6) is 32 + 64 = 96; StageVoiceNode shifts that right by the record's class and
// tests the lowest bit, so 96 accepts classes 5 and 6 alone.
constexpr uint8_t Class(int c) {
    return static_cast<uint8_t>(1 << c);
}

// About 2 km, 1 km and within 449 m before exits; 500 m, 300 m and 20-139 m before ordinary
// turns, as far as the distance class allows.
constexpr SStageRow kStageRows[] = {
    {2001, 2199, Class(6), 6, 5},
    {1001, 1199, Class(5) | Class(6), 5, 4},
    {10, 449, Class(4) | Class(5) | Class(6), 4, kVoicePlanNone},
    {450, 549, Class(3), 3, 2},
    {250, 349, Class(2) | Class(3), 2, 1},
    {20, 139, Class(1) | Class(2) | Class(3), 1, kVoicePlanNone},
};

bool IsFastLayer(int layer) {
    return layer == kLayerMotorway || layer == kLayerExpressway;
}

bool IsPassed(const SRtPathNavInfo& record) {
    return record.voiceStage == kVoiceStageBehind;
}

// Yields the same two stages, 4 and 1, that FindFollowingTurn requires before it sets a follow-up
// prompt.
uint8_t StageOfVoiceType(int situation) {
    switch (GetRouteVoiceGuidanceVoiceType(situation)) {
        case 2:
            return 4;
        case 1:
            return 1;
        default:
            return kVoiceStageNothingDue;
    }
}

// The stage is a placeholder here; GetNextTurnInfo overwrites it once the prompt is settled.
SNaviVoiceRecord VoiceFields(const SRtPathNavInfo& r) {
    return {r.situation, r.guidance, r.exitAngle, r.exitNumber, r.roadShape, kVoiceStageNothingDue};
}

// Copies at most 49 units and forces a zero into the fiftieth, so a name that fills the buffer
// still ends properly.
void CopyName(const unsigned short* name, unsigned short* out) {
    MStrNCpy(out, name, kNextTurnTextUnits - 1);
    out[kNextTurnTextUnits - 1] = 0;
}

}  // namespace

// Zeroing also leaves nextPointKind at kNextPointTurn, which GetNextTurnInfo relies on since it
// never assigns that value itself. The ids are set one by one because their "none" value is
// kNoTopologyId, not the zero left by memset.
void ResetTurnInfo(SNextTurnInfo* info) {
    std::memset(info, 0, sizeof(*info));
    info->voiceNode = kNoTopologyId;
    info->currentRoad = kNoTopologyId;
    info->turnOutRoad = kNoTopologyId;
    info->nextPointRoad = kNoTopologyId;
    info->currentNode = kNoTopologyId;
    info->followOutRoad = kNoTopologyId;
}

// Steps and guidance records are parallel arrays sharing one index, so a leg whose two lists
// differ in length is refused. The small accessors below rely on this check having been made by
// their callers.
bool CVoiceNavigation::LegUsable() const {
    return m_leg && !m_leg->records.empty() && m_leg->navInfo.size() == m_leg->records.size();
}

int CVoiceNavigation::Count() const {
    return m_leg->Count();
}

// The node of step k lies at the end of its road in driving direction: distances to the step's end
// are measured to it, and the road after it belongs to step k + 1.
uint32_t CVoiceNavigation::StepNode(int k) const {
    return m_leg->records[k].node;
}

// The range check lets callers ask for the step after the last one and get kNoTopologyId;
// StepNode, StepLength and Record have no such check.
uint32_t CVoiceNavigation::StepRoad(int k) const {
    return k >= 0 && k < Count() ? m_leg->records[k].road : kNoTopologyId;
}

uint32_t CVoiceNavigation::StepLength(int k) const {
    return m_leg->records[k].length;
}

// The reference is writable although the method is const, because the records belong to the leg
// and not to this object. Prompt progress is stored through it.
SRtPathNavInfo& CVoiceNavigation::Record(int k) const {
    return m_leg->navInfo[k];
}

tagPOINT CVoiceNavigation::NodePosition(uint32_t node) const {
    tagPOINT p{};
    ReadNodePosition(m_map, node, &p);
    return p;
}

int CVoiceNavigation::RoadLayer(uint32_t road) const {
    return ReadRoadClass(m_map, road).layer;
}

bool CVoiceNavigation::IsFastRoad(uint32_t road) const {
    return IsFastLayer(RoadLayer(road));
}

int CVoiceNavigation::SearchRoutingPath(uint32_t road, int* step) const {
    if (!LegUsable() || road == kNoTopologyId) {
        return 0;
    }
    for (int k = 0; k < Count(); ++k) {
        if (StepRoad(k) == road) {
            *step = k;
            return 1;
        }
    }
    return 0;
}

// Stopping at the first passed record keeps the cost low on repeated calls: the records before it
// were marked when the car went by. The record of step itself is left alone, as its node is still
// ahead.
void CVoiceNavigation::CleanPassedTurns(int n, int step) {
    if (!LegUsable()) {
        return;
    }
    for (int k = step - 1; k >= 0 && !IsPassed(Record(k)); --k) {
        Record(k).voiceStage = kVoiceStageBehind;
    }
    for (int i = 0; i < n; ++i) {
        for (int k = Count() - 1; k >= 0 && !IsPassed(Record(k)); --k) {
            Record(k).voiceStage = kVoiceStageBehind;
        }
    }
}

// On entry dist must already cover the way to the end of the starting step, so only the lengths of
// later steps are added. Starting at step 3 with 120 m, and steps 4 and 5 being 300 and 80 m long,
// a match at step 5 gives 500 m.
template <class Qualifies>
int CVoiceNavigation::WalkToRecord(int* step, uint32_t* dist, Qualifies qualifies) const {
    if (!LegUsable()) {
        return 0;
    }
    for (int k = *step; k < Count(); ++k) {
        if (k > *step) {
            *dist += StepLength(k);
        }
        if (!IsPassed(Record(k)) && qualifies(Record(k))) {
            *step = k;
            return 1;
        }
    }
    *step = Count() - 1;
    // Running out of records also returns 1, with dist reaching the end of the last step. Callers
    // therefore compare the step with the last index instead of trusting the return value.
    return 1;
}

int CVoiceNavigation::GetTurnPath(int* step, uint32_t* dist) const {
    return WalkToRecord(step, dist, [](const SRtPathNavInfo& r) { return r.situation != kSituationNone; });
}

int CVoiceNavigation::GetVoicePath(int* step, uint32_t* dist) const {
    return WalkToRecord(step, dist, [](const SRtPathNavInfo& r) {
        return GetRouteVoiceGuidanceTurn(r.guidance) != kTurnNone ||
               GetRouteVoiceGuidanceReminder(r.voicePlan);
    });
}

int CVoiceNavigation::GetNextNode(uint32_t road, const tagPOINT& p, tagPOINT* out) const {
    unsigned short n = 0;
    const tagPOINT* points =
        m_map && road != kNoTopologyId ? m_map->GetSLineByID_StaticBuffer(road, &n) : nullptr;
    if (!points || n < 2) {
        return 0;
    }
    // The comparison is exact, and a point that is not the first one is taken to be the other end.
    // With two points the result is simply the opposite end.
    const bool fromFirst = points[0].x == p.x && points[0].y == p.y;
    *out = points[fromFirst ? 1 : n - 2];
    return 1;
}

int CVoiceNavigation::GetAngle(const tagPOINT& a, const tagPOINT& b) {
    return GetRoundedAngleBy2Pnt(a, b);
}

uint32_t CVoiceNavigation::DistanceToStepEnd(const tagPOINT& pos, uint32_t road, int seg, int step) const {
    return GetDistanceNextCrossing(pos, road, NodePosition(StepNode(step)), seg, m_map);
}

// The result is signed so that -1 can report a road that is not on the leg.
int CVoiceNavigation::GetArriveDistance(const tagPOINT& pos, uint32_t road, int seg) {
    int s = 0;
    if (!SearchRoutingPath(road, &s)) {
        return -1;
    }
    // On the end road the destination may lie before the step's node, so the distance is measured
    // along the road to the snapped end point instead.
    if (road == m_leg->end.road) {
        return static_cast<int>(GetDistanceInSamePath(m_map, road, NodePosition(StepNode(s)), pos,
                                                      m_leg->end.snapped, seg,
                                                      static_cast<int>(m_leg->end.segment)));
    }
    // With 80 m left on this step and later steps of 200 and 500 m, the result is 780 m.
    uint32_t d = DistanceToStepEnd(pos, road, seg, s);
    for (int k = s + 1; k < Count(); ++k) {
        d += StepLength(k);
    }
    return static_cast<int>(d);
}

// A fast u with a slower v gives v whatever its name. When both are fast only the name can tell,
// and v is tried before u; without the service area text in either there is no facility.
const SGisObject* CVoiceNavigation::TwoLinkFacility(const SGisObject& u, const SGisObject& v) {
    const bool uFast = IsFastLayer(u.layer);
    const bool vFast = IsFastLayer(v.layer);
    if (uFast && !vFast) {
        return &v;
    }
    if (uFast && vFast) {
        if (MStrStr(v.name, kServiceAreaText)) {
            return &v;
        }
        return MStrStr(u.name, kServiceAreaText) ? &u : nullptr;
    }
    // A slower first road: the facility is that road, name and form alike.
    return &u;
}

// The distance grows even when the search then fails, so a caller must discard out on 0, as
// FindFacilities does.
int CVoiceNavigation::GetFreewayInfo(int step, SFreewayInfo* out, int* next, bool addFirst) {
    if (!LegUsable() || step < 0) {
        return 0;
    }
    for (int j = step; j < Count(); ++j) {
        if (j > step || addFirst) {
            out->distance += StepLength(j);
        }
        // Tested before the facility, so an instruction at the same node wins and ends the search.
        if (!IsPassed(Record(j)) && Record(j).situation != kSituationNone) {
            return 0;
        }
        SGisObject road{};
        const bool roadReadable = m_map->GetSLineObjectByID(StepRoad(j), &road) != 0;
        // An unreadable road does not end the search; it merely cannot be the facility itself,
        // while the two links at its node still can.
        if (roadReadable && !IsFastLayer(road.layer)) {
            return 0;
        }
        S_NWNode node;
        if (!m_map->GetSNodeInfo_ByID(StepNode(j), &node)) {
            continue;
        }
        const uint8_t form = road.attributes[kAttributeBits5To9];
        const SGisObject* facility = nullptr;
        SGisObject u{};
        SGisObject v{};
        if (roadReadable && form >= kFacilityFormFirst && form <= kFacilityFormLast) {
            facility = &road;
        } else if (node.linkCount == 2 && m_map->GetSLineObjectByID(node.LinkRoad(0), &u) &&
                   m_map->GetSLineObjectByID(node.LinkRoad(1), &v)) {
            facility = TwoLinkFacility(u, v);
        }
        if (facility) {
            out->found = 1;
            // For a two-link node this value has not been tested against the 10 to 12 range; found
            // tells whether there is a facility, not form.
            out->form = facility->attributes[kAttributeBits5To9];
            CopyName(facility->name, out->name);
            *next = j + 1;
            return 1;
        }
    }
    return 0;
}

// Looks only at nodes joining exactly two roads and counts those where at least one is slower. A
// node joining two fast roads ends the count, and links that cannot be read neither count nor stop
// it.
uint8_t CVoiceNavigation::GetMotorwayRampOut(int step) {
    uint8_t branches = 0;
    if (!LegUsable() || step < 0) {
        return branches;
    }
    for (int j = step; j < Count(); ++j) {
        const bool carriesSituation = Record(j).situation != kSituationNone;
        S_NWNode node;
        if (m_map->GetSNodeInfo_ByID(StepNode(j), &node) && node.linkCount == 2) {
            const SRoadClass u = ReadRoadClass(m_map, node.LinkRoad(0));
            const SRoadClass v = ReadRoadClass(m_map, node.LinkRoad(1));
            if (u.readable && v.readable) {
                if (IsFastLayer(u.layer) && IsFastLayer(v.layer)) {
                    return branches;
                }
                ++branches;
            }
        }
        // Checked after counting, so the instruction node is included. If the second and fourth
        // nodes have a slower link and the fourth carries the instruction, the result is 2.
        if (carriesSituation) {
            return branches;
        }
    }
    return branches;
}

// Each search continues from the step after the previous facility with the distance reached so
// far. With 300 m to a facility at the end of the car's step and a next step of 900 m ending at
// another, the distances are 300 and 1200 m.
int CVoiceNavigation::FindFacilities(int step, uint32_t distance, SFreewayInfo* facilities) {
    int afterFirst = -1;
    int from = step;
    bool addFirst = false;
    for (int i = 0; i < kFreewayFacilities; ++i) {
        facilities[i].distance = distance;
        int next = 0;
        if (!GetFreewayInfo(from, &facilities[i], &next, addFirst)) {
            // Clears the partial distance that the failed search left behind.
            facilities[i] = SFreewayInfo{};
            break;
        }
        afterFirst = i == 0 ? next : afterFirst;
        distance = facilities[i].distance;
        from = next;
        // The starting distance covers the car's own step, but the step after a facility has not
        // been counted yet.
        addFirst = true;
    }
    return afterFirst;
}

// The direction of travel follows from which end of the road the step's node is: the first point
// selects values 1 and 0, the last point values 3 and 2. If it matches neither, the output stays
// as it was.
void CVoiceNavigation::FillRoadExtra(uint32_t road, int step, SNextTurnInfo* out) const {
    SGisObject object{};
    if (!m_map->GetSLineObjectByID(road, &object)) {
        return;
    }
    unsigned short count = 0;
    const tagPOINT* points = m_map->GetSLineByID_StaticBuffer(road, &count);
    if (!points || count == 0) {
        return;
    }
    const tagPOINT node = NodePosition(StepNode(step));
    // Values five to eight of the eight are the unsigned ones.
    if (node.x == points[0].x && node.y == points[0].y) {
        out->roadExtra[0] = object.extraValues[1];
        out->roadExtra[1] = object.extraValues[0];
    } else if (node.x == points[count - 1].x && node.y == points[count - 1].y) {
        out->roadExtra[0] = object.extraValues[3];
        out->roadExtra[1] = object.extraValues[2];
    }
}

// The table is tried first, so classes 4 to 6 still get stage 4 between 10 and 19 m; only then
// does the passing limit clear the record.
void CVoiceNavigation::StageVoiceNode(int voiceStep, uint32_t distance, int carStep, int turnStep,
                                      SNextTurnInfo* out) {
    SRtPathNavInfo& record = Record(voiceStep);
    const int distanceClass = GetRouteVoiceGuidanceDistFlag(record.voicePlan);
    for (const SStageRow& row : kStageRows) {
        // The class is derived from the plan, which the matched row replaces, so one prompt
        // determines which rows can match on later calls.
        if (distance >= row.from && distance <= row.to && (row.classes >> distanceClass & 1)) {
            record.voiceStage = row.stage;
            record.voicePlan = row.plan;
            out->stageDue = row.stage;
            return;
        }
    }
    if (distance < kPassingBelow) {
        record.voiceStage = kVoiceStageNothingDue;
        record.voicePlan = kVoicePlanNone;
        return;
    }
    // Reminders apply to distances that no row matched, from 140 m up.
    if (distance < kReminderFrom || !GetRouteVoiceGuidanceReminder(record.voicePlan)) {
        return;
    }
    const uint8_t status = static_cast<uint8_t>(GetRouteVoiceGuidanceStatus(record.guidance));
    const uint8_t kind = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(record.guidance));
    if (status && kind) {
        if (status == kStatusMotorwayLane || status == kStatusExpresswayLane) {
            // A lane hint: announced with the plain stage 4 prompt later on.
            record.voiceStage = kVoiceStageGenerated;
            record.voicePlan = 4;
        } else {
            // The reminder takes its stage from the situation, and the plan keeps just its
            // distance bits for the prompts still to come.
            record.voiceStage = StageOfVoiceType(record.situation);
            record.voicePlan &= kVoicePlanDistanceMask;
        }
        out->stageDue = record.voiceStage;
    } else if (status && voiceStep == carStep) {
        // A reminder on the car's own road speaks of the next turn instead.
        const SRtPathNavInfo& turn = Record(turnStep);
        record.voicePlan &= static_cast<uint8_t>(~kVoicePlanReminder);
        record.voiceStage = kVoiceStageNothingDue;
        // The prompt goes to the output only, since the record on the car's road has used up its
        // reminder. The reported guidance joins the turn kind of the next turn with the status of
        // this record.
        out->stageDue = GetRouteVoiceGuidanceVoiceType(turn.situation) == 2 ? 4 : 1;
        out->voiceRecord.situation = turn.situation;
        out->voiceRecord.guidance = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(turn.guidance) | status);
    }
}

// Needs turnDistance and stageDue to be final. Steps without a situation are passed over but their
// lengths count: 150 + 200 = 350 m is reported, 150 + 250 = 400 m is not.
void CVoiceNavigation::FindFollowingTurn(int turnStep, SNextTurnInfo* out) const {
    if (out->turnDistance >= kFollowingTurnSearchBelow) {
        return;
    }
    uint32_t sum = 0;
    for (int j = turnStep + 1; j < Count(); ++j) {
        sum += StepLength(j);
        if (sum > kFollowingTurnReach) {
            return;
        }
        const SRtPathNavInfo& record = Record(j);
        if (record.situation == kSituationNone) {
            continue;
        }
        out->followDistance = sum;
        out->followOutRoad = StepRoad(j + 1);
        out->followRecord = VoiceFields(record);
        // The facts about the following turn are filled in regardless; the prompt is chained only
        // to one of the two closest stages.
        if (out->stageDue == 1 || out->stageDue == 4) {
            const int type = GetRouteVoiceGuidanceVoiceType(record.situation);
            out->followPrompt = type == 1   ? kFollowPromptTurn
                                : type == 2 ? kFollowPromptExit
                                            : kFollowPromptNone;
        }
        return;
    }
}

void CVoiceNavigation::CopyRoadDirection(uint32_t road, SNextTurnInfo* out) const {
    SGisObject object{};
    if (m_map->GetSLineObjectByID(road, &object)) {
        GetStringItemByToken(object.name, kNameSeparator, kRampDirectionField, out->rampDirection,
                             kNextTurnTextUnits - 1);
    }
}

// From a fast road the ramp may be the road right after the turn or the one after that, and the
// first match wins. The second branch serves a car already on a ramp. With no match the text is
// left untouched.
void CVoiceNavigation::FillRampDirection(uint32_t carRoad, int turnStep, SNextTurnInfo* out) const {
    if (out->turnOutRoad != kNoTopologyId && IsFastRoad(carRoad) && out->turnDistance < kRampDirectionReach) {
        if (RoadLayer(out->turnOutRoad) == kLayerRamp) {
            CopyRoadDirection(out->turnOutRoad, out);
        } else if (turnStep < Count() - 2 && RoadLayer(StepRoad(turnStep + 2)) == kLayerRamp) {
            CopyRoadDirection(StepRoad(turnStep + 2), out);
        }
    } else if (RoadLayer(carRoad) == kLayerRamp) {
        CopyRoadDirection(carRoad, out);
    }
}

int CVoiceNavigation::GetNextTurnInfo(const tagPOINT& pos, uint32_t road, SNextTurnInfo* out, int seg,
                                      uint8_t facilities) {
    int s = 0;
    if (!SearchRoutingPath(road, &s)) {
        return 0;
    }
    const int last = Count() - 1;
    out->currentNode = StepNode(s);
    // Has to precede the walks below, which would otherwise stop at instructions behind the car.
    CleanPassedTurns(0, s);

    // The distance to the end of the car's step.
    uint32_t d = 0;
    if (road != m_leg->end.road) {
        d = DistanceToStepEnd(pos, road, seg, s);
        out->nextPointDistance = d;
        out->nextPointRoad = StepRoad(s + 1);
    } else {
        d = GetDistanceInSamePath(m_map, road, NodePosition(StepNode(s)), pos, m_leg->end.snapped, seg,
                                  static_cast<int>(m_leg->end.segment));
        out->nextPointRoad = kNoTopologyId;
        out->nextPointDistance = 0;
        out->nextPointKind = kNextPointDestination;
    }
    std::memset(out->facilities, 0, sizeof(out->facilities));
    const bool onFastRoad = IsFastRoad(road);
    // The distance to the end of the car's step seeds the search, so this must follow the
    // measurement above.
    const int afterFirstFacility = onFastRoad ? FindFacilities(s, d, out->facilities) : -1;
    const bool facilityAhead = out->facilities[0].found != 0;
    // Setting the kind here also keeps the next turn from replacing the facility further down.
    if (facilities && facilityAhead) {
        out->nextPointDistance = out->facilities[0].distance;
        out->nextPointKind = kNextPointFacility;
        out->nextPointRoad = StepRoad(afterFirstFacility);
    }
    FillRoadExtra(road, s, out);
    out->currentTurn = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(Record(s).guidance));

    // The next turn.
    int k1 = s;
    uint32_t d1 = d;
    GetTurnPath(&k1, &d1);
    // The first step has no node before it in the leg, so preTurnPos is not written for a turn
    // there.
    if (k1 > 0) {
        out->preTurnPos = NodePosition(StepNode(k1 - 1));
    }
    // Destination and facility keep their values. When the walk ended on the last step, the point
    // at the end of the car's step stays.
    if (out->nextPointKind == kNextPointTurn && k1 < last) {
        out->nextPointDistance = d1;
        out->nextPointRoad = StepRoad(k1 + 1);
    }

    // The voice node.
    int k2 = s;
    uint32_t d2 = d;
    GetVoicePath(&k2, &d2);
    out->voiceNode = StepNode(k2);
    out->voiceNodePos = NodePosition(out->voiceNode);
    out->currentRoad = road;
    out->turnDistance = d1;
    // The voice node replaces the next turn as reported point only when facilities were not asked
    // for and none is ahead.
    if (!facilities && !facilityAhead && k2 < last) {
        out->nextPointDistance = d2;
        out->nextPointRoad = StepRoad(k2 + 1);
    }

    // The last step ends the leg whether or not its record has a situation, because the walk also
    // stops there when it finds none.
    if (k1 >= last) {
        out->turnOutRoad = kNoTopologyId;
        MStrCpy(out->endName, m_nextLegFollows ? kStopName : kDestinationName);
    } else {
        out->turnOutRoad = StepRoad(k1 + 1);
    }
    const SRtPathNavInfo& turn = Record(k1);
    out->turnRecord = {turn.situation, turn.guidance, turn.exitAngle, turn.exitNumber};
    out->stageDue = kVoiceStageNothingDue;

    // Must be filled before staging, which may replace its situation and guidance with those of
    // the next turn.
    out->voiceRecord = VoiceFields(Record(k2));
    StageVoiceNode(k2, d2, s, k1, out);
    // The stored exit number gives way to a count starting at the car's step, so it falls as side
    // branches are passed.
    if (onFastRoad && out->turnDistance <= kMotorwayExitCountReach &&
        GetRouteVoiceGuidanceVoiceType(turn.situation) == 2) {
        out->voiceRecord.exitNumber = GetMotorwayRampOut(s);
    }

    // Defaults for the cases where FindFollowingTurn returns early or finds nothing.
    out->followPrompt = kFollowPromptNone;
    out->followRecord = {};
    out->followOutRoad = kNoTopologyId;
    out->followDistance = 0;
    out->lastRoad = StepRoad(last);
    FindFollowingTurn(k1, out);
    // The records go to the voice player on their own, so each carries the stage it is due at.
    out->voiceRecord.voiceStage = out->stageDue;
    out->followRecord.voiceStage = out->followPrompt;
    FillRampDirection(road, k1, out);
    return 1;
}
