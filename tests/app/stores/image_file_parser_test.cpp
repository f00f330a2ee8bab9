// The photo scan: positions of geotagged photos in micro-degrees, photos without a position, the
// thumbnail size, and the folder scan that lists the geotagged photos of the Photo folder.
#include "app/stores/image_file_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/exif_jpeg_writer.h"
#include "tests/fixtures/required.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::WideText;

// Degrees × 1,000,000 formed in single precision and truncated, as the import stores positions.
int32_t SinglePrecisionMicroDegrees(double degrees) {
    // At about 121 million neighbouring floats are 8 apart, so 121.473701 degrees gives 121473704
    // rather than 121473701. Expected values have to go through the same rounding to match
    // exactly.
    return static_cast<int32_t>(static_cast<float>(degrees) * 1000000.0f);
}

// Degrees are passed as positive numbers, with the hemisphere carried by the letters. The fixed
// date and orientation let tests check that those fields are read along with the position.
fixtures::ExifPhoto GeotaggedPhoto(double latitude, char latitudeRef, double longitude, char longitudeRef) {
    fixtures::ExifPhoto photo;
    photo.latitude = latitude;
    photo.latitudeRef = latitudeRef;
    photo.longitude = longitude;
    photo.longitudeRef = longitudeRef;
    photo.dateTime = "2021:06:01 08:00:00";
    photo.orientation = 3;
    return photo;
}

// Photo builds a JPEG, writes it to the scratch directory and returns its path. One parser serves
// the whole test, so results of an earlier check may still be held when the next begins, and
// several tests use that to see them cleared.
class ImageFileParserTest : public ::testing::Test {
protected:
    std::string Photo(const std::string& name, const fixtures::ExifPhoto& photo) const {
        return m_dir.Write(name, fixtures::BuildExifJpeg(photo));
    }
    fixtures::ScratchDir m_dir;
    CImageFileParser m_parser;
};

TEST_F(ImageFileParserTest, PositionIsSignedByItsReferenceLetters) {
    struct Case {
        double latitude;
        char latitudeRef;
        double longitude;
        char longitudeRef;
        int32_t x;
        int32_t y;
    };
    // x is the longitude and y the latitude, the reverse of the order in which the degrees are
    // given. S and W make the value negative.
    const Case cases[] = {
        {31.2, 'S', 121.5, 'E', 121500000, -31200000},
        {31.2, 'N', 121.473701, 'E', 121473704, 31200000},  // the product is formed in single precision
        {40.0, 'N', 74.0, 'W', -74000000, 40000000},
    };
    for (const Case& c : cases) {
        const std::string path =
            Photo("p.jpg", GeotaggedPhoto(c.latitude, c.latitudeRef, c.longitude, c.longitudeRef));
        ASSERT_EQ(m_parser.CheckFileValid(path.c_str(), 1), 1);
        EXPECT_EQ(m_parser.GetPosition().x, c.x);
        // Ties the written-out number to the helper that the scan test relies on. The sign is
        // applied after truncation, which gives the same size for east and west.
        EXPECT_EQ(m_parser.GetPosition().x,
                  (c.longitudeRef == 'E' ? 1 : -1) * SinglePrecisionMicroDegrees(c.longitude));
        EXPECT_EQ(m_parser.GetPosition().y, c.y);
        EXPECT_STREQ(m_parser.GetDateTime(), "2021:06:01 08:00:00");
        EXPECT_EQ(m_parser.GetOrientation(), 3);
    }
}

TEST_F(ImageFileParserTest, PhotoWithThumbnailButNoGpsIsValidOnlyWithoutNeedingAPosition) {
    fixtures::ExifPhoto photo;
    photo.thumbnail = std::string(100, '\x22');
    photo.orientation = 8;
    const std::string path = Photo("thumb.jpg", photo);
    // Leaves a non-zero position in the parser, so the zeros after the next check show that the
    // old position was cleared and not carried over to a photo that has none.
    ASSERT_EQ(m_parser.CheckFileValid(Photo("geo.jpg", GeotaggedPhoto(1, 'N', 2, 'E')).c_str(), 1), 1);
    EXPECT_EQ(m_parser.CheckFileValid(path.c_str(), 0), 1);
    EXPECT_EQ(m_parser.GetPosition().x, 0);
    EXPECT_EQ(m_parser.GetPosition().y, 0);
    EXPECT_EQ(m_parser.GetOrientation(), 8);
    // The same file passes with 0 and fails with 1: the second argument decides whether a position
    // is required.
    EXPECT_EQ(m_parser.CheckFileValid(path.c_str(), 1), 0);

    // With a null buffer the call only reports the thumbnail length, here the 100 bytes put in
    // above. The 7 is a marker that must be overwritten.
    uint32_t size = 7;
    EXPECT_EQ(m_parser.RetrieveThumbnailImage(WideText(path.c_str()), nullptr, size), 1);
    EXPECT_EQ(size, 100u);
    const std::string noThumbnail = Photo("geo.jpg", GeotaggedPhoto(1, 'N', 2, 'E'));
    // A position does not help when the argument is 0: this geotagged photo has no thumbnail and
    // is refused.
    EXPECT_EQ(m_parser.CheckFileValid(noThumbnail.c_str(), 0), 0);
    EXPECT_EQ(m_parser.RetrieveThumbnailImage(WideText(noThumbnail.c_str()), nullptr, size), 0);
    // A failed retrieval leaves size as it was, so callers must go by the return value and not by
    // the size.
    EXPECT_EQ(size, 100u);
}

