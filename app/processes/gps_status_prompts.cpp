/*
 * Keeps one process-wide pointer to the prompts in use; it starts at a built-in object, so the
 * accessor has a target even when nothing was installed.
 */
#include "app/processes/gps_status_prompts.h"

#include "guidance/play_sound_navi_bond.h"

namespace {

class CDefaultGPSStatusPrompts final : public IGPSStatusPrompts {
public:
    void StopPlay(CPlaySoundNaviBond* player) override {
        if (player) {
            player->StopPlay();
        }
    }
    void Sound_PostionDevice(CPlaySoundNaviBond*, int) override {}
};

CDefaultGPSStatusPrompts g_default;
IGPSStatusPrompts* g_pPrompts = &g_default;

}  // namespace

IGPSStatusPrompts& GPSStatusPrompts() {
    return *g_pPrompts;
}

// Only the pointer is kept: an installed object must outlive its use here.
void SetGPSStatusPrompts(IGPSStatusPrompts* prompts) {
    g_pPrompts = prompts ? prompts : &g_default;
}
