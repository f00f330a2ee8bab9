// Opens arbitrary bytes as a file and copies ranges of it whose offsets and lengths come from the
// input too: every range outside the file must be refused, never copied.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/byte_order.h"
#include "mapengine/database/file_manager.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr size_t kRangeBytes = 8;  // u32 offset, u32 length

// A range inside, one across the end and one past the end of a small file.
fuzz::SeedList RangeSeeds() {
    fuzz::SeedList seeds;
    for (uint32_t offset : {2u, 10u, 40u}) {
        std::string seed(kRangeBytes, '\0');
        StoreLeU32(reinterpret_cast<unsigned char*>(&seed[0]), offset);
        StoreLeU32(reinterpret_cast<unsigned char*>(&seed[4]), 8);
        seeds.push_back(seed + "sixteen bytes...");
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(RangeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kRangeBytes || !fuzz::WriteInputFile(data + kRangeBytes, size - kRangeBytes)) {
        return 0;
    }
    const uint32_t offset = LoadLeU32(data);
    const uint32_t length = LoadLeU32(data + 4);
    // Room for the whole file only: a copy the file cannot serve would overrun it.
    std::vector<unsigned char> buffer(size - kRangeBytes + 1);
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();

    CFileManager file;
    if (file.Open(path.data(), CFileManager::kModeRead, 0)) {
        file.ReadFrom(offset, buffer.data(), length);
    }
    // The same range written into a file padded to the input's size.
    if (file.Open(path.data(), CFileManager::kModeWrite, static_cast<uint32_t>(size - kRangeBytes))) {
        file.WriteTo(offset, buffer.data(), length);
        file.ReadFrom(offset, buffer.data(), length);
    }
    file.CloseAndDelete();
    return 0;
}
