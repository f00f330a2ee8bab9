#pragma once
// Zero-terminated UTF-16 strings (unsigned short units): string operations, path splitting and
// joining, number parsing and trimming. Lengths and counts are in units; only the functions that
// take a capacity check a destination's size.
#include <cstring>

// Length, copy, append.
int MStrLen(const unsigned short* s);
unsigned short* MStrCpy(unsigned short* dst, const unsigned short* src);
// Copies at most n units, stopping after a copied 0, and always terminates: dst holds n + 1 units.
unsigned short* MStrNCpy(unsigned short* dst, const unsigned short* src, int n);
unsigned short* MStrCat(unsigned short* dst, const unsigned short* src);

// Comparison: the difference of the last compared units (a - b), 0 when equal.
int MStrCmp(const unsigned short* a, const unsigned short* b);
int MStrNCmp(const unsigned short* a, const unsigned short* b, int n);
// The same with ASCII letters folded to upper case.
int MStrICmp(const unsigned short* a, const unsigned short* b);
int MStrNICmp(const unsigned short* a, const unsigned short* b, int n);
int MStrICmp(const char* a, const char* b);

// ASCII case mapping; units above 127 are left alone.
unsigned short MUpper(unsigned short c);
unsigned short MLower(unsigned short c);
unsigned short* MStrUpr(unsigned short* s);
unsigned short* MStrLwr(unsigned short* s);
void MStrUpr(char* s);
void MStrLwr(char* s);

// Searching: null when absent; MStrChr/MStrRChr never find the terminator.
unsigned short* MStrChr(const unsigned short* s, unsigned short c);
unsigned short* MStrRChr(const unsigned short* s, unsigned short c);
// s itself for an empty sub.
unsigned short* MStrStr(const unsigned short* s, const unsigned short* sub);

// atoi of the leading run of ASCII units (leading blanks and a sign accepted, 0 when no number).
int MStrToI(const unsigned short* s);
int MClipByte(int v);

// Paths: '\' becomes '/' as they are copied. dir must hold the whole path.
// dir receives everything up to and including the last '/', name the rest.
void MSplitPath(const unsigned short* path, unsigned short* dir, unsigned short* name);
// As above, then ext receives the name's last '.' and what follows it.
void MSplitPath(const unsigned short* path, unsigned short* dir, unsigned short* name, unsigned short* ext);
// dir + '/' (unless dir already ends in one) + name; returns 0.
int MMakePath(unsigned short* out, const unsigned short* dir, const unsigned short* name);
// As above, then '.' (unless ext starts with one) + ext when ext is not empty.
int MMakePath(unsigned short* out, const unsigned short* dir, const unsigned short* name,
              const unsigned short* ext);

// Number parsing over the whole string.
// Digits accumulate; a '-' anywhere negates; any other unit gives 0.
int StringToInt(const unsigned short* s);
// 1 when every unit is a digit or '-' (also for an empty string); 0 for null.
int IsInt(const unsigned short* s);
// The value of one hexadecimal digit unit ('0'-'9', 'a'-'f', 'A'-'F'); -1 for any other unit.
int HexDigitValue(unsigned short c);
// 1 for "0x"/"0X" followed only by hexadecimal digits (none at all counts).
int IsHex(const unsigned short* s);
// Value of an IsHex string (wrapping beyond 8 digits), else 0.
unsigned int StringToHex(const unsigned short* s);
// Digits with '.' marking decimals (each further '.' skips one place); '-' anywhere negates;
// any other unit gives 0.
float StringToFloat(const unsigned short* s);
// 1 when s holds a '.' and only digits, '.' and '-'.
int IsFloat(const unsigned short* s);
// Copies at most cap - 1 units and terminates; the number of units copied, -1 for null or cap < 2.
int SafeCopyWSZ(unsigned short* dst, int cap, const unsigned short* src);

// A newly allocated wide copy of a byte string, each byte zero-extended (no UTF-8 decoding).
// The receiver frees text with delete[].
struct SFastTChar {
    unsigned short* text;
};
SFastTChar _FastToTCHAR(const char* s);

namespace WendaxStl {

inline bool IsTrimMember(const char* set, char c) {
    return c != 0 && std::strchr(set, c) != nullptr;
}
inline bool IsTrimMember(const unsigned short* set, unsigned short c) {
    return MStrChr(set, c) != nullptr;
}

// Removes the leading run of units found in set, moving the rest (terminator included) forward.
template <class T>
void TrimLeft(T* s, const T* set) {
    if (!s || !*s || !set || !*set) {
        return;
    }
    T* rest = s;
    while (*rest && IsTrimMember(set, *rest)) {
        ++rest;
    }
    if (rest == s) {
        return;
    }
    T* out = s;
    while ((*out++ = *rest++) != 0) {
    }
}

// Ends s at the first unit of its trailing run of units found in set.
template <class T>
void TrimRight(T* s, const T* set) {
    if (!s || !*s || !set || !*set) {
        return;
    }
    T* cut = nullptr;
    for (T* p = s; *p; ++p) {
        if (!IsTrimMember(set, *p)) {
            cut = nullptr;
        } else if (!cut) {
            cut = p;
        }
    }
    if (cut) {
        *cut = 0;
    }
}

}  // namespace WendaxStl
