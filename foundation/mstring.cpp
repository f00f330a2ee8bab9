/*
 * Implements the string, path and number helpers on zero-terminated 16-bit units. Case folding
 * goes through MUpper and MLower for wide text and through UpperByte and LowerByte for bytes, and
 * touches ASCII letters only. The path functions build on CopyPathPart, which normalises
 * separators while copying, so later searches need to look for '/' alone. The hexadecimal parser
 * relies on its checker having accepted the string first, while the integer and float parsers
 * reject bad units as they go.
 */
#include "foundation/mstring.h"

#include <cstdlib>

namespace {

const unsigned short kSlash = '/';
const unsigned short kBackslash = '\\';
const unsigned short kDot = '.';
const unsigned short kMinus = '-';

bool IsDigit(unsigned short c) {
    return c >= '0' && c <= '9';
}

char UpperByte(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char LowerByte(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Copies src to out with '\' turned into '/'; returns the position of the terminator written.
unsigned short* CopyPathPart(unsigned short* out, const unsigned short* src) {
    for (; *src; ++src) {
        *out++ = *src == kBackslash ? kSlash : *src;
    }
    *out = 0;
    // Pointing at the terminator lets MMakePath append there without measuring the string again.
    return out;
}

}  // namespace

int HexDigitValue(unsigned short c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int MStrLen(const unsigned short* s) {
    const unsigned short* end = s;
    while (*end) {
        ++end;
    }
    return static_cast<int>(end - s);
}

unsigned short* MStrCpy(unsigned short* dst, const unsigned short* src) {
    unsigned short* out = dst;
    while ((*out++ = *src++) != 0) {
    }
    return dst;
}

// Unlike strncpy, this does not pad the rest of dst with zeros. With n = 3, "abcdef" becomes "abc"
// plus a terminator, four units written.
unsigned short* MStrNCpy(unsigned short* dst, const unsigned short* src, int n) {
    int i = 0;
    for (; i < n && src[i]; ++i) {
        dst[i] = src[i];
    }
    dst[i] = 0;
    return dst;
}

unsigned short* MStrCat(unsigned short* dst, const unsigned short* src) {
    MStrCpy(dst + MStrLen(dst), src);
    return dst;
}

int MStrCmp(const unsigned short* a, const unsigned short* b) {
    // Testing only a for its end is enough: if b ends first, its 0 differs from a's unit and the
    // loop stops.
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<int>(*a) - static_cast<int>(*b);
}

int MStrNCmp(const unsigned short* a, const unsigned short* b, int n) {
    for (int i = 0; i < n; ++i) {
        // The zero test matters when the units are equal: both strings have ended, and going on to
        // n would read past their terminators.
        if (a[i] != b[i] || a[i] == 0) {
            return static_cast<int>(a[i]) - static_cast<int>(b[i]);
        }
    }
    return 0;
}

// Case-insensitive forms fold unit by unit instead of copying, so strings of any length compare.
int MStrICmp(const unsigned short* a, const unsigned short* b) {
    while (*a && MUpper(*a) == MUpper(*b)) {
        ++a;
        ++b;
    }
    return static_cast<int>(MUpper(*a)) - static_cast<int>(MUpper(*b));
}

int MStrNICmp(const unsigned short* a, const unsigned short* b, int n) {
    for (int i = 0; i < n; ++i) {
        unsigned short ua = MUpper(a[i]);
        unsigned short ub = MUpper(b[i]);
        if (ua != ub || ua == 0) {
            return static_cast<int>(ua) - static_cast<int>(ub);
        }
    }
    return 0;
}

int MStrICmp(const char* a, const char* b) {
    while (*a && UpperByte(*a) == UpperByte(*b)) {
        ++a;
        ++b;
    }
    // The bytes pass through unsigned char so that values above 127 order after ASCII even where
    // char is signed.
    return static_cast<int>(static_cast<unsigned char>(UpperByte(*a))) -
           static_cast<int>(static_cast<unsigned char>(UpperByte(*b)));
}

unsigned short MUpper(unsigned short c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}
unsigned short MLower(unsigned short c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

unsigned short* MStrUpr(unsigned short* s) {
    for (unsigned short* p = s; *p; ++p) {
        *p = MUpper(*p);
    }
    return s;
}

unsigned short* MStrLwr(unsigned short* s) {
    for (unsigned short* p = s; *p; ++p) {
        *p = MLower(*p);
    }
    return s;
}

void MStrUpr(char* s) {
    for (; *s; ++s) {
        *s = UpperByte(*s);
    }
}

void MStrLwr(char* s) {
    for (; *s; ++s) {
        *s = LowerByte(*s);
    }
}

unsigned short* MStrChr(const unsigned short* s, unsigned short c) {
    if (c == 0) {
        return nullptr;
    }
    for (; *s; ++s) {
        if (*s == c) {
            return const_cast<unsigned short*>(s);
        }
    }
    return nullptr;
}

unsigned short* MStrRChr(const unsigned short* s, unsigned short c) {
    const unsigned short* last = nullptr;
    if (c == 0) {
        return nullptr;
    }
    // Runs to the end and keeps overwriting last, which leaves the final match; null remains if
    // nothing matched.
    for (; *s; ++s) {
        if (*s == c) {
            last = s;
        }
    }
    return const_cast<unsigned short*>(last);
}

unsigned short* MStrStr(const unsigned short* s, const unsigned short* sub) {
    int length = MStrLen(sub);
    // The length test lets an empty sub enter the loop even when s is empty too; comparing 0 units
    // then succeeds at once. With a non-empty sub the loop ends at the terminator of s.
    for (; *s || length == 0; ++s) {
        if (MStrNCmp(s, sub, length) == 0) {
            return const_cast<unsigned short*>(s);
        }
    }
    return nullptr;
}

int MStrToI(const unsigned short* s) {
    // The ASCII run stops at 127 bytes so that it always fits the buffer with its terminator.
    char ascii[128] = {};
    // A unit outside 1 to 127 ends the run, so it can't be narrowed into some unrelated ASCII
    // character. The zero-filled buffer supplies the terminator.
    for (int i = 0; i < 127 && s[i] >= 1 && s[i] <= 127; ++i) {
        ascii[i] = static_cast<char>(s[i]);
    }
    return std::atoi(ascii);
}

// Clamps to 0..255: -5 gives 0 and 300 gives 255.
int MClipByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Uses dir as the working copy, so the separators are already '/' when the last one is searched
// for. "a\b\c.txt" gives dir "a/b/" and name "c.txt"; without a separator the whole text moves to
// name and dir ends up empty.
void MSplitPath(const unsigned short* path, unsigned short* dir, unsigned short* name) {
    CopyPathPart(dir, path);
    unsigned short* slash = MStrRChr(dir, kSlash);
    if (!slash) {
        MStrCpy(name, dir);
        dir[0] = 0;
        return;
    }
    // The name has to be copied out first, because the cut on the next line overwrites its first
    // unit in dir.
    MStrCpy(name, slash + 1);
    slash[1] = 0;
}

void MSplitPath(const unsigned short* path, unsigned short* dir, unsigned short* name, unsigned short* ext) {
    MSplitPath(path, dir, name);
    // Searching name rather than the path keeps a dot in a directory from counting as an
    // extension. "x.tar.gz" splits into "x.tar" and ".gz", and ".cfg" leaves an empty name.
    unsigned short* dot = MStrRChr(name, kDot);
    if (!dot) {
        ext[0] = 0;
        return;
    }
    MStrCpy(ext, dot);
    *dot = 0;
}

// An empty dir gives the bare name: no separator is invented in front of it.
int MMakePath(unsigned short* out, const unsigned short* dir, const unsigned short* name) {
    unsigned short* end = CopyPathPart(out, dir);
    // The first test also protects end[-1], which would lie before the buffer when dir is empty.
    if (end != out && end[-1] != kSlash) {
        *end++ = kSlash;
    }
    CopyPathPart(end, name);
    return 0;
}

int MMakePath(unsigned short* out, const unsigned short* dir, const unsigned short* name,
              const unsigned short* ext) {
    MMakePath(out, dir, name);
    // Returning here keeps an empty extension from leaving a trailing dot.
    if (!*ext) {
        return 0;
    }
    unsigned short* end = out + MStrLen(out);
    if (ext[0] != kDot) {
        *end++ = kDot;
    }
    CopyPathPart(end, ext);
    return 0;
}

// The sign is only a flag applied at the end, so "-12" and "1-2" both give -12, and a second '-'
// changes nothing. A string without digits gives 0, the same result as a rejected one.
int StringToInt(const unsigned short* s) {
    if (!s) {
        return 0;
    }
    // Unsigned arithmetic: an over-long number wraps instead of overflowing.
    unsigned int value = 0;
    bool negative = false;
    for (; *s; ++s) {
        if (IsDigit(*s)) {
            value = value * 10u + (*s - '0');
        } else if (*s == kMinus) {
            negative = true;
        } else {
            return 0;
        }
    }
    return static_cast<int>(negative ? 0u - value : value);
}

int IsInt(const unsigned short* s) {
    if (!s) {
        return 0;
    }
    for (; *s; ++s) {
        if (!IsDigit(*s) && *s != kMinus) {
            return 0;
        }
    }
    return 1;
}

int IsHex(const unsigned short* s) {
    // The order of the tests matters: s[1] is read only once s[0] is known to be '0', so an empty
    // string is not read beyond its terminator.
    if (!s || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) {
        return 0;
    }
    for (s += 2; *s; ++s) {
        if (HexDigitValue(*s) < 0) {
            return 0;
        }
    }
    return 1;
}

unsigned int StringToHex(const unsigned short* s) {
    // IsHex also covers null, and it guarantees that HexDigitValue can't return -1 in the loop
    // below. "0x1F" gives 1 * 16 + 15 = 31.
    if (!IsHex(s)) {
        return 0;
    }
    unsigned int value = 0;
    for (s += 2; *s; ++s) {
        value = value * 16u + static_cast<unsigned int>(HexDigitValue(*s));
    }
    return value;
}

// scale is the weight of the next decimal digit. For "12.34" the value reaches 12, the dot sets
// scale to 0.1, then 3 * 0.1 and 4 * 0.01 are added, subject to float rounding.
float StringToFloat(const unsigned short* s) {
    if (!s) {
        return 0.0f;
    }
    float value = 0.0f;
    float scale = 1.0f;
    bool afterDot = false;
    bool negative = false;
    for (; *s; ++s) {
        if (IsDigit(*s)) {
            float digit = static_cast<float>(*s - '0');
            if (afterDot) {
                value += digit * scale;
                scale *= 0.1f;
            } else {
                value = value * 10.0f + digit;
            }
        } else if (*s == kDot) {
            // A further dot shrinks the weight once more, so "1..5" reads as about 1.05.
            scale *= 0.1f;
            afterDot = true;
        } else if (*s == kMinus) {
            negative = true;
        } else {
            return 0.0f;
        }
    }
    return negative ? -value : value;
}

int IsFloat(const unsigned short* s) {
    // Requiring a dot makes plain integers such as "12" fail here, while a lone "." passes.
    if (!s || !MStrChr(s, kDot)) {
        return 0;
    }
    for (; *s; ++s) {
        if (!IsDigit(*s) && *s != kDot && *s != kMinus) {
            return 0;
        }
    }
    return 1;
}

// With cap 4, "abcdef" is cut to "abc" and returns 3. "abc" also returns 3, so the result alone
// does not tell a cut copy from an exact fit.
int SafeCopyWSZ(unsigned short* dst, int cap, const unsigned short* src) {
    if (!dst || !src || cap < 2) {
        return -1;
    }
    int length = MStrLen(src);
    if (length < cap) {
        MStrCpy(dst, src);
        return length;
    }
    MStrNCpy(dst, src, cap - 1);
    return cap - 1;
}

SFastTChar _FastToTCHAR(const char* s) {
    SFastTChar holder = {nullptr};
    if (!s) {
        return holder;
    }
    size_t length = std::strlen(s);
    holder.text = new unsigned short[length + 1];
    // The bound includes length, so the terminator is copied as well.
    for (size_t i = 0; i <= length; ++i) {
        // Without the unsigned char step a signed char would be sign-extended: byte 0xE9 would
        // become 0xFFE9 instead of 0x00E9.
        holder.text[i] = static_cast<unsigned char>(s[i]);
    }
    return holder;
}
