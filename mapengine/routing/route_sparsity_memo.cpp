#include "mapengine/routing/route_sparsity_memo.h"

#include <algorithm>
#include <new>

bool CRouteSparsityMemo::Prepare(uint32_t nodeCount, const float* factors) {
    const bool sameFactors = std::equal(factors, factors + route_link::kLevels, m_factors);
    if (m_values.size() == nodeCount && sameFactors) {
        return true;
    }
    std::copy(factors, factors + route_link::kLevels, m_factors);
    try {
        m_values.assign(nodeCount, kUnknown);
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    return true;
}

void CRouteSparsityMemo::Clear() {
    m_values = {};
}
