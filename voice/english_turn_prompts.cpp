// The English turn prompts: lead + turn word + "and" + tail. The lead depends on the reminder
// (first, second, last) and, for exits, on the exit count; the tail names the road the turn leads
// onto. Situation codes without a wording of their own say one lane word by the turn kind alone.
// The announcement of a far turn keeps the shorter form "then, distance, please, turn, tail".
#include "guidance/route_line.h"
#include "voice/clip_table.h"
#include "voice/english_player.h"
#include "voice/prompt_clips.h"
#include "voice/turn_situation_codes.h"

namespace {

using namespace voice;  // the situation codes and turn kinds

constexpr uint8_t kMinorRoad = 5;
constexpr int kNoClip = voice::CClipPromptPlayer::kNoClip;

// Straight on has no turn word when it leaves a freeway, an overpass or a roundabout.
bool HasTurnWord(uint8_t code, uint8_t kind) {
    return !(kind == kKindStraight && IsLeaving(code));
}

// The road a turn leads onto: in the turn prompt (English order) and in the far-turn announcement.
struct STail {
    uint8_t code;
    int turnPrompt[2];
    int farTurn[2];
};

constexpr STail kTails[] = {
    {2, {clip::T_IN, clip::S_MOTORWAY}, {clip::T_IN, clip::S_MOTORWAY}},
    {3, {clip::T_IN2, clip::S_EXPRESSWAY}, {clip::T_IN, clip::S_EXPRESSWAY}},
    {4, {clip::T_GO, clip::S_MAJOR}, {clip::T_GO, clip::S_MAJOR}},
    {5, {clip::T_GO, clip::S_MINOR}, {clip::T_GO, clip::S_MINOR}},
    {6, {clip::T_IN2, clip::S_UNDERWAY}, {clip::T_IN, clip::S_UNDERWAY}},
    {7, {clip::T_IN2, clip::S_OVERHEAD}, {clip::T_IN, clip::S_OVERHEAD}},
    {8, {clip::T_GO, clip::S_ROAD}, {clip::T_GO, clip::S_ROAD}},
    {9, {clip::T_IN, clip::S_BRIDGE}, {clip::T_IN, clip::S_BRIDGE}},
    {16, {clip::T_IN, clip::S_TUNNEL}, {clip::T_IN, clip::S_TUNNEL}},
    {17, {clip::T_IN, clip::S_RING}, {clip::T_IN, clip::S_RING}},
    {18, {clip::T_UTURN, kNoClip}, {clip::T_GO, clip::S_UTRN}},
    {kFork, {clip::T_GO, kNoClip}, {clip::T_GO, kNoClip}},
    {33, {clip::T_OUT, clip::S_MOTORWAY}, {clip::T_OUT, clip::S_MOTORWAY}},
    {34, {clip::T_OUT2, clip::S_EXPRESSWAY}, {clip::T_OUT, clip::S_EXPRESSWAY}},
    {35, {clip::T_OUT2, clip::S_OVERHEAD}, {clip::T_OUT, clip::S_OVERHEAD}},
    {36, {clip::T_OUT, clip::S_RING}, {clip::T_OUT, clip::S_RING}},
    {37, {clip::T_OUT, clip::S_RING}, {clip::T_OUT, clip::S_RING}},
    {kRoundaboutEntry, {clip::T_IN, clip::S_RING}, {kNoClip, kNoClip}},
};

const STail* TailOf(uint8_t code) {
    for (const STail& tail : kTails) {
        if (tail.code == code) {
            return &tail;
        }
    }
    return nullptr;
}

// A fork says "go" only at the first reminder, and never straight on.
bool ForkGoes(uint8_t kind, bool firstReminder) {
    return firstReminder && kind != kKindStraight;
}

// Leaving a freeway or expressway straight on, without an exit ordinal, keeps its "and" at the
// reminder that names the exit or the kilometre: there the lead ends in "please".
bool KeepsAndWithoutTurnWord(uint8_t code, uint8_t kind, uint8_t exitCount, bool secondReminder,
                             bool lastReminder) {
    if (kind != kKindStraight || exitCount > 1) {
        return false;
    }
    return (code == 34 && lastReminder) || (code == 33 && secondReminder);
}

}  // namespace

CNaviPlaySoundFile_English::CNaviPlaySoundFile_English(long voiceId) : voice::CClipPromptPlayer(voiceId) {}

// Code 38 has its own wording only in the turn prompt of the first reminder.
bool CNaviPlaySoundFile_English::HasOwnWording(uint8_t code, bool firstReminder) const {
    return code == kRoundaboutEntry ? firstReminder : HasOwnWordingCode(code);
}

void CNaviPlaySoundFile_English::InsertTurnLead(uint8_t code, uint8_t exitCount, EReminder reminder) {
    if (IsExitCount(code) && exitCount >= 2) {
        InsertSoundIndex(clip::A_AT);
        if (exitCount <= kMostOrdinal) {
            GetSoundIndex_NumberCount(exitCount);
            InsertSoundIndex(clip::A_PLEASE);
        }
        return;
    }
    switch (reminder) {
        case REMINDER_FIRST:
            InsertSoundIndex(clip::A_FIXFOR);
            return;
        case REMINDER_SECOND:
            InsertSoundIndex(clip::A_FOR);
            InsertSoundIndex(code == 33 || code == 34 ? clip::D_1K : clip::D_300);
            break;
        case REMINDER_LAST:
            if (code == 2 || code == 33 || code == 34) {
                InsertSoundIndex(clip::S_EXIT1);
            } else if (code == 3) {
                InsertSoundIndex(clip::A_AT);
                InsertSoundIndex(clip::S_ENTRANCE);
            } else {
                InsertSoundIndex(clip::A_AHEAD);
            }
            break;
        case REMINDER_NONE:
            return;
    }
    InsertSoundIndex(clip::A_PLEASE);
}

void CNaviPlaySoundFile_English::InsertTurn(uint8_t code, uint8_t kind, uint8_t exitCount,
                                            EReminder reminder) {
    InsertTurnLead(code, exitCount, reminder);
    const bool turnWord = HasTurnWord(code, kind);
    if (turnWord) {
        InsertSoundIndex(clip::T_LTURN + kind - kKindLeft);
    }
    const STail* tail = TailOf(code);
    if (!tail || (code == kFork && !ForkGoes(kind, reminder == REMINDER_FIRST))) {
        return;
    }
    if (turnWord || KeepsAndWithoutTurnWord(code, kind, exitCount, reminder == REMINDER_SECOND,
                                            reminder == REMINDER_LAST)) {
        InsertSoundIndex(clip::A_AND);
    }
    for (int word : tail->turnPrompt) {
        if (word != kNoClip) {
            InsertSoundIndex(word);
        }
    }
}

void CNaviPlaySoundFile_English::InsertFarTurn(uint8_t code, uint8_t kind) {
    if (code == kMinorRoad && kind == kKindKeepRight) {
        InsertSoundIndex(clip::A_AHEAD);
        InsertSoundIndex(clip::S_INTERSECTION);
    }
    InsertSoundIndex(clip::A_PLEASE);
    if (HasTurnWord(code, kind)) {
        InsertSoundIndex(clip::T_LTURN + kind - kKindLeft);
    }
    const STail* tail = TailOf(code);
    if (!tail || (code == kFork && kind == kKindStraight)) {
        return;  // a fork taken straight on has no "go"
    }
    for (int word : tail->farTurn) {
        if (word != kNoClip) {
            InsertSoundIndex(word);
        }
    }
}
