// Opens arbitrary bytes as an LZMA-chunked file (stored under the name the seeds carry) and reads
// it in ranges and in one sweep, so that every chunk the table names gets decoded.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/block_cache.h"
#include "foundation/mz_file.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr const char* kStoredName = "input.mz";
constexpr unsigned int kReadBytes = 5000;  // more than a chunk, so reads cross chunk ends

fuzz::SeedList ChunkedSeeds() {
    std::string counting;
    for (int i = 0; i < 3000; ++i) {
        counting += std::to_string(i) + ' ';
    }
    return {fixtures::BuildLzmaChunked("", kStoredName), fixtures::BuildLzmaChunked("short", kStoredName),
            fixtures::BuildLzmaChunked(counting, kStoredName),
            fixtures::BuildLzmaChunked(std::string(4096, 'x'), kStoredName)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ChunkedSeeds);
    MFileSystemInit(0xA00000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path =
        fuzz::Folder().Write(kStoredName, std::string(reinterpret_cast<const char*>(data), size));
    CMZFile file;
    if (file.Open(fuzz::Utf16Path(path).data()) != 1) {
        return 0;
    }
    std::vector<unsigned char> buffer(kReadBytes);
    // From the middle, across the end, then everything in order.
    file.ReadFrom(file.GetFileSize() / 2, buffer.data(), kReadBytes);
    file.ReadFrom(file.GetFileSize() - 1, buffer.data(), kReadBytes);
    file.ReadFrom(0, buffer.data(), 0);
    while (file.Read(buffer.data(), kReadBytes) == kReadBytes) {
    }
    return 0;
}
