#include "platform/services/speech/unihan_readings.h"

#include <bzlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/services/speech/tone_numbers.h"

namespace {

constexpr char kField[] = "\tkMandarin\t";

// Adds the first reading of a line "U+5730<tab>kMandarin<tab>de dì"; other lines are ignored.
void AddReadingLine(const std::string& line, PinyinTable* table) {
    const size_t field = line.find(kField);
    if (line.compare(0, 2, "U+") != 0 || field == std::string::npos || field > 8) {
        return;
    }
    char* end = nullptr;
    const unsigned long code = std::strtoul(line.c_str() + 2, &end, 16);
    if (end != line.c_str() + field || code > 0x10FFFF) {
        return;
    }
    const size_t first = field + sizeof(kField) - 1;
    const std::string syllable = ToneNumberedSyllable(line.substr(first, line.find(' ', first) - first));
    if (!syllable.empty()) {
        (*table)[static_cast<char32_t>(code)] = syllable;
    }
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

    // Feeds every line of the decompressed text to onLine; true when the stream ended whole.
    template <typename OnLine>
    bool ForEachLine(OnLine onLine) {
        std::string pending;
        char chunk[1 << 16];
        while (m_status == BZ_OK) {
            const int got = BZ2_bzRead(&m_status, m_reader, chunk, sizeof(chunk));
            if (m_status != BZ_OK && m_status != BZ_STREAM_END) {
                return false;
            }
            pending.append(chunk, static_cast<size_t>(got));
            size_t start = 0;
            for (size_t newline; (newline = pending.find('\n', start)) != std::string::npos;
                 start = newline + 1) {
                onLine(pending.substr(start, newline - start));
            }
            pending.erase(0, start);
        }
        onLine(pending);
        return m_status == BZ_STREAM_END;
    }

private:
    FILE* m_file;
    BZFILE* m_reader = nullptr;
    int m_status = BZ_OK;
};

}  // namespace

bool ReadUnihanReadings(const std::string& path, PinyinTable* table, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    CBz2File compressed(file);
    PinyinTable readings;
    if (!compressed.ForEachLine([&readings](const std::string& line) { AddReadingLine(line, &readings); })) {
        *error = path + ": not a whole bzip2 stream";
        return false;
    }
    if (readings.empty()) {
        *error = path + ": no Mandarin readings";
        return false;
    }
    *table = std::move(readings);
    return true;
}
