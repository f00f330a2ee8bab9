/*
 * Checks that images packed into a container come out as surfaces with the right size, depth and
 * pixels. The fixture tests build their records in memory, OpenPack writes them to a scratch
 * container and opens it in m_pack, and GetDib then fetches surfaces by record id. The caller owns
 * a returned surface, so successful results go into OwnedDib. Failed lookups must come back as
 * null, whether the pack is closed, the id is unknown, or the record's type or bytes do not fit.
 */
#include "raster/image_file_pack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "databuilder/packed_record_writer.h"
#include "platform/imagekit/cx_image.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"
#include "tests/imagekit/jpeg_file.h"

namespace {

using namespace std::string_literals;
using fixtures::PackedRecord;
using imagekit_test::BmpSpec;
using imagekit_test::BuildBmp;

// Colours as the surfaces report them: 0x00BBGGRR.
constexpr unsigned int kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00,
                       kBlue = 0xFF0000;
// Palettes as BMP files store them: 0x00RRGGBB.
const std::vector<uint32_t> kPalette = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};

// Releases and deletes a surface that GetDib handed over.
struct DibDeleter {
    // MDibRelease has to come first because it needs the struct to reach the surface's buffers;
    // deleting the struct alone would not give those back.
    void operator()(M_DIB* dib) const {
        MDibRelease(dib);
        delete dib;
    }
};
using OwnedDib = std::unique_ptr<M_DIB, DibDeleter>;

struct BmpRecord {
    const char* name;
    uint32_t id;
    BmpSpec spec;
    int bitCount;
    unsigned int picture[2][3];  // top row first
};

// The rows in a spec stand in file order, so with height 2 the second row is the top one. In the
// 1-bit record 0xA0 is 1010 0000, giving palette indexes 1, 0, 1 and so white, black, white on
// top. In the 4-bit record 0x23 0x40 gives 2, 3, 4: red, green, blue. The 24-bit record has height
// -2 and lists its top row first, each pixel as blue, green, red.
const BmpRecord kBmpRecords[] = {
    {"1 bit",
     20,
     {3, 2, 1, 0, 40, {}, {0x000000, 0xFFFFFF}, {"\x20"s, "\xA0"s}},
     1,
     {{kWhite, kBlack, kWhite}, {kBlack, kBlack, kWhite}}},
    {"4 bits",
     21,
     {3, 2, 4, 0, 40, {}, kPalette, {"\x10\x20"s, "\x23\x40"s}},
     4,
     {{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}}},
    {"8 bits",
     22,
     {3, 2, 8, 0, 40, {}, kPalette, {"\x01\x00\x02"s, "\x02\x03\x04"s}},
     8,
     {{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}}},
    {"24 bits",
     23,
     {3,
      -2,
      24,
      0,
      40,
      {},
      {},
      {"\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00"s, "\xFF\xFF\xFF\x00\x00\x00\x00\x00\xFF"s}},
     24,
     {{kRed, kGreen, kBlue}, {kWhite, kBlack, kRed}}},
};

// A 16 × 16 picture, red in its top half and blue in its bottom half.
std::string RedOverBlueJpeg() {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 16 * 16; ++i) {
        // The first 128 of the 256 pixels are rows 0 to 7.
        const bool top = i < 16 * 8;
        pixels.insert(pixels.end(), {static_cast<unsigned char>(top ? 255 : 0), 0,
                                     static_cast<unsigned char>(top ? 0 : 255)});
    }
    return imagekit_test::EncodeJpeg(16, 16, 3, pixels);
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ImageFilePackTest : public ::testing::Test {
protected:
    // Has to stay void, because ASSERT_EQ leaves the function with a plain return.
    void OpenPack(const std::vector<PackedRecord>& records) {
        const std::string path = m_dir.Write("textures.pak", fixtures::BuildPackedRecordContainer(records));
        ASSERT_EQ(1, m_pack.OpenFile(fixtures::WideText(path.c_str())));
    }

    // Declared before m_pack so that the pack is destroyed first, ahead of the directory its file
    // lies in.
    fixtures::ScratchDir m_dir;
    CImageFilePack m_pack;
};

