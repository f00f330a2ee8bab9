/*
 * Checks the store that hands out junction pictures by record id and holds on to the last one
 * asked for. Tests build BMP and JPEG records in memory, write them as a pack, open it and read
 * back sizes and pixels. JPEG pictures are brought to a settable size, while BMP pictures pass
 * through as stored. The remaining tests cover when the held picture is reused, replaced or
 * released, and what gives null: bad records, unknown ids, impossible sizes and a pack that does
 * not open.
 */
#include "mapview/stores/ramp_bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "databuilder/ramp_pack_writer.h"
#include "raster/dib_pixels.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "tests/imagekit/bmp_file.h"
#include "tests/imagekit/jpeg_file.h"

namespace {

using namespace std::string_literals;
using fixtures::RampRecord;

constexpr uint16_t kBmp = CRamp2FilePack::kTypeBmp;
constexpr uint16_t kJpeg = CRamp2FilePack::kTypeJpeg;

// A colour picture of the size: red rising from left to right, blue from top to bottom.
std::string GradientJpeg(int width, int height) {
    // Three bytes per pixel, red first, row by row. Whole-number division keeps the ramps just
    // below 255: at width 400 the last column has 255 * 399 / 400 = 254.
    std::vector<unsigned char> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<unsigned char>(255 * x / width), 128,
                                         static_cast<unsigned char>(255 * y / height)});
        }
    }
    return imagekit_test::EncodeJpeg(width, height, 3, pixels);
}

// One channel in place of three, which is why the decoded picture is expected at 8 bits per pixel.
std::string GreyJpeg(int width, int height) {
    return imagekit_test::EncodeJpeg(width, height, 1,
                                     std::vector<unsigned char>(static_cast<size_t>(width * height), 90));
}

// 3 × 2 at 24 bits, rows top-down: red, green, blue over white, black, red (0x00BBGGRR).
std::string SmallBmp() {
    // Pixels are stored blue first, so 00 00 FF is red. The s suffix matters: without it the
    // strings would end at their first zero byte.
    return imagekit_test::BuildBmp(
        {3,
         -2,
         24,
         0,
         40,
         {},
         {},
         {"\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00"s, "\xFF\xFF\xFF\x00\x00\x00\x00\x00\xFF"s}});
}
// The same picture as MDibGetPixel reports it, indexed [y][x], with red in the low byte.
constexpr unsigned int kSmallBmpPicture[2][3] = {{0x0000FF, 0x00FF00, 0xFF0000},
                                                 {0xFFFFFF, 0x000000, 0x0000FF}};

class RampBitmapTest : public ::testing::Test {
protected:
    int Open(const std::vector<RampRecord>& records) { return OpenBytes(fixtures::BuildRampPack(records)); }
    // Separate from Open so that a test can alter the bytes of a pack before it is written.
    int OpenBytes(const std::string& bytes) {
        return m_ramp.OpenPackImageFile(fixtures::WideText(m_dir.Write("junctions.dat", bytes).c_str()));
    }

    fixtures::ScratchDir m_dir;
    CRampBitmap m_ramp;
};

// JPEG pictures come in the junction picture size whatever their own; BMP pictures keep theirs.
TEST_F(RampBitmapTest, JpegPicturesTakeTheJunctionPictureSize) {
    const struct {
        const char* name;
        RampRecord record;
        int jcvWidth, jcvHeight;  // 0: the default size
        int width, height, bitCount;
    } cases[] = {
        {"400 x 300 JPEG, default size", {1, kJpeg, GradientJpeg(400, 300)}, 0, 0, 200, 200, 24},
        {"JPEG already of the size", {1, kJpeg, GradientJpeg(200, 200)}, 0, 0, 200, 200, 24},
        {"small JPEG, size set", {1, kJpeg, GradientJpeg(40, 30)}, 120, 90, 120, 90, 24},
        {"grey JPEG", {1, kJpeg, GreyJpeg(50, 20)}, 0, 0, 200, 200, 8},
        {"BMP keeps its size", {1, kBmp, SmallBmp()}, 0, 0, 3, 2, 24},
    };
    for (const auto& c : cases) {
        // The cases share one store and the id 1, so they rely on a new open dropping the picture
        // of the case before.
        ASSERT_EQ(1, Open({c.record})) << c.name;
        if (c.jcvWidth) {
            m_ramp.SetJCVSize(c.jcvWidth, c.jcvHeight);
        }
        M_DIB* dib = m_ramp.GetDib(1);
        ASSERT_NE(nullptr, dib) << c.name;
        EXPECT_EQ(c.width, MDibWidth(dib)) << c.name;
        EXPECT_EQ(c.height, MDibHeight(dib)) << c.name;
        EXPECT_EQ(c.bitCount, MDibBitCount(dib)) << c.name;
        // The size belongs to the shared store. Left at 120 x 90, it could reach the grey JPEG
        // case, which expects 200 x 200.
        m_ramp.SetJCVSize(CRamp2FilePack::kDefaultJCVSize, CRamp2FilePack::kDefaultJCVSize);
    }
}

