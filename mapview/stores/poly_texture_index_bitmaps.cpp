/*
 * Decodes textures from the pack on demand and appends them to an array filled from the front, so
 * lookups scan only the first m_filled slots. Single textures are not replaced; the whole cache is
 * released at once.
 */
#include "mapview/stores/poly_texture_index_bitmaps.h"

#include "mapview/stores/record_id.h"

CPolyTextureIndexBitmaps::CPolyTextureIndexBitmaps() : m_slots(), m_filled(0) {}

CPolyTextureIndexBitmaps::~CPolyTextureIndexBitmaps() {
    CloseImageFile();
}

int CPolyTextureIndexBitmaps::OpenPackImageFile(const unsigned short* path) {
    // Slots are keyed by record id alone, so the old pack's textures must go first, or an equal id
    // would return the old picture.
    CloseImageFile();
    return m_pack.OpenFile(path);
}

M_DIB* CPolyTextureIndexBitmaps::FindCached(uint32_t id) const {
    for (int i = 0; i < m_filled; ++i) {
        if (m_slots[i].id == id && m_slots[i].dib) {
            return m_slots[i].dib;
        }
    }
    return nullptr;
}

M_DIB* CPolyTextureIndexBitmaps::GetDib(long id) {
    uint32_t recordId = 0;
    if (!MRecordIdFromLong(id, &recordId)) {
        return nullptr;
    }
    if (M_DIB* cached = FindCached(recordId)) {
        return cached;
    }
    // With 31 textures held, a new id is refused here before the pack is read, while cached ids
    // were already served above.
    if (m_filled >= kMaxCached) {
        return nullptr;
    }
    M_DIB* dib = m_pack.GetDib(recordId);
    if (!dib) {
        dib = m_pack.GetDib(recordId);
    }
    if (!dib) {
        return nullptr;
    }
    m_slots[m_filled++] = {recordId, dib};
    return dib;
}

void CPolyTextureIndexBitmaps::ReleaseImage() {
    for (Slot& slot : m_slots) {
        if (slot.dib) {
            MDibRelease(slot.dib);
            delete slot.dib;
        }
        slot = {0, nullptr};
    }
    m_filled = 0;
}

void CPolyTextureIndexBitmaps::CloseImageFile() {
    m_pack.CloseFile();
    ReleaseImage();
}
