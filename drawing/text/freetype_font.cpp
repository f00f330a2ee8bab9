#include "drawing/text/freetype_font.h"

#include FT_OUTLINE_H

#include <atomic>
#include <cstring>

namespace {

FT_Library g_ft_library = nullptr;
bool g_ft_initialised = false;
std::atomic<unsigned long> g_glyph_loads{0};
std::atomic<unsigned long> g_glyph_renders{0};

// A 26.6 bounding-box edge scaled to the face's size, rounded up to whole pixels.
int CeilPixels(FT_Pos fontUnits, FT_Fixed scale) {
    const FT_Pos scaled = FT_MulFix(fontUnits, scale);
    return static_cast<int>((scaled + 63) >> 6);
}

// Opens one file at `size`, face index 0; on an error nothing stays open.
int OpenSizedFace(const char* path, int size, FT_Face* face) {
    int error = FT_New_Face(g_ft_library, path, 0, face);
    if (error != 0) {
        return error;
    }
    error = FT_Set_Pixel_Sizes(*face, static_cast<FT_UInt>(size), static_cast<FT_UInt>(size));
    if (error != 0) {
        FT_Done_Face(*face);
        *face = nullptr;
    }
    return error;
}

// Opens those of `count` files that exist as further faces of the font; the error of the first
// file that does not open, 0 when all do.
int AddFaces(const char* const* paths, int count, int size, MFTFont* font) {
    int firstError = 0;
    for (int i = 0; i < count; ++i) {
        FT_Face face = nullptr;
        const int error = OpenSizedFace(paths[i], size, &face);
        if (error == 0) {
            font->faces[font->faceCount++] = face;
        } else if (firstError == 0) {
            firstError = error;
        }
    }
    return firstError;
}

bool Lists(const char* const* paths, int count, const char* path) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(paths[i], path) == 0) {
            return true;
        }
    }
    return false;
}

// Opens the faces of the system font list that exist, then the last-resort font unless the list
// names it; the error of the first file when none opens. The faces of the list make the line,
// the last resort only when it is the only face.
int OpenSystemFaces(int size, MFTFont* font) {
    const char* paths[kMFTMaxFaces];
    const int count = MFTSystemFontList(paths);
    int firstError = AddFaces(paths, count, size, font);
    font->lineFaceCount = font->faceCount;
    const char* const lastResort = MFTGetLastResortFontPath();
    if (lastResort[0] != '\0' && !Lists(paths, count, lastResort)) {
        const int error = AddFaces(&lastResort, 1, size, font);
        firstError = firstError != 0 ? firstError : error;
    }
    if (font->lineFaceCount == 0) {
        font->lineFaceCount = font->faceCount;
    }
    return font->faceCount > 0 ? 0 : firstError;
}

// Ascent and descent that hold the glyphs of every face of the line: the highest top and the
// lowest bottom of the faces' global bounding boxes.
void SetLineMetrics(MFTFont* font) {
    for (int i = 0; i < font->lineFaceCount; ++i) {
        const FT_Face face = font->faces[i];
        const FT_Fixed scale = face->size->metrics.y_scale;
        const int ascent = CeilPixels(face->bbox.yMax, scale);
        const int descent = CeilPixels(face->bbox.yMin, scale);
        if (i == 0 || ascent > font->ascent) {
            font->ascent = ascent;
        }
        if (i == 0 || descent < font->descent) {
            font->descent = descent;
        }
    }
    font->height = font->ascent - font->descent + 1;
}

// Whether the glyph just loaded into the slot leaves ink: an outline with a contour, or a bitmap
// with pixels.
bool LeavesInk(const FT_GlyphSlot slot) {
    switch (slot->format) {
        case FT_GLYPH_FORMAT_OUTLINE:
            return slot->outline.n_contours > 0;
        case FT_GLYPH_FORMAT_BITMAP:
            return slot->bitmap.width > 0 && slot->bitmap.rows > 0;
        default:
            return true;
    }
}

// Loads the character's glyph, unrendered, into the slot of the face that draws it (see
// MFTRenderChar) and makes that face the last one. Every face keeps its own slot, so the first
// face's blank glyph is still in place when no later face had ink.
int SearchFacesForGlyph(MFTFont* font, unsigned long code) {
    FT_Face firstMapping = nullptr;
    for (int i = 0; i < font->faceCount; ++i) {
        const FT_Face face = font->faces[i];
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) {
            continue;
        }
        const int error = FT_Load_Glyph(face, index, FT_LOAD_DEFAULT);
        if (error != 0) {
            return error;
        }
        if (LeavesInk(face->glyph)) {
            font->lastFace = face;
            return 0;
        }
        if (firstMapping == nullptr) {
            firstMapping = face;
        }
    }
    if (firstMapping == nullptr) {
        return kMFTErrInvalidCharacterCode;
    }
    font->lastFace = firstMapping;
    return 0;
}

