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

// The least of an entry's four children is found by two pairs and their lesser: the slots past
// the last listed node hold the highest key, so a parent with fewer children needs no other test.
void CRouteOpenList::SiftDown(uint32_t at, const Entry& entry) {
    Entry* const entries = m_heap;
    uint32_t* const positions = m_positions.get();
    const uint32_t count = m_count;
    const uint64_t key = entry.key;
    for (;;) {
        const uint32_t first = at * kArity + 1;
        if (first >= count) {
            break;
        }
        const Entry* const children = entries + first;
        const uint64_t keys[kArity] = {children[0].key, children[1].key, children[2].key, children[3].key};
        // Every choice by a mask, not a branch: either way is as likely.
        const uint64_t lowMask = 0 - uint64_t{keys[1] < keys[0]};
        const uint64_t highMask = 0 - uint64_t{keys[3] < keys[2]};
        const uint64_t lowKey = keys[0] ^ ((keys[0] ^ keys[1]) & lowMask);
        const uint64_t highKey = keys[2] ^ ((keys[2] ^ keys[3]) & highMask);
        const uint64_t pairMask = 0 - uint64_t{highKey < lowKey};
        const uint64_t leastKey = lowKey ^ ((lowKey ^ highKey) & pairMask);
        const uint64_t low = lowMask & 1;
        const uint64_t high = 2 | (highMask & 1);
        const uint32_t least = first + static_cast<uint32_t>(low ^ ((low ^ high) & pairMask));
        if (key <= leastKey) {
            break;
        }
        const uint32_t movedRecord = entries[least].record;
        entries[at] = entries[least];
        positions[movedRecord] = at;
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
    if (at >= m_count || m_heap[at].node != node) {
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
