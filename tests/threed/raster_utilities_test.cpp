/*
 * Checks two small raster helpers: the narrowing of a rectangle into the global g_rcValid, and an
 * in-place change to the first byte of a bitmap buffer.
 */
#include "threed/raster_utilities.h"

#include <gtest/gtest.h>

namespace {

TEST(SetBatchValidArea, StoresLow16BitsInOrder) {
    tagRECT r{0x12345, -1, 0x7fff, 0x18000};
    SetBatchValidArea(&r);
    EXPECT_EQ(g_rcValid[0], 0x2345);
    EXPECT_EQ(g_rcValid[1], -1);
    EXPECT_EQ(g_rcValid[2], 0x7fff);
    EXPECT_EQ(g_rcValid[3], -32768);  // 0x8000
    // A null rectangle leaves the stored area as it was.
    SetBatchValidArea(nullptr);
    EXPECT_EQ(g_rcValid[0], 0x2345);
}

// The expected bytes follow from v |= v >> 1 once per pixel: 0x80 becomes 0xc0, 0xe0, 0xf0.
TEST(FlipDibToBit08, FillsBitsBelowHighestOfFirstByteOnly) {
    struct Case {
        const char* name;
        int width, height;
        unsigned char first, expected;
    } cases[] = {
        {"one repeat", 1, 1, 0x20, 0x30},     {"three repeats", 3, 1, 0x80, 0xf0},
        {"settled", 640, 480, 0x24, 0x3f},    {"empty bitmap", 0, 480, 0x24, 0x24},
        {"negative size", -2, 3, 0x24, 0x24},
    };
    for (const Case& c : cases) {
        unsigned char bits[2] = {c.first, 0x40};
        FLIP_DIB_TO_BIT0_8(bits, 1, c.width, c.height);
        EXPECT_EQ(bits[0], c.expected) << c.name;
        EXPECT_EQ(bits[1], 0x40) << c.name;
    }
}

}  // namespace
