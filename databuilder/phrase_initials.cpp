/*
 * Builds a lookup from Chinese phrases to the first letters of their syllables. ReadPhraseInitials
 * loads the file and checks that it is usable, while ParsePhraseInitials does the work line by
 * line and silently skips lines that do not fit. Its helpers report a bad phrase or reading by
 * returning an empty string, which the length checks then filter out.
 */
#include "databuilder/phrase_initials.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "mapbuilder/map_builder_names.h"

namespace fixtures {
namespace {

// The UTF-16 units of a phrase; empty when it is not UTF-8 or holds a character outside the basic
// plane (a table word is one unit per character).
std::u16string PhraseUnits(const std::string& text) {
    std::vector<uint16_t> units;
    try {
        units = map_build::Utf16FromUtf8(text);
    } catch (const std::invalid_argument&) {
        return {};
    }
    for (uint16_t unit : units) {
        // Refusing surrogates keeps one unit per character, which the comparison of phrase length
        // with the number of initials relies on.
        if (unit >= 0xD800 && unit < 0xE000) {
            return {};
        }
    }
    return std::u16string(units.begin(), units.end());
}

// "chong qing" -> "cq"; empty when a syllable is not 1 to 6 lower-case letters.
std::string InitialsOf(const std::string& syllables) {
    std::istringstream words(syllables);
    std::string initials;
    for (std::string syllable; words >> syllable;) {
        if (syllable.empty() || syllable.size() > 6) {
            return {};
        }
        for (char c : syllable) {
            if (c < 'a' || c > 'z') {
                return {};
            }
        }
        initials.push_back(syllable[0]);
    }
    return initials;
}

// Empty fields are kept: "a", two tabs and "b" give three fields, and an empty line gives one
// empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

PhraseInitials ParsePhraseInitials(const std::string& text) {
    PhraseInitials table;
    std::unordered_map<std::u16string, unsigned long> weights;
    std::istringstream lines(text);
    bool inHeader = true;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (inHeader) {
            // The "..." line itself still counts as header; entries start on the line after it.
            inHeader = line != "...";
            continue;
        }
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 2 || line.empty() || line[0] == '#') {
            continue;
        }
        const std::u16string phrase = PhraseUnits(fields[0]);
        const std::string initials = InitialsOf(fields[1]);
        // The lower limit of 2 also drops the empty result of PhraseUnits, and the length
        // comparison that of InitialsOf.
        if (phrase.size() < 2 || phrase.size() > kLongestInitialsPhrase || initials.size() != phrase.size()) {
            continue;
        }
        // A missing weight counts as 0, as does one that does not begin with a number.
        const unsigned long weight = fields.size() > 2 ? std::strtoul(fields[2].c_str(), nullptr, 10) : 0;
        auto [at, added] = weights.emplace(phrase, weight);
        // A later reading wins only with a strictly higher weight: of the weights 5, 9 and 9 the
        // second line's reading stays.
        if (added || weight > at->second) {
            at->second = weight;
            table.phrases[phrase] = initials;
            table.longest = std::max(table.longest, phrase.size());
        }
    }
    return table;
}

PhraseInitials ReadPhraseInitials(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without the end-of-file bit, so both
    // conditions hold.
    if (!in.good() && !in.eof()) {
        throw std::runtime_error("cannot read " + path);
    }
    // Tested before parsing, because without the end mark the parser would take the whole text as
    // header and the error would wrongly speak of missing phrases.
    if (text.find("\n...") == std::string::npos) {
        throw std::runtime_error("cannot read " + path + ": no end of the header");
    }
    PhraseInitials table = ParsePhraseInitials(text);
    if (table.phrases.empty()) {
        throw std::runtime_error("cannot read " + path + ": no phrase");
    }
    return table;
}

}  // namespace fixtures
