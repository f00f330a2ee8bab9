// Reads arbitrary bytes as a bitmap file with opacity and mask trailer, through the stdio file and
// the block-cached file, and in the plain form, reading every byte of each picture handed over.
#include <cstddef>
#include <cstdint>

#include "foundation/block_cache.h"
#include "foundation/gfile.h"
#include "foundation/gmm_file.h"
#include "raster/dib_file.h"
#include "tests/fixtures/ui_package_samples.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// Reads the picture with read, touches it and releases it.
template <class Read>
void ReadPicture(Read read) {
    M_DIB dib;
    MDibInit(&dib);
    if (read(&dib) == 1) {
        fixtures::SumPictureBytes(dib);
    }
    MDibRelease(&dib);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MFileSystemInit(0x100000);
    fuzz::WriteSeedsWhenAsked(fixtures::SampleBitmapFiles);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    {
        CGFile file(path.data(), GFILE_READ | GFILE_BINARY);
        ReadPicture([&](M_DIB* dib) { return MDibReadFile3(&file, dib); });
        file.Seek(0, GFILE_SEEK_BEGIN);
        ReadPicture([&](M_DIB* dib) { return MDibReadFile4(&file, dib); });
    }
    CGMMFile cached(path.data(), GFILE_READ);
    ReadPicture([&](M_DIB* dib) { return MDibReadFile3(&cached.GetMMFile(), dib); });
    return 0;
}
