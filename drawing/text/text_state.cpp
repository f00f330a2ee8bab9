/*
 * Holds the text colours and style as process-wide state, which the setters change while handing
 * back the old value for a later restore. At draw time the renderer is looked up from the
 * installed style and the current depth, and the colours are copied into the glyph image's
 * palette.
 */
#include "drawing/text/text_state.h"

#include "drawing/batch_draw.h"

namespace {

// Reorders 0x00BBGGRR into blue, green, red: 0x00102030 gives blue 0x10, green 0x20, red 0x30.
constexpr tagRGBQUAD PaletteEntry(unsigned colour) {
    return tagRGBQUAD{static_cast<uint8_t>(MGetBlue(colour)), static_cast<uint8_t>(MGetGreen(colour)),
                      static_cast<uint8_t>(MGetRed(colour)), 0};
}

// A colour as set and as the palette entry it is drawn with.
struct TextColour {
    unsigned colour;
    tagRGBQUAD entry;

    constexpr explicit TextColour(unsigned value) : colour(value), entry(PaletteEntry(value)) {}

    unsigned Exchange(unsigned value) {
        const unsigned previous = colour;
        *this = TextColour(value);
        return previous;
    }
};

struct TextState {
    TextColour text{MRGB(255, 255, 255)};
    TextColour border{0};
    TextColour plate{0};
    TEXT_STYLE installedPair = TEXT_STYLE_PLAIN;  // the style whose renderers were installed
};

TextState g_text_state;

}  // namespace

TEXT_STYLE g_text_style = TEXT_STYLE_PLAIN;

unsigned MSetTextColor(unsigned colour) {
    return g_text_state.text.Exchange(colour);
}

unsigned MSetTextBorderColor(unsigned colour) {
    return g_text_state.border.Exchange(colour);
}

unsigned MSetTextPlateColor(unsigned colour) {
    return g_text_state.plate.Exchange(colour);
}

TEXT_STYLE MSetTextStyle(TEXT_STYLE style) {
    const TEXT_STYLE previous = g_text_style;
    if (style > TEXT_STYLE_PLATE) {
        return previous;
    }
    g_text_style = style;
    // At other depths only g_text_style changes, so the installed pair can lag behind the recorded
    // style until the next call at 16 or 24 bits.
    if (g_biBitCount == 16 || g_biBitCount == 24) {
        g_text_state.installedPair = style;
    }
    return previous;
}

GlyphPointRenderer MTextPointRenderer() {
    return MGlyphPointRendererFor(g_text_state.installedPair, g_biBitCount);
}

GlyphQuadRenderer MTextQuadRenderer() {
    return MGlyphQuadRendererFor(g_text_state.installedPair, g_biBitCount);
}

// Call before reading the image's palette; colours set afterwards do not reach it.
void MTextPaintPalette(M_DIB* image) {
    tagRGBQUAD* palette = MDibPalette(image->lpbi);
    palette[kGlyphBorderEntry] = g_text_state.border.entry;
    palette[kGlyphTextEntry] = g_text_state.text.entry;
    palette[kGlyphPlateEntry] = g_text_state.plate.entry;
}
