// Opens arbitrary bytes as a keyword result file through the find result pool and pages through
// it as the result lists do: forwards page by page, jumps, backwards, with a window of several
// pages and one of two pages that slides. The header's area count must come out bounded.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "screens/find/find_result_pool.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr int kMostIndexes = 400;

std::string Bytes(const void* data, size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

std::string ResultFile(int records, uint16_t areaCount) {
    std::string bytes("\x01\x55\x00\x00", 4);
    SFindResultStrHead head;
    std::memset(&head, 0, sizeof head);
    head.filter.Reset();
    head.filter.areaCount = areaCount;
    bytes += Bytes(&head, sizeof head);
    for (int i = 0; i < records; ++i) {
        SGisObject record;
        std::memset(&record, 0, sizeof record);
        record.uid = static_cast<uint32_t>(i + 1);
        bytes += Bytes(&record, sizeof record);
    }
    return bytes;
}

fuzz::SeedList PoolSeeds() {
    return {ResultFile(0, 0), ResultFile(3, 1), ResultFile(70, 0xFFFF), ResultFile(130, 2).substr(0, 50000),
            std::string("\x01\x55\x00\x00", 4), std::string("\x00\x56\x00\x00", 4) + std::string(3000, 'x')};
}

void Browse(CFindResultPool& pool) {
    const int count = pool.GetRecordCount();
    const int last = count < kMostIndexes ? count : kMostIndexes;
    for (int index = -1; index <= last; ++index) {
        pool.GetResult(index);
    }
    for (int index : {count - 1, count / 2, 0, count, count + 1000}) {
        pool.GetResult(index);
    }
    for (int index = last; index >= -1; --index) {
        pool.GetResult(index);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(PoolSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    CFindResultPool pool;
    if (pool.CreatePool(5, 12, path.data()) != 1 || pool.GetHeader().filter.areaCount > S_FINDQ9_FILTER::kAreas) {
        __builtin_trap();
    }
    Browse(pool);
    if (pool.CreatePool(2, 7, path.data()) != 1) {
        __builtin_trap();
    }
    Browse(pool);
    pool.ClosePool();
    return 0;
}
