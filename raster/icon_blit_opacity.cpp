// Opacity icon routines for icons without a mask plane: every pixel is blended over the target
// with the constant opacity of the Begin call.
#include "raster/icon_pixels.h"
#include "raster/icon_state.h"

using namespace icon_pixels;

int IconBlt_Opacity_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kOpacity, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_Opacity_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kOpacity, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_OpacityBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kOpacity | kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_OpacityBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kOpacity | kBright, 24>(x, y, srcX, srcY, width, height);
}
