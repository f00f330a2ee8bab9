#include "foundation/str_token.h"

#include <cstddef>

#include "foundation/mstring.h"

namespace {

// Copies field index of text into out (already cleared), at most limit units.
template <class Unit>
void CopyField(const Unit* text, Unit separator, int index, Unit* out, size_t limit) {
    if (index < 0) {
        return;
    }
    for (int field = 0; field < index; ++field) {
        while (*text && *text != separator) {
            ++text;
        }
        if (!*text) {
            return;
        }
        ++text;
    }
    for (size_t n = 0; n < limit && *text && *text != separator; ++n) {
        *out++ = *text++;
    }
}

}  // namespace

void get_str_token(const char* text, char separator, int index, char* out, int size) {
    if (size < 1) {
        return;
    }
    for (int i = 0; i < size; ++i) {
        out[i] = 0;
    }
    if (text) {
        CopyField(text, separator, index, out, static_cast<size_t>(size - 1));
    }
}

int GetStringItemByToken(const unsigned short* text, unsigned short separator, int index, unsigned short* out,
                         unsigned int max) {
    for (unsigned int i = 0; i <= max; ++i) {
        out[i] = 0;
    }
    if (!text || !*text) {
        return 0;
    }
    CopyField(text, separator, index, out, max);
    return MStrLen(text);
}

int FindFirstToken(const unsigned short* text, unsigned short separator, unsigned short* out,
                   unsigned int max) {
    return GetStringItemByToken(text, separator, 0, out, max);
}
