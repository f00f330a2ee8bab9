/*
 * Holds the three text colours and the text style, and turns them into the palette entries and
 * renderers that glyph drawing uses. The setters store a value and hand back the previous one, so
 * a caller can restore it. A new colour reaches an image only when MTextPaintPalette writes it
 * there, so that call must come before the image's palette is read for drawing.
 */
#include "drawing/text_state.h"

#include "drawing/batch_draw.h"

namespace {

struct TextState {
    unsigned textColour = MRGB(255, 255, 255);
    unsigned borderColour = 0;
    unsigned plateColour = 0;
    TEXT_STYLE style = TEXT_STYLE_PLAIN;
    TEXT_STYLE installedPair = TEXT_STYLE_PLAIN;  // the style whose renderers were installed
};

TextState g_text_state;

unsigned Exchange(unsigned* slot, unsigned value) {
    const unsigned previous = *slot;
    *slot = value;
    return previous;
}

tagRGBQUAD PaletteEntry(unsigned colour) {
    return tagRGBQUAD{static_cast<uint8_t>(MGetBlue(colour)), static_cast<uint8_t>(MGetGreen(colour)),
                      static_cast<uint8_t>(MGetRed(colour)), 0};
}

}  // namespace

unsigned MSetTextColor(unsigned colour) {
    return Exchange(&g_text_state.textColour, colour);
}

unsigned MSetTextBorderColor(unsigned colour) {
    return Exchange(&g_text_state.borderColour, colour);
}

unsigned MSetTextPlateColor(unsigned colour) {
    return Exchange(&g_text_state.plateColour, colour);
}

TEXT_STYLE MSetTextStyle(TEXT_STYLE style) {
    const TEXT_STYLE previous = g_text_state.style;
    // A value above the plate style changes nothing, and the caller still gets the current style.
    if (style > TEXT_STYLE_PLATE) {
        return previous;
    }
    g_text_state.style = style;
    // At any other depth the style changes but the pair stays: going from plain to bordered at
    // depth 32 makes MGetTextStyle report bordered while the renderer lookups still ask for plain.
    if (g_biBitCount == 16 || g_biBitCount == 24) {
        g_text_state.installedPair = style;
    }
    return previous;
}

TEXT_STYLE MGetTextStyle() {
    return g_text_state.style;
}

GlyphPointRenderer MTextPointRenderer() {
    return MGlyphPointRendererFor(g_text_state.installedPair, g_biBitCount);
}

GlyphQuadRenderer MTextQuadRenderer() {
    return MGlyphQuadRendererFor(g_text_state.installedPair, g_biBitCount);
}

void MTextPaintPalette(M_DIB* image) {
    tagRGBQUAD* palette = MDibPalette(image->lpbi);
    palette[kGlyphBorderEntry] = PaletteEntry(g_text_state.borderColour);
    palette[kGlyphTextEntry] = PaletteEntry(g_text_state.textColour);
    palette[kGlyphPlateEntry] = PaletteEntry(g_text_state.plateColour);
}
