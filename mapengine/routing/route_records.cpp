#include "mapengine/routing/route_records.h"

#include <cstring>
#include <new>

bool CRouteRecords::Prepare(uint32_t nodeCount) {
    Release();
    m_records.reset(new (std::nothrow) SRtNodeRecord[kCapacity]);
    if (!m_records || !m_indices.Create(nodeCount)) {
        Release();
        return false;
    }
    std::memset(m_records.get(), 0xFF, sizeof(SRtNodeRecord) * kCapacity);
    return true;
}

void CRouteRecords::Release() {
    m_records.reset();
    m_indices.Destroy();
    m_used = 0;
}

void CRouteRecords::Reset() {
    if (!m_records) {
        return;
    }
    // Records past the used ones were never written since the table was last filled.
    std::memset(m_records.get(), 0xFF, sizeof(SRtNodeRecord) * m_used);
    m_used = 0;
    DropPages();
}

void CRouteRecords::DropPages() {
    m_indices.DropPages();
}

SRtNodeRecord* CRouteRecords::Find(uint32_t node) const {
    const unsigned int* index = m_indices.Find(node);
    return index && *index != kNone ? &m_records[*index] : nullptr;
}

SRtNodeRecord* CRouteRecords::Take(uint32_t node) {
    unsigned int* index = m_records ? m_indices.Take(node) : nullptr;
    if (!index) {
        return nullptr;
    }
    if (*index == kNone) {
        if (m_used == kCapacity) {
            return nullptr;
        }
        *index = m_used++;
    }
    return &m_records[*index];
}
