/*
 * Resets the memo for a new node count and factors, and leaves it empty when cleared or when
 * allocation fails.
 */
#include "mapengine/routing/route_sparsity_memo.h"

#include <algorithm>
#include <new>

bool CRouteSparsityMemo::Refill(uint32_t nodeCount, const float* factors) {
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
