/*
 * Converts text between UTF-16, UTF-8 and code points, and tells Chinese characters from others.
 * Decoding UTF-8 takes the length and first bits from the lead byte, adds six bits for each
 * continuation byte and then has the result checked for its length. Malformed input does not stop
 * a conversion: the loops drop or replace the bad part and go on behind it.
 */
#include "platform/services/speech/code_points.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(unsigned int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(unsigned int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the UTF-8 sequence that lead starts, and the bits lead carries; 0 for a byte that
// cannot start one.
size_t SequenceLength(unsigned char lead, char32_t* bits) {
    if (lead < 0x80) {
        *bits = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start two-byte forms of code points below
    // 0x80, which UTF-8 forbids.
    if (lead >= 0xC2 && lead <= 0xDF) {
        *bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        *bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        *bits = lead & 0x07;
        return 4;
    }
    return 0;
}

// Whether code, decoded from a sequence of length bytes, is a code point UTF-8 may carry that way.
bool IsWellFormed(char32_t code, size_t length) {
    // Indexed by sequence length, this rejects over-long forms: E0 80 AF decodes to 0x2F, below
    // the 0x800 a three-byte sequence must reach.
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

std::u32string CodePointsOfUtf16(const unsigned short* units, size_t count) {
    std::u32string out;
    for (size_t i = 0; i < count; ++i) {
        const unsigned int unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
            // Each half carries ten bits: D842 DFB7 gives 0x10000 + (0x42 << 10) + 0x3B7 =
            // 0x20BB7.
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
            ++i;
        } else if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
            out.push_back(unit);
        }
    }
    return out;
}

std::u32string CodePointsOfUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const size_t length = SequenceLength(static_cast<unsigned char>(text[i]), &code);
        // Starting at one keeps the loop moving even when the byte cannot start a sequence.
        size_t taken = 1;
        // Stops before the first byte that is no continuation, so that byte is decoded afresh: E4
        // BD 41 gives one U+FFFD and then "A".
        while (length > 1 && taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool wellFormed = length > 0 && taken == length && IsWellFormed(code, length);
        out.push_back(wellFormed ? code : kReplacement);
        i += taken;
    }
    return out;
}

bool IsHanCharacter(char32_t c) {
    return c == 0x3007 || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x323AF);
}

std::string Utf8OfCodePoints(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = kReplacement;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+4E2D becomes E4 B8 AD: the top four bits, the middle six and the low six.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
