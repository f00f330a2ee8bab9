// Icon routines for icons with an 8-bit mask plane: each pixel is blended over the target by its
// mask byte (0 leaves the target, 255 replaces it), in the plain, opacity, colour-key and
// colour-key-with-opacity modes. Their colour-key test is exact for palette and 24-bit icons.
#include "raster/icon_pixels.h"
#include "raster/icon_state.h"

using namespace icon_pixels;

// The mode flags and the depth are template arguments, so each routine here is a separate
// instantiation of BlitIcon with the same signature. The arguments and the result pass through
// unchanged.
int IconBlt_PlainMask_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask, 16>(x, y, srcX, srcY, width, height);
}

// The number is the depth of the target; the depth of the icon plays no part in choosing the
// routine.
int IconBlt_PlainMask_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_PlainMaskBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask | kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_PlainMaskBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask | kBright, 24>(x, y, srcX, srcY, width, height);
}

// The constant opacity is not a parameter, so it has to be in place before the call; here it
// applies together with the mask byte.
int IconBlt_OpacityMask_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask | kOpacity, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_OpacityMask_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask | kOpacity, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_OpacityMaskBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask | kOpacity | kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_OpacityMaskBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kMask | kOpacity | kBright, 24>(x, y, srcX, srcY, width, height);
}

// Unlike IconBlt_ColorKey_16, this leaves out kTrueColourKeyBy565, so a 24-bit icon pixel must
// equal the key exactly to be skipped. With the key red 255, green 0, blue 255, a pixel with red
// 250 falls in the same 5-6-5 cell (250 >> 3 and 255 >> 3 are both 31), yet it is still blended by
// its mask byte. Adding the flag would drop such pixels.
int IconBlt_ColorKeyMask_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyMask_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyMaskBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask | kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyMaskBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask | kBright, 24>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyOpacityMask_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask | kOpacity, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyOpacityMask_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask | kOpacity, 24>(x, y, srcX, srcY, width, height);
}

// The maskless counterpart, IconBlt_ColorKeyOpacityBright_16, sets kTrueColourKeyBy565 and this
// one does not, so the two can skip different pixels of the same 24-bit icon.
int IconBlt_ColorKeyOpacityMaskBright_16(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask | kOpacity | kBright, 16>(x, y, srcX, srcY, width, height);
}

int IconBlt_ColorKeyOpacityMaskBright_24(int x, int y, int srcX, int srcY, int width, int height) {
    return BlitIcon<kColourKey | kMask | kOpacity | kBright, 24>(x, y, srcX, srcY, width, height);
}
