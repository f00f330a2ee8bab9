/*
 * Keeps the one current texture and decides which set of rasterisers the five pointers hold and
 * whether they may draw. Loading copies pointers to the image's rows, palette and mask, not the
 * pixels, so the image must stay alive for as long as it is drawn from. Two switches work side by
 * side: g_texture_on names the installed set, while g_texture_drawing opens or closes drawing for
 * both sets.
 */
#include "drawing/texture_state.h"

#include "drawing/perspective_triangles.h"
#include "drawing/texels.h"
#include "drawing/textured_polygons.h"
#include "drawing/textured_quadrangles.h"
#include "drawing/textured_triangles.h"

int32_t g_texture_on = 0;
unsigned char g_texture_valid = 0;
unsigned char g_texture_drawing = 0;
unsigned int g_texture_color = 0;
int32_t g_tex_width = 0;
int32_t g_tex_height = 0;
int32_t g_tex_right = 0;
int32_t g_tex_bottom = 0;
int32_t g_tex_line = 0;
unsigned char* g_tex_bits = nullptr;
const tagRGBQUAD* g_tex_palette = nullptr;
unsigned char* g_tex_mask = nullptr;
int32_t g_tex_mask_line = 0;
int32_t g_tex_bit_count = 0;
int32_t g_tex_reader_bit_count = 0;

// The plain set matches g_texture_on starting at 0. The two must agree from the start, because
// MDibTextureOn swaps the pointers only when the state changes.
TriangleTextureFn MTriangleTexture = TriangleTextureColor;
TriangleTextureCorrectFn MTriangleTextureCorrect = TriangleTextureCorrectColor;
QuadrangleTextureFn MQuadrangleTexture = QuadrangleTextureColor;
PolygonTextureFn MPolygonTexture = PolygonColor;
PolygonTextureBorderFn MPolygonTextureBorder = PolygonColorBorder;

namespace {

void InstallRasterisers(bool textured) {
    MTriangleTexture = textured ? TriangleTexture : TriangleTextureColor;
    MTriangleTextureCorrect = textured ? TriangleTextureCorrect : TriangleTextureCorrectColor;
    MQuadrangleTexture = textured ? QuadrangleTexture : QuadrangleTextureColor;
    MPolygonTexture = textured ? PolygonTexture : PolygonColor;
    MPolygonTextureBorder = textured ? PolygonTextureBorder : PolygonColorBorder;
}

// A texture that cannot be used: the plain rasterisers may go on drawing, the textured ones may not.
int Refuse() {
    g_texture_valid = 0;
    // The result 1 means only that plain drawing is open. g_texture_valid stays 0, so a later
    // MDibTextureOn(1) closes drawing again.
    if (g_texture_on == 0) {
        g_texture_drawing = 1;
        return 1;
    }
    MDibEndTexture();
    return 0;
}

// The readers of the texture's depth, installed only when the depth changes.
bool SelectTexelSlots(int bitCount) {
    if (bitCount == g_tex_reader_bit_count) {
        return true;
    }
    if (!InstallTexelSlots(bitCount)) {
        return false;
    }
    g_tex_reader_bit_count = bitCount;
    return true;
}

}  // namespace

int MDibBeginTexture(M_DIB* texture) {
    // A missing texture is refused like an unusable one: with texturing on, the textured set must
    // not go on drawing from the rows of a texture that was loaded before.
    if (MDibIsExist(texture) == 0) {
        return Refuse();
    }
    const tagBITMAPINFOHEADER& header = texture->lpbi->bmiHeader;
    const int bitCount = header.biBitCount;
    if (!SelectTexelSlots(bitCount)) {
        return Refuse();
    }
    g_tex_bit_count = bitCount;
    g_tex_palette = bitCount == 8 ? MDibPalette(texture->lpbi) : nullptr;
    g_tex_bits = texture->lpBits;
    g_tex_mask = texture->lpMask;
    if (g_tex_mask != nullptr) {
        g_tex_mask_line = static_cast<int32_t>(MDibMaskStride(header.biWidth));
    }
    // Kept in 64 bits until its range is checked, because g_tex_line holds only 32.
    const int64_t stride = MDibRowStride(header.biWidth, bitCount);
    // The bits, palette and mask already belong to the new image here, while the sizes are still
    // the earlier ones. Refuse clears g_texture_valid, which keeps the textured fills from using
    // that mixture.
    if (g_tex_bits == nullptr || header.biWidth < 1 || header.biHeight < 1 || stride <= 0 || stride > INT32_MAX) {
        return Refuse();
    }
    g_tex_width = header.biWidth;
    g_tex_height = header.biHeight;
    g_tex_right = g_tex_width - 1;
    g_tex_bottom = g_tex_height - 1;
    g_tex_line = static_cast<int32_t>(stride);
    g_texture_drawing = 1;
    g_texture_valid = 1;
    return 1;
}

// Of the texture's own data only the mask pointer is cleared. Bits, palette and sizes keep their
// last values, so g_texture_valid has to be tested before they are used.
void MDibEndTexture() {
    g_tex_mask = nullptr;
    g_texture_valid = 0;
    g_texture_drawing = 0;
}

unsigned int MDibSetTextureColor(unsigned int colour) {
    const unsigned int previous = g_texture_color;
    g_texture_color = colour;
    return previous;
}

int MDibTextureOn(int on) {
    const int previous = g_texture_on;
    if (on == 0) {
        // Switching on never opens drawing by itself: a loaded texture has already set the flag to
        // 1 in MDibBeginTexture.
        g_texture_drawing = 1;
    } else if (g_texture_valid == 0) {
        g_texture_drawing = 0;
    }
    // Any non-zero value counts as 1, so MDibTextureOn(5) after MDibTextureOn(1) installs nothing
    // anew.
    const int32_t state = on != 0 ? 1 : 0;
    if (state != g_texture_on) {
        InstallRasterisers(state != 0);
        g_texture_on = state;
    }
    return previous;
}
