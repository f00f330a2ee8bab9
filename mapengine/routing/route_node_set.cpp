/*
 * Allocates and empties the bit set; words must start at zero, because Insert lists a word for
 * clearing only when it finds it zero.
 */
#include "mapengine/routing/route_node_set.h"

#include <new>

bool CRouteNodeSet::Allocate(uint32_t nodeCount) {
    if (m_words && m_nodeCount == nodeCount) {
        Clear();
        return true;
    }
    Free();
    // The extra word covers a remainder: 130 nodes take 3 words, and 0 nodes take 1.
    const uint32_t words = nodeCount / 64 + 1;
    m_words.reset(new (std::nothrow) uint64_t[words]());
    m_touched.reset(new (std::nothrow) uint32_t[words]);
    if (!m_words || !m_touched) {
        Free();
        return false;
    }
    m_nodeCount = nodeCount;
    return true;
}

void CRouteNodeSet::Free() {
    m_words.reset();
    m_touched.reset();
    m_touchedCount = 0;
    m_nodeCount = 0;
}

void CRouteNodeSet::Clear() {
    for (uint32_t i = 0; i < m_touchedCount; ++i) {
        m_words[m_touched[i]] = 0;
    }
    m_touchedCount = 0;
}
