/*
 * Reads three 16-byte values, written as hex one to a line, and installs them as the cipher's
 * keys. LoadMapKeyFile only fetches the bytes; LoadMapKeyText splits and parses them, and calls
 * SetKeys once exactly three values have been accepted, so a rejected text leaves the keys as they
 * were.
 */
#include "mapengine/database/map_key_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/mstring.h"
#include "mapengine/database/rijndael.h"

namespace {

// A key file is a few lines; anything longer is not one.
constexpr unsigned long kMaxFileBytes = 4096;
constexpr int kValues = 3;

bool IsBlank(char c) {
    // Counting '\r' as blank lets lines ending in "\r\n" parse, since the text is split at '\n'
    // only.
    return c == ' ' || c == '\t' || c == '\r';
}

// One line of exactly 32 hex digits, blanks around them allowed, into 16 bytes.
bool ParseValue(const char* begin, const char* end, uint8_t out[CRijndael::kKeyBytes]) {
    while (begin < end && IsBlank(*begin)) {
        ++begin;
    }
    while (end > begin && IsBlank(end[-1])) {
        --end;
    }
    if (end - begin != 2 * static_cast<long>(CRijndael::kKeyBytes)) {
        return false;
    }
    for (unsigned i = 0; i < CRijndael::kKeyBytes; ++i) {
        const int high = HexDigitValue(static_cast<unsigned char>(begin[2 * i]));
        const int low = HexDigitValue(static_cast<unsigned char>(begin[2 * i + 1]));
        if (high < 0 || low < 0) {
            return false;
        }
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

bool IsSkipped(const char* begin, const char* end) {
    while (begin < end && IsBlank(*begin)) {
        ++begin;
    }
    // '#' counts only as the first non-blank character; after a value it makes the line too long
    // for ParseValue.
    return begin == end || *begin == '#';
}

}  // namespace

int LoadMapKeyText(const char* text, unsigned long size) {
    if (!text || size > kMaxFileBytes) {
        return 0;
    }
    uint8_t values[kValues][CRijndael::kKeyBytes] = {};
    int count = 0;
    const char* end = text + size;
    for (const char* line = text; line < end;) {
        // The search is bounded by size, so the text needs no terminator.
        const char* next = static_cast<const char*>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
        const char* lineEnd = next ? next : end;
        if (!IsSkipped(line, lineEnd)) {
            // The count is tested first, so a fourth value is refused before values[3] could be
            // touched.
            if (count == kValues || !ParseValue(line, lineEnd, values[count])) {
                return 0;
            }
            ++count;
        }
        line = next ? next + 1 : end;
    }
    if (count != kValues) {
        return 0;
    }
    CRijndael::SetKeys(values[0], values[1], values[2]);
    std::memset(values, 0, sizeof values);
    return 1;
}

int LoadMapKeyFile(const char* path) {
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        return 0;
    }
    // The extra byte reveals an oversized file: 4,097 bytes read exceed the limit and are refused,
    // instead of being parsed cut short.
    char text[kMaxFileBytes + 1];
    const size_t size = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    const int loaded = LoadMapKeyText(text, size);
    std::memset(text, 0, sizeof text);
    return loaded;
}
