/*
 * Keeps one lazily created pulse for the process and turns its value into colour shifts. Advancing
 * feeds the interpolation the seconds elapsed on the watch, and the caller passes the result to
 * the colour function.
 */
#include "mapview/scenes/map_atlas_scene_pulse.h"

#include <memory>

#include "foundation/math_tables.h"
#include "foundation/mstring.h"
#include "foundation/tick_clock.h"
#include "raster/dib.h"

namespace {

struct SRouteArrowPulse {
    CTiming watch;
    CInOutInterpolation value;
};

std::unique_ptr<SRouteArrowPulse>& Pulse() {
    static std::unique_ptr<SRouteArrowPulse> pulse;
    return pulse;
}

}  // namespace

int AdvanceRouteArrowPulse() {
    std::unique_ptr<SRouteArrowPulse>& pulse = Pulse();
    if (!pulse) {
        pulse = std::make_unique<SRouteArrowPulse>();
        pulse->value.Setup(-kRouteArrowPulseReach, kRouteArrowPulseReach, kRouteArrowPulseSeconds);
    }
    pulse->value.InterpolateRepeat(pulse->watch.sec());
    // Restarted after the reading, so the next call adds only its own interval.
    pulse->watch.reset();
    return static_cast<int>(pulse->value.GetValue());
}

// With d = 100 a channel of 200 clips to 255; with d = -255 any channel becomes 0.
uint32_t PulseColour(uint32_t colour, int d) {
    const int red = MClipByte(static_cast<int>(MGetRed(colour)) + d);
    const int green = MClipByte(static_cast<int>(MGetGreen(colour)) + d);
    const int blue = MClipByte(static_cast<int>(MGetBlue(colour)) + d);
    return MRGB(red, green, blue);
}

void ResetRouteArrowPulse() {
    Pulse().reset();
}
