#pragma once
// The guidance record of one route step and its vocabulary: situation codes, turn kinds, status
// flags, prompt progress values, and the road classes (line layers) and road forms the
// turn-instruction rules decide by.
//
// Record k of a leg describes the manoeuvre at node k, from road k (incoming) onto road k + 1
// (outgoing); the first and the last record never carry an instruction. The turn-instruction
// generator fills the records once after planning; the next-turn analysis writes the prompt
// progress fields back on every fix.
#include <cstdint>

class IGuidanceMap;

struct SRtPathNavInfo {
    uint8_t situation;   // situation code, 0: nothing to announce
    uint8_t guidance;    // low nibble: turn kind; high nibble: status flags
    uint8_t exitAngle;   // roundabout exits: exit direction in tens of degrees; else kNoExitAngle
    uint8_t exitNumber;  // roundabout exits: the exit's number from 1; else 0
    uint8_t roadShape;   // 1 when no other road continues the incoming road within 60 degrees
    uint8_t spare;       // not written by the generator
    uint8_t voiceStage;  // prompt progress (kVoiceStage...)
    uint8_t voicePlan;   // low 3 bits: distance class; kVoicePlanReminder; or kVoicePlanNone
};
static_assert(sizeof(SRtPathNavInfo) == 8, "SRtPathNavInfo is eight bytes");

// Situation codes.
constexpr uint8_t kSituationNone = 0;
constexpr uint8_t kSituationTurn = 1;                // ordinary turn at a junction
constexpr uint8_t kSituationMotorwayJunction = 2;    // via the interchange onto a motorway
constexpr uint8_t kSituationExpresswayJunction = 3;  // via the interchange onto an expressway
constexpr uint8_t kSituationSlowToMain = 4;          // side carriageway back onto the main one
constexpr uint8_t kSituationMainToSlow = 5;          // main carriageway onto its side carriageway
constexpr uint8_t kSituationTunnelEntry = 6;         // entering a tunnel (generic generator)
constexpr uint8_t kSituationElevated = 7;            // up onto the elevated road
constexpr uint8_t kSituationSurface = 8;             // onto the ground-level carriageway
constexpr uint8_t kSituationBridge = 9;              // onto a bridge, or a branch on a bridge
constexpr uint8_t kSituationTunnel = 16;             // entering a tunnel from an ordinary road
constexpr uint8_t kSituationEnterRoundabout = 17;
constexpr uint8_t kSituationUTurnLane = 18;  // never set by the generators
constexpr uint8_t kSituationFork = 19;       // keep to one branch (keep left or right)
constexpr uint8_t kSituationLeave = 32;      // never set by the generators
constexpr uint8_t kSituationMotorwayExit = 33;
constexpr uint8_t kSituationExpresswayExit = 34;
constexpr uint8_t kSituationLeaveElevated = 35;     // never set by the generators
constexpr uint8_t kSituationLeaveRoundabout = 36;   // exitNumber and exitAngle filled
constexpr uint8_t kSituationLeaveRoundabout2 = 37;  // the generic generator's second form
constexpr uint8_t kSituationEnterRoundabout2 = 38;  // never set by the generators

// Turn kinds (low nibble of guidance).
constexpr uint8_t kTurnNone = 0;
constexpr uint8_t kTurnLeft = 1;
constexpr uint8_t kTurnRight = 2;
constexpr uint8_t kTurnUTurnLeft = 3;
constexpr uint8_t kTurnUTurnRight = 4;
constexpr uint8_t kTurnKeepLeft = 5;
constexpr uint8_t kTurnKeepRight = 6;
constexpr uint8_t kTurnStraight = 7;
constexpr uint8_t kTurnKindMask = 0x0F;

// Status flags (high nibble of guidance).
constexpr uint8_t kStatusBridge = 0x10;          // the incoming road begins a bridge
constexpr uint8_t kStatusTunnel = 0x20;          // motorway: the incoming road begins a tunnel
constexpr uint8_t kStatusMotorwayLane = 0x50;    // motorway split kept without a junction
constexpr uint8_t kStatusExpresswayLane = 0x60;  // the same on a city expressway
constexpr uint8_t kStatusMask = 0xF0;

constexpr uint8_t kNoExitAngle = 255;

// Prompt progress (voiceStage): 1 to 6 are the stage due now.
constexpr uint8_t kVoiceStageGenerated = 0;
constexpr uint8_t kVoiceStageNothingDue = 0xE0;
constexpr uint8_t kVoiceStageBehind = 0xF0;

// Prompt plan (voicePlan).
constexpr uint8_t kVoicePlanDistanceMask = 0x07;
constexpr uint8_t kVoicePlanReminder = 0x08;
constexpr uint8_t kVoicePlanNone = 0xE0;

// Road classes: map line layers.
constexpr int kLayerMotorway = 0;
constexpr int kLayerExpressway = 1;
constexpr int kLayerRamp = 2;
constexpr int kLayerOrdinaryFirst = 3;
constexpr int kLayerOrdinaryLast = 8;
constexpr int kLayerMinor = 9;  // 9 and above
constexpr int kLayerUnreadable = -1;

// Road forms: the low 3 bits of a road's bits-5-9 attribute value.
constexpr uint8_t kFormOrdinary = 0;
constexpr uint8_t kFormRoundabout = 1;
constexpr uint8_t kFormTunnel = 2;
constexpr uint8_t kFormConnector = 3;
constexpr uint8_t kFormElevated = 4;
constexpr uint8_t kFormBridge = 5;

// What the rules read of one road. An unreadable road is layer kLayerUnreadable, form 0.
struct SRoadClass {
    int layer;         // line layer
    uint8_t form;      // road form (low 3 bits of formByte)
    uint8_t formByte;  // the whole bits-5-9 attribute value
    bool readable;
};

// Reads the road's class through the map; the unreadable class without a map.
SRoadClass ReadRoadClass(IGuidanceMap* map, uint32_t road);

// Starts a record of a node inside the leg afresh for a generation: no situation, no guidance,
// no exit, stage 0. The spare field, the road shape and the prompt plan stay as they were.
void ResetInnerNavInfo(SRtPathNavInfo& record);
// Clears the first or the last record of a leg: no situation, no guidance, stage 0.
void ClearEndNavInfo(SRtPathNavInfo& record);
