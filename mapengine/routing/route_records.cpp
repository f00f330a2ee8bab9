#include "mapengine/routing/route_records.h"

#include <algorithm>
#include <cstring>
#include <new>

bool CRouteRecords::Prepare(uint32_t nodeCount) {
    if (m_records && m_indices.Count() == nodeCount) {
        Reset();
        return true;
    }
    Release();
    // Every node takes one record at most, so a smaller network never needs the whole table.
    m_size = std::min(nodeCount, kCapacity);
    m_records.reset(new (std::nothrow) SRtNodeRecord[m_size]);
    if (!m_records || !m_indices.Create(nodeCount)) {
        Release();
        return false;
    }
    std::memset(static_cast<void*>(m_records.get()), 0xFF, sizeof(SRtNodeRecord) * m_size);
    return true;
}

void CRouteRecords::Release() {
    m_records.reset();
    m_indices.Destroy();
    m_used = 0;
    m_size = 0;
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
