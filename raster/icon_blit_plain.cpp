// Plain icon routines for icons without a mask plane: the icon's colour (or its brightened form)
// is stored without reading the target. A same-depth plain copy moves whole rows.
#include "raster/icon_pixels.h"
#include "raster/icon_state.h"

using namespace icon_pixels;

int IconBlt_Plain_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kPlain, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_Plain_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kPlain, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_PlainBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_PlainBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kBright, 24>(x, y, srcX, srcY, width, height);
}
