#pragma once
// M_DIB: every image the library draws or draws into (back buffers, icons, glyphs, textures,
// decoded pictures), with its memory rules, creation, copying and release.
//
// Layout in memory: a 40-byte info header followed, for 1, 2, 4 and 8 bits per pixel, by the full
// palette of 2, 4, 16 or 256 entries (blue, green, red, reserved). Pixel rows are stored bottom-up,
// each padded to a multiple of four bytes; the optional 8-bit mask plane (0 transparent, 255
// opaque) is bottom-up too, with rows of (width + 3) & ~3 bytes.
//
// Ownership: MDibCreate, MDibCreateNoBits and MDibCopy allocate every block with
// new unsigned char[] and MDibRelease frees it with delete[]. A surface made by MDibLinkEx borrows
// its blocks and is forgotten with MDibDelink, never released. Nothing is reference-counted.
#include <cstdint>

struct tagBITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(tagBITMAPINFOHEADER) == 40, "the info header is the 40-byte BMP layout");

struct tagRGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
};
static_assert(sizeof(tagRGBQUAD) == 4, "palette entries are four bytes");

// The palette entries follow the header; reach them through MDibPalette().
struct tagBITMAPINFO {
    tagBITMAPINFOHEADER bmiHeader;
};

struct M_DIB {
    tagBITMAPINFO* lpbi;    // info header and palette
    unsigned int alpha;     // opacity of the whole image, 255 = opaque
    unsigned char* lpBits;  // pixel rows, bottom-up
    unsigned char* lpMask;  // optional 8-bit plane, null when none
};

// --- Colours: 32-bit words 0x00BBGGRR (red in the low byte) -------------------------------------

inline constexpr unsigned int MRGB(unsigned int red, unsigned int green, unsigned int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
inline constexpr unsigned int MGetRed(unsigned int colour) {
    return colour & 0xFF;
}
inline constexpr unsigned int MGetGreen(unsigned int colour) {
    return (colour >> 8) & 0xFF;
}
inline constexpr unsigned int MGetBlue(unsigned int colour) {
    return (colour >> 16) & 0xFF;
}

// Colour 0x00BBGGRR to an RGB565 pixel (red in bits 11-15, green 5-10, blue 0-4).
inline constexpr unsigned short MColorToRGB565(unsigned int colour) {
    return static_cast<unsigned short>(((colour << 8) & 0xF800) | ((colour >> 5) & 0x07E0) |
                                       ((colour << 8) >> 27));
}
// Three 8-bit channels to an RGB565 pixel.
inline constexpr unsigned short MChannelsToRGB565(unsigned int red, unsigned int green, unsigned int blue) {
    return static_cast<unsigned short>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | ((blue & 0xFF) >> 3));
}
// RGB565 pixel widened to 0x00BBGGRR; the low bits of each channel become zero.
inline constexpr unsigned int MRGB565ToColor(unsigned int pixel) {
    return MRGB((pixel & 0xF800) >> 8, (pixel & 0x07E0) >> 3, (pixel << 3) & 0xFF);
}

// --- Geometry of a surface --------------------------------------------------------------------

// Bytes of one pixel row: ((width × bitCount + 31) >> 5) × 4.
inline constexpr int64_t MDibRowStride(int64_t width, int64_t bitCount) {
    return ((width * bitCount + 31) >> 5) * 4;
}
// Bytes of one mask row: (width + 3) & ~3.
inline constexpr int64_t MDibMaskStride(int64_t width) {
    return (width + 3) & ~int64_t{3};
}
// Palette entries of a depth: 2, 4, 16 or 256 for 1, 2, 4 and 8 bits, else 0.
inline constexpr int MDibPaletteSize(int bitCount) {
    return (bitCount == 1 || bitCount == 2 || bitCount == 4 || bitCount == 8) ? (1 << bitCount) : 0;
}
inline constexpr bool MDibIsAcceptedDepth(int bitCount) {
    return bitCount == 1 || bitCount == 2 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
           bitCount == 24 || bitCount == 32;
}

// Size fields of a surface; 0 when it or its info is null.
int MDibWidth(const M_DIB* dib);
int MDibHeight(const M_DIB* dib);
int MDibBitCount(const M_DIB* dib);
// The palette behind the info header (meaningful for 1- to 8-bit images only).
tagRGBQUAD* MDibPalette(tagBITMAPINFO* info);
const tagRGBQUAD* MDibPalette(const tagBITMAPINFO* info);

// --- Life cycle: results are 1 for success and 0 for failure -----------------------------------

int MDibInit(M_DIB* dib);
int MDibLinkEx(M_DIB* dib, tagBITMAPINFO* info, unsigned char* bits, unsigned char* mask);
int MDibDelink(M_DIB* dib);
int MDibIsExist(const M_DIB* dib);

tagBITMAPINFO* MDibCreateInfo(int width, int height, int bitCount);
unsigned char* MDibCreateBits(int width, int height, int bitCount);
int MDibCreateNoBits(M_DIB* dib, int width, int height, int bitCount, int withMask);
int MDibCreate(M_DIB* dib, int width, int height, int bitCount, int withMask);
int MDibCopy(M_DIB* dst, M_DIB* src);

int MDibRelease(M_DIB* dib);
int MDibReleaseMask(M_DIB* dib);
int MDibReleaseBits(M_DIB* dib);
int MDibReleaseInfo(M_DIB* dib);

int MDibFlipDibBits(M_DIB* dib);
