#pragma once
// Whether the fonts a test draws with are installed: the golden pictures were drawn with
// fonts-droid-fallback and fonts-wqy-microhei. Without them a test skips, but in CI (CI=true),
// where the install step must have brought them, it fails and names what is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "drawing/font_paths.h"

inline bool FontInstalled(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

inline bool GoldenFontsInstalled() {
    return FontInstalled(kMFTDebianDroidFont) && FontInstalled(kMFTDebianMicroHeiFont);
}

// The paths of those fonts that are not installed, separated by spaces; empty when all are.
inline std::string MissingFonts(std::initializer_list<const char*> paths) {
    std::string missing;
    for (const char* path : paths) {
        if (!FontInstalled(path)) {
            missing += missing.empty() ? path : std::string(" ") + path;
        }
    }
    return missing;
}

inline bool RunningInCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

// Ends the test (or its SetUp) when one of the fonts is missing: a failure in CI, else a skip.
#define REQUIRE_FONTS(...)                                                   \
    do {                                                                     \
        const std::string missingFonts = MissingFonts({__VA_ARGS__});        \
        if (!missingFonts.empty()) {                                         \
            if (RunningInCi()) {                                             \
                FAIL() << "fonts not installed: " << missingFonts;           \
            }                                                                \
            GTEST_SKIP() << "fonts not installed: " << missingFonts;         \
        }                                                                    \
    } while (0)
