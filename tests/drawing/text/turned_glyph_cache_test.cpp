// The cache of turned glyphs: a glyph is turned again only when its key is new or the coverage
// under the key has changed, and a full cache remakes its least recently used entry.
#include "drawing/text/turned_glyph_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

STurnedGlyphKey KeyOf(uint32_t image) {
    return STurnedGlyphKey{0x1000, image, 8, 10, 0, 0, 0};
}

class TurnedGlyphCacheTest : public ::testing::Test {
protected:
    // Gets the key's glyph and counts the turnings; the glyph made is marked with the turning's
    // number in its left offset.
    const STurnedGlyph& Get(uint32_t image, const std::vector<unsigned char>& coverage) {
        return m_cache.Get(KeyOf(image), coverage.data(), coverage.size(), [this](STurnedGlyph* out) {
            out->left = ++m_turnings;
        });
    }

    CTurnedGlyphCache m_cache;
    int m_turnings = 0;
    const std::vector<unsigned char> m_a = std::vector<unsigned char>(80, 200);
    const std::vector<unsigned char> m_b = std::vector<unsigned char>(80, 100);
};

TEST_F(TurnedGlyphCacheTest, AGlyphIsTurnedOnceForItsKeyAndCoverage) {
    EXPECT_EQ(Get(1, m_a).left, 1);
    EXPECT_EQ(Get(1, m_a).left, 1);
    EXPECT_EQ(Get(2, m_a).left, 2) << "another key";
    EXPECT_EQ(m_turnings, 2);
}

TEST_F(TurnedGlyphCacheTest, OtherCoverageUnderTheSameKeyIsTurnedAgain) {
    // As when a font is deleted and another made at its address.
    Get(1, m_a);
    EXPECT_EQ(Get(1, m_b).left, 2);
    EXPECT_EQ(Get(1, m_b).left, 2);
    EXPECT_EQ(Get(1, std::vector<unsigned char>(40, 100)).left, 3) << "a cell of other size";
    EXPECT_EQ(m_cache.Size(), 1u);
}

TEST_F(TurnedGlyphCacheTest, AFullCacheRemakesTheLeastRecentlyUsed) {
    for (uint32_t image = 0; image < CTurnedGlyphCache::kCapacity; ++image) {
        Get(image, m_a);
    }
    Get(0, m_a);  // now the most recently used; 1 is the least
    const int filled = m_turnings;
    Get(CTurnedGlyphCache::kCapacity, m_a);
    EXPECT_EQ(m_cache.Size(), CTurnedGlyphCache::kCapacity);
    Get(0, m_a);
    Get(2, m_a);
    EXPECT_EQ(m_turnings, filled + 1) << "0 and 2 were kept";
    Get(1, m_a);
    EXPECT_EQ(m_turnings, filled + 2) << "1 made room";
}

}  // namespace