TEST_F(ImageFilePackTest, BmpRecordsBecomeSurfacesOfTheirDepth) {
    std::vector<PackedRecord> records;
    for (const BmpRecord& r : kBmpRecords) {
        records.push_back({r.id, CImageFilePack::kTypeBmp, 0, BuildBmp(r.spec)});
    }
    // All four depths share one pack, so each GetDib call also has to pick the right record by its
    // id.
    OpenPack(records);
    for (const BmpRecord& r : kBmpRecords) {
        OwnedDib dib(m_pack.GetDib(r.id));
        ASSERT_NE(nullptr, dib) << r.name;
        EXPECT_EQ(1, MDibIsExist(dib.get())) << r.name;
        EXPECT_EQ(3, MDibWidth(dib.get())) << r.name;
        EXPECT_EQ(2, MDibHeight(dib.get())) << r.name;
        EXPECT_EQ(r.bitCount, MDibBitCount(dib.get())) << r.name;
        EXPECT_EQ(nullptr, dib->lpMask) << r.name;
        EXPECT_EQ(255u, dib->alpha) << r.name;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                unsigned int colour = 0;
                ASSERT_EQ(1, MDibGetPixel(dib.get(), x, y, &colour, nullptr)) << r.name;
                // Row 0 must be the top of the picture for both file row orders.
                EXPECT_EQ(r.picture[y][x], colour) << r.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ImageFilePackTest, JpegRecordBecomesA24BitSurface) {
    OpenPack({{5, CImageFilePack::kTypeJpeg, 0, RedOverBlueJpeg()}});
    OwnedDib dib(m_pack.GetDib(5));
    ASSERT_NE(nullptr, dib);
    EXPECT_EQ(16, MDibWidth(dib.get()));
    EXPECT_EQ(16, MDibHeight(dib.get()));
    EXPECT_EQ(24, MDibBitCount(dib.get()));
    unsigned int top = 0, bottom = 0;
    // Rows 2 and 13 lie well inside their halves, away from the colour edge between rows 7 and 8.
    // JPEG is lossy, so the channels are held to ranges: red is the low byte, blue starts at bit
    // 16.
    ASSERT_EQ(1, MDibGetPixel(dib.get(), 8, 2, &top, nullptr));
    ASSERT_EQ(1, MDibGetPixel(dib.get(), 8, 13, &bottom, nullptr));
    EXPECT_GT(top & 0xFF, 240u);
    EXPECT_LT(top >> 16, 16u);
    EXPECT_GT(bottom >> 16, 240u);
    EXPECT_LT(bottom & 0xFF, 16u);
}

TEST_F(ImageFilePackTest, RealPhotographDecodesWhole) {
    const std::string path = "exif/IMG_0001.JPG";
    REQUIRE_SHARED_DATA(path);
    const std::string photo = ReadFile(fixtures::SharedData(path));
    OpenPack({{1, CImageFilePack::kTypeBmp, 0, BuildBmp(kBmpRecords[2].spec)},
              {77, CImageFilePack::kTypeJpeg, 9, photo}});
    OwnedDib dib(m_pack.GetDib(77));
    ASSERT_NE(nullptr, dib);
    EXPECT_EQ(2448, MDibWidth(dib.get()));
    EXPECT_EQ(2448, MDibHeight(dib.get()));
    EXPECT_EQ(24, MDibBitCount(dib.get()));
    CxImage image;
    ASSERT_TRUE(
        image.Decode(reinterpret_cast<const uint8_t*>(photo.data()), photo.size(), CxImage::kTypeJpeg));
    // The sizes must agree before memcmp runs, since it reads that many bytes from both buffers.
    ASSERT_EQ(image.GetImageSize(), dib->lpbi->bmiHeader.biSizeImage);
    EXPECT_EQ(0, std::memcmp(image.GetBits(), dib->lpBits, image.GetImageSize()));
}

TEST_F(ImageFilePackTest, RecordsThatHoldNoImageGiveNull) {
    const std::string bmp = BuildBmp(kBmpRecords[2].spec);
    std::string corruptJpeg = RedOverBlueJpeg();
    // Keeps the two-byte start marker and overwrites everything after it. Byte 2 becomes 2 * 37 +
    // 11 = 85, or 0x55, where the next marker would need 0xFF.
    for (size_t i = 2; i < corruptJpeg.size(); ++i) {
        corruptJpeg[i] = static_cast<char>(i * 37 + 11);
    }
    OpenPack({
        {1, 3, 0, bmp},                                                   // type 3
        {2, 0, 0, bmp},                                                   // type 0
        {3, CImageFilePack::kTypeJpeg, 0, corruptJpeg},                   // corrupt JPEG
        {4, CImageFilePack::kTypeBmp, 0, bmp.substr(0, bmp.size() - 1)},  // BMP cut short
        {5, CImageFilePack::kTypeJpeg, 0, bmp},                           // BMP stored as JPEG
        {6, CImageFilePack::kTypeBmp, 0, bmp},                            // the one good record
    });
    // 99 is an id the pack does not hold.
    for (uint32_t id : {1u, 2u, 3u, 4u, 5u, 99u}) {
        EXPECT_EQ(nullptr, m_pack.GetDib(id)) << "record " << id;
    }
    // Shows that the failed lookups leave the pack usable, and that the BMP bytes shared with
    // records 1 and 2 are decodable under the right type.
    OwnedDib good(m_pack.GetDib(6));
    EXPECT_NE(nullptr, good);
}

TEST(ImageFilePack, ClosedPackGivesNull) {
    CImageFilePack pack;
    EXPECT_EQ(nullptr, pack.GetDib(1));
}

}  // namespace
