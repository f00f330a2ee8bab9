#include "ui/fonts/share_font.h"

#include "drawing/text/font_host.h"
#include "foundation/text_convert.h"
#include "host/host_bridge.h"

int CShareFont::m_nDefaultFontQuality = 5;

CShareFont::~CShareFont() {
    Cleanup();
}

int CShareFont::Create(void*) {
    return CreateWithDensity(Ext_GetDPIY());
}

int CShareFont::CreateWithDensity(int dpi) {
    if (IsCreated()) {
        return 0;
    }
    m_nDpi = dpi > 0 ? dpi : 0;
    Cleanup();
    return 1;
}

void* CShareFont::GetFont(unsigned short height, unsigned short weight, const unsigned short* faceName) {
    if (!IsCreated()) {
        return nullptr;
    }
    for (int i = 0; i < m_nCount; ++i) {
        if (m_entries[i].height == height && m_entries[i].weight == weight) {
            return m_entries[i].font;
        }
    }
    if (m_nCount >= kUsableSlots) {
        // Drawing in the default font is wrong in size but the same on every frame; the
        // font that happens to be current would change with whatever was drawn before.
        return Ext_GetDefaultFont();
    }
    void* font = CreateFontBySize(height, weight, faceName);
    if (font == nullptr) {
        return nullptr;
    }
    m_entries[m_nCount++] = Entry{height, weight, font};
    return font;
}

void* CShareFont::CreateFontBySize(int height, int weight, const unsigned short* faceName) {
    // A face name that cannot be narrowed whole would name another file: the system fonts instead.
    char path[kNarrowPathCapacity];
    const bool named = faceName != nullptr && faceName[0] != 0 && MNarrowPath(faceName, path, sizeof path);
    void* font = Ext_CreateMFont(height, weight, named ? path : nullptr);
    return font != nullptr ? font : Ext_GetDefaultFont();
}

int CShareFont::GetFontSize(int points) const {
    return static_cast<int>(static_cast<long long>(points) * m_nDpi / 72);
}

void CShareFont::Cleanup() {
    for (int i = 0; i < m_nCount; ++i) {
        Ext_DeleteMFont(m_entries[i].font);
        m_entries[i] = Entry{};
    }
    m_nCount = 0;
}
