// Loads arbitrary bytes as a key/value file into the editable store, then reads every key of
// every section back by name: each value read must be terminated and within the length bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/settings/ku_wrapper_file.h"
#include "tests/fixtures/ku_file_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using fixtures::BuildKuFile;

fuzz::SeedList KuSeeds() {
    std::string damaged = BuildKuFile({{"s", "a", "1"}, {"s", "b", "2"}});
    // One byte near the start of an otherwise well-formed file is overwritten, so that mutation
    // also starts from a file that is broken early on.
    damaged[4] = static_cast<char>(0x7F);
    return fuzz::SeedList{
        BuildKuFile({{"con_init", "ScaleNavi", "5"}, {"CON_INIT", "scalenavi", "6"}, {"other", "k", "v"}}),
        BuildKuFile({{"s", "long", std::string(1500, 'v')}, {"s", "", "empty name"}, {"s", "k", ""}}),
        damaged,
    };
}

// The length is tested before strlen runs. A text shorter than its length passes, since a value
// may hold a zero byte, while a longer one means no zero was found by the stated length.
void Check(const CKuStringData& value) {
    if (value.length > kKuMaxStringBytes || std::strlen(value.text) > value.length) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(KuSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CKuWrapperFile store;
    store.Read(fuzz::InputFilePathUtf16().data());
    CKuStringData section;
    CKuStringData key;
    CKuStringData value;
    for (auto* node = store.GetSections().GetHead(); node; node = node->next) {
        // Nodes hold references to names, which ReadStringRecord turns into text. The section's
        // text is used for every key of the inner loop, so it needs a buffer of its own, apart
        // from key and value.
        store.ReadStringRecord(node->object->name, &section);
        for (auto* keyNode = node->object->keys.GetHead(); keyNode; keyNode = keyNode->next) {
            store.ReadStringRecord(keyNode->object->name, &key);
            // The lookup goes by name, so where names repeat it need not return the key being
            // walked. Check therefore judges only the form of the value and not which entry it
            // came from.
            if (store.ReadKeyData(section.text, key.text, &value)) {
                Check(value);
            }
        }
    }
    return 0;
}
