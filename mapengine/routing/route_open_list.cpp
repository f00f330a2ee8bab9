#include "mapengine/routing/route_open_list.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint32_t kMiddle = 0x80000000u;

}  // namespace

bool CRouteOpenList::Open(uint32_t capacity) {
    m_entries.reset(new (std::nothrow) Entry[capacity]);
    if (!m_entries) {
        Close();
        return false;
    }
    m_capacity = capacity;
    Reset();
    return true;
}

void CRouteOpenList::Close() {
    m_entries.reset();
    m_positions.reset();
    m_positionCount = 0;
    m_capacity = 0;
    Reset();
}

void CRouteOpenList::Reset() {
    m_count = m_highWater = m_dropped = 0;
    m_hole = false;
    m_added = kMiddle;
    m_lowered = kMiddle - 1;
}

bool CRouteOpenList::FitPositions() {
    const uint32_t needed = m_records.Size();
    m_positions.reset(new (std::nothrow) uint32_t[needed]);
    m_positionCount = m_positions ? needed : 0;
    // A position is trusted only when the heap entry there holds the node, so stale ones are
    // harmless; they start out pointing nowhere.
    std::fill(m_positions.get(), m_positions.get() + m_positionCount, kEmpty);
    return m_positions != nullptr;
}

void CRouteOpenList::SiftDown(uint32_t at, const Entry& entry) {
    Entry* const entries = m_entries.get();
    uint32_t* const positions = m_positions.get();
    const uint32_t count = m_count;
    for (;;) {
        uint32_t least = at * 2 + 1;
        if (least >= count) {
            break;
        }
        if (least + 1 < count) {
            least += entries[least + 1].key < entries[least].key ? 1 : 0;
        }
        if (entry.key <= entries[least].key) {
            break;
        }
        entries[at] = entries[least];
        positions[entries[at].record] = at;
        at = least;
    }
    entries[at] = entry;
    positions[entry.record] = at;
}

void CRouteOpenList::Add(uint32_t node) {
    if (const SRtNodeRecord* record = m_records.Find(node)) {
        Add(node, *record);
    } else {
        ++m_dropped;
    }
}

int CRouteOpenList::Update(uint32_t node, int32_t newCost) {
    SRtNodeRecord* record = m_records.Find(node);
    return record ? Update(node, *record, newCost) : 0;
}

int CRouteOpenList::Update(uint32_t node, SRtNodeRecord& record, int32_t newCost) {
    FillHole();
    const uint32_t index = m_records.IndexOf(record);
    if (index >= m_positionCount) {
        return 0;
    }
    const uint32_t at = m_positions[index];
    if (at >= m_count || m_entries[at].node != node) {
        return 0;
    }
    const bool lowered = newCost <= record.cost;
    record.cost = newCost;
    const Entry entry{Key(newCost, m_lowered--), node, index};
    if (lowered) {
        SiftUp(at, entry);
    } else {
        SiftDown(at, entry);
    }
    return 1;
}
