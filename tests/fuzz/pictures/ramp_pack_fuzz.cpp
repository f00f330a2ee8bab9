// Opens arbitrary bytes as a junction picture pack and asks for the picture of every id the seeds
// use and a few beyond, twice each (the second from the cache), reading each picture it hands over.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "databuilder/ramp_pack_writer.h"
#include "mapview/stores/ramp_bitmap.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/pictures/image_seeds.h"
#include "tests/fuzz/pictures/surface_touch.h"

namespace {

constexpr long kIdsTried = 16;
// Small enough that resizing stays cheap, large enough to enlarge and shrink the seeds.
constexpr int kPictureSize = 24;

// Picture records with ids from 1 on: the BMP seeds, then the JPEG seeds; the whole pack, then
// each record alone.
fuzz::SeedList PackSeeds() {
    return fuzz::PicturePackSeeds<fixtures::RampRecord>(
        [](uint32_t id, bool jpeg, const std::string& bytes) {
            return fixtures::RampRecord{id, jpeg ? CRamp2FilePack::kTypeJpeg : CRamp2FilePack::kTypeBmp,
                                        bytes};
        },
        fixtures::BuildRampPack);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(PackSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CRampBitmap ramp;
    if (ramp.OpenPackImageFile(fuzz::InputFilePathUtf16().data()) != 1) {
        return 0;
    }
    ramp.SetJCVSize(kPictureSize, kPictureSize);
    for (long id = 0; id < kIdsTried; ++id) {
        for (int pass = 0; pass < 2; ++pass) {
            if (M_DIB* dib = ramp.GetDib(id)) {
                fuzz::TouchSurfacePixels(*dib);
            }
        }
    }
    return 0;
}