TEST_F(RampBitmapTest, BmpPixelsArriveUnchanged) {
    ASSERT_EQ(1, Open({{4, kBmp, SmallBmp()}}));
    M_DIB* dib = m_ramp.GetDib(4);
    ASSERT_NE(nullptr, dib);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            unsigned int colour = 0;
            ASSERT_EQ(1, MDibGetPixel(dib, x, y, &colour, nullptr));
            // The two rows differ, so a picture turned upside down would fail at once, with white
            // in place of red at 0,0.
            EXPECT_EQ(kSmallBmpPicture[y][x], colour) << x << "," << y;
        }
    }
}

// The resized picture keeps the gradient of the original: red follows x, blue follows y.
TEST_F(RampBitmapTest, ResizedJpegKeepsItsPicture) {
    // Going from 400 x 300 to 200 x 200 shrinks the width by 2 and the height by 1.5, the factors
    // used below.
    ASSERT_EQ(1, Open({{1, kJpeg, GradientJpeg(400, 300)}}));
    M_DIB* dib = m_ramp.GetDib(1);
    ASSERT_NE(nullptr, dib);
    for (int y : {10, 100, 190}) {
        for (int x : {10, 100, 190}) {
            unsigned int colour = 0;
            ASSERT_EQ(1, MDibGetPixel(dib, x, y, &colour, nullptr));
            // Centre of target pixel x in the original, then the original's value there.
            const double redAt = 255.0 * ((x + 0.5) * 2.0 - 0.5) / 400.0;
            // For y = 100 the centre lies at 100.5 * 1.5 - 0.5 = 150.25 in the original, where
            // blue is about 127.7.
            const double blueAt = 255.0 * ((y + 0.5) * 1.5 - 0.5) / 300.0;
            // The tolerance leaves room for JPEG loss, for resampling and for the whole-number
            // steps of the source gradient.
            EXPECT_NEAR(redAt, MGetRed(colour), 4.0) << x << "," << y;
            EXPECT_NEAR(blueAt, MGetBlue(colour), 4.0) << x << "," << y;
        }
    }
}

TEST_F(RampBitmapTest, SameIdTwiceDecodesOnce) {
    ASSERT_EQ(1, Open({{1, kBmp, SmallBmp()}, {2, kJpeg, GradientJpeg(16, 16)}}));
    M_DIB* first = m_ramp.GetDib(1);
    ASSERT_NE(nullptr, first);
    // A mark on the picture survives only when the second call hands back the same picture.
    ASSERT_EQ(1, MDibSetPixel(first, 0, 0, 0x123456, -1));
    M_DIB* again = m_ramp.GetDib(1);
    unsigned int colour = 0;
    ASSERT_EQ(first, again);
    ASSERT_EQ(1, MDibGetPixel(again, 0, 0, &colour, nullptr));
    // Equal pointers alone would not prove reuse, since a newly decoded picture can land at a
    // freed address.
    EXPECT_EQ(0x123456u, colour);
    // Another id replaces it; coming back decodes afresh.
    ASSERT_NE(nullptr, m_ramp.GetDib(2));
    // From here on first and again must not be used, because the picture they point to has been
    // replaced.
    ASSERT_EQ(1, MDibGetPixel(m_ramp.GetDib(1), 0, 0, &colour, nullptr));
    EXPECT_EQ(kSmallBmpPicture[0][0], colour);
}

