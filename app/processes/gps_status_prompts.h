#pragma once
// The GPS-status voice prompts: stopping what the navigation voice plays and announcing that the
// position device gained (0 with a route, 2 without) or lost (1) its fix, or that a route was
// planned (3). The notices are the voice players' own: the voice prompts install the prompts that
// say them as the library loads. Without them (the application core alone, as in its tests) the
// player stops through its own StopPlay and the announcements are silent. Tests install a recorder.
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
