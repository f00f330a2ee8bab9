#pragma once
// The node records of one route search: a fixed table of 196,608 records handed out in order of
// first touch, and a map from node id to record index kept in pages of 1,024 ids, so that only
// the parts of the network a search touches are ever filled. Node ids outside the network get no
// record.
#include <cstdint>
#include <memory>

#include "mapengine/turn_restriction.h"

class CRouteRecords {
public:
    static constexpr uint32_t kCapacity = 0x30000;
    static constexpr uint32_t kPageNodes = 1024;
    // Set in a record's predecessor word when the node was reached through a shortcut.
    static constexpr uint32_t kShortcutBit = 1u << 31;

    CRouteRecords() = default;
    CRouteRecords(const CRouteRecords&) = delete;
    CRouteRecords& operator=(const CRouteRecords&) = delete;

    // Allocates the table and the page pool for a network of nodeCount nodes, every record
    // unreached; false (nothing held) when the memory cannot be had.
    bool Prepare(uint32_t nodeCount);
    void Release();

    // Every record unreached again and no node mapped.
    void Reset();
    // Forgets which node holds which record; the records themselves stay.
    void DropPages();

    // The node's record; null when it has none.
    SRtNodeRecord* Find(uint32_t node) const;
    // The node's record, handed out now when it has none; null when the table is full or the
    // node lies outside the network.
    SRtNodeRecord* Take(uint32_t node);

    uint32_t Used() const { return m_used; }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    // The slot of the node's record index; null when the node lies outside the network or (for
    // FindSlot) its page has not been taken yet.
    const uint32_t* FindSlot(uint32_t node) const;
    uint32_t* TakeSlot(uint32_t node);

    std::unique_ptr<SRtNodeRecord[]> m_records;
    std::unique_ptr<uint32_t*[]> m_pageTable;
    std::unique_ptr<uint32_t[]> m_pagePool;
    uint32_t m_pageCount = 0;
    uint32_t m_pagesTaken = 0;
    uint32_t m_nodeCount = 0;
    uint32_t m_used = 0;
};
