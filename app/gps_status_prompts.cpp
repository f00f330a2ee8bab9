/*
 * Keeps one replaceable prompt player that is never null: a silent one stands in until another is
 * set, and again after null is passed.
 */
#include "app/gps_status_prompts.h"

namespace {

class CSilentGPSStatusPrompts final : public IGPSStatusPrompts {
public:
    void StopPlay(CPlaySoundNaviBond*) override {}
    void Sound_PostionDevice(CPlaySoundNaviBond*, int) override {}
};

CSilentGPSStatusPrompts g_silent;
IGPSStatusPrompts* g_pPrompts = &g_silent;

}  // namespace

IGPSStatusPrompts& GPSStatusPrompts() {
    return *g_pPrompts;
}

void SetGPSStatusPrompts(IGPSStatusPrompts* prompts) {
    g_pPrompts = prompts ? prompts : &g_silent;
}
