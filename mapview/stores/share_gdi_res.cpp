/*
 * Hands out fonts from a table searched by size and weight, creating one on the first request. The
 * table owns its fonts until Cleanup, after which pointers from GetFont must not be used.
 */
#include "mapview/stores/share_gdi_res.h"

#include "drawing/text/font_host.h"
#include "foundation/text_convert.h"

CShareGDIRes::CShareGDIRes(void* /*owner*/) : m_entries{}, m_count(0) {}

CShareGDIRes::~CShareGDIRes() {
    Cleanup();
}

void* CShareGDIRes::GetFont(unsigned short size, unsigned short weight, const unsigned short* face) {
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].size == size && m_entries[i].weight == weight) {
            if (m_entries[i].font) {
                return m_entries[i].font;
            }
            break;
        }
    }
    // A full table refuses only new combinations; fonts already held were returned above.
    if (m_count >= kMaxFonts) {
        return nullptr;
    }
    void* font = CreateFontBySize(size, weight, face);
    if (!font) {
        return nullptr;
    }
    m_entries[m_count] = {size, weight, font};
    ++m_count;
    return font;
}

void CShareGDIRes::Cleanup() {
    for (int i = 0; i < m_count; ++i) {
        Ext_DeleteMFont(m_entries[i].font);
        m_entries[i] = {};
    }
    m_count = 0;
}

void* CShareGDIRes::CreateFontBySize(int size, int weight, const unsigned short* face) {
    // The face is a file path: narrowed whole or not at all, since a cut path names another file.
    char path[kNarrowPathCapacity] = {};
    const bool named = face && MNarrowPath(face, path, sizeof path);
    // A null face passes a null path to Ext_CreateMFont. A face that cannot be narrowed skips
    // creation and, like a failed creation, falls back to the default font.
    void* font = (face && !named) ? nullptr : Ext_CreateMFont(size, weight, named ? path : nullptr);
    return font ? font : Ext_GetDefaultFont();
}
