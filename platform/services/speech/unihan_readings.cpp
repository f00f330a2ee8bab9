#include "platform/services/speech/unihan_readings.h"

#include <bzlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/services/speech/bounded_lines.h"
#include "platform/services/speech/tone_numbers.h"

namespace {

// The longest line of the readings file is under 500 bytes; the whole file under 7 MB.
constexpr size_t kLongestLine = 1024;
constexpr size_t kMostTextBytes = 64u << 20;
// The count of a frequency reading ("de(75596)") has at most this many digits.
constexpr size_t kMostCountDigits = 9;

// The reading fields, in the order their readings are preferred.
enum EReadingField { kMandarin, kHanyuPinlu, kTGHZ2013, kXHC1983, kHanyuPinyin, kFieldCount };
constexpr const char* kFieldNames[kFieldCount] = {"kMandarin", "kHanyuPinlu", "kTGHZ2013", "kXHC1983",
                                                  "kHanyuPinyin"};

typedef std::array<std::vector<std::string>, kFieldCount> FieldReadings;
typedef std::unordered_map<char32_t, FieldReadings> PendingReadings;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The count of a frequency reading's "(75596)"; 0 when it is not a plain count.
unsigned long FrequencyCount(const std::string& token, size_t open) {
    const size_t close = token.find(')', open);
    const std::string digits = close == std::string::npos ? "" : token.substr(open + 1, close - open - 1);
    if (digits.empty() || digits.size() > kMostCountDigits ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::strtoul(digits.c_str(), nullptr, 10);
}

// The marked readings of a field's value, in the order that field prefers them.
std::vector<std::string> MarkedReadings(EReadingField field, const std::string& value) {
    std::vector<std::string> readings;
    if (field == kMandarin) {
        return Split(value, ' ');
    }
    if (field == kHanyuPinlu) {  // "de(75596) dì(157)", the most frequent first
        std::vector<std::pair<unsigned long, std::string>> counted;
        for (const std::string& token : Split(value, ' ')) {
            const size_t open = token.find('(');
            counted.emplace_back(FrequencyCount(token, open), token.substr(0, open));
        }
        std::stable_sort(counted.begin(), counted.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& reading : counted) {
            readings.push_back(reading.second);
        }
        return readings;
    }
    // "0224.030:de 0235.050:dì", "10420.120:dì,de": dictionary places, then the readings there.
    for (const std::string& token : Split(value, ' ')) {
        const size_t colon = token.rfind(':');
        for (const std::string& reading :
             Split(token.substr(colon == std::string::npos ? 0 : colon + 1), ',')) {
            readings.push_back(reading);
        }
    }
    return readings;
}

// Adds the readings of a line "U+5730<tab>kMandarin<tab>de dì"; lines of other fields are ignored.
void AddReadingLine(const std::string& line, PendingReadings* pending) {
    const size_t tab = line.find('\t');
    const size_t secondTab = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    if (line.compare(0, 2, "U+") != 0 || tab < 6 || tab > 8 || secondTab == std::string::npos) {
        return;
    }
    char* end = nullptr;
    const unsigned long code = std::strtoul(line.c_str() + 2, &end, 16);
    if (end != line.c_str() + tab || code > 0x10FFFF || !std::isxdigit(static_cast<unsigned char>(line[2]))) {
        return;
    }
    const std::string name = line.substr(tab + 1, secondTab - tab - 1);
    const auto field = std::find_if(std::begin(kFieldNames), std::end(kFieldNames),
                                    [&name](const char* known) { return name == known; });
    if (field == std::end(kFieldNames)) {
        return;
    }
    const EReadingField which = static_cast<EReadingField>(field - std::begin(kFieldNames));
    std::vector<std::string>& readings = (*pending)[static_cast<char32_t>(code)][which];
    for (const std::string& marked : MarkedReadings(which, line.substr(secondTab + 1))) {
        const std::string syllable = ToneNumberedSyllable(marked);
        if (!syllable.empty() && readings.size() < kMostCharacterReadings &&
            std::find(readings.begin(), readings.end(), syllable) == readings.end()) {
            readings.push_back(syllable);
        }
    }
}

// The readings of every field in order of preference, each once, at most kMostCharacterReadings.
std::vector<std::string> Merged(const FieldReadings& fields) {
    std::vector<std::string> merged;
    for (const std::vector<std::string>& readings : fields) {
        for (const std::string& reading : readings) {
            if (merged.size() < kMostCharacterReadings &&
                std::find(merged.begin(), merged.end(), reading) == merged.end()) {
                merged.push_back(reading);
            }
        }
    }
    return merged;
}

// The bzip2 reader of an open file, closed with it.
class CBz2File final {
public:
    explicit CBz2File(FILE* file) : m_file(file) {
        m_reader = BZ2_bzReadOpen(&m_status, file, 0, 0, nullptr, 0);
    }
    ~CBz2File() {
        int ignored = BZ_OK;
        BZ2_bzReadClose(&ignored, m_reader);
        std::fclose(m_file);
    }
    CBz2File(const CBz2File&) = delete;
    CBz2File& operator=(const CBz2File&) = delete;

    // Feeds the decompressed text to lines, at most mostBytes of it; true when the stream ended
    // whole within them.
    bool Decompress(CBoundedLines* lines, size_t mostBytes) {
        char chunk[1 << 16];
        size_t total = 0;
        while (m_status == BZ_OK && total <= mostBytes) {
            const int got = BZ2_bzRead(&m_status, m_reader, chunk, sizeof(chunk));
            if (m_status != BZ_OK && m_status != BZ_STREAM_END) {
                return false;
            }
            lines->Feed(chunk, static_cast<size_t>(got));
            total += static_cast<size_t>(got);
        }
        lines->Finish();
        return m_status == BZ_STREAM_END && total <= mostBytes;
    }

private:
    FILE* m_file;
    BZFILE* m_reader = nullptr;
    int m_status = BZ_OK;
};

}  // namespace

bool ReadUnihanReadings(const std::string& path, CharacterReadings* readings, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    CBz2File compressed(file);
    PendingReadings pending;
    CBoundedLines lines(kLongestLine,
                        [&pending](const std::string& line) { AddReadingLine(line, &pending); });
    if (!compressed.Decompress(&lines, kMostTextBytes)) {
        *error = path + ": not a whole bzip2 stream of a readings file";
        return false;
    }
    CharacterReadings read;
    for (const auto& [code, fields] : pending) {
        std::vector<std::string> merged = Merged(fields);
        if (!merged.empty()) {
            read[code] = std::move(merged);
        }
    }
    if (read.empty()) {
        *error = path + ": no Mandarin readings";
        return false;
    }
    *readings = std::move(read);
    return true;
}
