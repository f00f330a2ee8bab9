/*
 * Forwards stop and position prompts to the player passed in, keeping no state.
 */
#include "voice/position_notices.h"

#include "voice/play_sound_navi_bond.h"

namespace voice {

void CPositionNotices::StopPlay(::CPlaySoundNaviBond* player) {
    if (player) {
        player->StopPlay();
    }
}

void CPositionNotices::Sound_PostionDevice(::CPlaySoundNaviBond* player, int prompt) {
    // The cast yields null for a null player too, so that case stays silent.
    if (auto* voicePlayer = dynamic_cast<CPlaySoundNaviBond*>(player)) {
        voicePlayer->Sound_PostionDevice(static_cast<_EPlaySoundDeviceStatus>(prompt));
    }
}

}  // namespace voice
