// The Mandarin arrival prompts and freeway facility hints.
#include "voice/clip_table.h"
#include "voice/mandarin_player.h"
#include "voice/prompt_clips.h"

namespace {

constexpr uint8_t kSideLeft = 1;
constexpr uint8_t kSideRight = 2;
constexpr unsigned char kMostRampHint = 8;

// A side other than 1 or 2 gives kNoClip, which InsertArrival takes as a prompt without a side
// word.
int SideClip(uint8_t side) {
    return side == kSideLeft    ? clip::O_L_SIDE
           : side == kSideRight ? clip::O_R_SIDE
                                : CNaviPlaySoundFile_Mandrian::kNoClip;
}

}  // namespace

void CNaviPlaySoundFile_Mandrian::Sound_VoiceEnd_NextTurnDist(int kind, uint8_t side, uint8_t stage,
                                                              uint32_t distance) {
    ResetSoundIndexArray();
    InsertArrival(kind == 0, SideClip(side), stage, distance);
    PlayComposed();
}

// Stage 1 speaks the measured distance without a side and says nothing when that distance has no
// clip. Stage 2 uses the D_200 clip whatever distance holds. Stage 3 at a destination on the left
// queues O_APPROACH_TARGET, O_L_SIDE, O_VOICENAVI_END. Other stages add nothing.
void CNaviPlaySoundFile_Mandrian::InsertArrival(bool destination, int sideClip, uint8_t stage,
                                                uint32_t distance) {
    const int stop = destination ? clip::O_TARGET : clip::O_STOP;
    if (stage == 1) {
        const int distanceClip = GetSoundFileDistanceIndex(distance);
        if (distanceClip != kNoClip) {
            InsertSoundIndex(clip::A_AHEAD);
            InsertSoundIndex(distanceClip);
            InsertSoundIndex(stop);
        }
        return;
    }
    if (stage == 2) {
        InsertSoundIndex(clip::A_AHEAD);
        InsertSoundIndex(clip::D_200);
        InsertSoundIndex(stop);
    } else if (stage == 3) {
        InsertSoundIndex(destination ? clip::O_APPROACH_TARGET : clip::O_APPROACH_STOP);
    } else {
        return;
    }
    if (sideClip != kNoClip) {
        InsertSoundIndex(sideClip);
    }
    if (stage == 3 && destination) {
        InsertSoundIndex(clip::O_VOICENAVI_END);
    }
}

// Splits the code HintFacility builds as 3 x group + window: 7 gives 7 % 3 = 1, D_1K, and 7 / 3 =
// 2, S_TOLL. Codes above 8 would index past kFacility. The clips bypass the composing buffer, and
// the name is not spoken.
void CNaviPlaySoundFile_Mandrian::PlaySound_RampHint(unsigned char code, unsigned short*) {
    static constexpr int kWindowDistance[] = {clip::D_2K, clip::D_1K, clip::D_500};
    static constexpr int kFacility[] = {clip::S_REST, clip::S_PARKING, clip::S_TOLL};
    if (code > kMostRampHint) {
        return;
    }
    PlaySound_File(clip::A_AHEAD);
    PlaySound_File(kWindowDistance[code % 3]);
    PlaySound_File(kFacility[code / 3]);
}
