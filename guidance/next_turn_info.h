#pragma once
// The next-turn facts: CVoiceNavigation answers, for the car's matched position on a route leg,
// what the navigation panel and the voice prompts ask on every fix: the next node with an
// instruction and its distance, the prompt stage due now, the manoeuvre shortly after it, the
// freeway facilities (toll stations, service and rest areas) ahead, the number of the motorway
// exit and the distance to the end of the leg.
//
// The analysis keeps no progress of its own: it lives in the leg's guidance records (voiceStage
// kVoiceStageBehind for nodes behind the car, the stage and plan fields stepping down as prompts
// fall due), so a new route starts every prompt afresh. Route following owns the analyser, links
// it to leg 0 and calls it once per matched fix.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "guidance/guidance_records.h"

class IGuidanceMap;
struct SGisObject;
struct SRoutingPath;

constexpr int kNextTurnTextUnits = 50;  // terminator included
constexpr int kFreewayFacilities = 3;

// Facility forms: whole bits-5-9 attribute values of toll stations, service and rest areas.
constexpr uint8_t kFacilityFormFirst = 10;
constexpr uint8_t kFacilityFormLast = 12;

// What the next reported point (nextPointRoad, nextPointDistance) is.
constexpr uint8_t kNextPointTurn = 0;
constexpr uint8_t kNextPointFacility = 1;
constexpr uint8_t kNextPointDestination = 2;

// followPrompt values.
constexpr uint8_t kFollowPromptTurn = 1;  // a voice type 1 manoeuvre follows
constexpr uint8_t kFollowPromptExit = 4;  // a voice type 2 (exit) manoeuvre follows
constexpr uint8_t kFollowPromptNone = 0xE0;

// One freeway facility ahead.
struct SFreewayInfo {
    uint32_t found;     // 1 when a facility was found
    uint8_t form;       // the facility road's bits-5-9 attribute value
    uint32_t distance;  // metres from the car to the facility node
    unsigned short name[kNextTurnTextUnits];
};
static_assert(sizeof(SFreewayInfo) == 112, "SFreewayInfo is 112 bytes");

// The first four fields of a guidance record.
struct SNaviTurnRecord {
    uint8_t situation;
    uint8_t guidance;
    uint8_t exitAngle;
    uint8_t exitNumber;
};

// The first five fields of a guidance record, as the voice prompts read them, and the reminder
// stage due now that they are to be said at.
struct SNaviVoiceRecord {
    uint8_t situation;
    uint8_t guidance;
    uint8_t exitAngle;
    uint8_t exitNumber;
    uint8_t roadShape;
    uint8_t voiceStage;  // kVoiceStageNothingDue for none
};

struct SNextTurnInfo {
    uint32_t voiceNode;  // the next node with a prompt
    tagPOINT voiceNodePos;
    tagPOINT preTurnPos;      // the node before the next turn: where a stop is approached from
    uint32_t turnDistance;    // metres to the next turn node
    uint32_t followDistance;  // metres from the next turn to the following one; 0: none within 399 m
    uint32_t currentRoad;     // the road the facts were computed on
    uint32_t reserved;        // not written by the analysis
    uint32_t turnOutRoad;     // the road after the next turn; kNoTopologyId when it ends the leg
    uint32_t lastRoad;        // the road of the leg's last step
    uint32_t nextPointRoad;   // the road after the next reported point
    uint32_t nextPointDistance;
    uint32_t currentNode;                        // the node of the car's step
    uint32_t followOutRoad;                      // the road after the following turn
    unsigned short endName[kNextTurnTextUnits];  // "Stop" or "Destination" when the next turn ends the leg
    unsigned short rampDirection[kNextTurnTextUnits];  // direction text of the ramp ahead
    SNaviTurnRecord turnRecord;                        // of the next turn node
    SNaviVoiceRecord voiceRecord;                      // of the voice node (exit number: see GetNextTurnInfo)
    uint8_t stageDue;  // the prompt stage due now; kVoiceStageNothingDue for none
    SNaviVoiceRecord followRecord;
    uint8_t followPrompt;   // kFollowPrompt...; also the stage of the follow record
    uint16_t roadExtra[2];  // two extra-data values of the car's road for its direction of travel
    uint8_t currentTurn;    // turn kind of the car's own step
    uint8_t nextPointKind;  // kNextPoint...
    SFreewayInfo facilities[kFreewayFacilities];
};

