/*
 * Loads the phrase table in one pass: ReadPhraseTable reads the file in chunks, CBoundedLines cuts
 * them into lines, and CPhraseLines skips the header, checks each entry and keeps the best reading
 * of each phrase. Malformed entries are passed over silently; only a failure of the file as a
 * whole is reported. The result is built in a local object and moved to the caller at the very
 * end, so a failed call leaves the caller's readings as they were.
 */
#include "platform/services/speech/pinyin_phrases.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/services/speech/bounded_lines.h"
#include "platform/services/speech/code_points.h"
#include "platform/services/speech/tone_numbers.h"

namespace {

// The table's lines are under 100 bytes, the file under 2 MB.
constexpr size_t kLongestLine = 256;
constexpr size_t kMostFileBytes = 32u << 20;
// Nine digits fit an unsigned long even where it has 32 bits, so strtoul cannot overflow.
constexpr size_t kMostWeightDigits = 9;
constexpr char kHeaderEnd[] = "...";

bool IsSyllable(const std::string& syllable) {
    return !syllable.empty() && syllable.size() <= kLongestSyllableLetters &&
           syllable.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

// The table writes "lü" as "lv" but "lüe" and "nüe" as "lue" and "nue" (no other syllable is
// spelled so); the syllables come out as the tone-numbered readings spell them ("lve", "nve").
std::string WithUmlaut(const std::string& syllable) {
    return syllable == "lue" ? "lve" : syllable == "nue" ? "nve" : syllable;
}

// The syllables of "mu di"; empty when one of them is not a syllable.
std::vector<std::string> Syllables(const std::string& code, size_t expected) {
    std::vector<std::string> syllables;
    size_t start = 0;
    // Collects at most one syllable more than expected, enough for the count check below to reject
    // the line without splitting the rest. Two spaces in a row give an empty syllable, which
    // rejects the line too.
    while (syllables.size() <= expected) {
        const size_t space = code.find(' ', start);
        const std::string syllable = code.substr(start, space == std::string::npos ? space : space - start);
        if (!IsSyllable(syllable)) {
            return {};
        }
        syllables.push_back(WithUmlaut(syllable));
        if (space == std::string::npos) {
            break;
        }
        start = space + 1;
    }
    return syllables.size() == expected ? syllables : std::vector<std::string>();
}

// The weight field; false when it is there and not a plain count.
bool ParseWeight(const std::string& field, unsigned long* weight) {
    // A missing weight counts as 0, so any reading with a positive weight replaces it.
    if (field.empty()) {
        *weight = 0;
        return true;
    }
    if (field.size() > kMostWeightDigits || field.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    *weight = std::strtoul(field.c_str(), nullptr, 10);
    return true;
}

// The table's lines after the header end, into readings.
class CPhraseLines {
public:
    explicit CPhraseLines(SPhraseReadings* readings) : m_readings(readings) {}

    void Line(const std::string& line) {
        // Everything up to and including the end mark is skipped. The mark must be the whole line,
        // so a trailing space would keep the table from starting.
        if (!m_inTable) {
            m_inTable = line == kHeaderEnd;
            return;
        }
        if (line.empty() || line[0] == '#') {
            return;
        }
        const size_t tab = line.find('\t');
        const size_t secondTab = tab == std::string::npos ? tab : line.find('\t', tab + 1);
        if (tab == std::string::npos) {
            return;
        }
        const std::u32string phrase = CodePointsOfUtf8(line.substr(0, tab));
        if (phrase.empty() || phrase.size() > kLongestPhrase) {
            return;
        }
        for (char32_t c : phrase) {
            // This also turns away phrases with malformed UTF-8, since the U+FFFD they decode to
            // is not a Chinese character.
            if (!IsHanCharacter(c)) {
                return;
            }
        }
        SPhraseReading reading;
        reading.syllables =
            Syllables(line.substr(tab + 1, secondTab == std::string::npos ? secondTab : secondTab - tab - 1),
                      phrase.size());
        const std::string weight = secondTab == std::string::npos ? "" : line.substr(secondTab + 1);
        // The phrase has at least one character, so an empty list can only mean that the syllables
        // were rejected. Cutting the weight at the next tab ignores further columns.
        if (reading.syllables.empty() || !ParseWeight(weight.substr(0, weight.find('\t')), &reading.weight)) {
            return;
        }
        Keep(phrase, std::move(reading));
    }
    bool InTable() const { return m_inTable; }

private:
    void Keep(const std::u32string& phrase, SPhraseReading reading) {
        const auto known = m_readings->phrases.find(phrase);
        // The longest length needs updating only here, because another reading of a known phrase
        // has the same number of characters.
        if (known == m_readings->phrases.end()) {
            m_readings->phrases.emplace(phrase, std::move(reading));
            m_readings->longest = std::max(m_readings->longest, phrase.size());
        } else if (reading.weight > known->second.weight) {
            known->second = std::move(reading);
        }
    }

    SPhraseReadings* m_readings;
    bool m_inTable = false;
};

// Lets the unique_ptr close the file on every way out of ReadPhraseTable.
struct SFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadPhraseTable(const std::string& path, SPhraseReadings* readings, std::string* error) {
    std::unique_ptr<FILE, SFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    SPhraseReadings read;
    CPhraseLines table(&read);
    // The handler refers to table, which in turn points to read, so both are declared first and
    // outlive lines.
    CBoundedLines lines(kLongestLine, [&table](const std::string& line) { table.Line(line); });
    char chunk[1 << 16];
    size_t total = 0;
    for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), file.get())) > 0;) {
        total += got;
        // Checked before the chunk is fed on, so an oversized or endless file is given up at most
        // one chunk past the bound.
        if (total > kMostFileBytes) {
            *error = path + ": larger than a phrase table";
            return false;
        }
        lines.Feed(chunk, got);
    }
    // fread returns 0 both at the end and on an error. Without this question a table cut short by
    // a read error would pass as complete.
    if (std::ferror(file.get())) {
        *error = "cannot read " + path;
        return false;
    }
    // Must come before the checks below: the last line may lack a line break and yet hold the only
    // phrase.
    lines.Finish();
    if (!table.InTable() || read.phrases.empty()) {
        *error = path + (table.InTable() ? ": no phrases" : ": no end of the header (\"...\")");
        return false;
    }
    *readings = std::move(read);
    return true;
}
