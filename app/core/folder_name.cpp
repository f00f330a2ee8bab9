/*
 * Checks names character by character before they become part of a path, and converts UTF-8 names
 * to UTF-16 whole or not at all.
 */
#include "app/core/folder_name.h"

#include <cstring>
#include <type_traits>

#include "platform/unicode/convert_utf.h"

namespace {

template <typename Unit>
bool StaysInItsFolder(const Unit* name) {
    for (const Unit* c = name; *c; ++c) {
        const unsigned unit = static_cast<unsigned>(static_cast<typename std::make_unsigned<Unit>::type>(*c));
        // Two dots in a row are refused anywhere, so "a..b" fails while "v1.2" passes; an empty
        // name passes too. Reading c[1] stays in bounds because *c is not the terminator.
        if (unit < 0x20 || unit == 0x7F || unit == '/' || unit == '\\' || (unit == '.' && c[1] == '.')) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsSafeFolderName(const char* name) {
    return StaysInItsFolder(name);
}

bool IsPlainFileNamePrefix(const unsigned short* prefix) {
    return StaysInItsFolder(prefix);
}

bool WidenFolderName(const char* name, unsigned short* out, unsigned capacity) {
    if (capacity == 0) {
        return false;
    }
    const UTF8* source = reinterpret_cast<const UTF8*>(name);
    UTF16* target = out;
    // One unit is held back for the terminator.
    const bool whole = ConvertUTF8toUTF16(&source, source + std::strlen(name), &target, out + capacity - 1,
                                          strictConversion) == conversionOK;
    *(whole ? target : out) = 0;
    return whole;
}
