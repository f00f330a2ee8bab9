/*
 * Decodes UTF-8 one character at a time and stops at the first malformed one, adding a character's
 * UTF-16 units only after its checks have passed.
 */
#include "databuilder/utf16_text.h"

namespace databuilder {
namespace {

// The number of continuation bytes a lead byte announces and the smallest code point such a
// sequence may carry; -1 for a byte that leads nothing.
int ContinuationBytes(unsigned char lead, char32_t* smallest) {
    if (lead < 0x80) {
        *smallest = 0;
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        *smallest = 0x80;
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        *smallest = 0x800;
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        *smallest = 0x10000;
        return 3;
    }
    return -1;
}

}  // namespace

bool Utf16FromUtf8(const std::string& utf8, std::u16string* out) {
    out->clear();
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        char32_t smallest = 0;
        const int more = ContinuationBytes(lead, &smallest);
        // A character needs its lead byte and the bytes after it, so having exactly more bytes
        // left is one too few.
        if (more < 0 || utf8.size() - at <= static_cast<size_t>(more)) {
            return false;
        }
        // The mask leaves the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
        // further bytes.
        char32_t code = more == 0 ? lead : lead & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(utf8[at + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        // The bytes C0 80 decode to 0, below their smallest 0x80, and fail here.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        if (code >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00.
            out->push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out->push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out->push_back(static_cast<char16_t>(code));
        }
        at += static_cast<size_t>(more) + 1;
    }
    return true;
}

}  // namespace databuilder
