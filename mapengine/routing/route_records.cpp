#include "mapengine/routing/route_records.h"

#include <algorithm>
#include <cstring>
#include <new>

bool CRouteRecords::Prepare(uint32_t nodeCount) {
    if (m_records && m_nodeCount == nodeCount) {
        Reset();
        return true;
    }
    Release();
    // Every node takes one record at most, so a smaller network never needs the whole table.
    m_size = std::min(nodeCount, kCapacity);
    m_records.reset(new (std::nothrow) SRtNodeRecord[m_size]);
    if (nodeCount <= kCapacity) {
        m_stamps.reset(new (std::nothrow) uint32_t[nodeCount]());
        m_stamp = 1;
    }
    if (!m_records || (nodeCount <= kCapacity ? !m_stamps : !m_indices.Create(nodeCount))) {
        Release();
        return false;
    }
    m_nodeCount = nodeCount;
    std::memset(static_cast<void*>(m_records.get()), 0xFF, sizeof(SRtNodeRecord) * m_size);
    return true;
}

void CRouteRecords::Release() {
    m_records.reset();
    m_stamps.reset();
    m_stamp = 0;
    m_indices.Destroy();
    m_nodeCount = 0;
    m_used = 0;
    m_size = 0;
}

void CRouteRecords::ResetMapped() {
    if (!m_records) {
        return;
    }
    // Records past the used ones were never written since the table was last filled.
    std::memset(static_cast<void*>(m_records.get()), 0xFF, sizeof(SRtNodeRecord) * m_used);
    m_used = 0;
    m_indices.DropPages();
}

void CRouteRecords::RestartStamps() {
    std::fill(m_stamps.get(), m_stamps.get() + m_nodeCount, 0u);
    m_stamp = 1;
}
