// Over-speed: faster than the speed limit of the road's layer gives one warning, and then none for
// 180 seconds however long the car stays too fast.
#include "app/settings/system_config_blocks.h"
#include "foundation/tick_clock.h"
#include "voice/navi_check_state.h"
#include "voice/play_sound_navi_bond.h"

namespace voice {

namespace {

constexpr uint32_t kSilentMs = 179999;  // the latch clears once more than this has passed
constexpr uint8_t kOverSpeedSound = 2;

}  // namespace

void CPlaySoundNaviBond::Sound_Speed(uint16_t speed, uint8_t layer) {
    const uint8_t mode = Option(SWendaxCfg_Option::kSpeedWarning);
    if (mode == 0) {
        return;
    }
    SNaviCheckState& state = NaviCheckState();
    const uint32_t now = MGetTickCount();
    if (state.overSpeedLatch && now - state.overSpeedTick > kSilentMs) {
        state.overSpeedLatch = false;
    }
    const uint8_t limit = LayerSpeed(layer);
    if (limit == 0 || state.overSpeedLatch || limit >= speed) {
        return;
    }
    state.overSpeedLatch = true;
    state.overSpeedTick = now;
    if (mode == kOverSpeedSound) {
        PlaySound_OverSpeed();
    } else {
        PlaySound_Speedy();
    }
}

}  // namespace voice
