/*
 * Checks the conversion of 24-bit pixels to 16-bit words: how channels are packed, how rows are
 * padded, and which sizes are refused. Destination buffers are filled with kUntouched before a
 * call, so a byte that should not have been written shows up as a change. Rows on both sides are
 * padded to multiples of four bytes and images are stored bottom row first, which the index
 * arithmetic in the tests has to follow.
 */
#include "raster/pixel_convert.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr unsigned char kUntouched = 0xAB;

// Joins two bytes, low byte first. The index counts words from the start of the buffer, so row
// padding counts too.
unsigned int Word(const std::vector<unsigned char>& bytes, size_t pixel) {
    return bytes[2 * pixel] | (bytes[2 * pixel + 1] << 8);
}

struct FormatCase {
    int format;
    unsigned int red, green, blue, mixed;
};

// The mixed pixel has red 0x9C, green 0x5A and blue 0x37. In 565 these shift down to 19, 22 and 6,
// and 19 << 11 | 22 << 5 | 6 is 0x9AC6. In 655 red keeps six bits, 39, and green five, 11, which
// gives 0x9D66.
TEST(PixelConvertTest, EachLayoutPacksTheTopBitsOfEachChannel) {
    // Source pixels (blue, green, red): pure red, pure green, pure blue, and 0x9C/0x5A/0x37.
    std::vector<unsigned char> src = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0x37, 0x5A, 0x9C};
    const FormatCase cases[] = {
        {RGB_BIT_565, 0xF800, 0x07E0, 0x001F, 0x9AC6},
        {RGB_BIT_555, 0x7C00, 0x03E0, 0x001F, 0x4D66},
        {RGB_BIT_655, 0xFC00, 0x03E0, 0x001F, 0x9D66},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<unsigned char> dst(8, kUntouched);
        MImgRGB24To16(dst.data(), 4, 1, src.data(), static_cast<RGB_Bit_Format>(c.format));
        EXPECT_EQ(Word(dst, 0), c.red);
        EXPECT_EQ(Word(dst, 1), c.green);
        EXPECT_EQ(Word(dst, 2), c.blue);
        EXPECT_EQ(Word(dst, 3), c.mixed);
        if (c.format == RGB_BIT_565) {
            std::vector<unsigned char> viaDib(8, kUntouched);
            MDibRGB24ToRGB565(viaDib.data(), 4, 1, src.data());
            EXPECT_EQ(viaDib, dst);
        }
    }
    std::vector<unsigned char> dst(8, kUntouched);
    // With format value 3 nothing may be written.
    MImgRGB24To16(dst.data(), 4, 1, src.data(), static_cast<RGB_Bit_Format>(3));
    EXPECT_EQ(dst, std::vector<unsigned char>(8, kUntouched));
}

TEST(PixelConvertTest, RowsUseTheirOwnPaddedStridesAndConvertExactlyWidthPixels) {
    // 3 x 2: source rows of 12 bytes (9 used), destination rows of 8 bytes (6 used).
    std::vector<unsigned char> src(24, 0);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x) {
            // Red is 8 times a pixel number from 1 to 6, so its top five bits are that number and
            // the expected word is the number << 11.
            src[row * 12 + 3 * x + 2] = static_cast<unsigned char>(0x08 * (row * 3 + x + 1));  // red
        }
        // Padding of 0xFF would show in the output if the source stride were taken as 9.
        for (int pad = 9; pad < 12; ++pad) {
            src[row * 12 + pad] = 0xFF;
        }
    }
    std::vector<unsigned char> dst(16, kUntouched);
    MDibRGB24ToRGB565(dst.data(), 3, 2, src.data());
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(Word(dst, row * 4 + x), static_cast<unsigned int>((row * 3 + x + 1) << 11)) << row << x;
        }
        EXPECT_EQ(dst[row * 8 + 6], kUntouched);
        EXPECT_EQ(dst[row * 8 + 7], kUntouched);
    }
}

TEST(PixelConvertTest, EmptyImagesConvertNothing) {
    std::vector<unsigned char> src(12, 0xFF);
    std::vector<unsigned char> dst(8, kUntouched);
    MDibRGB24ToRGB565(dst.data(), 2, 0, src.data());
    MImgRGB24To16(dst.data(), 0, 1, src.data(), RGB_BIT_565);
    // The source is declared as 4 x 4 although the buffer holds only 12 bytes, so the negative
    // height must be refused before pixels are read.
    MImgRGB24To16(dst.data(), 2, -1, src.data(), 4, 4, RGB_BIT_565);
    EXPECT_EQ(dst, std::vector<unsigned char>(8, kUntouched));
}

// A 3 x 3 bottom-up source whose red byte is 10 × picture row + column.
std::vector<unsigned char> NumberedSource() {
    std::vector<unsigned char> src(3 * 12, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The factor 8 moves the number into the five bits that 565 keeps; the largest, 22,
            // becomes 176 and still fits a byte.
            src[(2 - y) * 12 + 3 * x + 2] = static_cast<unsigned char>(8 * (10 * y + x));
        }
    }
    return src;
}

TEST(PixelConvertTest, PartOfALargerImageIsItsTopLeftCorner) {
    std::vector<unsigned char> src = NumberedSource();
    std::vector<unsigned char> dst(2 * 4, kUntouched);  // 2 x 2, rows of 4 bytes
    MImgRGB24To16(dst.data(), 2, 2, src.data(), 3, 3, RGB_BIT_565);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Picture row 0 is the last row in memory on both sides, so the 2 x 2 part comes from
            // source memory rows 1 and 2, not 0 and 1.
            const size_t memoryRow = 1 - y;
            EXPECT_EQ(Word(dst, memoryRow * 2 + x) >> 11, static_cast<unsigned int>(10 * y + x)) << y << x;
        }
    }
}

// One side too large is enough to refuse the whole call; the part is not cut down to 3 x 3.
TEST(PixelConvertTest, PartLargerThanTheSourceConvertsNothing) {
    std::vector<unsigned char> src = NumberedSource();
    const struct { int width, height; } cases[] = {{4, 2}, {2, 4}};
    for (const auto& c : cases) {
        std::vector<unsigned char> dst(64, kUntouched);
        MImgRGB24To16(dst.data(), c.width, c.height, src.data(), 3, 3, RGB_BIT_565);
        EXPECT_EQ(dst, std::vector<unsigned char>(64, kUntouched)) << c.width << "x" << c.height;
    }
}

}  // namespace
