// Reads arbitrary bytes as the speech service's phrase table (a Rime dictionary). What was read
// then reads a sentence and the text of all its phrases in a row, so that every phrase is sought
// and read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/speech/pinyin_sentence.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/speech/speech_table_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked([] { return fuzz::SeedList{fuzz::kPhraseTableText}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    SPinyinTables tables;
    std::string error;
    if (!ReadPhraseTable(fuzz::InputFilePath(), &tables.phrases, &error)) {
        return 0;
    }
    SpokenSentenceOfUtf8(fuzz::kTableSentence, tables);
    std::u32string phrases;
    for (const auto& entry : tables.phrases.phrases) {
        phrases += entry.first;
    }
    SpokenSentenceOfCodePoints(phrases, tables);
    return 0;
}