TEST_F(ImageFileParserTest, UnreadableFilesAndOutOfRangeDegreesGiveNoPosition) {
    // A successful check comes first, so the zero position after the missing file shows a reset
    // rather than a starting value.
    ASSERT_EQ(m_parser.CheckFileValid(Photo("geo.jpg", GeotaggedPhoto(1, 'N', 2, 'E')).c_str(), 1), 1);
    EXPECT_EQ(m_parser.CheckFileValid(m_dir.File("missing.jpg").c_str(), 1), 0);
    EXPECT_EQ(m_parser.GetPosition().x, 0);
    EXPECT_EQ(m_parser.CheckFileValid("", 1), 0);
    EXPECT_EQ(m_parser.CheckFileValid(nullptr, 0), 0);
    EXPECT_EQ(m_parser.CheckFileValid(m_dir.Write("text.jpg", "not a photo").c_str(), 1), 0);
    // Degrees no place on earth has (a damaged record) would overflow the micro-degree integers.
    EXPECT_EQ(m_parser.CheckFileValid(Photo("far.jpg", GeotaggedPhoto(45, 'N', 4000.5, 'E')).c_str(), 1), 0);
    uint32_t size = 0;
    EXPECT_EQ(m_parser.RetrieveThumbnailImage(WideText(""), nullptr, size), 0);
}

TEST_F(ImageFileParserTest, RealPhotoPositionComesOutInMicroDegrees) {
    REQUIRE_SHARED_DATA("exif/IMG_0001.JPG");
    const std::string path = fixtures::SharedData("exif/IMG_0001.JPG");
    ASSERT_EQ(m_parser.CheckFileValid(path.c_str(), 1), 1);
    // 40.0040861 N, 116.4847806 E as published (7 decimals): within 10 micro-degrees.
    EXPECT_NEAR(m_parser.GetPosition().x, 116484780.6, 10);
    // The tolerance covers single-precision rounding: floats are 4 apart near 40 million and 8
    // apart near 116 million, and the degrees themselves are rounded once before the
    // multiplication.
    EXPECT_NEAR(m_parser.GetPosition().y, 40004086.1, 10);
    EXPECT_STREQ(m_parser.GetDateTime(), "2016:03:24 14:49:51");
}

TEST_F(ImageFileParserTest, ScanListsTheGeotaggedPhotosWithPathAndPosition) {
    const std::string folder = m_dir.File("Photo");
    // Creates the folder together with an empty subfolder, a directory entry that must not turn up
    // in the list.
    std::filesystem::create_directories(folder + "/sub");
    const std::string geotagged = folder + "/beach.jpg";
    // Photo writes to the scratch root, so each file is moved into the scanned folder afterwards.
    std::filesystem::rename(Photo("beach.jpg", GeotaggedPhoto(22.5, 'N', 114.1, 'E')), geotagged);
    fixtures::ExifPhoto plain;
    // A thumbnail without GPS data would pass a check that needs no position, so its absence from
    // the list shows that the scan does require one.
    plain.thumbnail = "xx";
    std::filesystem::rename(Photo("plain.jpg", plain), folder + "/plain.jpg");
    std::filesystem::rename(m_dir.Write("notes.txt", "text"), folder + "/notes.txt");
    std::map<std::string, std::pair<int32_t, int32_t>> expected = {
        {geotagged, {SinglePrecisionMicroDegrees(114.1), SinglePrecisionMicroDegrees(22.5)}}};

    std::vector<tagMYPHOTO_FILELIST> list(256);
    // The scan adds entries from this index on and returns the index after the last one written:
    // with one geotagged photo, 3 becomes 4.
    const int32_t start = 3;
    EXPECT_EQ(m_parser.IsScanning(), 0);
    const int32_t next = m_parser.SearchFile(WideText(folder.c_str()), list.data(), 1, 1, 256, start);
    // The flag is already down again when the call returns, so the list is complete at this point.
    EXPECT_EQ(m_parser.IsScanning(), 0);
    ASSERT_EQ(next, start + 1);
    // Entries before the start index belong to the caller and must be left alone.
    for (int32_t i = 0; i < start; ++i) {
        EXPECT_EQ(list[i].kind, kMyPhotoEmpty);
    }
    // Results are collected by full path, so the check does not depend on the order in which the
    // directory is read.
    std::map<std::string, std::pair<int32_t, int32_t>> found;
    for (int32_t i = start; i < next; ++i) {
        EXPECT_EQ(list[i].kind, kMyPhotoFile);
        found[list[i].name] = {list[i].x, list[i].y};
    }
    EXPECT_EQ(found.count(geotagged), 1u);
    EXPECT_EQ(found[geotagged], expected[geotagged]);
    EXPECT_EQ(list[next].kind, kMyPhotoEmpty);
}

