#pragma once
// The text state of the graphics library: text, border and plate colours, the text style and
// the renderer pair the style installed. Process-wide and owned by the frame thread; callers save
// the previous values the setters return and restore them after drawing.
#include "drawing/text/glyph_render.h"
#include "foundation/geometry_types.h"
#include "raster/dib.h"

enum TEXT_STYLE : unsigned char {
    TEXT_STYLE_PLAIN = 0,     // the coverage blends the text colour over the target
    TEXT_STYLE_BORDERED = 1,  // a one-pixel border around the glyph; clusters advance 2 more
    TEXT_STYLE_PLATE = 2,     // the cell filled with the plate colour under the glyph
};

// Colours are 0x00BBGGRR; each setter returns the previous value.
unsigned MSetTextColor(unsigned colour);
unsigned MSetTextBorderColor(unsigned colour);
unsigned MSetTextPlateColor(unsigned colour);

// The recorded style, read by every cluster measured or drawn; set only through MSetTextStyle.
extern TEXT_STYLE g_text_style;

// Records the style and, when the last batch draw was of 16 or 24 bits, installs that style's
// renderer pair; returns the previous style. Any value but 0, 1 and 2 changes nothing.
TEXT_STYLE MSetTextStyle(TEXT_STYLE style);
inline TEXT_STYLE MGetTextStyle() {
    return g_text_style;
}

// The cell a cluster of the measured size is drawn in: in the bordered style 2 pixels more each
// way, room for the border.
inline tagSIZE MTextCellOf(tagSIZE size) {
    if (g_text_style == TEXT_STYLE_BORDERED) {
        size.cx += 2;
        size.cy += 2;
    }
    return size;
}

// The installed pair's renderers for the depth of the current target (the pair is chosen when
// the style is set; the depth when the text is drawn, so that no renderer of another depth ever
// writes into a target). Null without a 16- or 24-bit target.
GlyphPointRenderer MTextPointRenderer();
GlyphQuadRenderer MTextQuadRenderer();

// Writes the border, text and plate colours into palette entries 1, 2 and 3 of a glyph image.
void MTextPaintPalette(M_DIB* image);
