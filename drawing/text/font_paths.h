#pragma once
// The font files that a font made without a path of its own opens: the system font first, then
// the fallback fonts, each consulted for the characters the ones before it lack. The system font
// is the device's "/system/fonts/DroidSansFallback.ttf" unless set otherwise; the fallback list
// names Debian's packages of the same font and of WenQuanYi Micro Hei, which brings the Latin
// letters, digits and most pinyin vowels that DroidSansFallback lacks. After them comes the
// last-resort font, for the characters that all of them lack or draw blank. Files that do not
// exist are skipped when a font is opened.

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

// The last-resort font (UTF-8), consulted after the system font list: Debian's DejaVu Sans unless
// set otherwise, which draws every tone-marked pinyin vowel (Micro Hei maps ǎ ǐ ǒ ǔ ǘ ǚ ǜ to
// blank glyphs). Its glyphs are drawn inside the line of the fonts before it, so that its tall
// bounding box does not make every line taller. Null restores the default; empty leaves it out.
void MFTSetLastResortFontPath(const char* path);
const char* MFTGetLastResortFontPath();

constexpr const char* kMFTDeviceSystemFont = "/system/fonts/DroidSansFallback.ttf";
constexpr const char* kMFTDebianDroidFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kMFTDebianMicroHeiFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kMFTDebianDejaVuFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
