// Reads arbitrary bytes as a style profile in its INI text form, then walks the zoom control over
// every scale of the profile read.
#include <cstddef>
#include <cstdint>

#include "foundation/block_cache.h"
#include "mapengine/style/profile_pharse.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/map/profile_seeds.h"
#include "tests/fuzz/map/profile_walk.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MFileSystemInit(0xA00000);  // the file reader reads through the block cache
    fuzz::WriteSeedsWhenAsked([] { return fuzz::SeedList{fuzz::SampleProfileText()}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    static CProfilePharse* reader = new CProfilePharse;  // 50 KB of records: built once
    if (reader->ProfilePharse(fuzz::InputFilePathUtf16().data()) == 1) {
        fuzz::WalkEveryScale(reader->m_profile);
    }
    return 0;
}
