/*
 * Hands out fonts as opaque handles, each the address of a heap-allocated MFTFont that is cast
 * back to be measured or deleted.
 */
#include "drawing/text/font_host.h"

#include <new>

#include "drawing/text/font_lib.h"
#include "drawing/text/freetype_font.h"

namespace {

void* g_default_font = nullptr;

}  // namespace

void* Ext_CreateMFont(int size, int weight, const char* path) {
    MFTInit();
    auto* font = new (std::nothrow) MFTFont{};
    if (font == nullptr) {
        return nullptr;
    }
    // On an error no face stays open, so deleting the record is enough.
    if (MFTCreateFace(size, weight, path, font) != 0) {
        delete font;
        return nullptr;
    }
    return font;
}

void Ext_DeleteMFont(void* font) {
    if (font == nullptr || font == g_default_font) {
        return;
    }
    // Comes while the record still exists, since forgetting the current font also switches the
    // caches to another.
    MForgetFont(font);
    auto* record = static_cast<MFTFont*>(font);
    MFTReleaseFace(record);
    delete record;
}

void* Ext_GetDefaultFont() {
    if (g_default_font == nullptr) {
        g_default_font = Ext_CreateMFont(kDefaultFontSize, kDefaultFontWeight, nullptr);
    }
    return g_default_font;
}

void Ext_GetTextSize(const unsigned short* text, int length, tagSIZE* size, void* font) {
    if (size == nullptr) {
        return;
    }
    *size = tagSIZE{0, 0};
    if (text == nullptr) {
        return;
    }
    auto* record = static_cast<MFTFont*>(font);
    for (int i = 0; i < length; ++i) {
        tagSIZE unit = {0, 0};
        MFTGetCharSize(record, text[i], &unit);
        size->cx += unit.cx;
        // Assigned, not summed: two units of advance 6 and height 14 give (12, 14).
        size->cy = unit.cy;
    }
}
