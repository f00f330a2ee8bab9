/*
 * Keeps the font file paths in one shared object, made on first use, which the setters change and
 * the getters and the list read. The pointers handed out lead into its strings, so they hold only
 * until a setter changes those.
 */
#include "drawing/text/font_paths.h"

#include <cstring>
#include <string>

namespace {

struct FontPaths {
    std::string system = kMFTDeviceSystemFont;
    std::string fallbacks[kMFTMaxFallbackFonts] = {kMFTDebianDroidFont, kMFTDebianMicroHeiFont};
    int fallbackCount = 2;
    std::string lastResort = kMFTDebianDejaVuFont;
};

FontPaths& Paths() {
    static FontPaths paths;
    return paths;
}

bool IsEmpty(const char* path) {
    return path == nullptr || path[0] == '\0';
}

}  // namespace

void MFTSetSystemFontPath(const char* path) {
    Paths().system = IsEmpty(path) ? kMFTDeviceSystemFont : path;
}

const char* MFTGetSystemFontPath() {
    return Paths().system.c_str();
}

void MFTSetFallbackFontPaths(const char* const* paths, int count) {
    FontPaths& state = Paths();
    if (paths == nullptr) {
        // Only the fallbacks return to their defaults; the other two paths are carried over.
        FontPaths defaults;
        defaults.system = state.system;
        defaults.lastResort = state.lastResort;
        state = defaults;
        return;
    }
    state.fallbackCount = 0;
    for (int i = 0; i < count && state.fallbackCount < kMFTMaxFallbackFonts; ++i) {
        // Dropped entries take no place: null, a, empty, b stores a and b with a count of 2.
        if (!IsEmpty(paths[i])) {
            state.fallbacks[state.fallbackCount++] = paths[i];
        }
    }
}

int MFTSystemFontList(const char* paths[1 + kMFTMaxFallbackFonts]) {
    const FontPaths& state = Paths();
    int count = 0;
    paths[count++] = state.system.c_str();
    for (int i = 0; i < state.fallbackCount; ++i) {
        // With the defaults this lists three paths; with the system font set to
        // kMFTDebianDroidFont, two.
        if (state.fallbacks[i] != state.system) {
            paths[count++] = state.fallbacks[i].c_str();
        }
    }
    return count;
}

void MFTSetLastResortFontPath(const char* path) {
    Paths().lastResort = path == nullptr ? kMFTDebianDejaVuFont : path;
}

const char* MFTGetLastResortFontPath() {
    return Paths().lastResort.c_str();
}
