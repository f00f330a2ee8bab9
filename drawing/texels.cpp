/*
 * Reads and writes single texels of the current texture at three depths. Each format struct knows
 * only its own bytes, and the shared templates add addressing, wrapping and range tests; the
 * exported functions are instances of these that fit the slots. All of them work on the global
 * texture state, so the installed routines must match the depth of the texture that state
 * describes.
 */
#include "drawing/texels.h"

#include <cstdint>

#include "drawing/texture_state.h"

namespace {

// Texel formats: where a texel lies in its row, how it reads as a colour and how a colour is stored.
struct Texel16 {
    static constexpr int kBytes = 2;
    static unsigned int Read(const unsigned char* texel) {
        // The low byte comes first. Red moves to bits 3 to 7, green to 10 to 15 and blue to 19 to
        // 23, with the lower bits of each channel left 0, so 0xFFFF reads as 0xF8FCF8.
        const unsigned int p = texel[0] | (texel[1] << 8);
        return ((p & 0xF800) >> 8) | ((p & 0x07E0) << 5) | ((p & 0x1F) << 19);
    }
    static void Write(unsigned char* texel, unsigned int colour) {
        const unsigned short p = MColorToRGB565(colour);
        texel[0] = static_cast<unsigned char>(p);
        texel[1] = static_cast<unsigned char>(p >> 8);
    }
};

struct Texel24 {
    static constexpr int kBytes = 3;
    static unsigned int Read(const unsigned char* texel) { return MRGB(texel[2], texel[1], texel[0]); }
    static void Write(unsigned char* texel, unsigned int colour) {
        texel[0] = static_cast<unsigned char>(MGetBlue(colour));
        texel[1] = static_cast<unsigned char>(MGetGreen(colour));
        texel[2] = static_cast<unsigned char>(MGetRed(colour));
    }
};

// Has no Write, because a texel here is a palette index and not a colour; this is why the 8-bit
// setter slots are null.
struct Texel8 {
    static constexpr int kBytes = 1;
    static unsigned int Read(const unsigned char* texel) {
        const tagRGBQUAD& entry = g_tex_palette[*texel];
        return MRGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
    }
};

// The result is 64-bit so that the products with the line size are not formed in int.
int64_t TextureRow(int y) {
    return int64_t{g_tex_bottom} - y;
}

template <typename T>
unsigned char* TexelAt(int x, int y) {
    return g_tex_bits + int64_t{g_tex_line} * TextureRow(y) + int64_t{T::kBytes} * x;
}

bool IsInTexture(int x, int y) {
    return x >= 0 && x < g_tex_width && y >= 0 && y < g_tex_height;
}

int Wrap(int value, int period) {
    // The remainder takes the sign of value: with period 64, -1 leaves -1 and becomes 63, while
    // -64 leaves 0. The period must not be 0.
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

template <typename T>
unsigned int ReadWrapped(int x, int y) {
    return T::Read(TexelAt<T>(WrapTexelX(x), WrapTexelY(y)));
}

template <typename T>
unsigned int ReadChecked(int x, int y) {
    // The drawing flag is tested first, so the texture's size and bits are not touched while it is
    // off. The 0 returned on failure is also the colour black.
    return g_texture_drawing != 0 && IsInTexture(x, y) ? T::Read(TexelAt<T>(x, y)) : 0;
}

template <typename T>
int WriteUnchecked(int x, int y, unsigned int colour, int mask) {
    T::Write(TexelAt<T>(x, y), colour);
    // A mask such as -1 changes the colour only. The mask plane has its own line size and one byte
    // per texel, but uses the same row order.
    if (g_tex_mask != nullptr && mask >= 0 && mask <= 255) {
        g_tex_mask[int64_t{g_tex_mask_line} * TextureRow(y) + x] = static_cast<unsigned char>(mask);
    }
    return 1;
}

template <typename T>
int WriteChecked(int x, int y, unsigned int colour, int mask) {
    return g_texture_drawing != 0 && IsInTexture(x, y) ? WriteUnchecked<T>(x, y, colour, mask) : 0;
}

}  // namespace

TexelGetFn g_get_texel = MDibGetTexturePixelWrap_16;
TexelGetFn g_get_texel_checked = MDibGetTexturePixel_16;
TexelSetFn g_set_texel_checked = MDibSetTexturePixel_16;
TexelSetFn g_set_texel = MDibSetTexturePixelN_16;

int WrapTexelX(int x) {
    return Wrap(x, g_tex_width);
}

int WrapTexelY(int y) {
    return Wrap(y, g_tex_height);
}

unsigned char TextureMaskAt(int x, int y) {
    // Answered before any wrapping, so the texture size is not needed without a plane.
    if (g_tex_mask == nullptr) {
        return 255;
    }
    // Wraps as the readers do, so a mask byte and a colour fetched with the same x and y belong to
    // the same texel.
    const int column = WrapTexelX(x);
    return g_tex_mask[int64_t{g_tex_mask_line} * TextureRow(WrapTexelY(y)) + column];
}

unsigned int MDibGetTexturePixelWrap_16(int x, int y) {
    return ReadWrapped<Texel16>(x, y);
}

unsigned int MDibGetTexturePixelWrap_24(int x, int y) {
    return ReadWrapped<Texel24>(x, y);
}

unsigned int MDibGetTexturePixelWrap_8(int x, int y) {
    return ReadWrapped<Texel8>(x, y);
}

unsigned int MDibGetTexturePixel_16(int x, int y) {
    return ReadChecked<Texel16>(x, y);
}

unsigned int MDibGetTexturePixel_24(int x, int y) {
    return ReadChecked<Texel24>(x, y);
}

unsigned int MDibGetTexturePixel_8(int x, int y) {
    return ReadChecked<Texel8>(x, y);
}

int MDibSetTexturePixel_16(int x, int y, unsigned int colour, int mask) {
    return WriteChecked<Texel16>(x, y, colour, mask);
}

int MDibSetTexturePixel_24(int x, int y, unsigned int colour, int mask) {
    return WriteChecked<Texel24>(x, y, colour, mask);
}

int MDibSetTexturePixelN_16(int x, int y, unsigned int colour, int mask) {
    return WriteUnchecked<Texel16>(x, y, colour, mask);
}

int MDibSetTexturePixelN_24(int x, int y, unsigned int colour, int mask) {
    return WriteUnchecked<Texel24>(x, y, colour, mask);
}

// The four slots change together so that readers and writers never mix depths. An unknown depth
// leaves the previous routines in place.
bool InstallTexelSlots(int bitCount) {
    switch (bitCount) {
        case 16:
            g_get_texel = MDibGetTexturePixelWrap_16;
            g_get_texel_checked = MDibGetTexturePixel_16;
            g_set_texel_checked = MDibSetTexturePixel_16;
            g_set_texel = MDibSetTexturePixelN_16;
            return true;
        case 24:
            g_get_texel = MDibGetTexturePixelWrap_24;
            g_get_texel_checked = MDibGetTexturePixel_24;
            g_set_texel_checked = MDibSetTexturePixel_24;
            g_set_texel = MDibSetTexturePixelN_24;
            return true;
        case 8:
            g_get_texel = MDibGetTexturePixelWrap_8;
            g_get_texel_checked = MDibGetTexturePixel_8;
            // Callers must check these two for null before writing to a texture of this depth.
            g_set_texel_checked = nullptr;
            g_set_texel = nullptr;
            return true;
        default:
            return false;
    }
}