// Every field zero, then the node and road fields kNoTopologyId.
void ResetTurnInfo(SNextTurnInfo* info);

class CVoiceNavigation {
public:
    CVoiceNavigation() = default;
    virtual ~CVoiceNavigation() = default;

    // Set by the owner before every analysis.
    void SetMapEngine(IGuidanceMap* map) { m_map = map; }
    // Another leg follows this one: its end is a "Stop", not the "Destination".
    void SetNextLegFollows(bool follows) { m_nextLegFollows = follows; }
    void SetRoutingPath(SRoutingPath* leg) { m_leg = leg; }

    // The facts for the matched position pos on segment seg of road, written into out; advances
    // the prompt progress of the leg's records. facilities non-zero makes the first freeway
    // facility ahead the reported next point. 1, or 0 without a leg or when road is not on it.
    int GetNextTurnInfo(const tagPOINT& pos, uint32_t road, SNextTurnInfo* out, int seg, uint8_t facilities);
    // Metres from pos on segment seg of road to the end point of the leg; -1 when road is not on it.
    int GetArriveDistance(const tagPOINT& pos, uint32_t road, int seg);

    // The first facility from step on, its distance added to out->distance (the length of step
    // itself only when addFirst); next receives the step after it. 1 found; 0 when an instruction
    // comes first, a road leaves the motorway or the leg ends.
    int GetFreewayInfo(int step, SFreewayInfo* out, int* next, bool addFirst);
    // The number of the side branch by which the route leaves the motorway, counted from step.
    uint8_t GetMotorwayRampOut(int step);
    // The first step whose road is road; 1 when found.
    int SearchRoutingPath(uint32_t road, int* step) const;

    // Marks the records behind step as passed (down to the first already passed), then n times
    // the records from the last one backwards until one already passed.
    void CleanPassedTurns(int n, int step);
    // From step on, the first record not passed with a situation (GetTurnPath) or with a turn
    // kind or a reminder planned (GetVoicePath); dist grows by the lengths of the steps after
    // step up to it. None: the last step. 0 without a leg.
    int GetTurnPath(int* step, uint32_t* dist) const;
    int GetVoicePath(int* step, uint32_t* dist) const;

    // The shape point of road next to its end p (counted from whichever end p is); 1, or 0 when
    // the road cannot be read or has fewer than two points.
    int GetNextNode(uint32_t road, const tagPOINT& p, tagPOINT* out) const;
    // The heading of the direction from b to a, rounded to the nearest degree; 0 when a = b.
    static int GetAngle(const tagPOINT& a, const tagPOINT& b);

private:
    template <class Qualifies>
    int WalkToRecord(int* step, uint32_t* dist, Qualifies qualifies) const;

    bool LegUsable() const;
    int Count() const;
    uint32_t StepNode(int k) const;
    uint32_t StepRoad(int k) const;
    uint32_t StepLength(int k) const;
    SRtPathNavInfo& Record(int k) const;
    tagPOINT NodePosition(uint32_t node) const;
    bool IsFastRoad(uint32_t road) const;
    int RoadLayer(uint32_t road) const;

    uint32_t DistanceToStepEnd(const tagPOINT& pos, uint32_t road, int seg, int step) const;
    // Up to three facilities ahead of step, the first starting at distance; the step after the
    // first one, or -1 when none was found.
    int FindFacilities(int step, uint32_t distance, SFreewayInfo* facilities);
    // The facility at a node of two links U and V (both readable); null when there is none.
    static const SGisObject* TwoLinkFacility(const SGisObject& u, const SGisObject& v);
    void FillRoadExtra(uint32_t road, int step, SNextTurnInfo* out) const;
    // Advances the prompt progress of record voiceStep at distance and fills stageDue and the
    // reported situation and guidance of the voice node.
    void StageVoiceNode(int voiceStep, uint32_t distance, int carStep, int turnStep, SNextTurnInfo* out);
    void FindFollowingTurn(int turnStep, SNextTurnInfo* out) const;
    void FillRampDirection(uint32_t carRoad, int turnStep, SNextTurnInfo* out) const;
    void CopyRoadDirection(uint32_t road, SNextTurnInfo* out) const;

    IGuidanceMap* m_map = nullptr;
    bool m_nextLegFollows = false;
    SRoutingPath* m_leg = nullptr;
};
