// Sharing texture maps between the materials of an action frame: every texture a material carries
// moves into the action frame's texture table (once per file name pair), and the material keeps
// only the texture's position in the table as its texture id.
#include <strings.h>

#include <cstring>

#include "threed/model/frames/gf_action_frame.h"

namespace {

// Texture ids are 16-bit and 0xFFFF means none, so no table position at or above it can be named.
constexpr int kTextureIdLimit = kGFNoTextureID;

bool SameNamesIgnoringCase(const _SGFTextureFile& a, const _SGFTextureFile& b) {
    return strncasecmp(a.m_szFileName, b.m_szFileName, kGFTextureNameBytes) == 0 &&
           strncasecmp(a.m_szFileName2, b.m_szFileName2, kGFTextureNameBytes) == 0;
}

bool SameNames(const _SGFTextureFile& a, const _SGFTextureFile& b) {
    return std::strncmp(a.m_szFileName, b.m_szFileName, kGFTextureNameBytes) == 0 &&
           std::strncmp(a.m_szFileName2, b.m_szFileName2, kGFTextureNameBytes) == 0;
}

_SGFTextureMap* NewTextureReference(unsigned short id) {
    _SGFTextureMap* map = New_SGFTextureMap();
    map->m_TextureFile.m_wID = id;
    return map;
}

// The textures moving into a texture table: the table's current count, the textures not yet in it
// (each named by the next position past the count) and the lookups of both.
class CPendingTextures final {
public:
    CPendingTextures(_SGFTextureMap* const* table, int count) : m_ppTable(table), m_nCount(count) {}
    CPendingTextures(const CPendingTextures&) = delete;
    CPendingTextures& operator=(const CPendingTextures&) = delete;
    ~CPendingTextures() { Delete_N_SGFTextureMapLinker(m_pFirst); }

    // Makes a material's texture slot name its texture by position: a texture already in the table
    // or pending is freed; a new one becomes pending. A slot that holds an id already stays, and so
    // does a texture for which no position is left.
    void Share(_SGFTextureMap** slot) {
        _SGFTextureMap* map = *slot;
        if (map == nullptr || map->m_TextureFile.m_wID != kGFNoTextureID) {
            return;
        }
        const int id = Find(map);
        if (id != kGFNoTextureID) {
            Delete_SGFTextureMap(map);
            *slot = NewTextureReference(static_cast<unsigned short>(id));
            return;
        }
        const int next = m_nCount + m_nPending;
        if (next >= kTextureIdLimit) {
            return;
        }
        SGFTextureMapLinker* cell = New_SGFTextureMapLinker();
        cell->m_pTextureMap = map;
        *m_ppTail = cell;
        m_ppTail = &cell->m_pNext;
        ++m_nPending;
        *slot = NewTextureReference(static_cast<unsigned short>(next));
    }

    // Grows the table by the pending textures, which it owns from then on.
    void MoveInto(_SGFTextureMap*** table, int* count) {
        if (m_nPending == 0) {
            return;
        }
        *table = Resize_SGFTextureMap_PtrArray(*table, *count, m_nCount + m_nPending);
        int position = m_nCount;
        for (const SGFTextureMapLinker* cell = m_pFirst; cell != nullptr; cell = cell->m_pNext) {
            (*table)[position++] = cell->m_pTextureMap;
        }
        *count = position;
    }

private:
    int Find(const _SGFTextureMap* map) const {
        const unsigned short inTable = CGFActionFrame::FindTextureByName(m_ppTable, m_nCount, map);
        if (inTable != kGFNoTextureID) {
            return inTable;
        }
        const unsigned short pending = CGFActionFrame::FindTextureByName(m_pFirst, map);
        const int id = pending != kGFNoTextureID ? m_nCount + pending : kGFNoTextureID;
        return id < kTextureIdLimit ? id : kGFNoTextureID;
    }

    _SGFTextureMap* const* m_ppTable;
    int m_nCount;
    SGFTextureMapLinker* m_pFirst = nullptr;
    SGFTextureMapLinker** m_ppTail = &m_pFirst;
    int m_nPending = 0;
};

void ShareMaterialTextures(_SGFMaterial* material, CPendingTextures* pending) {
    for (int k = 0;
         material != nullptr && material->m_ppTextureMaps != nullptr && k < material->m_wTextureMapCount;
         ++k) {
        pending->Share(&material->m_ppTextureMaps[k]);
    }
}

}  // namespace

int CGFActionFrame::OptimizeTexture(_SGFMaterialContainer* materials, _SGFTextureMap*** table, int* count) {
    if (table == nullptr || count == nullptr) {
        return 0;
    }
    CPendingTextures pending(*table, *count);
    for (_SGFMaterialContainer* container = materials; container != nullptr; container = container->m_pNext) {
        for (_SGFMaterialContainer* sub = container; sub != nullptr; sub = sub->m_pNextSub) {
            ShareMaterialTextures(sub->m_pMaterial, &pending);
        }
    }
    pending.MoveInto(table, count);
    return 1;
}

unsigned short CGFActionFrame::FindTextureByName(_SGFTextureMap* const* table, int count,
                                                 const _SGFTextureMap* texture) {
    for (int i = 0; table != nullptr && texture != nullptr && i < count && i < kTextureIdLimit; ++i) {
        if (table[i] != nullptr && SameNamesIgnoringCase(table[i]->m_TextureFile, texture->m_TextureFile)) {
            return static_cast<unsigned short>(i);
        }
    }
    return kGFNoTextureID;
}

unsigned short CGFActionFrame::FindTextureByName(const SGFTextureMapLinker* list,
                                                 const _SGFTextureMap* texture) {
    int position = 0;
    for (; texture != nullptr && list != nullptr && position < kTextureIdLimit;
         list = list->m_pNext, ++position) {
        if (list->m_pTextureMap != nullptr &&
            SameNames(list->m_pTextureMap->m_TextureFile, texture->m_TextureFile)) {
            return static_cast<unsigned short>(position);
        }
    }
    return kGFNoTextureID;
}

SGFTextureMapLinker* CGFActionFrame::ChangeToTextureMapLinker(_SGFTextureMap*** table, int* count) {
    if (table == nullptr || count == nullptr) {
        return nullptr;
    }
    SGFTextureMapLinker* first = nullptr;
    SGFTextureMapLinker** tail = &first;
    int cells = 0;
    for (int i = 0; *table != nullptr && i < *count; ++i) {
        if ((*table)[i] != nullptr) {
            *tail = New_SGFTextureMapLinker();
            (*tail)->m_pTextureMap = (*table)[i];
            (*table)[i] = nullptr;
            tail = &(*tail)->m_pNext;
            ++cells;
        }
    }
    *table = Delete_SGFTextureMap_PtrArray(*table, *count);
    *count = cells;
    return first;
}
