#include "foundation/text_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/mstring.h"
#include "foundation/text_convert.h"

namespace {

constexpr unsigned short kCarriageReturn = '\r';
constexpr unsigned short kLineFeed = '\n';
constexpr int kFormatBufferBytes = 128;

unsigned char LowByte(unsigned short unit) {
    return static_cast<unsigned char>(unit & 0xFF);
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

void CopyText(const char* text, unsigned short* out) {
    MStrCpy(out, Ext_Text(text));
}

// Steps p past one printf conversion after its '%': flags, width, precision and the
// conversion letter. Returns the letter, or 0 at the end of the format.
char ConversionLetter(const char*& p) {
    while (*p && std::strchr("-+ #0", *p)) {
        ++p;
    }
    while (IsAsciiDigit(*p)) {
        ++p;
    }
    if (*p == '.') {
        ++p;
        while (IsAsciiDigit(*p)) {
            ++p;
        }
    }
    return *p;
}

// True for a format with exactly one floating conversion and no other conversion but %%.
bool IsSingleFloatFormat(const char* format) {
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        const char letter = ConversionLetter(p);
        if (letter == 0 || !std::strchr("fFeEgG", letter)) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

bool IsWholeKilometres(int metres) {
    return metres % 1000 == 0;
}

}  // namespace

int String_RightTrimByChar(unsigned short* s, unsigned short c) {
    const int length = MStrLen(s);
    if (unsigned short* found = MStrChr(s, c)) {
        *found = 0;
    }
    return length;
}

int String_AppendLineBreak(unsigned short* s) {
    const int length = MStrLen(s);
    const bool endsInBreak = length >= 3 && s[length - 2] == kCarriageReturn && s[length - 1] == kLineFeed;
    if (length > 0 && !endsInBreak) {
        s[length] = kCarriageReturn;
        s[length + 1] = kLineFeed;
        s[length + 2] = 0;
    }
    return length;
}

void AToDoubleW(double* out, const unsigned short* s) {
    const bool negative = LowByte(*s) == '-';
    if (negative || LowByte(*s) == '+') {
        ++s;
    }
    double value = 0.0;
    double placeDivisor = 1.0;
    bool inFraction = false;
    for (; *s; ++s) {
        const unsigned char c = LowByte(*s);
        if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9' && !inFraction) {
            value = value * 10.0 + (c - '0');
        } else if (c >= '0' && c <= '9') {
            placeDivisor *= 10.0;
            value += (c - '0') / placeDivisor;
        } else {
            *out = 0.0;
            return;
        }
    }
    *out = negative ? -value : value;
}

void GetShowAreaInfo_String(const unsigned short* first, const unsigned short* second, unsigned short* out,
                            int cap) {
    if (!first || !second) {
        return;
    }
    if (MStrCmp(first, second) == 0) {
        SafeCopyWSZ(out, cap, first);
        return;
    }
    const int firstLength = MStrLen(first);
    if (firstLength + MStrLen(second) < cap - 2) {
        MStrCpy(out, first);
        out[firstLength] = ',';
        MStrCpy(out + firstLength + 1, second);
        return;
    }
    SafeCopyWSZ(out, cap, second);
}

void GetDoubleString(double value, const unsigned short* fmt, unsigned short* out, int cap) {
    if (cap < 1) {
        return;
    }
    out[0] = 0;
    const char* format = Ext_Multibyte(fmt);
    if (!format || !IsSingleFloatFormat(format)) {
        return;
    }
    char text[kFormatBufferBytes] = {};
    if (std::snprintf(text, sizeof text, format, value) < 0) {
        return;
    }
    SafeCopyWSZ(out, cap, Ext_Text(text));
}

void MakeShowDistString(int metres, unsigned short* out, int) {
    char text[32];
    const int km = metres / 1000;
    const int rest = metres % 1000;
    if (metres < 1000) {
        std::snprintf(text, sizeof text, "%dm", metres);
    } else if (IsWholeKilometres(metres) || metres >= 101000) {
        std::snprintf(text, sizeof text, "%dkm", km);
    } else if (metres < 10000) {
        std::snprintf(text, sizeof text, "%d.%02dkm", km, rest / 10);
    } else {
        std::snprintf(text, sizeof text, "%d.%01dkm", km, rest / 100);
    }
    CopyText(text, out);
}

void MakeShowDistString_Unit(int metres, unsigned short* number, int, unsigned short* unit, int) {
    char text[32];
    if (metres < 1000) {
        std::snprintf(text, sizeof text, "%d", metres > 99 ? metres / 10 * 10 : metres);
    } else if (metres < 10000) {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(static_cast<float>(metres) / 1000.0f));
    } else {
        std::snprintf(text, sizeof text, "%d", metres / 1000);
    }
    CopyText(text, number);
    CopyText(metres < 1000 ? "m" : "km", unit);
}

void MakeShowDistString_KM(int metres, unsigned short* out, int) {
    char text[32];
    if (metres < 10000) {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(static_cast<float>(metres) / 1000.0f));
    } else {
        std::snprintf(text, sizeof text, "%d", metres / 1000);
    }
    CopyText(text, out);
}

void GetLoLaWGS84_DoubleString(int microDegrees, unsigned short* out) {
    const long long value = microDegrees;
    const unsigned long long magnitude = static_cast<unsigned long long>(value < 0 ? -value : value);
    const unsigned long long degrees = magnitude / 1000000;
    char whole[24] = "";
    if (degrees > 0) {
        std::snprintf(whole, sizeof whole, "%llu", degrees);
    }
    char text[40];
    std::snprintf(text, sizeof text, "%s%s.%06llu", value < 0 ? "-" : "", whole, magnitude % 1000000);
    CopyText(text, out);
}
