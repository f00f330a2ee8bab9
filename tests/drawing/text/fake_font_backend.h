#pragma once
// A font back end for the text tests whose results are known exactly: every unit advances
// kFakeAdvance pixels and is kFakeHeight tall, and a rendered cluster covers its whole cell with
// the coverage kFakeCoverage. Units at or above kFakeNoGlyph have no glyph (measure (0, 0), do
// not render). It counts its calls and can hand out no default font. The fixture builds the
// text caches over it and restores the FreeType back end afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/text/font_backend.h"
#include "drawing/text/font_lib.h"
#include "drawing/text/glyph_image.h"
#include "drawing/shape_tables.h"
#include "drawing/text/text_state.h"

namespace fake_font {

constexpr int kFakeAdvance = 8;
constexpr int kFakeHeight = 10;
constexpr unsigned char kFakeCoverage = 255;
constexpr unsigned short kFakeNoGlyph = 0xF000;

struct Calls {
    int measured = 0;
    int rendered = 0;
    void* lastFont = nullptr;
    std::vector<std::u16string> renderedTexts;
    // Every call in order: 'm' (measured) or 'r' (rendered), the font's index, then the text.
    std::vector<std::u16string> log;
};

inline Calls& Counts() {
    static Calls calls;
    return calls;
}

// Font handles for the tests: addresses of these bytes.
inline void* Font(int i) {
    static char fonts[64];
    return &fonts[i];
}

inline void*& DefaultFont() {
    static void* font = Font(63);
    return font;
}

inline void* GetDefaultFont() {
    return DefaultFont();
}

inline void Log(char16_t kind, void* font, const unsigned short* text, int length) {
    std::u16string entry{kind, static_cast<char16_t>(static_cast<char*>(font) - static_cast<char*>(Font(0)))};
    entry.append(text, text + std::max(length, 0));
    Counts().log.push_back(entry);
}

inline void TextSize(const unsigned short* text, int length, tagSIZE* size, void* font) {
    ++Counts().measured;
    Counts().lastFont = font;
    Log(u'm', font, text, length);
    *size = tagSIZE{0, 0};
    for (int i = 0; i < length; ++i) {
        const bool glyph = text[i] < kFakeNoGlyph;
        size->cx += glyph ? kFakeAdvance : 0;
        size->cy = glyph ? kFakeHeight : 0;
    }
}

inline int MakeTextBitmap(M_DIB* image, const unsigned short* text, const tagSIZE* size, int count,
                          const tagSIZE* maxSize, void* font) {
    ++Counts().rendered;
    Counts().lastFont = font;
    Counts().renderedTexts.emplace_back(text, text + count);
    Log(u'r', font, text, count);
    for (int i = 0; i < count; ++i) {
        if (text[i] >= kFakeNoGlyph) {
            return 0;
        }
    }
    const tagSIZE cell = MGlyphCellOf(*size, *maxSize);
    MGlyphImageClearCell(image, cell);
    std::fill(image->lpMask, image->lpMask + MDibMaskStride(cell.cx) * cell.cy, kFakeCoverage);
    return 1;
}

inline const MFontBackend kBackend = {GetDefaultFont, TextSize, MakeTextBitmap};

// Text caches over the fake back end with the given settings; plain style, white text.
class FakeFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        MGraphShapeInit(64, 64);
        Counts() = Calls{};
        DefaultFont() = Font(63);
        MSetFontBackend(&kBackend);
        BuildCaches(kDefaultMaxFontSize, kDefaultFontCacheBytes);
        m_colour = MSetTextColor(MRGB(255, 255, 255));
        m_style = MSetTextStyle(TEXT_STYLE_PLAIN);
    }
    void TearDown() override {
        MSetTextStyle(m_style);
        MSetTextColor(m_colour);
        MGraphFontExit();
        MSetFontBackend(nullptr);
        MGraphShapeExit();
    }
    static void BuildCaches(unsigned maxSize, unsigned budget) {
        MGraphSetMaxFontSize(maxSize, maxSize);
        MGraphSetFontCacheSize(budget);
        MGraphFontInit();
        MGraphSetMaxFontSize(kDefaultMaxFontSize, kDefaultMaxFontSize);
        MGraphSetFontCacheSize(kDefaultFontCacheBytes);
    }

private:
    unsigned m_colour = 0;
    TEXT_STYLE m_style = TEXT_STYLE_PLAIN;
};

}  // namespace fake_font
