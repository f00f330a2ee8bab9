/*
 * Builds heap strings on malloc and free, so they must not be released with delete; both
 * allocating functions pass an allocation failure on as null, which callers have to check.
 */
#include "threed/gf_string.h"

#include <cstdlib>
#include <cstring>

char* FGFNewString(int n) {
    if (n < 0) {
        return nullptr;
    }
    char* text = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (text != nullptr) {
        text[0] = '\0';
    }
    return text;
}

char* FGFDupString(const char* s) {
    if (s == nullptr) {
        return nullptr;
    }
    const size_t size = std::strlen(s) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr) {
        std::memcpy(copy, s, size);
    }
    return copy;
}

char* FGFFreeString(char* s) {
    std::free(s);
    return nullptr;
}
