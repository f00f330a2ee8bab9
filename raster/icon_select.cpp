#include "raster/icon_select.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "drawing/batch_target.h"
#include "drawing/blend_table.h"
#include "raster/icon_pixels.h"
#include "raster/icon_state.h"

namespace {

// The routine of every combination: [colour key][opacity][mask plane][brightness set][24-bit target].
constexpr IconBlitFn kRoutines[2][2][2][2][2] = {
    {
        // plain
        {{{IconBlt_Plain_16, IconBlt_Plain_24}, {IconBlt_PlainBright_16, IconBlt_PlainBright_24}},
         {{IconBlt_PlainMask_16, IconBlt_PlainMask_24},
          {IconBlt_PlainMaskBright_16, IconBlt_PlainMaskBright_24}}},
        // opacity
        {{{IconBlt_Opacity_16, IconBlt_Opacity_24}, {IconBlt_OpacityBright_16, IconBlt_OpacityBright_24}},
         {{IconBlt_OpacityMask_16, IconBlt_OpacityMask_24},
          {IconBlt_OpacityMaskBright_16, IconBlt_OpacityMaskBright_24}}},
    },
    {
        // colour key
        {{{IconBlt_ColorKey_16, IconBlt_ColorKey_24}, {IconBlt_ColorKeyBright_16, IconBlt_ColorKeyBright_24}},
         {{IconBlt_ColorKeyMask_16, IconBlt_ColorKeyMask_24},
          {IconBlt_ColorKeyMaskBright_16, IconBlt_ColorKeyMaskBright_24}}},
        // colour key with opacity
        {{{IconBlt_ColorKeyOpacity_16, IconBlt_ColorKeyOpacity_24},
          {IconBlt_ColorKeyOpacityBright_16, IconBlt_ColorKeyOpacityBright_24}},
         {{IconBlt_ColorKeyOpacityMask_16, IconBlt_ColorKeyOpacityMask_24},
          {IconBlt_ColorKeyOpacityMaskBright_16, IconBlt_ColorKeyOpacityMaskBright_24}}},
    },
};

constexpr int kInfoHeaderBytes = 40;

// Where the colour key of a colour-key Begin comes from.
struct KeySource {
    bool colour_key;  // false for the plain and opacity modes
    bool from_pixel;  // the key is the icon's pixel (x, y) of stored rows
    uint32_t key;
    int x;
    int y;
};

constexpr KeySource kNoKey{false, false, 0, 0, 0};
KeySource GivenKey(uint32_t key) {
    return {true, false, key, 0, 0};
}
KeySource PixelKey(int x, int y) {
    return {true, true, 0, x, y};
}

int EndIconAndFail() {
    MDibEndIcon();
    return 0;
}

// Null for a target depth other than 16 and 24.
IconBlitFn SelectRoutine(const KeySource& key, bool opacity, bool hasMask, bool bright) {
    if (g_biBitCount != 16 && g_biBitCount != 24) {
        return nullptr;
    }
    return kRoutines[key.colour_key][opacity][hasMask][bright][g_biBitCount == 24];
}

bool FitsInt32(int64_t value) {
    return value >= 1 && value <= std::numeric_limits<int32_t>::max();
}

// Size, row strides and palette from the info header; false for a degenerate size.
bool StoreGeometry(IconBlitState& state, const M_DIB& icon) {
    const tagBITMAPINFOHEADER& header = icon.lpbi->bmiHeader;
    const int64_t stride = MDibRowStride(header.biWidth, header.biBitCount);
    const int64_t maskStride = MDibMaskStride(header.biWidth);
    if (header.biWidth < 1 || header.biHeight < 1 || !FitsInt32(stride) || !FitsInt32(maskStride)) {
        return false;
    }
    state.width = header.biWidth;
    state.height = header.biHeight;
    state.height_minus_one = header.biHeight - 1;
    state.stride = static_cast<int32_t>(stride);
    if (state.mask != nullptr) {
        state.mask_stride = static_cast<int32_t>(maskStride);
    }
    state.palette = reinterpret_cast<const unsigned char*>(icon.lpbi) + kInfoHeaderBytes;
    return true;
}

// The given key, or the colour of the pixel it names; false for a pixel outside the icon or an
// icon depth the routines do not draw.
bool StoreKey(IconBlitState& state, const KeySource& source) {
    if (!source.from_pixel) {
        state.key = source.key;
        return true;
    }
    if (!icon_pixels::IsDrawnDepth(state.bit_count) || source.x < 0 || source.x >= state.width ||
        source.y < 0 || source.y >= state.height) {
        return false;
    }
    const unsigned char* row = state.bits + static_cast<ptrdiff_t>(state.stride) * source.y;
    state.key = icon_pixels::PixelColour(row, state.palette, state.bit_count, source.x);
    return true;
}

// The steps every Begin shares once its opacity is settled (255 = none).
int BeginIcon(M_DIB* icon, const KeySource& key, int opacity) {
    if (g_begin_batch_draw == 0 || !MDibIsExist(icon)) {
        return 0;
    }
    IconBlitState& state = g_icon_state;
    state.bit_count = icon->lpbi->bmiHeader.biBitCount;
    state.bits = icon->lpBits;
    state.mask = icon->lpMask;
    const bool blended = opacity != 255;
    const IconBlitFn routine = SelectRoutine(key, blended, state.mask != nullptr, state.brightness != 0);
    if (routine == nullptr) {
        return EndIconAndFail();
    }
    // Stored before the icon is validated: a later failure leaves it in place with the icon ended.
    MDibBitBlt = routine;
    if (!StoreGeometry(state, *icon) || (key.colour_key && !StoreKey(state, key))) {
        return EndIconAndFail();
    }
    if (blended) {
        state.alpha_row = MGetAlphaTable(static_cast<unsigned char>(opacity));
        state.inverse_alpha_row = MGetAlphaTable(static_cast<unsigned char>(255 - opacity));
    }
    state.active = 1;
    return 1;
}

// The global icon opacity, when below 255, replaces the requested one; 0 ends icon drawing.
int BeginWithOpacity(M_DIB* icon, const KeySource& key, int requested) {
    const int effective = g_icon_opacity != 255 ? std::clamp(g_icon_opacity, 0, 255) : requested;
    if (effective == 0) {
        MDibEndIcon();
        return 1;
    }
    return BeginIcon(icon, key, effective);
}

}  // namespace

int MDibBeginIcon(M_DIB* icon) {
    return BeginWithOpacity(icon, kNoKey, 255);
}

int MDibBeginIconOpacity(M_DIB* icon, unsigned char opacity) {
    return BeginWithOpacity(icon, kNoKey, opacity);
}

int MDibBeginIconColorKey(M_DIB* icon, unsigned int key) {
    return BeginWithOpacity(icon, GivenKey(key), 255);
}

int MDibBeginIconColorKey(M_DIB* icon, int x, int y) {
    return BeginWithOpacity(icon, PixelKey(x, y), 255);
}

int MDibBeginIconColorKeyOpacity(M_DIB* icon, unsigned int key, unsigned char opacity) {
    return BeginWithOpacity(icon, GivenKey(key), opacity);
}

int MDibBeginIconColorKeyOpacity(M_DIB* icon, int x, int y, unsigned char opacity) {
    return BeginWithOpacity(icon, PixelKey(x, y), opacity);
}
