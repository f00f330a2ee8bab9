#pragma once
// Textures for the texture tests: surfaces whose texels tell where they came from (red = column,
// green = row), and a fixture that leaves the texture state as the library starts it: plain
// rasterisers installed, no texture, drawing off, colour 0.
#include <gtest/gtest.h>

#include "drawing/shape_tables.h"
#include "drawing/texture_state.h"
#include "raster/dib.h"
#include "raster/dib_pixels.h"

namespace drawing_test {

inline unsigned int TexelColour(int x, int y) {
    return MRGB(static_cast<unsigned int>(x), static_cast<unsigned int>(y), 0x80);
}
inline int TexelColumnOf(unsigned int colour) {
    return static_cast<int>(MGetRed(colour));
}
inline int TexelRowOf(unsigned int colour) {
    return static_cast<int>(MGetGreen(colour));
}

class TestTexture {
public:
    // 24-bit texels hold TexelColour exactly; a mask plane starts at maskValue everywhere.
    TestTexture(int width, int height, int bitCount = 24, int maskValue = -1)
        : TestTexture(width, height, bitCount, maskValue, TexelColour) {}
    // Texels from pattern(x, y).
    template <typename Pattern>
    TestTexture(int width, int height, int bitCount, int maskValue, Pattern&& pattern) {
        MDibCreate(&m_dib, width, height, bitCount, maskValue >= 0 ? 1 : 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                MDibSetPixel(&m_dib, x, y, pattern(x, y), maskValue);
            }
        }
    }
    ~TestTexture() { MDibRelease(&m_dib); }
    TestTexture(const TestTexture&) = delete;
    TestTexture& operator=(const TestTexture&) = delete;

    M_DIB* Dib() { return &m_dib; }

private:
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
};

inline void ResetTextureState() {
    MDibTextureOn(0);
    MDibEndTexture();
    MDibSetTextureColor(0);
}

// Shape tables for a 64 × 64 screen and a fresh texture state around every test.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        MGraphShapeInit(64, 64);
        ResetTextureState();
    }
    void TearDown() override {
        ResetTextureState();
        MGraphShapeExit();
    }
    // Loads the texture and turns texturing on, as the map painters do.
    static void UseTexture(TestTexture& texture) {
        ASSERT_EQ(MDibBeginTexture(texture.Dib()), 1);
        MDibTextureOn(1);
    }
    // Turns texturing off and draws in the plain colour.
    static void UseColour(unsigned int colour) {
        MDibTextureOn(0);
        MDibBeginTexture(nullptr);
        MDibSetTextureColor(colour);
    }
};

}  // namespace drawing_test
