// The row blend of turned glyphs on 16-bit targets against the pixel-at-a-time blend through the
// blend table: every pair of coverages, over varied targets, in rows of every length a vector
// loop splits differently, leaving the pixels past the row alone.
#include "drawing/text/coverage_row.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/shape_tables.h"

namespace {

using glyph_pixels::Rgb565;

struct ColourPair {
    uint16_t text;
    uint16_t under;
};

class CoverageRowTest : public ::testing::TestWithParam<ColourPair> {
protected:
    void SetUp() override { MGraphBuildShapeTables(64, 64); }
};

TEST_P(CoverageRowTest, MatchesTheBlendTablePixelByPixel) {
    const ColourPair colours = GetParam();
    constexpr uint16_t kGuard = 0xA5A5;
    constexpr int kLongestRow = 19;
    uint32_t seed = 12345;
    unsigned coverage = 0;
    for (int length = 1; coverage < 65536; length = length % kLongestRow + 1) {
        std::vector<uint16_t> cover(static_cast<size_t>(length));
        std::vector<uint16_t> target(static_cast<size_t>(length) + 1, kGuard);
        for (int i = 0; i < length; ++i) {
            cover[static_cast<size_t>(i)] = static_cast<uint16_t>(coverage++ & 0xFFFF);
            seed = seed * 1664525u + 1013904223u;
            target[static_cast<size_t>(i)] = static_cast<uint16_t>(seed >> 16);
        }
        std::vector<uint16_t> expected = target;
        MBlendCoveragePixels<Rgb565>(cover.data(), reinterpret_cast<unsigned char*>(expected.data()), length,
                                     Rgb565::Unpacked(colours.text), Rgb565::Unpacked(colours.under));
        MBlendCoverageRow565(cover.data(), reinterpret_cast<unsigned char*>(target.data()), length,
                             colours.text, colours.under);
        ASSERT_EQ(target, expected) << "row of " << length << " ending at coverage " << coverage;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, CoverageRowTest,
                         ::testing::Values(ColourPair{0x0000, 0xFFFF}, ColourPair{0xFFFF, 0x0000},
                                           ColourPair{0x4A69, 0xFFDF}, ColourPair{0xF800, 0x07E0},
                                           ColourPair{0x001F, 0xFBE0}));

}  // namespace
