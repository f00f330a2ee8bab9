// Opens arbitrary bytes as the Zhuyin input's table file, then asks the symbols that may follow
// and the candidates of every key sequence of up to five keys the input names. The input is the
// key sequences (their byte count in the first byte, each byte a key or a 0 that ends a
// sequence), then the table file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "databuilder/zhuyin_table_writer.h"
#include "screens/input/phone_ime.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr char kKeys[] = ",-./0123456789;abcdefghijklmnopqrstuvwxyz";

std::string Sequences(const std::vector<std::string>& keys) {
    std::string bytes;
    for (const std::string& sequence : keys) {
        bytes += sequence + '\0';
    }
    return std::string(1, static_cast<char>(bytes.size())) + bytes;
}

fuzz::SeedList TableSeeds() {
    const std::string table = fixtures::BuildZhuyinTable(
        {{"a8", {0x5ABD, 0x55CE}}, {"a83", {0x99AC}}, {"5j/", {0x4E2D}}, {"5j/4", {0x91CD, 0x4E2D}}, {"1i6", {0x8584}}});
    const std::vector<std::string> keys = {"", "a", "a8", "a83", "5j/4", "5j/4x", "1i"};
    return {Sequences(keys) + table, Sequences({"a8"}) + table.substr(0, 40), Sequences({"q"}) + table};
}

// A byte of the input as a key (any byte maps to one of the 41 keys, or to 0).
unsigned short KeyOf(uint8_t byte) {
    return byte == 0 ? 0 : static_cast<unsigned short>(kKeys[byte % (sizeof kKeys - 1)]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(TableSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size < 1u + data[0]) {
        return 0;
    }
    const size_t keyBytes = data[0];
    if (!fuzz::WriteInputFile(data + 1 + keyBytes, size - 1 - keyBytes)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    if (Init_PhIme(path.data()) != 1) {
        return 0;
    }
    std::vector<unsigned short> sequence;
    for (size_t i = 1; i <= keyBytes + 1; ++i) {
        const unsigned short key = i <= keyBytes ? KeyOf(data[i]) : 0;
        if (key != 0 && sequence.size() < 5) {
            sequence.push_back(key);
            continue;
        }
        sequence.push_back(0);
        SPHONEIME_MORPHEME_RESULT list;
        SPHONEIME_MORPHEME_BOOLRESULT flags;
        GetMorphemeStatus(sequence.data(), &list);
        GetMorphemeStatus2(sequence.data(), &flags);
        const int count = PhIme_DispatchKey(sequence.data());
        if (count < 0 || count > 128 || static_cast<unsigned int>(count) != PhIme_CandidateBufferSize()) {
            __builtin_trap();
        }
        sequence.clear();
    }
    UnInit_PhIme();
    return 0;
}
