#include "mapengine/routing/route_node_set.h"

#include <cstring>
#include <new>

bool CRouteNodeSet::Allocate(uint32_t nodeCount) {
    m_bits.reset(new (std::nothrow) uint8_t[nodeCount / 8 + 1]);
    m_nodeCount = m_bits ? nodeCount : 0;
    Clear();
    return m_bits != nullptr;
}

void CRouteNodeSet::Free() {
    m_bits.reset();
    m_nodeCount = 0;
}

void CRouteNodeSet::Clear() {
    if (m_bits) {
        std::memset(m_bits.get(), 0, m_nodeCount / 8 + 1);
    }
}

void CRouteNodeSet::Insert(uint32_t node) {
    if (node < m_nodeCount) {
        m_bits[node / 8] |= static_cast<uint8_t>(1u << (node % 8));
    }
}

bool CRouteNodeSet::Contains(uint32_t node) const {
    return node < m_nodeCount && (m_bits[node / 8] >> (node % 8) & 1) != 0;
}
