// The English arrival prompts and freeway facility hints.
#include "voice/clip_table.h"
#include "voice/english_player.h"
#include "voice/prompt_clips.h"

namespace {

constexpr uint8_t kSideLeft = 1;
constexpr uint8_t kSideRight = 2;
constexpr unsigned char kMostRampHint = 8;
constexpr int kNoClip = voice::CClipPromptPlayer::kNoClip;

// A side other than 1 or 2 has no clip, and the arrival prompt then leaves the side out.
int SideClip(uint8_t side) {
    return side == kSideLeft ? clip::O_L_SIDE : side == kSideRight ? clip::O_R_SIDE : kNoClip;
}

}  // namespace

void CNaviPlaySoundFile_English::Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage,
                                                             uint32_t distance) {
    ResetSoundIndexArray();
    InsertArrival(kind == 0, SideClip(side), stage, distance);
    PlayComposed();
}

void CNaviPlaySoundFile_English::InsertArrival(bool destination, int sideClip, uint8_t stage,
                                               uint32_t distance) {
    // The last stage names no distance: a destination on the left gives O_APPROACH_TARGET,
    // O_L_SIDE, O_VOICENAVI_END.
    if (stage == 3) {
        InsertSoundIndex(destination ? clip::O_APPROACH_TARGET : clip::O_APPROACH_STOP);
        if (sideClip != kNoClip) {
            InsertSoundIndex(sideClip);
        }
        if (destination) {
            InsertSoundIndex(clip::O_VOICENAVI_END);
        }
        return;
    }
    // Stage 2 says 200 m whatever distance holds; stage 1 rounds down, so 730 m is said as 700.
    const int distanceClip = stage == 2 ? clip::D_200 : GetSoundFileDistanceIndex(distance);
    // Stage 1 under 50 m has no distance clip, so the buffer stays empty and nothing is played.
    if ((stage != 1 && stage != 2) || distanceClip == kNoClip) {
        return;
    }
    if (destination) {
        InsertSoundIndex(clip::O_TARGET);
    } else {
        InsertSoundIndex(clip::A_FIXFOR);
        InsertSoundIndex(clip::O_STOP);
    }
    InsertSoundIndex(clip::A_FOR);
    InsertSoundIndex(distanceClip);
    if (stage == 2 && sideClip != kNoClip) {
        InsertSoundIndex(sideClip);
    }
}

void CNaviPlaySoundFile_English::PlaySound_RampHint(unsigned char code, unsigned short*) {
    static constexpr int kWindowDistance[] = {clip::D_2K, clip::D_1K, clip::D_500};
    static constexpr int kFacility[] = {clip::S_REST, clip::S_PARKING, clip::S_TOLL};
    if (code > kMostRampHint) {
        return;
    }
    // The code packs two choices as 3 * facility + window: code 5 gives 5 / 3 = 1, S_PARKING, and
    // 5 % 3 = 2, D_500. The limit of 8 keeps both indices inside their tables.
    PlaySound_File(kFacility[code / 3]);
    PlaySound_File(clip::A_FOR);
    PlaySound_File(kWindowDistance[code % 3]);
}
