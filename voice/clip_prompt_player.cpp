/*
 * Builds spoken prompts as lists of clip indices and hands them to the playback thread. A turn or
 * far-turn prompt empties the shared buffer, lets the language's virtual composers or the one-word
 * fallback fill it, and then queues its contents in order. Clips that must be heard first, such as
 * "then" and the distance, are queued directly, before the buffer is. The one-clip notices skip
 * the buffer. A turn prompt whose buffer stays empty is silent.
 */
#include "voice/clip_prompt_player.h"

#include "app/settings/system_config_blocks.h"
#include "guidance/route_line.h"
#include "voice/clip_table.h"
#include "voice/play_sound.h"
#include "voice/prompt_clips.h"
#include "voice/turn_situation_codes.h"

namespace voice {

namespace {

constexpr unsigned char kMostCameraKind = 4;

}  // namespace

CClipPromptPlayer::CClipPromptPlayer(long voiceId) : CPlaySoundNaviBond(voiceId) {}

void CClipPromptPlayer::ResetSoundIndexArray() {
    m_nSoundCount = 0;
    for (int& index : m_nSoundIndex) {
        index = 0;
    }
}

void CClipPromptPlayer::InsertSoundIndex(int index) {
    // The limit of 15 keeps the write inside the 16-entry buffer; a prompt that runs longer loses
    // its last words.
    if (m_nSoundCount < kMostComposedClips) {
        m_nSoundIndex[m_nSoundCount++] = index;
    }
}

int CClipPromptPlayer::GetSoundIndex_NumberCount(unsigned char n) {
    if (n < 1 || n > kMostOrdinal) {
        return 0;
    }
    // The ordinal clips must lie in a row in the clip table: n = 3 gives T_1_ST + 2, the third
    // one.
    InsertSoundIndex(clip::T_1_ST + n - 1);
    return 1;
}

void CClipPromptPlayer::PlaySound_File(int index) {
    // Without a playback thread, or with an empty voice folder name, the clip is dropped silently.
    if (PlayThread() && VoiceFolder()[0]) {
        PlayThread()->PlaySound(VoiceFolder(), index);
    }
}

void CClipPromptPlayer::PlaySound_File(const int* indices, int count) {
    for (int i = 0; indices && i < count; ++i) {
        PlaySound_File(indices[i]);
    }
}

CClipPromptPlayer::EReminder CClipPromptPlayer::SpokenReminder(uint8_t stage) const {
    struct SStageReminder {
        EReminder reminder;
        unsigned switchOffset;
    };
    static constexpr SStageReminder kStages[] = {
        {REMINDER_LAST, SWendaxCfg_Option::kLastReminder},
        {REMINDER_SECOND, SWendaxCfg_Option::kSecondReminder},
        {REMINDER_FIRST, SWendaxCfg_Option::kFirstReminder},
    };
    // Stages 1 to 3 of an ordinary turn, 4 to 6 of a freeway exit.
    if (stage < 1 || stage > 6) {
        return REMINDER_NONE;
    }
    // The two groups of three share the rows: stage 5 gives (5 - 1) % 3 = 1, the second reminder.
    const SStageReminder& row = kStages[(stage - 1) % 3];
    return Option(row.switchOffset) == 1 ? row.reminder : REMINDER_NONE;
}

void CClipPromptPlayer::Sound_PostionDevice(_EPlaySoundDeviceStatus status) {
    switch (status) {
        case PLAYSOUND_VOICENAVI_START:
            PlaySound_File(clip::O_VOICENAVI_START);
            break;
        case PLAYSOUND_SATELLITE_SEARCH:
            PlaySound_File(clip::O_SAT_POS);
            break;
        case PLAYSOUND_POSITION_FIXED:
            PlaySound_File(clip::O_SAT_OK);
            break;
        default:
            break;  // a planned route is not announced by clips
    }
}

void CClipPromptPlayer::PlaySound_SpeedCamera(unsigned char kind) {
    // Kinds 0 to 4 share one clip; higher kinds stay silent.
    if (kind <= kMostCameraKind) {
        PlaySound_File(clip::O_SPEEDCAMERA);
    }
}

void CClipPromptPlayer::PlaySound_MyPOI(unsigned short*) {
    PlaySound_File(clip::O_APPROACH_MYPOI);
}

void CClipPromptPlayer::PlaySound_Speedy() {
    PlaySound_File(clip::O_SPEEDY);
}

void CClipPromptPlayer::PlaySound_OverSpeed() {
    PlaySound_File(clip::OVERSPEED);
}

void CClipPromptPlayer::PlaySound_SpeedCamera_Beep() {
    PlaySound_File(clip::SpeedCamera);
}

void CClipPromptPlayer::PlaySound_Startup() {
    PlaySound_File(clip::StartUP);
}

// A kind other than these three adds nothing, which leaves the prompt empty and so silent.
void CClipPromptPlayer::InsertOneWord(uint8_t kind, uint8_t layer) {
    if (kind == kKindKeepLeft) {
        InsertSoundIndex(layer == kLayerA ? clip::T_KEEP : clip::T_RLAND);
    } else if (kind == kKindKeepRight) {
        InsertSoundIndex(clip::T_LLAND);
    } else if (kind == kKindStraight) {
        InsertSoundIndex(clip::T_KEEP);
    }
}

void CClipPromptPlayer::Sound_NaviResult_Turn(SRtPathNavInfo* info, int follow, unsigned char layer) {
    ResetSoundIndexArray();
    if (!info) {
        return;
    }
    const EReminder reminder = SpokenReminder(info->voiceStage);
    if (reminder == REMINDER_NONE) {
        return;
    }
    const uint8_t code = info->situation;
    const auto kind = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(info->guidance));
    // A code with its own wording whose turn kind SaysOwnWording rejects gets no lane word either:
    // the buffer stays empty and nothing is played.
    if (!HasOwnWording(code, reminder == REMINDER_FIRST)) {
        InsertOneWord(kind, layer);
    } else if (SaysOwnWording(code, kind)) {
        InsertTurn(code, kind, info->exitNumber, reminder);
    }
    // Queued ahead of the buffer, so it is heard first; the count check keeps a lone "then" from
    // being played.
    if (follow && reminder == REMINDER_LAST && ComposedCount() > 0) {
        PlaySound_File(clip::A_THEN);
    }
    PlayComposed();
}

void CClipPromptPlayer::Sound_NaviResult_NextTurnDist_Follow(SRtPathNav* nav, unsigned int distance,
                                                             unsigned char layer) {
    ResetSoundIndexArray();
    if (!nav) {
        return;
    }
    const uint8_t code = nav->situation;
    const auto kind = static_cast<uint8_t>(GetRouteVoiceGuidanceTurn(nav->guidance));
    // Passing false means that a code worded only at the first reminder gets a lane word here.
    if (!HasOwnWording(code, false)) {
        InsertOneWord(kind, layer);
    } else if (SaysOwnWording(code, kind)) {
        InsertFarTurn(code, kind);
    }
    PlayFarTurn(distance);
}

void CClipPromptPlayer::PlayFarTurn(unsigned int distance) {
    if (ComposedCount() == 0) {
        return;
    }
    PlaySound_File(clip::A_THEN);
    const int distanceClip = GetSoundFileDistanceIndex(distance);
    if (distanceClip != kNoClip) {
        PlaySound_File(distanceClip);
    }
    PlayComposed();
}

}  // namespace voice
