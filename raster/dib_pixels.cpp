/*
 * Reads and writes single pixels by turning picture coordinates into byte positions in a bottom-up
 * surface. The pixel calls check the point, locate its row and then branch on the bit depth: 16,
 * 24 and 32 bits hold the colour itself, the other depths a palette index. A write to an indexed
 * surface searches the palette, so a later read can return another colour than the one passed in.
 * The mask plane is addressed apart from the pixels, with its own stride and one byte per pixel.
 */
#include "raster/dib_pixels.h"

namespace {

// Largest palette distance a 4- or 8-bit search starts from; an entry must beat it to be chosen.
constexpr int kPaletteSearchStart = 65025;

bool IsInside(const M_DIB* dib, int x, int y) {
    return x >= 0 && x < MDibWidth(dib) && y >= 0 && y < MDibHeight(dib);
}

// Start of picture row y (row 0 at the top) of a bottom-up surface.
unsigned char* PictureRow(const M_DIB* dib, int y) {
    // The top row is stored last: with a height of 10, picture row 0 starts 9 strides into lpBits
    // and row 9 at offset 0.
    const int64_t stride = MDibRowStride(MDibWidth(dib), MDibBitCount(dib));
    return dib->lpBits + stride * (MDibHeight(dib) - 1 - y);
}

unsigned char* MaskByte(const M_DIB* dib, int x, int y) {
    return dib->lpMask + MDibMaskStride(MDibWidth(dib)) * (MDibHeight(dib) - 1 - y) + x;
}

// Usable for pixel access: existing, inside, and not the 2-bit depth.
bool IsAddressable(const M_DIB* dib, int x, int y) {
    // Existence is tested first, because the other checks read the surface.
    return MDibIsExist(dib) != 0 && IsInside(dib, x, y) && MDibBitCount(dib) != 2;
}

unsigned int EntryColour(const tagRGBQUAD& entry) {
    return MRGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

// Squared distance in RGB space; no root is taken, since only the order matters. Red 10 and green
// 20 apart give 100 + 400 = 500.
int PaletteDistance(const tagRGBQUAD& entry, unsigned int colour) {
    const int blue = entry.rgbBlue - static_cast<int>(MGetBlue(colour));
    const int red = entry.rgbRed - static_cast<int>(MGetRed(colour));
    const int green = entry.rgbGreen - static_cast<int>(MGetGreen(colour));
    return blue * blue + red * red + green * green;
}

// The first entry strictly nearer than every earlier one (and than the search start).
int NearestEntry(const tagRGBQUAD* palette, int entries, unsigned int colour) {
    int best = kPaletteSearchStart;
    int index = 0;
    for (int i = 0; i < entries; ++i) {
        const int distance = PaletteDistance(palette[i], colour);
        // Of two equally near entries the lower index wins, and index 0 stays when no entry gets
        // below the start value.
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return index;
}

int IndexAt(const unsigned char* row, int x, int bitCount) {
    switch (bitCount) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 7 - 2 =
            // 5.
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4:
            // Even x is the high nibble, odd x the low one: x = 5 reads the low nibble of byte 2.
            return (x & 1) == 0 ? row[x >> 1] >> 4 : row[x >> 1] & 0x0F;
        default:
            return row[x];
    }
}

unsigned int ReadColour(const M_DIB* dib, const unsigned char* row, int x) {
    const int bitCount = MDibBitCount(dib);
    switch (bitCount) {
        case 16:
            return MRGB565ToColor(row[2 * x] | (row[2 * x + 1] << 8));
        case 24:
            return MRGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        case 32:
            return MRGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
        default:
            return EntryColour(MDibPalette(dib->lpbi)[IndexAt(row, x, bitCount)]);
    }
}

void WriteIndexed(const M_DIB* dib, unsigned char* row, int x, unsigned int colour) {
    const tagRGBQUAD* palette = MDibPalette(dib->lpbi);
    switch (MDibBitCount(dib)) {
        case 1: {
            const auto bit = static_cast<unsigned char>(0x80 >> (x & 7));
            // True when entry 1 is the nearer one, whatever colour it holds; a tie clears the bit
            // and so selects entry 0.
            const bool nearerWhite =
                PaletteDistance(palette[0], colour) > PaletteDistance(palette[1], colour);
            row[x >> 3] = static_cast<unsigned char>(nearerWhite ? row[x >> 3] | bit : row[x >> 3] & ~bit);
            break;
        }
        case 4: {
            const int index = NearestEntry(palette, 16, colour);
            unsigned char& byte = row[x >> 1];
            // Two pixels share this byte, so the neighbour's nibble is kept: index 3 at an even x
            // turns 0xA7 into 0x37.
            byte = static_cast<unsigned char>((x & 1) == 0 ? (byte & 0x0F) | (index << 4)
                                                           : (byte & 0xF0) | index);
            break;
        }
        default:
            row[x] = static_cast<unsigned char>(NearestEntry(palette, 256, colour));
            break;
    }
}

void WriteColour(const M_DIB* dib, unsigned char* row, int x, unsigned int colour) {
    const int bitCount = MDibBitCount(dib);
    if (bitCount == 16) {
        const unsigned short pixel = MColorToRGB565(colour);
        row[2 * x] = static_cast<unsigned char>(pixel);
        row[2 * x + 1] = static_cast<unsigned char>(pixel >> 8);
    } else if (bitCount == 24 || bitCount == 32) {
        // At 32 bits the fourth byte of the pixel keeps its earlier value.
        unsigned char* pixel = row + (bitCount / 8) * x;
        pixel[0] = static_cast<unsigned char>(MGetBlue(colour));
        pixel[1] = static_cast<unsigned char>(MGetGreen(colour));
        pixel[2] = static_cast<unsigned char>(MGetRed(colour));
    } else {
        WriteIndexed(dib, row, x, colour);
    }
}

}  // namespace

int MDibGetPixel(M_DIB* dib, int x, int y, unsigned int* colour, int* mask) {
    if (!IsAddressable(dib, x, y)) {
        return 0;
    }
    if (colour != nullptr) {
        *colour = ReadColour(dib, PictureRow(dib, y), x);
    }
    if (mask != nullptr) {
        *mask = dib->lpMask != nullptr ? *MaskByte(dib, x, y) : 255;
    }
    return 1;
}

int MDibSetPixel(M_DIB* dib, int x, int y, unsigned int colour, int maskValue) {
    if (!IsAddressable(dib, x, y)) {
        return 0;
    }
    WriteColour(dib, PictureRow(dib, y), x, colour);
    if (maskValue >= 0 && maskValue <= 255 && dib->lpMask != nullptr) {
        *MaskByte(dib, x, y) = static_cast<unsigned char>(maskValue);
    }
    return 1;
}

int MDibGetMaskValue(M_DIB* dib, int x, int y) {
    // There is no depth test here, unlike in IsAddressable, so the mask of a 2-bit surface can be
    // read.
    if (MDibIsExist(dib) == 0 || dib->lpMask == nullptr || !IsInside(dib, x, y)) {
        return 0;
    }
    return *MaskByte(dib, x, y);
}
