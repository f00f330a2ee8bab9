#pragma once
// The icon drawing state: the icon made current by a Begin call (raster/icon_select.h), the global
// icon opacity and brightness, and the exported routine pointer MDibBitBlt through which every
// caller draws rectangles of that icon onto the batch-draw target (drawing/batch_draw.h).
//
// All of it belongs to the drawing thread and is unguarded, like the batch-draw target.
#include <cstdint>

// The icon of the last successful Begin as the blit routines read it. A Begin writes only the
// fields of its mode; the others keep an earlier icon's values and its routine never reads them.
struct IconBlitState {
    unsigned char active;  // 1 from a successful Begin until MDibEndIcon
    int32_t width;         // from the icon's info header
    int32_t height;
    int32_t height_minus_one;                // picture row y is stored row height_minus_one - y
    const unsigned char* bits;               // pixel rows, bottom-up
    int32_t stride;                          // bytes per stored pixel row
    const unsigned char* palette;            // entries blue, green, red, reserved
    const unsigned char* inverse_alpha_row;  // blend row 255 - opacity (opacity modes)
    const unsigned char* alpha_row;          // blend row opacity (opacity modes)
    int32_t bit_count;
    uint32_t key;               // colour key 0x00BBGGRR (colour-key modes)
    int32_t brightness;         // added to each 8-bit channel by the Bright routines
    const unsigned char* mask;  // 8-bit mask plane, null when the icon has none
    int32_t mask_stride;        // bytes per mask row (icons with a mask plane)
};

extern IconBlitState g_icon_state;

// Global icon opacity 0..255, initially 255: 0 makes every Begin end icon drawing, 1..254 turns
// every Begin into its opacity form with this opacity.
extern int32_t g_icon_opacity;

// Draws the icon rectangle of width x height whose top-left pixel is (srcX, srcY) with its
// top-left at (x, y) of the target; rows of both count from the top of the picture. 1 when it ran
// to the end (also with nothing to draw), 0 without an active icon and batch draw or when
// clipping to the icon and the target leaves nothing.
using IconBlitFn = int (*)(int x, int y, int srcX, int srcY, int width, int height);

// The routine chosen by the last Begin call; callers read it at each call. Initially
// IconBlt_Plain_16; MDibEndIcon leaves it as it is.
extern IconBlitFn MDibBitBlt;

// Clears the active byte; every routine then returns 0.
void MDibEndIcon();
// Stores the brightness (unchecked) and returns the one before. It decides at each Begin whether a
// Bright routine is chosen, and a Bright routine reads it again at every call.
int MDibIconSetBrightness(int value);
// Stores value clamped to 0..255 as g_icon_opacity and returns the one before.
int MDibIconSetOpacity(int value);

// The 32 routines MDibBitBlt can hold, by mode, mask plane, brightness and target depth.
int IconBlt_Plain_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_Plain_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_PlainBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_PlainBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_PlainMask_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_PlainMask_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_PlainMaskBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_PlainMaskBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_Opacity_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_Opacity_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_OpacityBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_OpacityBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_OpacityMask_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_OpacityMask_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_OpacityMaskBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_OpacityMaskBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKey_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKey_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyMask_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyMask_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyMaskBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyMaskBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacity_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacity_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacityBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacityBright_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacityMask_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacityMask_24(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacityMaskBright_16(int x, int y, int srcX, int srcY, int width, int height);
int IconBlt_ColorKeyOpacityMaskBright_24(int x, int y, int srcX, int srcY, int width, int height);
