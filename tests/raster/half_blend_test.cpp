#include "raster/half_blend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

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

// The copy changed in every other pixel of every third row, each to a value that differs from
// the one it held.
void ChangeSomePixels(OwnedDib& copy) {
    for (int y = 0; y < kSide; y += 3) {
        for (int x = y & 1; x < kSide; x += 2) {
            const uint32_t value = icon_test::TargetPixel(copy, x, y);
            const uint32_t other = copy.bitCount() == 16 ? 0xFFFFu - value : value ^ 0x0102F0u;
            icon_test::SetTargetPixel(copy, x, y, other);
        }
    }
}

struct BlendCase {
    const char* what;
    int x, y, width, height;
    int result;
    int left, top, right, bottom;  // the blended area after clipping
};

// Inside the clipped rectangle a changed pixel is what blending the copy over the target at
// opacity 128 leaves, and a pixel the copy holds unchanged keeps its value; nothing outside it
// changes.
TEST_F(IconTest, BlendChangesAtHalfBlendsOnlyThePixelsTheCopyChanged) {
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
            ChangeSomePixels(copy);
            OwnedDib blended(kSide, kSide, depth, false);
            std::memcpy(blended.get()->lpBits, surface.get()->lpBits, surface.bitsSize());
            ASSERT_EQ(MBeginBatchDraw(blended.get()), 1);
            ASSERT_EQ(MDibBeginIconOpacity(copy.get(), 128), 1);
            MDibBitBlt(0, 0, 0, 0, kSide, kSide);
            MDibEndIcon();
            MEndBatchDraw();

            OwnedDib expected(kSide, kSide, depth, false);
            std::memcpy(expected.get()->lpBits, surface.get()->lpBits, surface.bitsSize());
            for (int y = c.top; y < c.bottom; ++y) {
                for (int x = c.left; x < c.right; ++x) {
                    if (icon_test::TargetPixel(copy, x, y) != icon_test::TargetPixel(surface, x, y)) {
                        icon_test::SetTargetPixel(expected, x, y, icon_test::TargetPixel(blended, x, y));
                    }
                }
            }

            ASSERT_EQ(MBeginBatchDraw(surface.get()), 1);
            EXPECT_EQ(MDibBlendChangesAtHalf(copy.get(), c.x, c.y, c.width, c.height), c.result);
            MEndBatchDraw();
            EXPECT_EQ(surface.bitsCopy(), expected.bitsCopy());
        }
    }
}

TEST_F(IconTest, BlendChangesAtHalfNeedsATargetAndACopyOfItsSizeAndDepth) {
    OwnedDib copy(8, 8, 16, false);
    EXPECT_EQ(MDibBlendChangesAtHalf(copy.get(), 0, 0, 4, 4), 0);
    for (const auto& other : {std::make_pair(9, 16), std::make_pair(8, 24)}) {
        OwnedDib target(other.first, 8, other.second, false);
        ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
        EXPECT_EQ(MDibBlendChangesAtHalf(copy.get(), 0, 0, 4, 4), 0);
        MEndBatchDraw();
    }
}

}  // namespace
