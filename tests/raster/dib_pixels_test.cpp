/*
 * Checks reading and writing of single pixels and mask values. The main test writes a colour,
 * looks at the raw byte and then reads the colour back, so a mistake shared by writer and reader
 * still shows in the byte. Coordinates count rows from the top while memory starts with the bottom
 * row, for pixels and mask alike. The tests recreate the fixture's one surface for each picture
 * they need, and TearDown releases the last one.
 */
#include "raster/dib_pixels.h"

#include <gtest/gtest.h>

namespace {

class DibPixelsTest : public ::testing::Test {
protected:
    void TearDown() override { MDibRelease(&m_dib); }
    M_DIB m_dib{nullptr, 255, nullptr, nullptr};
};

// Byte `offset` of the top picture row (the last row in memory).
unsigned char TopRowByte(const M_DIB& dib, int offset) {
    const int64_t stride = MDibRowStride(MDibWidth(&dib), MDibBitCount(&dib));
    // For 16x2 pixels of 24 bits a row has 48 bytes, so the top picture row starts at byte 48.
    return dib.lpBits[stride * (MDibHeight(&dib) - 1) + offset];
}

// readBack is kept apart from colour because palettes and 16-bit fields cannot hold each colour
// exactly.
struct PixelCase {
    const char* what;
    int bitCount;
    int x;
    unsigned int colour;
    unsigned int readBack;
    int byteOffset;  // in the top row
    unsigned char storedByte;
};

TEST_F(DibPixelsTest, SetPixelStoresTheDepthsFormAndGetPixelReadsItBack) {
    // At 1 bit, x = 9 is bit 6 of byte 1, hence 0x40. The 4-bit greys are 17 apart, so 128 is
    // nearer to entry 8 (136) than to entry 7 (119). For pure red the squared distance to a grey
    // g, (255 - g)^2 + 2 * g^2, is smallest at 85. Full green at 16 bits is 63, read back as 63 *
    // 4 = 0xFC.
    const PixelCase cases[] = {
        {"1 bit, white is entry 1 at bit 7 - x", 1, 2, 0xFFFFFF, 0xFFFFFF, 0, 0x20},
        {"1 bit, nearer black", 1, 2, 0x7F7F7F, 0x000000, 0, 0x00},
        {"1 bit, 0x808080 is nearer white", 1, 9, 0x808080, 0xFFFFFF, 1, 0x40},
        {"4 bits, 0x808080 picks entry 8, even x high nibble", 4, 2, 0x808080, 0x888888, 1, 0x80},
        {"4 bits, odd x low nibble", 4, 3, 0xFFFFFF, 0xFFFFFF, 1, 0x0F},
        {"8 bits, white is index 255", 8, 1, 0xFFFFFF, 0xFFFFFF, 1, 255},
        {"8 bits, pure red nearest grey 85", 8, 0, 0x0000FF, 0x555555, 0, 85},
        {"16 bits, pure green", 16, 1, 0x00FF00, 0x00FC00, 3, 0x07},
        {"16 bits, white widens with zero low bits", 16, 0, 0xFFFFFF, 0xF8FCF8, 0, 0xFF},
        {"16 bits, pure red high byte", 16, 0, 0x0000FF, 0x0000F8, 1, 0xF8},
        {"24 bits, blue first", 24, 1, 0x123456, 0x123456, 3, 0x12},
        {"24 bits, red last", 24, 1, 0x123456, 0x123456, 5, 0x56},
        {"32 bits, fourth byte kept", 32, 1, 0xABCDEF, 0xABCDEF, 7, 0x00},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(MDibCreate(&m_dib, 16, 2, c.bitCount, 0), 1);
        // A mask value of -1 is out of range and means that only the colour is written.
        EXPECT_EQ(MDibSetPixel(&m_dib, c.x, 0, c.colour, -1), 1);
        EXPECT_EQ(TopRowByte(m_dib, c.byteOffset), c.storedByte);
        // Both start at values that no case expects, so the checks below show that the call stored
        // them.
        unsigned int colour = 0xDEAD;
        int mask = -5;
        EXPECT_EQ(MDibGetPixel(&m_dib, c.x, 0, &colour, &mask), 1);
        EXPECT_EQ(colour, c.readBack);
        EXPECT_EQ(mask, 255);  // no mask plane
    }
}

TEST_F(DibPixelsTest, IndexedWritesKeepTheNeighbouringPixels) {
    ASSERT_EQ(MDibCreate(&m_dib, 8, 1, 4, 0), 1);
    MDibSetPixel(&m_dib, 4, 0, 0xFFFFFF, -1);
    MDibSetPixel(&m_dib, 5, 0, 0x444444, -1);
    // Pixels 4 and 5 share byte 2: white is entry 15 in the high half, and 0x44 = 4 * 17 is entry
    // 4 in the low half.
    EXPECT_EQ(m_dib.lpBits[2], 0xF4);
    ASSERT_EQ(MDibCreate(&m_dib, 8, 1, 1, 0), 1);
    for (int x : {0, 3, 7}) {
        MDibSetPixel(&m_dib, x, 0, 0xFFFFFF, -1);
    }
    MDibSetPixel(&m_dib, 3, 0, 0, -1);
    // Bits 7, 4 and 0 give 0x91, and clearing pixel 3 takes out 0x10 alone.
    EXPECT_EQ(m_dib.lpBits[0], 0x81);
}

TEST_F(DibPixelsTest, PaletteTiesGoToTheFirstEntry) {
    ASSERT_EQ(MDibCreate(&m_dib, 8, 1, 1, 0), 1);
    // Both entries are now black and equally far from white, so the lower index must win.
    MDibPalette(m_dib.lpbi)[1] = MDibPalette(m_dib.lpbi)[0];
    MDibSetPixel(&m_dib, 0, 0, 0xFFFFFF, -1);
    EXPECT_EQ(m_dib.lpBits[0], 0x00);
    ASSERT_EQ(MDibCreate(&m_dib, 2, 1, 8, 0), 1);
    // Entries 9 and 10 are both an exact match for pure red, which is the third byte of the entry.
    MDibPalette(m_dib.lpbi)[9] = tagRGBQUAD{0, 0, 255, 0};
    MDibPalette(m_dib.lpbi)[10] = tagRGBQUAD{0, 0, 255, 0};
    MDibSetPixel(&m_dib, 0, 0, 0x0000FF, -1);
    EXPECT_EQ(m_dib.lpBits[0], 9);
}

TEST_F(DibPixelsTest, PictureRowZeroIsTheLastRowInMemory) {
    ASSERT_EQ(MDibCreate(&m_dib, 2, 3, 24, 0), 1);
    MDibSetPixel(&m_dib, 0, 2, 0x0000FF, -1);  // bottom picture row = first row in memory
    // Red is the last of a pixel's three bytes, hence index 2.
    EXPECT_EQ(m_dib.lpBits[2], 0xFF);
}

TEST_F(DibPixelsTest, MaskValuesOutsideTheByteRangeLeaveTheMask) {
    ASSERT_EQ(MDibCreate(&m_dib, 3, 2, 16, 1), 1);
    struct {
        int maskValue;
        int expected;
    } const cases[] = {{256, 255}, {-1, 255}, {0, 0}, {77, 77}, {255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maskValue);
        EXPECT_EQ(MDibSetPixel(&m_dib, 2, 1, 0x00FF00, c.maskValue), 1);
        EXPECT_EQ(MDibGetMaskValue(&m_dib, 2, 1), c.expected);
        int mask = -1;
        // Either output may be null, so the mask can be read without the colour.
        MDibGetPixel(&m_dib, 2, 1, nullptr, &mask);
        EXPECT_EQ(mask, c.expected);
        // Puts the mask back to 255, so the next case cannot pass on a value left by this one.
        MDibSetPixel(&m_dib, 2, 1, 0, 255);
    }
    EXPECT_EQ(m_dib.lpMask[2], 255);  // picture row 1 is memory row 0
}

TEST_F(DibPixelsTest, OutsideTwoBitAndMissingSurfacesAreRefused) {
    // x = 4 and y = 3 are the first positions outside a 4x3 picture. The 2-bit case is inside it
    // and is refused for its depth alone.
    struct Refused {
        const char* what;
        int bitCount, x, y;
    } const cases[] = {{"left", 16, -1, 0},
                       {"right", 16, 4, 0},
                       {"above", 24, 0, -1},
                       {"below", 24, 0, 3},
                       {"2 bits", 2, 0, 0}};
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(MDibCreate(&m_dib, 4, 3, c.bitCount, 1), 1);
        unsigned int colour = 0xDEAD;
        int mask = -7;
        EXPECT_EQ(MDibGetPixel(&m_dib, c.x, c.y, &colour, &mask), 0);
        // A refused read leaves the caller's variables as they were.
        EXPECT_EQ(colour, 0xDEADu);
        EXPECT_EQ(mask, -7);
        EXPECT_EQ(MDibSetPixel(&m_dib, c.x, c.y, 0xFFFFFF, 0), 0);
        // Reading the mask does not depend on the depth, so the 2-bit surface still gives 255;
        // that also shows the refused write did not store its 0. Positions outside give 0.
        EXPECT_EQ(MDibGetMaskValue(&m_dib, c.x, c.y), c.bitCount == 2 ? 255 : 0);
    }
    M_DIB empty{nullptr, 255, nullptr, nullptr};
    EXPECT_EQ(MDibGetPixel(&empty, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(MDibSetPixel(nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(MDibGetMaskValue(nullptr, 0, 0), 0);
    ASSERT_EQ(MDibCreate(&m_dib, 4, 3, 16, 0), 1);
    // MDibGetMaskValue gives 0 without a mask plane, whereas MDibGetPixel reports 255.
    EXPECT_EQ(MDibGetMaskValue(&m_dib, 0, 0), 0);  // no mask plane
}

TEST_F(DibPixelsTest, NewOneBitImageReadsBlackWithOpaqueMask) {
    ASSERT_EQ(MDibCreate(&m_dib, 3, 3, 1, 0), 1);
    unsigned int colour = 0xDEAD;
    // Starts at 0 so that the 255 below must come from the call.
    int mask = 0;
    EXPECT_EQ(MDibGetPixel(&m_dib, 1, 1, &colour, &mask), 1);
    EXPECT_EQ(colour, 0u);
    EXPECT_EQ(mask, 255);
}

}  // namespace
