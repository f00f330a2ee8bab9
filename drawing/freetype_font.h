#pragma once
// The FreeType wrapper behind the font handles: one library object for the process, and the font
// record MFTFont that opens a font file (or the system font list) at a pixel size, measures
// characters and renders one character's 8-bit coverage into the glyph slot of its face.
// Results are FreeType error codes, 0 for success.
#include <ft2build.h>
#include FT_FREETYPE_H

#include "drawing/font_paths.h"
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
    FT_Face lastFace;       // the face that rendered last; its slot holds that glyph
};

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
int MFTRenderChar(MFTFont* font, unsigned long code);
// The glyph slot of the face that rendered last; valid until the next rendering with the font.
FT_GlyphSlot MFTGetGlyphSlot(MFTFont* font);
// Width = the character's whole-pixel advance, height = the line height; (0, 0) and the error
// code when it cannot be rendered; 6 for a null size.
int MFTGetCharSize(MFTFont* font, unsigned long code, tagSIZE* size);
