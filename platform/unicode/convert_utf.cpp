/*
 * Converts between UTF-16 and UTF-8 one whole character at a time. Each loop decodes a character
 * through a local cursor, checks that its encoded form fits, writes it and only then moves the
 * source on. When a conversion stops early, the caller's pointers therefore mark the first
 * unconverted character and the end of the complete output. No terminator is written, so callers
 * provide their own.
 */
#include "platform/unicode/convert_utf.h"

namespace {

const UTF32 kReplacement = 0xFFFD;
const UTF32 kMaxCodePoint = 0x10FFFF;

bool IsHighSurrogate(UTF32 u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(UTF32 u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}
bool IsSurrogate(UTF32 u) {
    return u >= 0xD800 && u <= 0xDFFF;
}

// Reads one character of UTF-16 at *cursor; advances the cursor on success.
ConversionResult ReadUtf16(const UTF16*& cursor, const UTF16* end, ConversionFlags flags, UTF32& cp) {
    UTF32 first = cursor[0];
    // A high surrogate as the last unit is sourceExhausted under either flag; one followed by
    // anything but a low surrogate falls through to the check below.
    if (IsHighSurrogate(first)) {
        if (cursor + 1 >= end) {
            return sourceExhausted;
        }
        UTF32 second = cursor[1];
        if (IsLowSurrogate(second)) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
            cursor += 2;
            return conversionOK;
        }
    }
    if (IsSurrogate(first) && flags == strictConversion) {
        return sourceIllegal;
    }
    // Without strictConversion a lone surrogate is passed on as it is and becomes three UTF-8
    // bytes.
    cp = first;
    cursor += 1;
    return conversionOK;
}

int Utf8Length(UTF32 cp) {
    if (cp < 0x80) {
        return 1;
    }
    if (cp < 0x800) {
        return 2;
    }
    return cp < 0x10000 ? 3 : 4;
}

// Fills the continuation bytes from the last to the first, six bits each, leaving the top bits for
// the lead byte: U+20AC with length 3 gives AC, 82, then E2.
void WriteUtf8(UTF32 cp, int length, UTF8* out) {
    static const UTF8 kLeadMarks[5] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    for (int i = length - 1; i > 0; --i) {
        out[i] = static_cast<UTF8>(0x80 | (cp & 0x3F));
        cp >>= 6;
    }
    out[0] = static_cast<UTF8>(kLeadMarks[length] | cp);
}

// Number of continuation bytes a lead byte announces; -1 for a byte that cannot start a character.
int ContinuationCount(UTF8 lead) {
    if (lead < 0x80) {
        return 0;
    }
    if (lead < 0xC2) {  // continuation bytes, and C0/C1 which only start overlong forms
        return -1;
    }
    if (lead < 0xE0) {
        return 1;
    }
    if (lead < 0xF0) {
        return 2;
    }
    // F5 to F7 pass here although they lead beyond U+10FFFF; ConvertUTF8toUTF16 checks the decoded
    // value.
    return lead < 0xF8 ? 3 : -1;
}

// Decodes one well-structured UTF-8 character; the value may still be a surrogate or above U+10FFFF.
ConversionResult ReadUtf8(const UTF8*& cursor, const UTF8* end, UTF32& cp) {
    static const UTF32 kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    int extra = ContinuationCount(cursor[0]);
    if (extra < 0) {
        return sourceIllegal;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    UTF32 value = extra == 0 ? cursor[0] : cursor[0] & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (cursor + i >= end) {
            return sourceExhausted;
        }
        if ((cursor[i] & 0xC0) != 0x80) {
            return sourceIllegal;
        }
        value = (value << 6) | (cursor[i] & 0x3F);
    }
    // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    if (value < kMinimum[extra]) {
        return sourceIllegal;  // overlong form
    }
    cp = value;
    cursor += extra + 1;
    return conversionOK;
}

}  // namespace

ConversionResult ConvertUTF16toUTF8(const UTF16** sourceStart, const UTF16* sourceEnd, UTF8** targetStart,
                                    UTF8* targetEnd, ConversionFlags flags) {
    const UTF16* source = *sourceStart;
    UTF8* target = *targetStart;
    ConversionResult result = conversionOK;
    while (source < sourceEnd) {
        const UTF16* next = source;
        UTF32 cp = 0;
        result = ReadUtf16(next, sourceEnd, flags, cp);
        if (result != conversionOK) {
            break;
        }
        int length = Utf8Length(cp);
        if (targetEnd - target < length) {
            result = targetExhausted;
            break;
        }
        WriteUtf8(cp, length, target);
        target += length;
        source = next;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd, UTF16** targetStart,
                                    UTF16* targetEnd, ConversionFlags flags) {
    const UTF8* source = *sourceStart;
    UTF16* target = *targetStart;
    ConversionResult result = conversionOK;
    while (source < sourceEnd) {
        const UTF8* next = source;
        UTF32 cp = 0;
        result = ReadUtf8(next, sourceEnd, cp);
        if (result != conversionOK) {
            break;
        }
        if (IsSurrogate(cp) || cp > kMaxCodePoint) {
            if (flags == strictConversion) {
                result = sourceIllegal;
                break;
            }
            // Only well-structured characters with a forbidden value are replaced; malformed bytes
            // stop the conversion whatever the flag.
            cp = kReplacement;
        }
        int units = cp < 0x10000 ? 1 : 2;
        // Checked for both units at once, so a surrogate pair is never split at the end of the
        // target.
        if (targetEnd - target < units) {
            result = targetExhausted;
            break;
        }
        if (units == 1) {
            *target++ = static_cast<UTF16>(cp);
        } else {
            cp -= 0x10000;
            *target++ = static_cast<UTF16>(0xD800 + (cp >> 10));
            *target++ = static_cast<UTF16>(0xDC00 + (cp & 0x3FF));
        }
        source = next;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}
