// The EXIF record of JPEG photos: GPS position and reference letters, date-time, orientation and
// thumbnail size from written records and from real phone photos, and records that lie.
#include "platform/imagekit/cx_image_jpg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/fixtures/exif_jpeg_writer.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"

namespace {

// The EXIF record of the file at path, read as the photo scan reads it.
SExifInfo ExifOf(const std::string& path, bool* decoded = nullptr) {
    FILE* stream = std::fopen(path.c_str(), "rb");
    // A function that returns a value cannot use ASSERT_, so a failed open is only recorded here
    // and the function runs on to its return.
    EXPECT_NE(stream, nullptr) << path;
    CxImageJPG image;
    CxIOFile file(stream);
    const bool ok = image.DecodeExif(&file);
    if (decoded) {
        *decoded = ok;
    }
    // The stream is opened and closed in this function; fclose must not be given a null pointer,
    // hence the check.
    if (stream) {
        std::fclose(stream);
    }
    // The record is returned by value, as image ends with this call.
    return image.GetExifInfo();
}

class ExifReaderTest : public ::testing::Test {
protected:
    // The name is the same for each file, so a test that writes several reads each record before
    // it writes the next.
    std::string Write(const std::string& bytes) { return m_dir.Write("photo.jpg", bytes); }
    fixtures::ScratchDir m_dir;
};

TEST_F(ExifReaderTest, WrittenRecordComesBackFieldByField) {
    fixtures::ExifPhoto photo;
    photo.latitude = 31.2;
    // A southern latitude is expected back as positive 31.2 with the letter S: the sign is not
    // folded into the number, and a user of the record has to apply the letter.
    photo.latitudeRef = 'S';
    photo.longitude = 121.473701;
    photo.dateTime = "2020:01:02 03:04:05";
    photo.orientation = 6;
    photo.thumbnail = std::string(300, '\x5A');
    // Starts at the opposite of the expected answer, so the check cannot pass without DecodeExif
    // having reported success.
    bool decoded = false;
    const SExifInfo info = ExifOf(Write(fixtures::BuildExifJpeg(photo)), &decoded);
    EXPECT_TRUE(decoded);
    EXPECT_FLOAT_EQ(info.latitude, 31.2f);
    EXPECT_FLOAT_EQ(info.longitude, 121.473701f);
    EXPECT_EQ(info.latitudeRef, 'S');
    EXPECT_EQ(info.longitudeRef, 'E');
    EXPECT_STREQ(info.dateTime, "2020:01:02 03:04:05");
    EXPECT_EQ(info.orientation, 6);
    EXPECT_TRUE(info.HasThumbnail());
    EXPECT_EQ(info.thumbnailLength, 300u);
}

TEST_F(ExifReaderTest, MissingPartsReadAsZero) {
    fixtures::ExifPhoto photo;
    photo.orientation = 1;
    const SExifInfo info = ExifOf(Write(fixtures::BuildExifJpeg(photo)));
    EXPECT_EQ(info.latitude, 0.0f);
    EXPECT_EQ(info.longitude, 0.0f);
    // The absent letter reads as a zero byte, not as a default N.
    EXPECT_EQ(info.latitudeRef, 0);
    EXPECT_STREQ(info.dateTime, "");
    EXPECT_EQ(info.orientation, 1);
    EXPECT_FALSE(info.HasThumbnail());
}

// A thumbnail whose stored length reaches past the segment is not taken.
TEST_F(ExifReaderTest, ThumbnailReachingPastTheSegmentIsNotTaken) {
    fixtures::ExifPhoto photo;
    photo.orientation = 1;
    photo.thumbnail = std::string(64, '\x11');
    // The thumbnail has 64 bytes, so 65 is the smallest length that is too long. 0xFFFFFFFF is the
    // other extreme: added to an offset in 32 bits it wraps round to a small number, which a
    // bounds check must not fall for.
    for (uint32_t stored : {65u, 0xFFFFFFFFu}) {
        photo.storedThumbnailLength = stored;
        EXPECT_FALSE(ExifOf(Write(fixtures::BuildExifJpeg(photo))).HasThumbnail()) << stored;
    }
}

TEST_F(ExifReaderTest, FilesWithoutExifSegmentGiveNoRecord) {
    const std::string segment = fixtures::BuildExifSegment(fixtures::ExifPhoto{});
    const std::string notJpeg = "GIF89a" + segment;
    // The lengths are given explicitly because the literals contain zero bytes. Here a scan marker
    // comes before an otherwise good EXIF segment, and the search has to end there; the next
    // string announces 0x4000 = 16384 bytes but holds four.
    const std::string scanFirst = std::string("\xFF\xD8\xFF\xDA\x00\x02", 6) + segment;
    const std::string cutSegment = std::string("\xFF\xD8\xFF\xE1\x40\x00", 6) + "Exif";
    for (const std::string& bytes : {std::string(), notJpeg, scanFirst, cutSegment}) {
        bool decoded = true;
        const SExifInfo info = ExifOf(Write(bytes), &decoded);
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(info.HasThumbnail());
    }
}

TEST(ExifPhotoTest, PhonePhotoHoldsItsPositionAndTime) {
    REQUIRE_SHARED_DATA("exif/IMG_0001.JPG");
    const SExifInfo info = ExifOf(fixtures::SharedData("exif/IMG_0001.JPG"));
    // Published position of the photo: 40.0040861 N, 116.4847806 E (7 decimals).
    EXPECT_NEAR(info.latitude, 40.0040861, 1e-5);
    // The tolerance leaves room for float: near 116 neighbouring values are about 7.6e-6 apart.
    EXPECT_NEAR(info.longitude, 116.4847806, 1e-5);
    EXPECT_EQ(info.latitudeRef, 'N');
    EXPECT_EQ(info.longitudeRef, 'E');
    EXPECT_STREQ(info.dateTime, "2016:03:24 14:49:51");
    EXPECT_EQ(info.orientation, 6);  // file(1) reads it as "upper-right": turned a quarter clockwise
}

TEST(ExifPhotoTest, PhotoWithoutGpsHasNoPosition) {
    REQUIRE_SHARED_DATA("exif/IMG_0003.JPG");
    bool decoded = false;
    const SExifInfo info = ExifOf(fixtures::SharedData("exif/IMG_0003.JPG"), &decoded);
    // A position of 0, 0 also results when there is no record at all; the success flag tells the
    // two apart.
    EXPECT_TRUE(decoded);
    EXPECT_EQ(info.latitude, 0.0f);
    EXPECT_EQ(info.longitude, 0.0f);
    EXPECT_EQ(info.orientation, 1);  // "upper-left"
}

}  // namespace
