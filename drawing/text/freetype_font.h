#pragma once
// The FreeType wrapper behind the font handles: one library object for the process, and the font
// record MFTFont that opens a font file (or the system font list) at a pixel size, measures
// characters and renders one character's 8-bit coverage into the glyph slot of its face.
// Results are FreeType error codes, 0 for success.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "drawing/text/font_paths.h"
#include "foundation/geometry_types.h"

constexpr int kMFTErrInvalidArgument = 6;       // FT_Err_Invalid_Argument
constexpr int kMFTErrInvalidCharacterCode = 17;  // FT_Err_Invalid_Character_Code
constexpr int kMFTBoldWeight = 700;
constexpr int kMFTMaxFaces = 2 + kMFTMaxFallbackFonts;  // the system font list, the last resort

struct MFTFont {
    FT_Face face;           // the first face; the one a path of its own opens
    int size;               // pixel size as requested
    int height;             // line height in pixels: ascent - descent + 1
    int emboldenX;          // emboldening strengths, 26.6: 64 for a weight of 700 or more, else 0
    int emboldenY;
    int ascent;             // pixels above the baseline, from the faces' bounding boxes
    int descent;            // pixels below it, zero or negative
    FT_Face faces[kMFTMaxFaces];  // every face opened, `face` first; each character is taken
    int faceCount;                // from the first face that draws it (see MFTRenderChar)
    int lineFaceCount;      // the first faces, whose bounding boxes make ascent and descent
    FT_Face lastFace;       // the face that loaded last; its slot holds that glyph
    unsigned long slotCode;  // the character whose glyph is in that slot, when slotState says so
    int slotState;           // kMFTSlotEmpty, kMFTSlotLoaded or kMFTSlotRendered
};

// What the slot of a font's last face holds: nothing known, the glyph of slotCode as loaded
// (outline and advance), or that glyph rendered into its coverage bitmap.
constexpr int kMFTSlotEmpty = 0;
constexpr int kMFTSlotLoaded = 1;
constexpr int kMFTSlotRendered = 2;

// 1 when the library is ready (already, or by this call); 0 when FreeType cannot start.
int MFTInit();
// Closes the library when it is open.
void MFTExit();

// Opens `path` (UTF-8, face index 0) at `size` pixels, or the system font list and the
// last-resort font for a null or empty path, into `font`; strengths follow `weight`. The line
// holds the glyphs of the system font list; a last-resort glyph is drawn inside it. 6 for a null
// record.
int MFTCreateFace(int size, int weight, const char* path, MFTFont* font);
// Closes every face of the record; nothing for null.
void MFTReleaseFace(MFTFont* font);

// Renders one character (a UTF-16 unit) with FreeType's 8-bit anti-aliasing from the first face
// that maps it to a glyph with ink. A blank glyph does not end the search, since a font may map
// a letter to an empty glyph; for a character that is blank by design, a space or a zero-width
// mark, no face has ink and the first face that maps it gives its glyph and advance. 17 when no
// face maps the character. Afterwards MFTGetGlyphSlot holds its coverage, offsets and advance.
// The character that the slot already holds is neither loaded nor rendered again, so a glyph
// measured and then drawn reaches FreeType's loader once and its rasteriser once.
int MFTRenderChar(MFTFont* font, unsigned long code);
// The glyph slot of the face that loaded last; valid until the next character of the font.
FT_GlyphSlot MFTGetGlyphSlot(MFTFont* font);
// Width = the character's whole-pixel advance, height = the line height; (0, 0) and the error
// code when it cannot be loaded; 6 for a null size. The glyph is loaded from the face that
// MFTRenderChar takes, not rasterised: the advance does not depend on the coverage.
int MFTGetCharSize(MFTFont* font, unsigned long code, tagSIZE* size);

// What the wrapper has asked of FreeType since the process started: characters whose glyph was
// loaded (from as many faces as the search took) and glyphs rasterised. For the tests and
// benchmarks that check how often text reaches FreeType.
struct MFTGlyphWork {
    unsigned long loads;
    unsigned long renders;
};
MFTGlyphWork MFTGetGlyphWork();
