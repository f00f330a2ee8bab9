// Reads arbitrary bytes as a photo: the EXIF segment search and record through the image kit,
// then the photo scan's checks of the same file with and without a needed position and its
// thumbnail size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/stores/image_file_parser.h"
#include "tests/fixtures/exif_jpeg_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

fuzz::SeedList PhotoSeeds() {
    fixtures::ExifPhoto geotagged;
    geotagged.latitude = 40.0040861;
    geotagged.longitude = 116.4847806;
    geotagged.dateTime = "2016:03:24 14:49:51";
    geotagged.orientation = 6;
    geotagged.thumbnail = std::string(40, '\x33');
    fixtures::ExifPhoto lying = geotagged;
    lying.storedThumbnailLength = 0xFFFFFFF0u;
    return {fixtures::BuildExifJpeg(geotagged), fixtures::BuildExifJpeg(lying),
            fixtures::BuildExifJpeg(fixtures::ExifPhoto{})};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(PhotoSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CImageFileParser parser;
    parser.CheckFileValid(fuzz::InputFilePath(), 1);
    parser.CheckFileValid(fuzz::InputFilePath(), 0);
    uint32_t thumbnail = 0;
    parser.RetrieveThumbnailImage(fuzz::InputFilePathUtf16().data(), nullptr, thumbnail);
    return 0;
}
