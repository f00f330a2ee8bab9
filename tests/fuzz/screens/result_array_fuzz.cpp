// Opens arbitrary bytes as the result array file of the result-array browse screen: the records
// are read whole up to the cap, and the view fitted to them has its centre inside the records'
// span (or is the search centre).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "screens/browse/result_array.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// Builds 4 leading bytes, a head and the records, which run diagonally from one corner: x grows by
// step and y falls by it. Every third record, from the second on, stays at 0,0, the position the
// target leaves out of the span. The product i * step is int arithmetic: with 120 records and a
// step of 10000000 it reaches 1190000000, and a step above about 18 million would overflow.
std::string ArrayFile(int records, int32_t step) {
    // The explicit length keeps the two zero bytes, which would otherwise end the string after two
    // characters.
    std::string bytes("\x01\x55\x00\x00", 4);
    SFindResultStrHead head;
    std::memset(&head, 0, sizeof head);
    head.x = 9500000;
    head.y = 47100000;
    bytes += std::string(reinterpret_cast<const char*>(&head), sizeof head);
    for (int i = 0; i < records; ++i) {
        SGisObject record;
        std::memset(&record, 0, sizeof record);
        record.x = i % 3 == 1 ? 0 : 9520000 + i * step;
        record.y = i % 3 == 1 ? 0 : 47140000 - i * step;
        bytes += std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }
    return bytes;
}

fuzz::SeedList ArraySeeds() {
    return {ArrayFile(0, 0), ArrayFile(1, 0), ArrayFile(5, 1000), ArrayFile(120, 10000000),
            std::string("\x01\x55\x00\x00", 4), std::string("\x00\x56\x00\x00", 4) + std::string(3000, 'x')};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ArraySeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    CResultArray results;
    results.Read(path.data());
    // The pointer must be non-null exactly when the count is above zero.
    if (results.GetCount() < 0 || results.GetCount() > kMostArrayRecords ||
        (results.GetCount() > 0) != (results.GetRecords() != nullptr)) {
        __builtin_trap();
    }
    const SResultArrayView view = FitResultArray(results.GetRecords(), results.GetCount(), results.GetSearchCentre());
    if (!view.fitted) {
        return 0;
    }
    // The bounds start inverted, so the first counted record sets all four. If a view were fitted
    // though every record lies at 0,0, they would stay inverted and any centre would trap.
    int64_t minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX, maxY = INT64_MIN;
    for (int i = 0; i < results.GetCount(); ++i) {
        const SGisObject& record = results.GetRecords()[i];
        if (record.x == 0 && record.y == 0) {
            continue;
        }
        minX = record.x < minX ? record.x : minX;
        maxX = record.x > maxX ? record.x : maxX;
        minY = record.y < minY ? record.y : minY;
        maxY = record.y > maxY ? record.y : maxY;
    }
    // Bounds are inclusive, so a single counted record allows only its own point. For five records
    // with step 1000, records 0, 2 and 3 count, giving x 9520000 to 9523000 and y 47137000 to
    // 47140000.
    if (view.centre.x < minX || view.centre.x > maxX || view.centre.y < minY || view.centre.y > maxY) {
        __builtin_trap();
    }
    return 0;
}
