// Lookups, status bits and layer records of the favourite-place store.
#include "app/stores/mypoi_ctrl.h"

#include <algorithm>
#include <cstring>

#include "foundation/geodesic.h"
#include "foundation/mstring.h"

namespace {

// The range test comes before the shift because which can be as large as 255, and shifting by the
// width of an int or more is undefined. For status 6 (binary 110), bit 0 gives 0 while bits 1 and
// 2 give 1.
int StatusBit(unsigned char status, unsigned char which) {
    return which <= kMyPOILastLayerBit ? (status >> which) & 1 : 0;
}

}  // namespace

// The pointer leads into the live table, not to a copy, so it must not be used once Destroy has
// freed the tables.
const tagMYPOI_INFO_Q3* CMyPOICtrl::GetEntry(int index) const {
    return IsIndex(index) ? &m_index[index] : nullptr;
}

const tagMYPOI_LAYER* CMyPOICtrl::GetLayer(unsigned char layer) const {
    return m_layers && layer < kMyPOILayerCount ? &m_layers[layer] : nullptr;
}

const tagMYPOI_INFO_Q3* CMyPOICtrl::FirstEntryOfLayer(unsigned char layer) const {
    for (int i = 0; m_index && i < m_count; ++i) {
        if (m_index[i].layer == layer) {
            return &m_index[i];
        }
    }
    return nullptr;
}

// Scans from index 0 and stops at the first hit, which need not be the nearest place: with entries
// 80 m and 10 m away, in that order, and metres 100, the one at 80 m is returned.
const tagMYPOI_INFO_Q3* CMyPOICtrl::FindByDist(tagPOINT point, unsigned metres, unsigned char layer,
                                               unsigned char onlyAnnounced) const {
    if (!m_index || !m_layers || m_count <= 0 || m_count >= static_cast<int>(kMyPOIMostRecords)) {
        return nullptr;
    }
    for (int i = 0; i < m_count; ++i) {
        const tagMYPOI_INFO_Q3& entry = m_index[i];
        if (layer != kMyPOIAnyLayer && entry.layer != layer) {
            continue;
        }
        // Only the value 1 switches this filter on. An entry whose layer is outside the table has
        // status 0 here, so the filter skips it.
        if (onlyAnnounced == 1 && !GetItemStatus(kMyPOILayerBitAnnounced, &entry)) {
            continue;
        }
        // The comparison is strict, so metres 0 finds nothing, not even a place at the very same
        // position.
        if (DistLoLa_WGS84_Haversine(point, entry.point) < static_cast<float>(metres)) {
            return &entry;
        }
    }
    return nullptr;
}

int CMyPOICtrl::FindDuplicateItemIdx(tagPOINT point) const {
    for (int i = 0; m_index && i < m_count; ++i) {
        if (SamePoint(m_index[i].point, point)) {
            return i;
        }
    }
    return -1;
}

int CMyPOICtrl::FindDuplicateItemIdx(const tagMYPOI_INFOQ3* record) const {
    return record ? FindDuplicateItemIdx(record->point) : -1;
}

int CMyPOICtrl::IsExist_Point(tagPOINT point) const {
    return FindDuplicateItemIdx(point) >= 0 ? 1 : 0;
}

// Asks through the virtual QueryOnlyOneList, so a derived store's list decides. A null list counts
// as empty.
bool CMyPOICtrl::IsOnlyOneLayer(unsigned char layer) {
    const int* list = nullptr;
    int count = 0;
    QueryOnlyOneList(&list, count);
    for (int i = 0; list && i < count; ++i) {
        if (list[i] == layer) {
            return true;
        }
    }
    return false;
}

int CMyPOICtrl::FindOnlyOneItemIndex(const tagMYPOI_INFOQ3* record) {
    if (!record || !IsOnlyOneLayer(RecordLayer(*record))) {
        return -1;
    }
    const tagMYPOI_INFO_Q3* holder = FirstEntryOfLayer(RecordLayer(*record));
    // holder points into m_index, so the pointer difference is its index; a holder also proves
    // that the table exists.
    return holder ? static_cast<int>(holder - &m_index[0]) : -1;
}

int CMyPOICtrl::GetItemStatus(unsigned char which, const tagMYPOI_INFO_Q3* entry) const {
    const tagMYPOI_LAYER* layer = entry ? GetLayer(entry->layer) : nullptr;
    return GetLayerStatus(layer, which);
}

int CMyPOICtrl::GetLayerStatus(const tagMYPOI_LAYER* layer, unsigned char which) {
    return layer ? StatusBit(layer->status, which) : 0;
}

// Only on equal to 1 sets the bit, and any other value clears it. From status 5, which 1 with on 1
// gives 7, and which 0 with on 0 gives 4.
void CMyPOICtrl::SetLayerStatus(unsigned char layer, unsigned char which, int on) {
    if (!m_layers || layer >= kMyPOILayerCount || which > kMyPOILastLayerBit) {
        return;
    }
    const unsigned char bit = static_cast<unsigned char>(1u << which);
    m_layers[layer].status =
        static_cast<unsigned char>(on == 1 ? m_layers[layer].status | bit : m_layers[layer].status & ~bit);
}

void CMyPOICtrl::SetLayerInfo(unsigned char layer, unsigned char icon, const unsigned short* name, int bit0,
                              int bit1, int bit2) {
    if (!m_layers || layer >= kMyPOILayerCount) {
        return;
    }
    tagMYPOI_LAYER& record = m_layers[layer];
    // The old name is wiped before the new one is read, so name must not point into this same
    // layer. The zeroes also keep the last name unit 0 after a copy of full length. The icon and
    // the bits arrive by value and may come from the old record.
    std::memset(&record, 0, sizeof(record));
    record.icon = icon;
    if (name) {
        MStrNCpy(record.name, name, kMyPOILayerNameUnits - 1);
    }
    record.status = static_cast<unsigned char>((bit0 ? 1 : 0) | (bit1 ? 2 : 0) | (bit2 ? 4 : 0));
}

int CMyPOICtrl::CheckItemInLock(const tagMYPOI_INFOQ3* record) {
    return record && RecordLockIndex(*record) != 0 ? 1 : 0;
}

int CMyPOICtrl::CheckItemInLock(const tagMYPOI_INFO_Q3* entry) {
    return entry && entry->lockIndex != 0 ? 1 : 0;
}

int CMyPOICtrl::CheckItemRecent(const tagMYPOI_INFOQ3* record) {
    return record && IsRecentLayer(RecordLayer(*record)) ? 1 : 0;
}

int CMyPOICtrl::CheckItemRecent(const tagMYPOI_INFO_Q3* entry) {
    return entry && IsRecentLayer(entry->layer) ? 1 : 0;
}

// Gaps are not reused: locks 1, 2 and 5 give 6. A largest index of 255 wraps to 0, the value
// CheckItemInLock reads as not locked.
int CMyPOICtrl::GetNewLockIndex() const {
    int largest = 0;
    for (int i = 0; m_index && i < m_count; ++i) {
        largest = std::max<int>(largest, m_index[i].lockIndex);
    }
    return (largest + 1) % 256;
}
