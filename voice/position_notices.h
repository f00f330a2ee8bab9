#pragma once
// The position and guidance notices of the GPS indicator and route-planning processes, said by
// the active voice player: the application core asks for them through its GPS-status prompts,
// which the voice prompts install as the library loads (InstallVoicePlayers).
#include "app/processes/gps_status_prompts.h"

namespace voice {

class CPositionNotices final : public IGPSStatusPrompts {
public:
    // Drops what the player's play thread still has queued.
    void StopPlay(::CPlaySoundNaviBond* player) override;
    // The player's notice for the prompt (fix gained on a route, fix lost, fix gained, route
    // planned); nothing for a player that is not one of the voice players.
    void Sound_PostionDevice(::CPlaySoundNaviBond* player, int prompt) override;
};

}  // namespace voice
