#include "landmarkbuilder/procedural_textures.h"

#include <algorithm>

namespace landmarkbuilder {

const FacadeTexture kOfficeFacade = {
    64, 64, 48, 4, 6, MRGB(204, 190, 166), MRGB(58, 78, 108), MRGB(118, 118, 124)};
const FacadeTexture kTowerFacade = {
    64, 128, 112, 8, 16, MRGB(176, 184, 196), MRGB(40, 86, 128), MRGB(96, 100, 108)};
const CarTexture kCarPaint = {32, 32, 16, 8, MRGB(200, 28, 32), MRGB(36, 52, 76), MRGB(28, 28, 30)};

namespace {

constexpr int kBitsPerPixel = 24;

// The texture coordinate that the map's sampler turns into row (or column) index of count.
float TexelAt(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

// Rows from first to the row before end of an image of height rows, across the whole width.
TexelRect Band(int first, int end, int height) {
    return {0.0f, TexelAt(first, height), 1.0f, TexelAt(end - 1, height)};
}

// colour with every channel moved by delta, kept within 0..255.
unsigned int Shade(unsigned int colour, int delta) {
    const auto channel = [delta](unsigned int value) {
        return static_cast<unsigned int>(std::clamp(static_cast<int>(value) + delta, 0, 255));
    };
    return MRGB(channel(MGetRed(colour)), channel(MGetGreen(colour)), channel(MGetBlue(colour)));
}

class PixelRows final {
public:
    explicit PixelRows(M_DIB* image)
        : m_bits(image->lpBits), m_stride(MDibRowStride(MDibWidth(image), kBitsPerPixel)) {}

    void Set(int x, int row, unsigned int colour) {
        unsigned char* pixel = m_bits + m_stride * row + 3 * x;
        pixel[0] = static_cast<unsigned char>(MGetBlue(colour));
        pixel[1] = static_cast<unsigned char>(MGetGreen(colour));
        pixel[2] = static_cast<unsigned char>(MGetRed(colour));
    }

private:
    unsigned char* m_bits;
    int64_t m_stride;
};

int MakeImage(int width, int height, M_DIB* image) {
    MDibRelease(image);
    MDibInit(image);
    return width >= 1 && height >= 1 && MDibCreate(image, width, height, kBitsPerPixel, 0);
}

// Inside a cell of size cells, from 1/5 to 4/5 of it across and from 1/4 to 4/5 of it down.
bool InWindow(int x, int cellWidth, int y, int cellHeight) {
    const int across = x % cellWidth * 5;
    const int down = y % cellHeight * 20;
    return across >= cellWidth && across < 4 * cellWidth && down >= 5 * cellHeight && down < 16 * cellHeight;
}

unsigned int FacadePixel(const FacadeTexture& texture, int x, int row) {
    const int cellWidth = std::max(1, texture.width / std::max(1, texture.windowColumns));
    const int cellHeight = std::max(1, texture.facadeRows / std::max(1, texture.floors));
    if (!InWindow(x, cellWidth, row, cellHeight)) {
        return row % cellHeight == 0 ? Shade(texture.wallColour, -24) : texture.wallColour;
    }
    // The upper part of each pane catches the sky.
    const bool upper = row % cellHeight * 20 < 9 * cellHeight;
    return upper ? Shade(texture.glassColour, 36) : texture.glassColour;
}

unsigned int RoofPixel(const FacadeTexture& texture, int x, int row) {
    const bool edge =
        x == 0 || x == texture.width - 1 || row == texture.facadeRows || row == texture.height - 1;
    if (edge) {
        return Shade(texture.roofColour, -30);
    }
    return (x / 4 + row / 4) % 2 == 0 ? texture.roofColour : Shade(texture.roofColour, 10);
}

unsigned int CarPixel(const CarTexture& texture, int x, int row) {
    if (row < texture.paintRows) {
        // A lighter stripe along the middle of the paint band.
        const bool stripe = row * 8 >= texture.paintRows * 3 && row * 8 < texture.paintRows * 5;
        return stripe ? Shade(texture.paintColour, 40) : texture.paintColour;
    }
    if (row < texture.paintRows + texture.glassRows) {
        const bool glint = (x + row) % 8 < 2;
        return glint ? Shade(texture.glassColour, 50) : texture.glassColour;
    }
    // The hub in the middle of the tyre band.
    const int tyreRows = texture.height - texture.paintRows - texture.glassRows;
    const int down = row - texture.paintRows - texture.glassRows;
    const bool hub = x * 3 >= texture.width && x * 3 < 2 * texture.width && down * 3 >= tyreRows &&
                     down * 3 < 2 * tyreRows;
    return hub ? Shade(texture.tyreColour, 110) : texture.tyreColour;
}

}  // namespace

TexelRect FacadeBand(const FacadeTexture& texture) {
    return Band(0, texture.facadeRows, texture.height);
}

TexelRect RoofBand(const FacadeTexture& texture) {
    return Band(texture.facadeRows, texture.height, texture.height);
}

TexelRect PaintBand(const CarTexture& texture) {
    return Band(0, texture.paintRows, texture.height);
}

TexelRect GlassBand(const CarTexture& texture) {
    return Band(texture.paintRows, texture.paintRows + texture.glassRows, texture.height);
}

TexelRect TyreBand(const CarTexture& texture) {
    return Band(texture.paintRows + texture.glassRows, texture.height, texture.height);
}

int DrawFacadeTexture(const FacadeTexture& texture, M_DIB* image) {
    if (texture.facadeRows < 1 || texture.facadeRows >= texture.height ||
        !MakeImage(texture.width, texture.height, image)) {
        return 0;
    }
    PixelRows pixels(image);
    for (int row = 0; row < texture.height; ++row) {
        for (int x = 0; x < texture.width; ++x) {
            pixels.Set(x, row,
                       row < texture.facadeRows ? FacadePixel(texture, x, row) : RoofPixel(texture, x, row));
        }
    }
    return 1;
}

int DrawCarTexture(const CarTexture& texture, M_DIB* image) {
    if (texture.paintRows < 1 || texture.glassRows < 1 ||
        texture.paintRows + texture.glassRows >= texture.height ||
        !MakeImage(texture.width, texture.height, image)) {
        return 0;
    }
    PixelRows pixels(image);
    for (int row = 0; row < texture.height; ++row) {
        for (int x = 0; x < texture.width; ++x) {
            pixels.Set(x, row, CarPixel(texture, x, row));
        }
    }
    return 1;
}

}  // namespace landmarkbuilder
