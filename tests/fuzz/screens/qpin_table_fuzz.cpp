// Looks typed initials up in a pinyin table whose decoded content is arbitrary bytes (stored as
// the LZMA-chunked file the engine opens). The input is the letters (their count in the first
// byte, at most 7, then the letters), a town filter byte (255 for every town), then the table
// content. Every beginning of the letters is looked up, as the keyboard does key by key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "databuilder/qpin_table_writer.h"
#include "foundation/block_cache.h"
#include "mapbuilder/lzma_chunked_writer.h"
#include "screens/input/qpin_ime.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr const char* kTableName = "Road_Table0.qpt";
constexpr size_t kMostLetters = 7;  // one more than the engine keeps

std::string Prefix(const std::string& letters, uint8_t town) {
    return std::string(1, static_cast<char>(letters.size())) + letters + std::string(1, static_cast<char>(town));
}

fuzz::SeedList TableSeeds() {
    const fixtures::QPinTownWords towns = {
        {0, {{u"北京", "bj"}, {u"北京路", "bjl"}, {u"北京南站广场", "bjnzgc"}, {u"西安", "xa"}}},
        {3, {{u"背景", "bj"}, {u"宝鸡市", "bjs"}, {u"阳光大道", "ygdd"}}}};
    const std::string content = fixtures::BuildQPinTableContent(towns);
    return {Prefix("bj", 255) + content, Prefix("bjnzgc", 0) + content, Prefix("ia", 255) + content,
            Prefix("ygdd", 3) + content, Prefix("bjl", 3) + content, Prefix("", 255) + content};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(TableSeeds);
    MFileSystemInit(0xA00000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const size_t letters = data[0] % (kMostLetters + 1);
    if (size < 2 + letters) {
        return 0;
    }
    const std::string typed(reinterpret_cast<const char*>(data) + 1, letters);
    const uint8_t town = data[1 + letters];
    const std::string content(reinterpret_cast<const char*>(data) + 2 + letters, size - 2 - letters);
    fuzz::Folder().Write(kTableName, fixtures::BuildLzmaChunked(content, kTableName));

    const std::string folder = fuzz::Folder().File("");
    CIQPinIme ime(fuzz::Utf16Path(folder.substr(0, folder.size() - 1)).data());
    ime.OpenTable(0, town == 255 ? -1 : town, QPIN_MODE_ROAD);
    for (char letter : typed) {
        ime.AddInput(letter);
        const CIQPinIme::WordList& words = ime.GetResult(-1);
        for (const CIQPinIme::WideString& word : words) {
            if (word.size() != ime.GetInputW().size()) {
                __builtin_trap();  // a candidate always has one character per letter
            }
        }
    }
    ime.GetResult(1);
    return 0;
}
