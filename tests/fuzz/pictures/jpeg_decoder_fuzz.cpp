// Decodes arbitrary bytes as a JPEG file through the image object and reads the decoded picture.
#include <cstddef>
#include <cstdint>

#include "platform/imagekit/cx_image.h"
#include "tests/fuzz/pictures/image_reading.h"
#include "tests/fuzz/pictures/image_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(fuzz::JpegSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::DecodeAndRead(data, size, CxImage::kTypeJpeg);
    return 0;
}