// The character's glyph in the slot of the last face, loaded unless it is there already.
int LoadGlyphOfChar(MFTFont* font, unsigned long code) {
    if (font->slotState != kMFTSlotEmpty && font->slotCode == code) {
        return 0;
    }
    font->slotState = kMFTSlotEmpty;
    g_glyph_loads.fetch_add(1, std::memory_order_relaxed);
    const int error = SearchFacesForGlyph(font, code);
    if (error == 0) {
        font->slotCode = code;
        font->slotState = kMFTSlotLoaded;
    }
    return error;
}

// Renders the glyph loaded into the slot with 8-bit anti-aliasing. Bold: the outline grows by
// the strengths before it is rasterised; the advance that the load left in the slot stays that
// of the regular glyph, so measuring and layout do not change.
int RenderLoadedGlyph(const MFTFont* font, FT_GlyphSlot slot) {
    const bool bold = font->emboldenX != 0 || font->emboldenY != 0;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        const int error = FT_Outline_EmboldenXY(&slot->outline, font->emboldenX, font->emboldenY);
        if (error != 0) {
            return error;
        }
    }
    g_glyph_renders.fetch_add(1, std::memory_order_relaxed);
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
}

}  // namespace

int MFTInit() {
    if (g_ft_initialised) {
        return 1;
    }
    if (FT_Init_FreeType(&g_ft_library) != 0) {
        g_ft_library = nullptr;
        return 0;
    }
    g_ft_initialised = true;
    return 1;
}

void MFTExit() {
    if (!g_ft_initialised) {
        return;
    }
    FT_Done_FreeType(g_ft_library);
    g_ft_library = nullptr;
    g_ft_initialised = false;
}

int MFTCreateFace(int size, int weight, const char* path, MFTFont* font) {
    if (font == nullptr) {
        return kMFTErrInvalidArgument;
    }
    *font = MFTFont{};
    if (!g_ft_initialised || size < 1) {
        return kMFTErrInvalidArgument;
    }
    int error = 0;
    if (path == nullptr || path[0] == '\0') {
        error = OpenSystemFaces(size, font);
    } else {
        error = OpenSizedFace(path, size, &font->faces[0]);
        font->faceCount = error == 0 ? 1 : 0;
        font->lineFaceCount = font->faceCount;
    }
    if (error != 0) {
        return error;
    }
    font->face = font->faces[0];
    font->lastFace = font->face;
    font->size = size;
    const int strength = weight >= kMFTBoldWeight ? 64 : 0;
    font->emboldenX = strength;
    font->emboldenY = strength;
    SetLineMetrics(font);
    return 0;
}

void MFTReleaseFace(MFTFont* font) {
    if (font == nullptr) {
        return;
    }
    for (int i = 0; i < font->faceCount; ++i) {
        FT_Done_Face(font->faces[i]);
    }
    *font = MFTFont{};
}

int MFTRenderChar(MFTFont* font, unsigned long code) {
    if (font == nullptr || font->faceCount < 1) {
        return kMFTErrInvalidArgument;
    }
    int error = LoadGlyphOfChar(font, code);
    if (error != 0 || font->slotState == kMFTSlotRendered) {
        return error;
    }
    error = RenderLoadedGlyph(font, font->lastFace->glyph);
    // A failed rendering may have left the outline half emboldened: load it afresh next time.
    font->slotState = error == 0 ? kMFTSlotRendered : kMFTSlotEmpty;
    return error;
}

FT_GlyphSlot MFTGetGlyphSlot(MFTFont* font) {
    return font != nullptr && font->lastFace != nullptr ? font->lastFace->glyph : nullptr;
}

int MFTGetCharSize(MFTFont* font, unsigned long code, tagSIZE* size) {
    if (size == nullptr) {
        return kMFTErrInvalidArgument;
    }
    *size = tagSIZE{0, 0};
    if (font == nullptr || font->faceCount < 1) {
        return kMFTErrInvalidArgument;
    }
    const int error = LoadGlyphOfChar(font, code);
    if (error != 0) {
        return error;
    }
    size->cx = static_cast<int32_t>(MFTGetGlyphSlot(font)->advance.x >> 6);
    size->cy = font->height;
    return 0;
}

MFTGlyphWork MFTGetGlyphWork() {
    return MFTGlyphWork{g_glyph_loads.load(std::memory_order_relaxed),
                        g_glyph_renders.load(std::memory_order_relaxed)};
}
