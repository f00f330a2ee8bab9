// Colour-key icon routines for icons without a mask plane: pixels of the key colour are left out,
// the others copied or blended with the constant opacity. Except for the brightened copy, the
// 16-bit-target routines match a 24-bit icon pixel by its RGB565 form, so every colour in the key's
// 5-6-5 cell is left out.
#include "raster/icon_pixels.h"
#include "raster/icon_state.h"

using namespace icon_pixels;

int IconBlt_ColorKey_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kTrueColourKeyBy565, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKey_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kBright, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyOpacity_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kOpacity | kTrueColourKeyBy565, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyOpacity_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kOpacity, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyOpacityBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kOpacity | kBright | kTrueColourKeyBy565, 16>(x, y, srcX, srcY, width,
                                                                               height);
}

int IconBlt_ColorKeyOpacityBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kOpacity | kBright, 24>(x, y, srcX, srcY, width, height);
}
