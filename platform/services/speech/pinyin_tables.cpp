#include "platform/services/speech/pinyin_tables.h"

#include <algorithm>

#include "platform/services/speech/tone_numbers.h"

namespace {

// The character's reading of the toneless syllable, with its tone: the first of its readings
// with that syllable; the neutral tone when it has none (the phrase table knows the word better).
std::string Toned(char32_t c, const std::string& toneless, const CharacterReadings& characters) {
    const auto readings = characters.find(c);
    if (readings != characters.end()) {
        for (const std::string& reading : readings->second) {
            if (TonelessSyllable(reading) == toneless) {
                return reading;
            }
        }
    }
    return toneless + "5";
}

// The phrase of the table that starts at text[i] and is longest; null when none does.
const std::pair<const std::u32string, SPhraseReading>* LongestPhraseAt(const std::u32string& text, size_t i,
                                                                       const SPhraseReadings& phrases) {
    for (size_t length = std::min(phrases.longest, text.size() - i); length > 0; --length) {
        const auto phrase = phrases.phrases.find(text.substr(i, length));
        if (phrase != phrases.phrases.end()) {
            return &*phrase;
        }
    }
    return nullptr;
}

}  // namespace

bool ReadPinyinTables(SPinyinTables* tables, std::string* error) {
    SPinyinTables read;
    if (!ReadUnihanReadings(kUnihanReadingsPath, &read.characters, error) ||
        !ReadPhraseTable(kPhraseTablePath, &read.phrases, error)) {
        return false;
    }
    *tables = std::move(read);
    return true;
}

std::vector<std::string> ReadChineseAt(const std::u32string& text, size_t* i, const SPinyinTables& tables) {
    std::vector<std::string> syllables;
    if (const auto* phrase = LongestPhraseAt(text, *i, tables.phrases)) {
        const std::u32string& characters = phrase->first;
        const std::vector<std::string>& toneless = phrase->second.syllables;
        for (size_t k = 0; k < characters.size() && k < toneless.size(); ++k) {
            syllables.push_back(Toned(characters[k], toneless[k], tables.characters));
        }
        *i += characters.size();
        return syllables;
    }
    const auto readings = tables.characters.find(text[(*i)++]);
    if (readings != tables.characters.end() && !readings->second.empty()) {
        syllables.push_back(readings->second.front());
    }
    return syllables;
}
