#pragma once
// Whether the fonts the golden pictures were drawn with are installed (fonts-droid-fallback and
// fonts-wqy-microhei); the golden tests skip without them.
#include <cstdio>

#include "drawing/font_paths.h"

inline bool GoldenFontsInstalled() {
    for (const char* path : {kMFTDebianDroidFont, kMFTDebianMicroHeiFont}) {
        FILE* file = std::fopen(path, "rb");
        if (file == nullptr) {
            return false;
        }
        std::fclose(file);
    }
    return true;
}
