// Opens arbitrary bytes as an image pack and decodes every record id the seeds use and a few
// beyond, reading each surface it hands over row by row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "databuilder/packed_record_writer.h"
#include "raster/image_file_pack.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/pictures/image_seeds.h"
#include "tests/fuzz/pictures/surface_touch.h"

namespace {

constexpr uint32_t kIdsTried = 16;

// Image records with ids from 1 on: the BMP seeds, then the JPEG seeds.
fuzz::SeedList PackSeeds() {
    return fuzz::PicturePackSeeds<fixtures::PackedRecord>(
        [](uint32_t id, bool jpeg, const std::string& bytes) {
            return fixtures::PackedRecord{id, jpeg ? CImageFilePack::kTypeJpeg : CImageFilePack::kTypeBmp, 0,
                                          bytes};
        },
        fixtures::BuildPackedRecordContainer);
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
    CImageFilePack pack;
    if (pack.OpenFile(fuzz::InputFilePathUtf16().data()) != 1) {
        return 0;
    }
    for (uint32_t id = 0; id < kIdsTried; ++id) {
        if (M_DIB* dib = pack.GetDib(id)) {
            fuzz::TouchSurfacePixels(*dib);
            MDibRelease(dib);
            delete dib;
        }
    }
    return 0;
}
