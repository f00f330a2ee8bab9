// The call contract every icon routine shares: its results for rectangles at and beyond the
// edges of icon and target, and for arguments no caller should pass.
#include <climits>
#include <vector>

#include "tests/raster/icon_test_support.h"

namespace {

using icon_test::IconTest;
using icon_test::OwnedDib;

struct ResultCase {
    int x, y, srcX, srcY, width, height;
    int result;
    bool changes;  // whether any target pixel changes
};

// A 6 x 4 icon on a 10 x 8 target.
const ResultCase kResultCases[] = {
    {0, 0, 0, 0, 6, 4, 1, true},
    {0, 0, 6, 0, 2, 2, 0, false},    // srcX at the icon width
    {0, 0, 0, 4, 2, 2, 0, false},    // srcY at the icon height
    {10, 0, 0, 0, 4, 4, 0, false},   // x at the target width
    {0, 8, 0, 0, 4, 4, 0, false},    // y at the target height
    {0, 0, 0, 0, 4, 0, 1, false},    // no height, nothing clipped
    {0, 0, 0, 0, 0, 4, 1, false},    // no width, nothing clipped
    {0, 0, 0, 0, -3, -3, 1, false},  // negative sizes, nothing clipped
    {-6, 0, 0, 0, 6, 4, 0, false},   // wholly left of the target
    {0, -4, 0, 0, 6, 4, 0, false},   // wholly above it
    {0, 0, -2, 0, 2, 4, 0, false},   // the source start eats the width
    {0, 0, 0, -4, 6, 4, 0, false},   // the source start eats the height
    {9, 7, 5, 3, 9, 9, 1, true},     // one pixel in the target's last corner
    {-5, -3, 0, 0, 6, 4, 1, true},   // one pixel in its first corner
    {INT_MAX, INT_MAX, 0, 0, INT_MAX, INT_MAX, 0, false},
    {INT_MIN, INT_MIN, 0, 0, INT_MAX, INT_MAX, 0, false},
    {0, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, false},
    {0, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, false},
    {INT_MIN, 0, INT_MAX, 0, 1, 1, 0, false},
};

TEST_F(IconTest, ResultsAtAndBeyondTheEdges) {
    // Each mode's routine family, on both target depths.
    for (const int targetDepth : {16, 24}) {
        for (const bool withMask : {false, true}) {
            OwnedDib icon(6, 4, 8, withMask);
            icon_test::FillNoise(icon, 5);
            if (withMask) {
                std::fill(icon.get()->lpMask, icon.get()->lpMask + icon.maskSize(), 255);
            }
            OwnedDib target(10, 8, targetDepth, false);
            ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
            ASSERT_EQ(MDibBeginIconColorKeyOpacity(icon.get(), 0x01000000u, 200), 1);
            for (const ResultCase& c : kResultCases) {
                SCOPED_TRACE(::testing::Message()
                             << "target " << targetDepth << " mask " << withMask << " call " << c.x << ","
                             << c.y << "," << c.srcX << "," << c.srcY << "," << c.width << "," << c.height);
                const std::vector<unsigned char> before = target.bitsCopy();
                EXPECT_EQ(MDibBitBlt(c.x, c.y, c.srcX, c.srcY, c.width, c.height), c.result);
                EXPECT_EQ(target.bitsCopy() != before, c.changes);
            }
            MEndBatchDraw();
        }
    }
}

// Negative source starts shorten the rectangle and leave it where it was put; negative target
// starts cut the icon's leading part.
TEST_F(IconTest, NegativeStartsOfSourceAndTarget) {
    struct PlaceCase {
        int x, srcX, width;
        std::vector<int> shown;  // icon column shown at target columns 0.., -1 untouched
    };
    const PlaceCase cases[] = {
        {10, -2, 5, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 2, -1}},
        {-3, 0, 8, {3, 4, 5, 6, 7, -1}},
        {-3, -1, 8, {3, 4, 5, 6, -1}},
    };
    OwnedDib icon(8, 1, 8, false);
    for (int i = 0; i < 8; ++i) {
        icon.palette()[i] = tagRGBQUAD{static_cast<uint8_t>(i), 0, 0, 0};
        icon.row(0)[i] = static_cast<unsigned char>(i);
    }
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " srcX " << c.srcX << " width " << c.width);
        OwnedDib target(16, 1, 24, false);
        std::fill(target.row(0), target.row(0) + 48, 0xEE);
        ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
        ASSERT_EQ(MDibBeginIcon(icon.get()), 1);
        ASSERT_EQ(MDibBitBlt(c.x, 0, c.srcX, 0, c.width, 1), 1);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(target.row(0)[3 * i], c.shown[i] < 0 ? 0xEE : c.shown[i]) << "column " << i;
        }
        MEndBatchDraw();
    }
}

TEST_F(IconTest, EndingTheIconOrTheBatchStopsEveryBlit) {
    OwnedDib icon(4, 4, 24, false);
    OwnedDib target(4, 4, 24, false);
    ASSERT_EQ(MBeginBatchDraw(target.get()), 1);
    ASSERT_EQ(MDibBeginIconOpacity(icon.get(), 7), 1);
    MDibEndIcon();
    EXPECT_EQ(MDibBitBlt, IconBlt_Opacity_24);
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 4, 4), 0);
    ASSERT_EQ(MDibBeginIconOpacity(icon.get(), 7), 1);
    MEndBatchDraw();
    EXPECT_EQ(MDibBitBlt(0, 0, 0, 0, 4, 4), 0);
}

}  // namespace
