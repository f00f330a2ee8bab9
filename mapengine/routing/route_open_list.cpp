#include "mapengine/routing/route_open_list.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint32_t kArity = 4;
constexpr uint32_t kMiddle = 0x80000000u;

}  // namespace

bool CRouteOpenList::Open(uint32_t capacity) {
    m_keys.reset(new (std::nothrow) uint64_t[capacity]);
    m_items.reset(new (std::nothrow) Item[capacity]);
    if (!m_keys || !m_items) {
        Close();
        return false;
    }
    m_capacity = capacity;
    Reset();
    return true;
}

void CRouteOpenList::Close() {
    m_keys.reset();
    m_items.reset();
    m_positions.reset();
    m_positionCount = 0;
    m_capacity = 0;
    Reset();
}

void CRouteOpenList::Reset() {
    m_count = m_highWater = m_dropped = 0;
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

// The sifts work on local copies of the arrays and the count: a position stored through a
// uint32_t pointer could otherwise alias the members and force them to be read again at every
// step.
void CRouteOpenList::SiftUp(uint32_t at, const Entry& entry) {
    uint64_t* const keys = m_keys.get();
    Item* const items = m_items.get();
    uint32_t* const positions = m_positions.get();
    while (at > 0) {
        const uint32_t parent = (at - 1) / kArity;
        if (keys[parent] <= entry.key) {
            break;
        }
        keys[at] = keys[parent];
        items[at] = items[parent];
        positions[items[at].record] = at;
        at = parent;
    }
    keys[at] = entry.key;
    items[at] = {entry.node, entry.record};
    positions[entry.record] = at;
}

// The child with the smallest key among the children first .. first + 3 below count; a full set
// of four is compared pairwise without branches on the keys.
uint32_t CRouteOpenList::LeastChild(const uint64_t* keys, uint32_t first, uint32_t count) {
    if (first + kArity <= count) {
        const uint32_t a = keys[first + 1] < keys[first] ? first + 1 : first;
        const uint32_t b = keys[first + 3] < keys[first + 2] ? first + 3 : first + 2;
        return keys[b] < keys[a] ? b : a;
    }
    uint32_t least = first;
    for (uint32_t child = first + 1; child < count; ++child) {
        least = keys[child] < keys[least] ? child : least;
    }
    return least;
}

void CRouteOpenList::SiftDown(uint32_t at, const Entry& entry) {
    uint64_t* const keys = m_keys.get();
    Item* const items = m_items.get();
    uint32_t* const positions = m_positions.get();
    const uint32_t count = m_count;
    for (;;) {
        const uint32_t first = at * kArity + 1;
        if (first >= count) {
            break;
        }
        const uint32_t least = LeastChild(keys, first, count);
        if (entry.key <= keys[least]) {
            break;
        }
        keys[at] = keys[least];
        items[at] = items[least];
        positions[items[at].record] = at;
        at = least;
    }
    keys[at] = entry.key;
    items[at] = {entry.node, entry.record};
    positions[entry.record] = at;
}

void CRouteOpenList::Add(uint32_t node) {
    if (const SRtNodeRecord* record = m_records.Find(node)) {
        Add(node, *record);
    } else {
        ++m_dropped;
    }
}

void CRouteOpenList::Add(uint32_t node, const SRtNodeRecord& record) {
    if (m_count >= m_capacity || (m_positionCount < m_records.Size() && !FitPositions())) {
        ++m_dropped;
        return;
    }
    SiftUp(m_count++, {Key(record.cost, m_added++), node, m_records.IndexOf(record)});
    m_highWater = std::max(m_highWater, m_count);
}

uint32_t CRouteOpenList::Take(SRtNodeRecord** record) {
    if (m_count == 0) {
        return kEmpty;
    }
    const Item top = m_items[0];
    if (--m_count > 0) {
        SiftDown(0, {m_keys[m_count], m_items[m_count].node, m_items[m_count].record});
    }
    if (record) {
        *record = &m_records.At(top.record);
    }
    return top.node;
}

int CRouteOpenList::Update(uint32_t node, int32_t newCost) {
    SRtNodeRecord* record = m_records.Find(node);
    return record ? Update(node, *record, newCost) : 0;
}

int CRouteOpenList::Update(uint32_t node, SRtNodeRecord& record, int32_t newCost) {
    const uint32_t index = m_records.IndexOf(record);
    if (index >= m_positionCount) {
        return 0;
    }
    const uint32_t at = m_positions[index];
    if (at >= m_count || m_items[at].node != node) {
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
