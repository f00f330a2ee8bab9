#include "mapengine/routing/route_open_list.h"

#include <algorithm>
#include <new>

bool CRouteOpenList::Open(uint32_t capacity) {
    m_nodes.reset(new (std::nothrow) uint32_t[capacity]);
    m_capacity = m_nodes ? capacity : 0;
    Reset();
    return m_nodes != nullptr;
}

void CRouteOpenList::Close() {
    m_nodes.reset();
    m_capacity = 0;
    Reset();
}

void CRouteOpenList::Reset() {
    m_count = m_highWater = m_dropped = 0;
}

int32_t CRouteOpenList::CostAt(uint32_t position) const {
    const SRtNodeRecord* record = m_records.Find(m_nodes[position]);
    return record ? record->cost : -1;
}

uint32_t CRouteOpenList::Search(int32_t cost) const {
    int64_t low = 0;
    int64_t high = int64_t{m_count} - 1;
    while (low <= high) {
        const int64_t mid = (low + high) / 2;
        if (CostAt(static_cast<uint32_t>(mid)) <= cost) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    return static_cast<uint32_t>(low);
}

void CRouteOpenList::Add(uint32_t node) {
    const SRtNodeRecord* record = m_records.Find(node);
    if (!record || m_count >= m_capacity) {
        ++m_dropped;
        return;
    }
    const uint32_t at = Search(record->cost);
    std::copy_backward(m_nodes.get() + at, m_nodes.get() + m_count, m_nodes.get() + m_count + 1);
    m_nodes[at] = node;
    m_highWater = std::max(m_highWater, ++m_count);
}

uint32_t CRouteOpenList::Take() {
    return m_count == 0 ? kEmpty : m_nodes[--m_count];
}

int CRouteOpenList::Update(uint32_t node, int32_t newCost) {
    SRtNodeRecord* record = m_records.Find(node);
    if (!record) {
        return 0;
    }
    const int32_t oldCost = record->cost;
    uint32_t at = Search(oldCost);
    while (at < m_count && m_nodes[at] != node && CostAt(at) == oldCost) {
        ++at;
    }
    if (at >= m_count || m_nodes[at] != node) {
        return 0;
    }
    record->cost = newCost;
    uint32_t to = at;
    while (to + 1 < m_count && CostAt(to + 1) >= newCost) {
        ++to;
    }
    std::copy(m_nodes.get() + at + 1, m_nodes.get() + to + 1, m_nodes.get() + at);
    m_nodes[to] = node;
    return 1;
}
