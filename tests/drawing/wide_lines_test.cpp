#include "drawing/wide_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "drawing/shape_tables.h"
#include "drawing_surface.h"
#include "tests/fixtures/png_writer.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;

constexpr unsigned int kFill = 0xFFFFFF;
constexpr unsigned int kBorder = 0x00FFFF;

class WideLinesTest : public drawing_test::WithShapeTables<800, 480> {};

// The colours down column x from row 14 to row 26.
std::vector<unsigned int> Across(DrawingSurface& surface, int x) {
    std::vector<unsigned int> column;
    for (int y = 14; y <= 26; ++y) {
        column.push_back(surface.Pixel(x, y));
    }
    return column;
}

TEST_F(WideLinesTest, PolylineWidthsAndBorders) {
    const unsigned int F = kFill, B = kBorder, _ = 0;
    const struct {
        std::string name;
        int width, borderWidth;
        std::vector<unsigned int> across;  // rows 14 .. 26 through the middle of the road
    } cases[] = {
        {"width 10, border 2: fill half-width 2, border to 4", 10, 2, {_, _, B, B, F, F, F, F, F, B, B, _, _}},
        {"width 5, border 3: a border line of half-width 2 with a thin fill line", 5, 3,
         {_, _, _, _, B, B, F, B, B, _, _, _, _}},
        {"width 7 without border", 7, 0, {_, _, _, F, F, F, F, F, F, F, _, _, _}},
        {"width 2 is a thin line", 2, 0, {_, _, _, _, _, _, F, _, _, _, _, _, _}},
        {"width 1 is a thin line", 1, 5, {_, _, _, _, _, _, F, _, _, _, _, _, _}},
        {"width 0", 0, 0, std::vector<unsigned int>(13, 0)},
        {"width 52", 52, 2, std::vector<unsigned int>(13, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(64, 40, 24);
        tagPOINT points[] = {{10, 20}, {40, 20}};
        MLine(points, 2, kFill, kBorder, c.width, c.borderWidth);
        EXPECT_EQ(Across(surface, 25), c.across);
        if (c.width == 1) {
            EXPECT_EQ(surface.Mask(25, 20), 255);  // thin roads mark their pixels too
        }
    }
}

TEST_F(WideLinesTest, PolylinesThatDrawNothing) {
    DrawingSurface surface(64, 40, 24);
    tagPOINT one[] = {{10, 20}};
    tagPOINT same[] = {{10, 20}, {10, 20}, {10, 20}};
    MLine(nullptr, 2, kFill, kBorder, 9, 2);
    MLine(one, 1, kFill, kBorder, 9, 2);
    MLine(same, 3, kFill, kBorder, 9, 2);
    MLine(one, -1, kFill, kBorder, 9, 2);
    EXPECT_EQ(surface.CountDrawn(), 0);
}

TEST_F(WideLinesTest, RepeatedPointsAreSkippedAndTheFirstDrawnSegmentHasBothCaps) {
    tagPOINT repeated[] = {{10, 10}, {10, 10}, {30, 14}, {30, 14}, {45, 30}};
    tagPOINT plain[] = {{10, 10}, {30, 14}, {45, 30}};
    DrawingSurface one(64, 40, 24);
    MLine(repeated, 5, kFill, kBorder, 9, 2);
    DrawingSurface other(64, 40, 24);
    MLine(plain, 3, kFill, kBorder, 9, 2);
    EXPECT_EQ(one.Pixels(), other.Pixels());
    EXPECT_EQ(one.Pixel(8, 10), kFill);    // the fill's cap before the first drawn point
    EXPECT_EQ(one.Pixel(6, 10), kBorder);  // and the border's
}

TEST_F(WideLinesTest, TaperingLineWidths) {
    {
        // All four widths 0: a thin line in the average colour of fill and border.
        DrawingSurface surface(32, 32, 24);
        MLine(2, 5, 0, 0, 20, 5, 0, 0, 0x0000FF, 0x000000, kCapBoth);
        EXPECT_EQ(surface.Pixel(10, 5), 0x00007Fu);
        EXPECT_EQ(surface.Mask(10, 5), 255);
    }
    DrawingSurface surface(32, 32, 24);
    MLine(2, 5, 60, 2, 20, 5, 1, 2, kFill, kBorder, kCapBoth);
    MLine(2, 5, 1, 2, 20, 5, 1, -1, kFill, kBorder, kCapBoth);
    MLine(2, 5, 20, 5, kFill, kBorder, 2, 52, kCapBoth);
    EXPECT_EQ(surface.CountDrawn(), 0);
    MLine(2, 16, 1, 3, 24, 16, 4, 6, kFill, kBorder, kCapBoth);
    EXPECT_EQ(surface.Pixel(22, 16), kFill);
    EXPECT_EQ(surface.Pixel(22, 11), kBorder);  // the border widens with the road
    EXPECT_EQ(surface.Pixel(2, 11), 0u);  // beyond the border's cap at A
}

TEST_F(WideLinesTest, AFillWiderThanItsBorderIsClippedNearTheEdge) {
    // Half-widths inner 6 and outer 1: the fill reaches further than the border ring.
    DrawingSurface surface(32, 32, 24);
    tagRECT clip{4, 4, 28, 28};
    MSetBatchDrawValidRect(&clip, nullptr);
    MLine(6, 16, 26, 16, kFill, kBorder, 6, 1, kCapBoth);
    for (int y = 0; y < 32; ++y) {
        for (int x : surface.Drawn(y)) {
            EXPECT_TRUE(x >= 4 && x < 28 && y >= 4 && y < 28) << x << "," << y;
        }
    }
}

// A network of roads of widths 3 to 15 with borders of 1 to 3 pixels, generated from a fixed seed.
std::vector<std::vector<tagPOINT>> RoadNetwork(int width, int height, int roads) {
    std::mt19937 random(20240613);
    std::vector<std::vector<tagPOINT>> network;
    for (int r = 0; r < roads; ++r) {
        std::vector<tagPOINT> road;
        const int points = 2 + static_cast<int>(random() % 5);
        tagPOINT point{static_cast<int>(random() % (width + 40)) - 20, static_cast<int>(random() % (height + 40)) - 20};
        for (int p = 0; p < points; ++p) {
            road.push_back(point);
            point.x += static_cast<int>(random() % 121) - 60;
            point.y += static_cast<int>(random() % 121) - 60;
        }
        network.push_back(road);
    }
    return network;
}

void DrawNetwork(DrawingSurface& surface, std::vector<std::vector<tagPOINT>> network, bool reversed) {
    surface.Begin();
    MResetMask(&surface.Dib());
    tagRECT map{8, 8, surface.Width() - 8, surface.Height() - 8};
    tagRECT saved{};
    MSetBatchDrawValidRect(&map, &saved);
    for (size_t i = 0; i < network.size(); ++i) {
        const size_t r = reversed ? network.size() - 1 - i : i;
        const int width = 3 + static_cast<int>(r * 7 % 13);
        const int border = 1 + static_cast<int>(r % 3);
        MLine(network[r].data(), static_cast<int>(network[r].size()), kFill, kBorder, width, border);
    }
    MSetBatchDrawValidRect(&saved, nullptr);
}

TEST_F(WideLinesTest, RoadNetworkIsTheSameInEitherOrderAndMatchesItsPicture) {
    const auto network = RoadNetwork(320, 200, 36);
    DrawingSurface forward(320, 200, 24, 0x000000);
    DrawNetwork(forward, network, false);
    DrawingSurface backward(320, 200, 24, 0x000000);
    DrawNetwork(backward, network, true);
    // Every solid fill, solid border and background pixel is the same in both orders. Where three
    // or more anti-aliased edges overlap, the rounded-down blends of one colour do not commute, so
    // such edge pixels may differ by one step in a channel.
    const std::vector<unsigned int> one = forward.Pixels();
    const std::vector<unsigned int> other = backward.Pixels();
    int roundingSteps = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        if (one[i] == other[i]) {
            continue;
        }
        ++roundingSteps;
        for (unsigned int solid : {kFill, kBorder, 0u}) {
            ASSERT_NE(one[i], solid) << i;
            ASSERT_NE(other[i], solid) << i;
        }
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((one[i] >> shift) & 0xFF);
            const int b = static_cast<int>((other[i] >> shift) & 0xFF);
            ASSERT_LE(std::abs(a - b), 1) << i;
        }
    }
    EXPECT_LE(roundingSteps, 8);
    EXPECT_EQ(fixtures::CompareWithGolden(forward.Dib(), "drawing", "road_network"), "");
}

TEST_F(WideLinesTest, CrossingRoadsKeepBothFillsAboveBothBorders) {
    tagPOINT across[] = {{4, 20}, {60, 20}};
    tagPOINT down[] = {{30, 2}, {34, 38}};
    for (bool acrossFirst : {true, false}) {
        SCOPED_TRACE(acrossFirst);
        DrawingSurface surface(64, 40, 24);
        MLine(acrossFirst ? across : down, 2, kFill, kBorder, 11, 3);
        MLine(acrossFirst ? down : across, 2, kFill, kBorder, 11, 3);
        for (int x = 4; x <= 60; ++x) {
            EXPECT_EQ(surface.Pixel(x, 20), kFill) << x;  // the middle of the first road
        }
        for (int y = 4; y <= 36; ++y) {
            EXPECT_EQ(surface.Pixel(30 + (y - 2) * 4 / 36, y), kFill) << y;  // and of the second
        }
    }
}

}  // namespace
