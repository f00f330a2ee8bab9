#include "mapengine/routing/route_sparsity_memo.h"

#include <algorithm>
#include <cstring>
#include <new>

bool CRouteSparsityMemo::Prepare(uint32_t nodeCount, const float* factors) {
    // Compared bit for bit, in one call: the same bits give the same probe, and a search asks
    // this every time.
    const bool sameFactors = std::memcmp(factors, m_factors, sizeof m_factors) == 0;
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
