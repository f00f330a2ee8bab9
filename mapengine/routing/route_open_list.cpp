#include "mapengine/routing/route_open_list.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint32_t kMiddle = 0x80000000u;

}  // namespace

bool CRouteOpenList::Open(uint32_t capacity) {
    m_slots.reset(new (std::nothrow) Entry[capacity + kTrailingSlots + kAlignmentSlots]);
    if (!m_slots) {
        Close();
        return false;
    }
    std::fill(m_slots.get(), m_slots.get() + capacity + kTrailingSlots + kAlignmentSlots,
              Entry{kPastLast, kEmpty, kEmpty});
    // The entries come at least 16-byte aligned: the heap starts up to three entries in, where
    // its first child starts a cache line.
    const uintptr_t firstChild = reinterpret_cast<uintptr_t>(m_slots.get() + 1);
    m_heap = m_slots.get() + (kLineBytes - firstChild % kLineBytes) % kLineBytes / sizeof(Entry);
    m_capacity = capacity;
    Reset();
    return true;
}

void CRouteOpenList::Close() {
    m_slots.reset();
    m_heap = nullptr;
    m_positions.reset();
    m_positionCount = 0;
    m_capacity = 0;
    Reset();
}

void CRouteOpenList::Reset() {
    // The slots a list of the high-water mark's nodes and a hole at the top may have written.
    const uint32_t written = std::min(m_highWater + 1, m_capacity);
    for (uint32_t i = 0; i < written; ++i) {
        m_heap[i].key = kPastLast;
    }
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
