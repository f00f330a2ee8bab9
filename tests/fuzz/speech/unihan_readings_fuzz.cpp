// Reads arbitrary bytes as the Unicode Han readings file of the speech service: after a first byte
// of 0 the rest is the decompressed text (compressed here, so that the line reader sees it),
// otherwise the bytes are the bzip2 file itself. What was read then reads a sentence and every
// character it holds a reading for.
#include <bzlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/speech/pinyin_sentence.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/speech/speech_table_seeds.h"

namespace {

constexpr char kTextMode = 0;

std::string Compressed(const std::string& text) {
    std::string out(text.size() + text.size() / 100 + 600, '\0');
    unsigned int size = static_cast<unsigned int>(out.size());
    if (BZ2_bzBuffToBuffCompress(&out[0], &size, const_cast<char*>(text.data()),
                                 static_cast<unsigned int>(text.size()), 1, 0, 0) != BZ_OK) {
        return std::string();
    }
    out.resize(size);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked([] {
        const std::string text = fuzz::kUnihanReadingsText;
        return fuzz::SeedList{std::string(1, kTextMode) + text, "\x01" + Compressed(text)};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = data[0] == kTextMode ? Compressed(rest) : rest;
    if (!fuzz::WriteInputFile(reinterpret_cast<const uint8_t*>(file.data()), file.size())) {
        return 0;
    }
    SPinyinTables tables;
    std::string error;
    if (!ReadUnihanReadings(fuzz::InputFilePath(), &tables.characters, &error)) {
        return 0;
    }
    SpokenSentenceOfUtf8(fuzz::kTableSentence, tables);
    std::u32string characters;
    for (const auto& entry : tables.characters) {
        characters.push_back(entry.first);
    }
    SpokenSentenceOfCodePoints(characters, tables);
    return 0;
}
