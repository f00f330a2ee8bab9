// Opens arbitrary bytes as a language string file and looks up every id the bytes could hold:
// each aligned 32-bit word of the input, up to a bound. A record cleared before a lookup must
// still end in a zero unit after it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/core/lang_string_file.h"
#include "foundation/byte_order.h"
#include "databuilder/lang_resource_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr size_t kMostLookups = 512;

using fixtures::BuildLangResource;
using fixtures::LangResourceOptions;
using fixtures::LangResourceText;

fuzz::SeedList LangResourceSeeds() {
    const std::vector<LangResourceText> texts = {{3, u"Route"},         {1, u"Map"},
                                                 {0xFFFFFFFF, u"Last"}, {2, u""},
                                                 {3, u"Twice"},         {7, std::u16string(1100, u'w')}};
    return fuzz::SeedList{
        BuildLangResource(texts),
        BuildLangResource({{1, u"odd", std::nullopt, 5}, {2, u"far", 0xFFFFFFF0, std::nullopt}}),
        BuildLangResource(texts, LangResourceOptions().TextBase(0)),
        BuildLangResource(texts, LangResourceOptions().Count(0x15555555)),
    };
}

void LookUp(CLangUStringFile& strings, uint32_t id) {
    SIDStringTable record;
    std::memset(&record, 0, sizeof(record));
    strings.SeekID(id);
    if (strings.GetString(id, &record) == 1 && record.text[kLangStringTextUnits - 1] != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(LangResourceSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CLangUStringFile strings;
    strings.Open(fuzz::InputFilePathUtf16().data());
    for (size_t at = 0; at + 4 <= size && at / 4 < kMostLookups; at += 4) {
        LookUp(strings, LoadLeU32(data + at));
    }
    LookUp(strings, 0);
    return 0;
}
