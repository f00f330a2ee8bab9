/*
 * Merges tab-separated string tables into one list ordered by id and builds the string file of one
 * language from it. ReadLangStringTables passes one shared map through ReadTable for every path,
 * so an id repeated in another file is compared with its first appearance. ParseLine and its
 * helpers know nothing of files: they throw LineError, and ReadTable puts the path and line number
 * in front. BuildLangStringFile then picks one of the two texts of each entry.
 */
#include "databuilder/lang_string_table.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#include "databuilder/lang_resource_writer.h"
#include "databuilder/utf16_text.h"

namespace databuilder {
namespace {

// A stored text keeps at most this many units (the reader's record holds one more for its end).
constexpr size_t kMaxUnits = 1023;

// A separate type so that ReadTable catches just the faults of a line's content, whose messages
// still lack the place.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

uint32_t ParseId(const std::string& text) {
    // Allowing digits only rules out the signs and leading blanks that stoull would take. With at
    // most 10 digits the number fits unsigned long long, so stoull cannot overflow and the range
    // test below decides.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        throw LineError("the id \"" + text + "\" is not a decimal number");
    }
    const unsigned long long id = std::stoull(text);
    if (id > UINT32_MAX) {
        throw LineError("the id " + text + " is beyond 4294967295");
    }
    return static_cast<uint32_t>(id);
}

// The text with its escapes replaced, as UTF-16.
std::u16string ParseText(const std::string& text, const char* language) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Moves i on to the escaped character. A backslash at the very end yields a zero here and
        // is refused as an unknown escape.
        const char next = i + 1 < text.size() ? text[++i] : '\0';
        if (next == 'n' || next == 't' || next == '\\') {
            plain += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
        } else {
            throw LineError(std::string("the ") + language + " text has an escape other than \\n, \\t and \\\\");
        }
    }
    std::u16string units;
    if (!Utf16FromUtf8(plain, &units)) {
        throw LineError(std::string("the ") + language + " text is not UTF-8");
    }
    // Counted after the escapes are replaced and in UTF-16 units: \n counts as one, a character
    // outside the basic plane as two.
    if (units.empty() || units.size() > kMaxUnits) {
        throw LineError(std::string("the ") + language + " text must have 1 to 1023 units, not " +
                        std::to_string(units.size()));
    }
    return units;
}

SLangString ParseLine(const std::string& line) {
    const size_t first = line.find('\t');
    // Without a first tab, second is npos as well, so the one test below covers both. A third tab
    // is refused, which is why a tab inside a text has to be written as \t.
    const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos) {
        throw LineError("expected: ID<TAB>Chinese<TAB>English");
    }
    SLangString entry;
    entry.id = ParseId(line.substr(0, first));
    entry.chinese = ParseText(line.substr(first + 1, second - first - 1), "Chinese");
    entry.english = ParseText(line.substr(second + 1), "English");
    return entry;
}

void ReadTable(const std::string& path, std::map<uint32_t, SLangString>* table) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines too, so that the number matches the line in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::string where = path + ":" + std::to_string(number);
        SLangString entry;
        try {
            entry = ParseLine(line);
        } catch (const LineError& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
        entry.where = where;
        // emplace leaves an existing entry as it is, so found keeps the texts and the place of the
        // first appearance. A repetition with equal texts passes without effect.
        const auto [found, added] = table->emplace(entry.id, entry);
        if (!added && (found->second.chinese != entry.chinese || found->second.english != entry.english)) {
            throw std::runtime_error(where + ": the id " + std::to_string(entry.id) + " has other texts at " +
                                     found->second.where);
        }
    }
    // getline stops the loop both at the end of the file and on a read error; only bad() tells the
    // error apart.
    if (in.bad()) {
        throw std::runtime_error("cannot read " + path);
    }
}

}  // namespace

// *language is left untouched when the word is unknown.
bool ParseLanguage(const std::string& word, ELanguage* language) {
    if (word == "zh" || word == "en") {
        *language = word == "zh" ? ELanguage::kChinese : ELanguage::kEnglish;
        return true;
    }
    return false;
}

std::vector<SLangString> ReadLangStringTables(const std::vector<std::string>& paths) {
    std::map<uint32_t, SLangString> table;
    for (const std::string& path : paths) {
        ReadTable(path, &table);
    }
    std::vector<SLangString> strings;
    // The map iterates by ascending key, which gives the promised order. Its entries can be moved
    // out because the table is local.
    for (auto& [id, entry] : table) {
        strings.push_back(std::move(entry));
    }
    return strings;
}

std::string BuildLangStringFile(const std::vector<SLangString>& strings, ELanguage language) {
    std::vector<fixtures::LangResourceText> texts;
    for (const SLangString& entry : strings) {
        texts.emplace_back(entry.id, language == ELanguage::kChinese ? entry.chinese : entry.english);
    }
    return fixtures::BuildLangResource(texts);
}

}  // namespace databuilder
