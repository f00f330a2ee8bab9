// The Mandarin turn prompts: lead + turn word + tail. The lead depends on the reminder (first,
// second, last) and, for exits, on the exit count; the tail names the road the turn leads onto.
// Situation codes without a wording of their own say one lane word by the turn kind alone.
#include "app/settings/system_config_blocks.h"
#include "guidance/route_line.h"
#include "voice/clip_table.h"
#include "voice/mandarin_player.h"
#include "voice/prompt_clips.h"
#include "voice/turn_situation_codes.h"

namespace {

using namespace voice;  // the situation codes and turn kinds

struct STail {
    uint8_t code;
    int first;
    int second;
};

constexpr STail kTails[] = {
    {2, clip::T_IN, clip::S_MOTORWAY},   {3, clip::T_IN, clip::S_EXPRESSWAY},
    {4, clip::T_GO, clip::S_MAJOR},      {5, clip::T_GO, clip::S_MINOR},
    {6, clip::T_IN, clip::S_UNDERWAY},   {7, clip::T_IN, clip::S_OVERHEAD},
    {8, clip::T_GO, clip::S_ROAD},       {9, clip::T_IN, clip::S_BRIDGE},
    {16, clip::T_IN, clip::S_TUNNEL},    {17, clip::T_IN, clip::S_RING},
    {18, clip::T_GO, clip::S_UTRN},      {kFork, clip::T_GO, CNaviPlaySoundFile_Mandrian::kNoClip},
    {33, clip::T_OUT, clip::S_MOTORWAY}, {34, clip::T_OUT, clip::S_EXPRESSWAY},
    {35, clip::T_OUT, clip::S_OVERHEAD}, {36, clip::T_OUT, clip::S_RING},
    {37, clip::T_OUT, clip::S_RING},     {kRoundaboutEntry, clip::T_IN, clip::S_RING},
};

const STail* TailOf(uint8_t code) {
    for (const STail& tail : kTails) {
        if (tail.code == code) {
            return &tail;
        }
    }
    return nullptr;
}

// The place word of the last reminder.
int LastReminderPlace(uint8_t code) {
    switch (code) {
        case 2:
        case 33:
            return clip::S_EXIT1;
        case 3:
            return clip::S_ENTRANCE;
        case 34:
            return clip::S_EXIT2;
        default:
            return clip::S_INTERSECTION;
    }
}

}  // namespace

// The roundabout entry has its own wording at every reminder.
bool CNaviPlaySoundFile_Mandrian::HasOwnWording(uint8_t code, bool) const {
    return code == kRoundaboutEntry || HasOwnWordingCode(code);
}

void CNaviPlaySoundFile_Mandrian::InsertTurn(uint8_t code, uint8_t kind, uint8_t exitCount,
                                             EReminder reminder) {
    InsertTurnLead(code, exitCount, reminder);
    InsertTurnWordAndTail(code, kind);
}

// A keep-right onto a minor road names the intersection ahead first.
void CNaviPlaySoundFile_Mandrian::InsertFarTurn(uint8_t code, uint8_t kind) {
    if (code == 5 && kind == kKindKeepRight) {
        InsertSoundIndex(clip::A_AHEAD);
        InsertSoundIndex(clip::S_INTERSECTION);
    }
    InsertSoundIndex(clip::A_PLEASE);
    InsertTurnWordAndTail(code, kind);
}

void CNaviPlaySoundFile_Mandrian::InsertTurnLead(uint8_t code, uint8_t exitCount, EReminder reminder) {
    if (IsExitCount(code) && exitCount >= 2) {
        InsertSoundIndex(reminder == REMINDER_FIRST ? clip::A_FIXFOR : clip::A_FOR);
        if (exitCount <= kMostOrdinal) {
            GetSoundIndex_NumberCount(exitCount);
            InsertSoundIndex(code == 33 ? clip::S_EXIT1 : clip::S_EXIT2);
        }
        return;
    }
    switch (reminder) {
        case REMINDER_FIRST:
            InsertSoundIndex(clip::A_FIXFOR);
            break;
        case REMINDER_SECOND:
            InsertSoundIndex(clip::A_FOR);
            InsertSoundIndex(code == 33 || code == 34 ? clip::D_1K : clip::D_300);
            InsertSoundIndex(clip::A_AFTER);
            break;
        case REMINDER_LAST:
            InsertSoundIndex(clip::A_AHEAD);
            InsertSoundIndex(LastReminderPlace(code));
            InsertSoundIndex(clip::A_PLEASE);
            break;
        case REMINDER_NONE:
            break;
    }
}

void CNaviPlaySoundFile_Mandrian::InsertTurnWordAndTail(uint8_t code, uint8_t kind) {
    const bool straight = kind == kKindStraight;
    if (!(straight && IsLeaving(code))) {
        InsertSoundIndex(clip::T_LTURN + kind - kKindLeft);
    }
    const STail* tail = TailOf(code);
    if (!tail || (code == kFork && straight)) {
        return;  // a fork taken straight on has no "go"
    }
    InsertSoundIndex(tail->first);
    if (tail->second != kNoClip) {
        InsertSoundIndex(tail->second);
    }
}
