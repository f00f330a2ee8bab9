#include "tools/service/name_text.h"

android::String8 NameAsText(const android::String16& name) {
    android::String8 text;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned short unit = name.string()[i];
        if (unit < 128) {
            text.append(static_cast<char>(unit));
        } else {
            text.append(text.empty() ? '?' : text.back());
        }
    }
    return text;
}
