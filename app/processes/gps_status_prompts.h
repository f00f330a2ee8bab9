#pragma once
// The GPS-status voice prompts: stopping what the navigation voice plays and announcing that the
// position device gained (0 with a route, 2 without) or lost (1) its fix. By default the player
// stops through its own StopPlay and the announcements are silent: the voice players do not offer
// them yet, and the voice subsystem installs the real prompts. Tests install a recorder.
class CPlaySoundNaviBond;

enum EPositionDevicePrompt : int {
    POSITION_PROMPT_FIXED_ON_ROUTE = 0,
    POSITION_PROMPT_LOST = 1,
    POSITION_PROMPT_FIXED = 2,
};

class IGPSStatusPrompts {
public:
    virtual ~IGPSStatusPrompts() = default;
    virtual void StopPlay(CPlaySoundNaviBond* player) = 0;
    virtual void Sound_PostionDevice(CPlaySoundNaviBond* player, int prompt) = 0;
};

IGPSStatusPrompts& GPSStatusPrompts();
// Installs prompts; null restores the default.
void SetGPSStatusPrompts(IGPSStatusPrompts* prompts);
