#pragma once
// The open list of a route search: node ids kept sorted by the cost of their records, dearest
// first, so that the cheapest node is the last one. A node goes in front of every node of equal
// cost, so among equal costs the node added first is taken first. A full list drops what it is
// given (the dropped nodes are counted).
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

    // The first position whose node costs at most cost.
    uint32_t Search(int32_t cost) const;
    // Inserts a node that has a record; dropped silently when the list is full.
    void Add(uint32_t node);
    // Removes and returns the cheapest node; kEmpty when there is none.
    uint32_t Take();
    // Lowers a listed node's cost to newCost and moves it in front of (to be taken before) every
    // node of the same cost. 0 (cost unchanged) when the node is not listed.
    int Update(uint32_t node, int32_t newCost);

    uint32_t Count() const { return m_count; }
    uint32_t HighWater() const { return m_highWater; }
    uint32_t Dropped() const { return m_dropped; }

private:
    int32_t CostAt(uint32_t position) const;

    CRouteRecords& m_records;
    std::unique_ptr<uint32_t[]> m_nodes;
    uint32_t m_capacity = 0;
    uint32_t m_count = 0;
    uint32_t m_highWater = 0;
    uint32_t m_dropped = 0;
};
