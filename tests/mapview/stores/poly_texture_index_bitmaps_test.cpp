/*
 * Checks the store that decodes polygon textures by id and keeps them, using packs written to a
 * scratch directory. The fixture builds and opens a pack in which a texture's grey level is its
 * offset from the first id, so a pixel read shows which texture came back. A mark written into a
 * pixel shows whether a texture was kept, because decoding again brings the grey back. The tests
 * go through the limit of the cache, ids that are not in the pack, and the calls that empty it.
 */
#include "mapview/stores/poly_texture_index_bitmaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "databuilder/packed_record_writer.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"

namespace {

using fixtures::PackedRecord;

constexpr uint32_t kFirstId = 100;
// Its three bytes differ, so it can't equal a grey texture's pixel.
constexpr unsigned int kMark = 0x123456;

// A 2 × 2 texture of one grey level.
std::string GreyBmp(unsigned char level) {
    const std::string row(6, static_cast<char>(level));
    return imagekit_test::BuildBmp({2, 2, 24, 0, 40, {}, {}, {row, row}});
}

// EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
unsigned int PixelAt(M_DIB* dib) {
    unsigned int colour = 0;
    EXPECT_EQ(1, MDibGetPixel(dib, 1, 1, &colour, nullptr));
    return colour;
}

class PolyTextureTest : public ::testing::Test {
protected:
    // A pack of count textures with ids from kFirstId on, texture i of grey level i.
    int OpenPack(int count) {
        std::vector<PackedRecord> records;
        for (int i = 0; i < count; ++i) {
            // Levels stay distinct below 256 textures; the largest pack here has 33, with levels 0
            // to 32.
            records.push_back({kFirstId + i, 1, 0, GreyBmp(static_cast<unsigned char>(i))});
        }
        const std::string path = m_dir.Write("textures.pak", fixtures::BuildPackedRecordContainer(records));
        return m_textures.OpenPackImageFile(fixtures::WideText(path.c_str()));
    }

    // Declared before the textures, so it is destroyed after them.
    fixtures::ScratchDir m_dir;
    CPolyTextureIndexBitmaps m_textures;
};

TEST_F(PolyTextureTest, TexturesAreDecodedOnceAndKept) {
    ASSERT_EQ(1, OpenPack(3));
    M_DIB* first = m_textures.GetDib(kFirstId + 1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0x010101u, PixelAt(first));
    // A mark survives only when the cached texture itself comes back.
    ASSERT_EQ(1, MDibSetPixel(first, 1, 1, kMark, -1));
    // Another texture in between shows that more than the last one is kept.
    ASSERT_NE(nullptr, m_textures.GetDib(kFirstId + 2));
    EXPECT_EQ(first, m_textures.GetDib(kFirstId + 1));
    EXPECT_EQ(kMark, PixelAt(first));
}

// 31 textures are kept; the 32nd distinct id gives null while those already kept still come back.
TEST_F(PolyTextureTest, The32ndDistinctTextureIsNotCached) {
    // Two more than the limit, so the ids refused below are in the pack and only the limit can
    // make them null.
    ASSERT_EQ(1, OpenPack(CPolyTextureIndexBitmaps::kMaxCached + 2));
    for (uint32_t i = 0; i < CPolyTextureIndexBitmaps::kMaxCached; ++i) {
        M_DIB* dib = m_textures.GetDib(kFirstId + i);
        ASSERT_NE(nullptr, dib) << "texture " << i;
        // The product repeats the level in the three colour bytes: texture 5 gives 0x050505.
        EXPECT_EQ(i * 0x010101u, PixelAt(dib)) << "texture " << i;
    }
    EXPECT_EQ(nullptr, m_textures.GetDib(kFirstId + CPolyTextureIndexBitmaps::kMaxCached));
    EXPECT_EQ(nullptr, m_textures.GetDib(kFirstId + CPolyTextureIndexBitmaps::kMaxCached + 1));
    EXPECT_NE(nullptr, m_textures.GetDib(kFirstId));
    EXPECT_NE(nullptr, m_textures.GetDib(kFirstId + CPolyTextureIndexBitmaps::kMaxCached - 1));
    // Emptied, the cache takes new textures again.
    m_textures.ReleaseImage();
    EXPECT_NE(nullptr, m_textures.GetDib(kFirstId + CPolyTextureIndexBitmaps::kMaxCached));
}

// Ids the pack does not hold give null and take no place in the cache.
TEST_F(PolyTextureTest, MissingTexturesTakeNoSlot) {
    ASSERT_EQ(1, OpenPack(CPolyTextureIndexBitmaps::kMaxCached));
    // Cut to 32 bits, 0x1000000064 would be 100, the first id in the pack.
    for (long missing : {1L, 99L, -100L, 0x1000000064L}) {
        EXPECT_EQ(nullptr, m_textures.GetDib(missing)) << missing;
    }
    // The pack exactly fills the cache, so one place lost to a missing id would make the last
    // texture null.
    for (uint32_t i = 0; i < CPolyTextureIndexBitmaps::kMaxCached; ++i) {
        EXPECT_NE(nullptr, m_textures.GetDib(kFirstId + i)) << "texture " << i;
    }
}

TEST_F(PolyTextureTest, ReopenAndCloseEmptyTheCache) {
    ASSERT_EQ(1, OpenPack(2));
    M_DIB* dib = m_textures.GetDib(kFirstId);
    ASSERT_NE(nullptr, dib);
    ASSERT_EQ(1, MDibSetPixel(dib, 1, 1, kMark, -1));
    ASSERT_EQ(1, OpenPack(2));
    // The first texture has level 0, so 0 here means that the mark went with the old copy.
    EXPECT_EQ(0u, PixelAt(m_textures.GetDib(kFirstId)));
    m_textures.CloseImageFile();
    EXPECT_EQ(nullptr, m_textures.GetDib(kFirstId));
}

TEST(PolyTextures, PackThatDoesNotOpenGivesNoTextures) {
    fixtures::ScratchDir dir;
    CPolyTextureIndexBitmaps textures;
    EXPECT_EQ(0, textures.OpenPackImageFile(fixtures::WideText(dir.Write("bad.pak", "not a pack").c_str())));
    EXPECT_EQ(nullptr, textures.GetDib(kFirstId));
}

}  // namespace
