#pragma once
// Reading and writing texels of the current texture. Texel (x, y) lies in texture row H − 1 − y
// (rows bottom-up); colours are 0x00BBGGRR. MDibBeginTexture installs the routines of the
// texture's depth in the four slots, so the rasterisers make one indirect call per texel and never
// test the depth; before the first texture they hold the 16-bit routines.

// (x, y) → colour.
using TexelGetFn = unsigned int (*)(int x, int y);
// (x, y, colour, mask) → 1 when written. A mask value in 0 .. 255 is stored into the texture's
// mask plane (when it has one); any other value leaves the plane alone.
using TexelSetFn = int (*)(int x, int y, unsigned int colour, int mask);

extern TexelGetFn g_get_texel;          // wraps any x and y into the texture; the rasterisers' reader
extern TexelGetFn g_get_texel_checked;  // 0 outside the texture or while texture drawing is off
extern TexelSetFn g_set_texel_checked;  // 0 outside the texture or while texture drawing is off
extern TexelSetFn g_set_texel;          // no range test; null for 8-bit textures

// Wrapping readers: x is taken modulo the width, y modulo the height (x = −1 reads column W − 1,
// x = W column 0). They do not test whether texture drawing is on.
unsigned int MDibGetTexturePixelWrap_16(int x, int y);
unsigned int MDibGetTexturePixelWrap_24(int x, int y);
unsigned int MDibGetTexturePixelWrap_8(int x, int y);
// Checked readers.
unsigned int MDibGetTexturePixel_16(int x, int y);
unsigned int MDibGetTexturePixel_24(int x, int y);
unsigned int MDibGetTexturePixel_8(int x, int y);
// Checked writers, and the N forms that skip every test but the mask-value test.
int MDibSetTexturePixel_16(int x, int y, unsigned int colour, int mask);
int MDibSetTexturePixel_24(int x, int y, unsigned int colour, int mask);
int MDibSetTexturePixelN_16(int x, int y, unsigned int colour, int mask);
int MDibSetTexturePixelN_24(int x, int y, unsigned int colour, int mask);

// Fills the four slots with the routines of a depth (8, 16 or 24); false for any other depth.
bool InstallTexelSlots(int bitCount);
// Column x and row y taken into the texture as the wrapping readers take them.
int WrapTexelX(int x);
int WrapTexelY(int y);
// The mask byte of texel (x, y) after wrapping; 255 when the texture has no mask plane.
unsigned char TextureMaskAt(int x, int y);
