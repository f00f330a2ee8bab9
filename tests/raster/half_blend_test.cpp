#include "raster/half_blend.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/raster/icon_test_support.h"

namespace {

using icon_test::IconTest;
using icon_test::OwnedDib;

constexpr int kSide = 256;

// Every 16-bit value once, or noise in every byte of a 24-bit surface.
void FillEveryValue(OwnedDib& dib) {
    if (dib.bitCount() != 16) {
        icon_test::FillNoise(dib, 7);
        return;
    }
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            icon_test::SetTargetPixel(dib, x, y, static_cast<uint32_t>(y * kSide + x));
        }
    }
}

struct BlendCase {
    const char* what;
    int x, y, width, height;
    int result;
    int left, top, right, bottom;  // the blended area after clipping
};

// The in-place blend leaves exactly what blending a copy of the target over it at opacity 128
// leaves, inside the clipped rectangle and nowhere else.
TEST_F(IconTest, BlendOntoItselfInPlaceEqualsBlendingACopyOverIt) {
    const BlendCase cases[] = {
        {"whole surface", 0, 0, kSide, kSide, 1, 0, 0, kSide, kSide},
        {"inner rectangle", 17, 40, 101, 3, 1, 17, 40, 118, 43},
        {"cut at the top left", -9, -20, 50, 60, 1, 0, 0, 41, 40},
        {"cut at the bottom right", 200, 250, 100, 100, 1, 200, 250, kSide, kSide},
        {"outside", kSide, 0, 10, 10, 0, 0, 0, 0, 0},
        {"empty", 5, 5, 0, 8, 0, 0, 0, 0, 0},
    };
    for (const int depth : {16, 24}) {
        for (const BlendCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << ", depth " << depth);
            OwnedDib surface(kSide, kSide, depth, false);
            FillEveryValue(surface);
            OwnedDib copy(kSide, kSide, depth, false);
            std::memcpy(copy.get()->lpBits, surface.get()->lpBits, surface.bitsSize());
            OwnedDib expected(kSide, kSide, depth, false);
            std::memcpy(expected.get()->lpBits, surface.get()->lpBits, surface.bitsSize());

            ASSERT_EQ(MBeginBatchDraw(expected.get()), 1);
            ASSERT_EQ(MDibBeginIconOpacity(copy.get(), 128), 1);
            MDibBitBlt(c.left, c.top, c.left, c.top, c.right - c.left, c.bottom - c.top);
            MDibEndIcon();
            MEndBatchDraw();

            ASSERT_EQ(MBeginBatchDraw(surface.get()), 1);
            EXPECT_EQ(MDibBlendOntoItselfAtHalf(c.x, c.y, c.width, c.height), c.result);
            MEndBatchDraw();
            EXPECT_EQ(surface.bitsCopy(), expected.bitsCopy());
        }
    }
}

TEST_F(IconTest, BlendOntoItselfNeedsABatchDrawTarget) {
    EXPECT_EQ(MDibBlendOntoItselfAtHalf(0, 0, 4, 4), 0);
}

}  // namespace
