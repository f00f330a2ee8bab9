#pragma once
// The open list of a route search: the nodes waiting to be expanded, taken cheapest first by the
// cost of their records. A new node is taken after every listed node of equal cost, so among
// equal costs the node added first is taken first; a node whose cost is lowered is taken before
// every listed node of its new cost. A full list drops what it is given (the dropped nodes are
// counted).
//
// The nodes are kept in a four-way heap ordered by cost and then by a sequence number that
// encodes that order: nodes added count up from the middle of the range, nodes lowered count
// down from it, so a node added later sorts after every equal-cost node and a node lowered later
// before every one; no two keys are equal, so the order taken is the keys' order whatever the
// heap's shape. Each entry carries its key, its node and its record's place in the record table
// side by side (a move copies one entry), and the heap position of a listed node is kept per
// record, so that neither ordering nor lowering looks a record up or scans the list. The four
// children of an entry share one cache line, and every slot past the listed nodes holds the
// highest key, so the least of four children is found without a branch on the keys or on how
// many children there are; four children per level halve the levels a downward sift walks.
//
// Taking a node leaves a hole at the top of the heap, filled by the next change of the list: a node
// added next is sifted down from the top (a search adds about one node per node it takes, so one
// sift stands for the two of a take and an add), and anything else first moves the last node
// into the hole, as a take at once would have done.
#include <cstdint>
#include <memory>

#include "mapengine/routing/route_records.h"

class CRouteOpenList {
public:
    static constexpr uint32_t kCapacity = 5120;
    static constexpr uint32_t kEmpty = 0xFFFFFFFF;

    // Costs are read from, and lowered in, the records.
    explicit CRouteOpenList(CRouteRecords& records) : m_records(records) {}
    CRouteOpenList(const CRouteOpenList&) = delete;
    CRouteOpenList& operator=(const CRouteOpenList&) = delete;

    // Room for capacity nodes; false when it cannot be had.
    bool Open(uint32_t capacity);
    void Close();
    // Empties the list and its high-water mark and drop count.
    void Reset();

    // Inserts a node that has a record (given, or looked up); dropped silently when the list is
    // full. Inline, as Take: the search adds and takes about once per expanded node.
    void Add(uint32_t node);
    void Add(uint32_t node, const SRtNodeRecord& record) {
        if (m_count >= m_capacity || (m_positionCount < m_records.Size() && !FitPositions())) {
            ++m_dropped;
            return;
        }
        const Entry entry{Key(record.cost, m_added++), node, m_records.IndexOf(record)};
        if (m_hole) {
            m_hole = false;
            ++m_count;
            SiftDown(0, entry);
        } else {
            SiftUp(m_count++, entry);
        }
        m_highWater = m_count > m_highWater ? m_count : m_highWater;
    }
    // Removes and returns the cheapest node, and its record when record is given; kEmpty when
    // there is none.
    uint32_t Take(SRtNodeRecord** record = nullptr) {
        FillHole();
        if (m_count == 0) {
            return kEmpty;
        }
        const Entry top = m_heap[0];
        --m_count;
        m_hole = true;
        if (record) {
            *record = &m_records.At(top.record);
        }
        return top.node;
    }
    // Sets a listed node's cost to newCost (the search only ever lowers it) and places it before
    // every node of the same cost; record, when given, is the node's. 0 (cost unchanged) when the
    // node is not listed. Inline with a record given: the search calls it for every cheaper way
    // it finds to a listed node.
    int Update(uint32_t node, int32_t newCost);
    int Update(uint32_t node, SRtNodeRecord& record, int32_t newCost);

    uint32_t Count() const { return m_count; }
    uint32_t HighWater() const { return m_highWater; }
    uint32_t Dropped() const { return m_dropped; }

private:
    struct Entry {
        uint64_t key;  // cost in the high word, the sequence number in the low word
        uint32_t node;
        uint32_t record;  // the node's place in the record table
    };

    static constexpr uint64_t kPastLast = ~uint64_t{0};  // the key of every slot past the listed nodes
    static constexpr uint32_t kArity = 4;
    // Slots past the last listed node that a sift may read: the rest of its last parent's children.
    static constexpr uint32_t kTrailingSlots = kArity;
    static constexpr uint32_t kLineBytes = 64;
    // Slots before the heap that place its first child at the start of a cache line.
    static constexpr uint32_t kAlignmentSlots = 3;
    static_assert(sizeof(Entry) * kArity == kLineBytes, "four children fill one cache line");

    static uint64_t Key(int32_t cost, uint32_t sequence) {
        return uint64_t{static_cast<uint32_t>(cost) ^ 0x80000000u} << 32 | sequence;
    }
    // Room for a heap position per record of the table, once it holds more records than there is
    // room for; false when it cannot be had.
    bool FitPositions();
    // Moves an entry one step of a sift and notes its new heap position. Its record is read from
    // where the entry was, not from where it was just stored, so that the position's store does
    // not wait for the entry's.
    static void Move(Entry* entries, uint32_t* positions, uint32_t from, uint32_t to) {
        const uint32_t movedRecord = entries[from].record;
        entries[to] = entries[from];
        positions[movedRecord] = to;
    }
    // Stores the entry a sift ends with and its heap position.
    static void Place(Entry* entries, uint32_t* positions, const Entry& entry, uint32_t at) {
        entries[at] = entry;
        positions[entry.record] = at;
    }
    // The sifts work on local copies of the array and the count: a position stored through a
    // uint32_t pointer could otherwise alias the members and force them to be read again at every
    // step.
    void SiftUp(uint32_t at, const Entry& entry) {
        Entry* const entries = m_heap;
        uint32_t* const positions = m_positions.get();
        while (at > 0) {
            const uint32_t parent = (at - 1) / kArity;
            if (entries[parent].key <= entry.key) {
                break;
            }
            Move(entries, positions, parent, at);
            at = parent;
        }
        Place(entries, positions, entry, at);
    }
    // Inline, as SiftUp: a call per add and take costs more than the sift on a short list.
    [[gnu::always_inline]] void SiftDown(uint32_t at, const Entry& entry);
    // Moves the last node into the hole a take left at the top, if there is one; the slot it
    // leaves gets the highest key.
    void FillHole() {
        if (m_hole) {
            m_hole = false;
            const Entry last = m_heap[m_count];
            m_heap[m_count].key = kPastLast;
            if (m_count > 0) {
                SiftDown(0, last);
            }
        }
    }

    CRouteRecords& m_records;
    std::unique_ptr<Entry[]> m_slots;         // the heap and the slots that align it
    Entry* m_heap = nullptr;                  // in m_slots, placed so that every four children share a line
    std::unique_ptr<uint32_t[]> m_positions;  // per record: where its node lies in the heap
    uint32_t m_positionCount = 0;
    uint32_t m_capacity = 0;
    uint32_t m_count = 0;    // listed nodes; with a hole, they lie at 1 .. m_count
    bool m_hole = false;     // the top was taken and not yet filled
    uint32_t m_added = 0;    // the next sequence number of an added node
    uint32_t m_lowered = 0;  // the next sequence number of a lowered node
    uint32_t m_highWater = 0;
    uint32_t m_dropped = 0;
};

// The least of an entry's four children is found by two pairs and their lesser: the slots past
// the last listed node hold the highest key, so a parent with fewer children needs no other test.
inline void CRouteOpenList::SiftDown(uint32_t at, const Entry& entry) {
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
        Move(entries, positions, least, at);
        at = least;
    }
    Place(entries, positions, entry, at);
}

inline int CRouteOpenList::Update(uint32_t node, SRtNodeRecord& record, int32_t newCost) {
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
