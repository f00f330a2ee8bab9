#include "app/core/folder_name.h"

#include <cstring>

bool IsSafeFolderName(const char* name) {
    if (std::strstr(name, "..")) {
        return false;
    }
    for (const char* c = name; *c; ++c) {
        unsigned char unit = static_cast<unsigned char>(*c);
        if (unit < 0x20 || unit == 0x7F || unit == '/' || unit == '\\') {
            return false;
        }
    }
    return true;
}
