/*
 * Turns UTF-8 into UTF-16 by decoding one code point at a time and appending one or two units for
 * it. The decoder reports how many bytes it used, and the loop advances by that count. Bad input
 * never stops the conversion.
 */
#include "tools/mapstyle/wide_path.h"

namespace mapstyle {
namespace {

constexpr unsigned kReplacement = 0xFFFD;

// The code point starting at text[i] and the bytes it takes; kReplacement and 1 for a bad one.
unsigned DecodeAt(const std::string& text, size_t i, size_t* length) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    *length = 1;
    if (extra == 0) {
        return lead;
    }
    // The length is still 1 here, so decoding resumes at the very next byte after a bad or cut-off
    // sequence.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        return kReplacement;
    }
    // Keeps the lead byte's payload: E2 82 AC starts with 2, then grows to 0x82 and 0x20AC.
    unsigned code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    *length = static_cast<size_t>(extra) + 1;
    return code;
}

}  // namespace

std::vector<unsigned short> Utf16Units(const std::string& utf8) {
    std::vector<unsigned short> units;
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const unsigned code = DecodeAt(utf8, i, &length);
        i += length;
        if (code >= 0x10000 && code <= 0x10FFFF) {
            // U+1F600 leaves 0xF600 after the subtraction, giving D83D and DE00.
            units.push_back(static_cast<unsigned short>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<unsigned short>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<unsigned short>(code > 0x10FFFF ? kReplacement : code));
        }
    }
    // The terminator counts in size(), so even an empty text yields one unit.
    units.push_back(0);
    return units;
}

}  // namespace mapstyle
