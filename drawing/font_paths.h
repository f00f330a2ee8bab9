#pragma once
// The font files that a font made without a path of its own opens: the system font first, then
// the fallback fonts, each consulted for the characters the ones before it lack. The system font
// is the device's "/system/fonts/DroidSansFallback.ttf" unless set otherwise; the fallback list
// names Debian's packages of the same font and of WenQuanYi Micro Hei, which brings the Latin
// letters, digits and pinyin vowels that DroidSansFallback lacks. Files that do not exist are
// skipped when a font is opened.

// Sets the system font file (UTF-8); null or empty restores the device default.
void MFTSetSystemFontPath(const char* path);
const char* MFTGetSystemFontPath();

// Replaces the fallback list by `count` paths (null entries and empty paths are dropped); a null
// list restores the default list. At most kMFTMaxFallbackFonts paths are kept.
constexpr int kMFTMaxFallbackFonts = 4;
void MFTSetFallbackFontPaths(const char* const* paths, int count);

// The list a font without a path opens, in order: the system font, then every fallback font not
// already named. Returns the number of paths written to `paths` (at most 1 + kMFTMaxFallbackFonts).
int MFTSystemFontList(const char* paths[1 + kMFTMaxFallbackFonts]);

constexpr const char* kMFTDeviceSystemFont = "/system/fonts/DroidSansFallback.ttf";
constexpr const char* kMFTDebianDroidFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kMFTDebianMicroHeiFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