TEST_F(RampBitmapTest, RecordsThatHoldNoPictureGiveNullAndCacheNothing) {
    const std::string bmp = SmallBmp();
    std::string corruptJpeg = GradientJpeg(16, 16);
    // Starting at 2 leaves the JPEG start marker in place, so the data still begins like a JPEG
    // and fails further in.
    for (size_t i = 2; i < corruptJpeg.size(); ++i) {
        corruptJpeg[i] = static_cast<char>(i * 37 + 11);
    }
    // Records 2 and 3 hold a sound BMP under other type codes, 5 lacks its last byte, and 6 has
    // BMP bytes under the JPEG type. Id 7 is not in the pack.
    ASSERT_EQ(1, Open({{1, kBmp, bmp},
                       {2, 3, bmp},
                       {3, 0, bmp},
                       {4, kJpeg, corruptJpeg},
                       {5, kBmp, bmp.substr(0, bmp.size() - 1)},
                       {6, kJpeg, bmp}}));
    // Cut to 32 bits, 0x100000001 would be 1, the id of the good record.
    for (long id : {2L, 3L, 4L, 5L, 6L, 7L, -1L, 0x100000001L}) {
        // Loads the good picture first, so a failed request that handed back the held picture
        // would show. The second request checks that the failure itself was not kept as a picture
        // for that id.
        ASSERT_NE(nullptr, m_ramp.GetDib(1));
        EXPECT_EQ(nullptr, m_ramp.GetDib(id)) << "record " << id;
        EXPECT_EQ(nullptr, m_ramp.GetDib(id)) << "record " << id << ", asked again";
    }
}

TEST_F(RampBitmapTest, JunctionSizeThatCannotBeHeldGivesNull) {
    ASSERT_EQ(1, Open({{1, kJpeg, GradientJpeg(16, 16)}, {2, kBmp, SmallBmp()}}));
    // The last size asks for 2^60 pixels, a product that wraps to 0 in 32-bit arithmetic.
    for (const auto& size : {std::pair{0, 200}, std::pair{200, -5}, std::pair{1 << 30, 1 << 30}}) {
        m_ramp.SetJCVSize(size.first, size.second);
        EXPECT_EQ(nullptr, m_ramp.GetDib(1)) << size.first << " x " << size.second;
        // A BMP does not take the junction size, so it still loads. It also becomes the held
        // picture, so the next round has to decode the JPEG anew.
        EXPECT_NE(nullptr, m_ramp.GetDib(2));
    }
}

TEST_F(RampBitmapTest, PackWithAnotherSignatureYieldsNoPictures) {
    std::string bytes = fixtures::BuildRampPack({{1, kBmp, SmallBmp()}, {2, kJpeg, GradientJpeg(16, 16)}});
    // The rest of the pack stays sound, so the failure comes from this byte alone.
    bytes[0] = 0x12;
    EXPECT_EQ(0, OpenBytes(bytes));
    EXPECT_EQ(nullptr, m_ramp.GetDib(1));
    EXPECT_EQ(nullptr, m_ramp.GetDib(2));
}

TEST_F(RampBitmapTest, ReopenAndCloseReleaseThePicture) {
    ASSERT_EQ(1, Open({{1, kBmp, SmallBmp()}}));
    ASSERT_NE(nullptr, m_ramp.GetDib(1));
    // The new pack holds another picture under the same id: the old one must not come back.
    ASSERT_EQ(1, Open({{1, kJpeg, GradientJpeg(16, 16)}}));
    M_DIB* dib = m_ramp.GetDib(1);
    ASSERT_NE(nullptr, dib);
    // 200 is the default JPEG size; the BMP from the first pack would be 3 wide.
    EXPECT_EQ(200, MDibWidth(dib));
    // Releasing drops the picture but leaves the pack open, so the same id loads again. After
    // closing, it gives null.
    m_ramp.ReleaseImage();
    EXPECT_NE(nullptr, m_ramp.GetDib(1));
    m_ramp.CloseImageFile();
    EXPECT_EQ(nullptr, m_ramp.GetDib(1));
}

}  // namespace