// Of two phone photos the one without GPS data is refused; the geotagged one is listed with its
// position.
TEST_F(ImageFileParserTest, ScanOfRealPhotosListsOnlyTheGeotaggedOne) {
    REQUIRE_SHARED_DATA("exif/IMG_0001.JPG", "exif/IMG_0003.JPG");
    const std::string folder = m_dir.File("Photo");
    std::filesystem::create_directories(folder);
    for (const char* name : {"IMG_0001.JPG", "IMG_0003.JPG"}) {
        // Copies rather than moves, so the shared sample files stay in place for other tests.
        std::filesystem::copy_file(fixtures::SharedData(std::string("exif/") + name), folder + "/" + name);
    }
    std::vector<tagMYPHOTO_FILELIST> list(4);
    ASSERT_EQ(m_parser.SearchFile(WideText(folder.c_str()), list.data(), 1, 1, 4, 0), 1);
    EXPECT_EQ(list[0].kind, kMyPhotoFile);
    // The stored name is the full path, made of the scanned folder, a slash and the file name.
    EXPECT_EQ(std::string(list[0].name), folder + "/IMG_0001.JPG");
    EXPECT_NEAR(list[0].x, 116484780.6, 10);
    EXPECT_NEAR(list[0].y, 40004086.1, 10);
    EXPECT_EQ(list[1].kind, kMyPhotoEmpty);
}

TEST_F(ImageFileParserTest, ScanStopsAtCapacityAndRefusesWhatItCannotOpen) {
    const std::string folder = m_dir.File("many");
    std::filesystem::create_directories(folder);
    // Makes five photos for a list of four. Each is built as p.jpg and then moved away under its
    // own number.
    for (int i = 0; i < 5; ++i) {
        std::filesystem::rename(Photo("p.jpg", GeotaggedPhoto(10 + i, 'N', 20, 'E')),
                                folder + "/p" + std::to_string(i) + ".jpg");
    }
    std::vector<tagMYPHOTO_FILELIST> list(4);
    // Starting at 1 leaves slots 1 to 3, so three of the five photos fit, and the result 4 equals
    // the capacity. Slot 0 stays empty.
    EXPECT_EQ(m_parser.SearchFile(WideText(folder.c_str()), list.data(), 1, 1, 4, 1), 4);
    EXPECT_EQ(list[0].kind, kMyPhotoEmpty);
    // A start equal to the capacity leaves no room; the start comes back unchanged and nothing is
    // written past the end.
    EXPECT_EQ(m_parser.SearchFile(WideText(folder.c_str()), list.data(), 1, 1, 4, 4), 4);
    // A marker no scan would store: it must still be there after the three refused calls below.
    list[0].kind = 9;
    EXPECT_EQ(m_parser.SearchFile(WideText(m_dir.File("absent").c_str()), list.data(), 1, 1, 4, 0), 0);
    EXPECT_EQ(m_parser.SearchFile(WideText(folder.c_str()), nullptr, 1, 1, 4, 0), 0);
    // A negative start is refused with 0 and is not returned as the next index.
    EXPECT_EQ(m_parser.SearchFile(WideText(folder.c_str()), list.data(), 1, 1, 4, -1), 0);
    EXPECT_EQ(list[0].kind, 9);
}

}  // namespace
