#pragma once
// The node records of one route search: a table of at most 196,608 records, counted in order of
// first touch. A network of no more nodes gets one record per node, at the node's id, and a stamp
// per node telling whether its record was taken since the last reset (a reset moves to the next
// stamp, so it costs nothing, and a record is refilled when it is taken). A larger network gets
// its records handed out in order of first touch, behind a map from node id to record index kept
// in pages of 1,024 ids, so that only the parts of the network a search touches are ever
// allocated. The table is kept from one search to the next. Node ids outside the network get no
// record.
#include <cstdint>
#include <memory>

#include "mapengine/routing/rt_page.h"
#include "mapengine/routing/turn_restriction.h"

class CRouteRecords {
public:
    static constexpr uint32_t kCapacity = 0x30000;
    // Set in a record's predecessor word when the node was reached through a shortcut.
    static constexpr uint32_t kShortcutBit = 1u << 31;

    CRouteRecords() = default;
    CRouteRecords(const CRouteRecords&) = delete;
    CRouteRecords& operator=(const CRouteRecords&) = delete;

    // Allocates the table and its stamps or page table for a network of nodeCount nodes, every
    // record unreached (memory already held for as many nodes is reset and kept); false (nothing
    // held) when the memory cannot be had.
    bool Prepare(uint32_t nodeCount);
    void Release();

    // Every record unreached again and no node mapped. Inline, as DropPages: with one record per
    // node both only move to the next stamp, and a search asks for them several times.
    void Reset() {
        if (m_stamps) {
            m_used = 0;
            NextStamp();
        } else {
            ResetMapped();
        }
    }
    // Forgets which node holds which record; the records themselves stay.
    void DropPages() {
        if (m_stamps) {
            NextStamp();
        } else {
            m_indices.DropPages();
        }
    }

    // The node's record; null when it has none.
    SRtNodeRecord* Find(uint32_t node) const {
        if (m_stamps) {
            return node < m_nodeCount && m_stamps[node] == m_stamp ? &m_records[node] : nullptr;
        }
        const unsigned int* index = m_indices.Find(node);
        return index && *index != kNone ? &m_records[*index] : nullptr;
    }
    // The node's record, handed out now when it has none; null when the table is full, the node
    // lies outside the network or the map's page table cannot be allocated.
    SRtNodeRecord* Take(uint32_t node) {
        if (m_stamps) {
            return TakeAtNode(node);
        }
        unsigned int* index = m_records ? m_indices.Take(node) : nullptr;
        if (!index) {
            return nullptr;
        }
        if (*index == kNone) {
            if (m_used == m_size) {
                return nullptr;
            }
            *index = m_used++;
        }
        return &m_records[*index];
    }

    uint32_t Used() const { return m_used; }
    // The records in the table, and where one of them lies in it.
    uint32_t Size() const { return m_size; }
    uint32_t IndexOf(const SRtNodeRecord& record) const {
        return static_cast<uint32_t>(&record - m_records.get());
    }
    SRtNodeRecord& At(uint32_t index) const { return m_records[index]; }
    // The nodes of the network the table was prepared for.
    uint32_t NodeCount() const { return m_nodeCount; }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    SRtNodeRecord* TakeAtNode(uint32_t node) {
        if (node >= m_nodeCount) {
            return nullptr;
        }
        SRtNodeRecord& record = m_records[node];
        // No room test: the table holds a record for every node.
        if (m_stamps[node] != m_stamp) {
            m_stamps[node] = m_stamp;
            record = {-1, kNone, kNone};
            ++m_used;
        }
        return &record;
    }
    // Every record of a network with one record per node untaken: the next stamp.
    void NextStamp() {
        if (++m_stamp == 0) {
            RestartStamps();
        }
    }
    // The stamps past their wrap: every node's cleared, the next stamp 1.
    void RestartStamps();
    // Reset for a network of more nodes than records.
    void ResetMapped();

    std::unique_ptr<SRtNodeRecord[]> m_records;
    // One record per node: per node, the stamp its record was last taken under.
    std::unique_ptr<uint32_t[]> m_stamps;
    uint32_t m_stamp = 0;
    // More nodes than records: node id -> record index, kNone for none.
    CRTPage<unsigned int> m_indices;
    uint32_t m_nodeCount = 0;
    uint32_t m_used = 0;
    uint32_t m_size = 0;  // records in the table
};
