/*
 * Holds the shared icon drawing state; its setters leave the routine already chosen in place.
 */
#include "raster/icon_state.h"

#include <algorithm>

IconBlitState g_icon_state = {};
int32_t g_icon_opacity = 255;
// Starts non-null, so a call before any Begin returns 0.
IconBlitFn MDibBitBlt = IconBlt_Plain_16;

void MDibEndIcon() {
    g_icon_state.active = 0;
}

int MDibIconSetBrightness(int value) {
    const int previous = g_icon_state.brightness;
    g_icon_state.brightness = value;
    return previous;
}

int MDibIconSetOpacity(int value) {
    const int previous = g_icon_opacity;
    g_icon_opacity = std::clamp(value, 0, 255);
    return previous;
}
