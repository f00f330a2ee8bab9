#pragma once
// Surfaces, patterns and global resets shared by the icon tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "drawing/batch_draw.h"
#include "drawing/shape_tables.h"
#include "raster/dib.h"
#include "raster/icon_select.h"
#include "raster/icon_state.h"

namespace icon_test {

// An M_DIB made by MDibCreate and released with the object.
class OwnedDib {
public:
    OwnedDib(int width, int height, int bitCount, bool withMask) {
        EXPECT_EQ(MDibCreate(&m_dib, width, height, bitCount, withMask ? 1 : 0), 1);
    }
    ~OwnedDib() { MDibRelease(&m_dib); }
    OwnedDib(const OwnedDib&) = delete;
    OwnedDib& operator=(const OwnedDib&) = delete;

    M_DIB* get() { return &m_dib; }
    const M_DIB& dib() const { return m_dib; }
    int width() const { return m_dib.lpbi->bmiHeader.biWidth; }
    int height() const { return m_dib.lpbi->bmiHeader.biHeight; }
    int bitCount() const { return m_dib.lpbi->bmiHeader.biBitCount; }
    int stride() const { return static_cast<int>(MDibRowStride(width(), bitCount())); }
    size_t bitsSize() const { return static_cast<size_t>(stride()) * height(); }
    size_t maskSize() const { return static_cast<size_t>(MDibMaskStride(width())) * height(); }
    // Stored row of picture row y (row 0 at the top).
    unsigned char* row(int y) { return m_dib.lpBits + static_cast<size_t>(stride()) * (height() - 1 - y); }
    unsigned char* maskRow(int y) { return m_dib.lpMask + MDibMaskStride(width()) * (height() - 1 - y); }
    tagRGBQUAD* palette() { return MDibPalette(m_dib.lpbi); }
    std::vector<unsigned char> bitsCopy() const {
        return std::vector<unsigned char>(m_dib.lpBits, m_dib.lpBits + bitsSize());
    }

private:
    M_DIB m_dib{};
};

// Fills pixel bits, palette and mask plane with deterministic noise; every fourth mask byte is 0
// and every fourth 255, so that both ends of the mask blend are drawn.
inline void FillNoise(OwnedDib& dib, uint32_t seed) {
    std::mt19937 random(seed);
    for (size_t i = 0; i < dib.bitsSize(); ++i) {
        dib.get()->lpBits[i] = static_cast<unsigned char>(random());
    }
    for (int i = 0; i < MDibPaletteSize(dib.bitCount()); ++i) {
        dib.palette()[i] = tagRGBQUAD{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                      static_cast<uint8_t>(random()), 0};
    }
    if (dib.get()->lpMask != nullptr) {
        for (size_t i = 0; i < dib.maskSize(); ++i) {
            const uint32_t r = random();
            dib.get()->lpMask[i] = (r & 3) == 0 ? 0 : (r & 3) == 1 ? 255 : static_cast<unsigned char>(r >> 8);
        }
    }
}

// Puts the tables the routines read in place and every global of icon drawing back to its
// initial state around each test.
class IconTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MGraphBuildShapeTables(64, 64); }
    void SetUp() override { ResetIconDrawing(); }
    void TearDown() override { ResetIconDrawing(); }

    static void ResetIconDrawing() {
        MDibEndIcon();
        MDibIconSetBrightness(0);
        MDibIconSetOpacity(255);
        MEndBatchDraw();
    }
};

// Picture pixel (x, y) of a 16- or 24-bit surface: the RGB565 word or blue | green << 8 | red << 16.
inline uint32_t TargetPixel(OwnedDib& dib, int x, int y) {
    const unsigned char* p = dib.row(y) + x * (dib.bitCount() / 8);
    return dib.bitCount() == 16 ? static_cast<uint32_t>(p[0] | p[1] << 8)
                                : static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
}

inline void SetTargetPixel(OwnedDib& dib, int x, int y, uint32_t value) {
    unsigned char* p = dib.row(y) + x * (dib.bitCount() / 8);
    for (int i = 0; i < dib.bitCount() / 8; ++i) {
        p[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

// The four Begin calls, by mode.
enum class Mode { kPlain, kOpacity, kColourKey, kColourKeyOpacity };

inline bool HasOpacity(Mode mode) {
    return mode == Mode::kOpacity || mode == Mode::kColourKeyOpacity;
}
inline bool HasKey(Mode mode) {
    return mode == Mode::kColourKey || mode == Mode::kColourKeyOpacity;
}

inline int BeginAs(Mode mode, M_DIB* icon, int opacity, uint32_t key) {
    switch (mode) {
        case Mode::kPlain:
            return MDibBeginIcon(icon);
        case Mode::kOpacity:
            return MDibBeginIconOpacity(icon, static_cast<unsigned char>(opacity));
        case Mode::kColourKey:
            return MDibBeginIconColorKey(icon, key);
        default:
            return MDibBeginIconColorKeyOpacity(icon, key, static_cast<unsigned char>(opacity));
    }
}

}  // namespace icon_test
