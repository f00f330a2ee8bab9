// Opens arbitrary bytes as the route learning store of one map, reads every record it kept, then
// counts the use of a new road, which saves the store (every change does).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mapengine/routing/route_learning.h"
#include "tests/fixtures/wide_text.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

const fixtures::WideText kIdentity("FUZZMAP");

// Stores of no, a few and the most records, as the store itself saves them.
fuzz::SeedList StoreSeeds() {
    fuzz::SeedList seeds;
    const std::string path = fuzz::Folder().File("learning.db");
    for (unsigned int count : {0u, 5u, CRtFuzzyLearning::kMaxRecords}) {
        std::remove(path.c_str());
        CRtFuzzyLearning store;
        store.Open(fixtures::WideText(path.c_str()), kIdentity);
        for (unsigned int id = 0; id < count; ++id) {
            store.InsertByPathID(3 * id + 1);
        }
        store.SaveFLDB();
        seeds.push_back(fixtures::ScratchDir::Read(path));
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(StoreSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CRtFuzzyLearning store;
    store.Open(fuzz::InputFilePathUtf16().data(), kIdentity);
    unsigned int lastId = 0;
    for (int i = 0; i < store.GetRecordCount(); ++i) {
        int counter = 0;
        store.GetDataByIndex(i, &lastId, &counter);
        store.GetCountByPathID(lastId);
    }
    int index = 0;
    store.SearchFLDB(lastId + 1, &index);
    store.InsertByPathID(lastId + 1);
    return 0;
}
