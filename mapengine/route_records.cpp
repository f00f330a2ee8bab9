/*
 * Looks a node up in two steps: the id's upper bits pick a page, its low 10 bits a slot in that
 * page, and the slot holds an index into the record table. Records and pages both come from blocks
 * allocated in Prepare, so a running search allocates nothing. Find only reads along this path,
 * while Take fills in a missing page or index on the way. Reset refills just the records handed
 * out and makes the pages available again.
 */
#include "mapengine/route_records.h"

#include <algorithm>
#include <cstring>
#include <new>

bool CRouteRecords::Prepare(uint32_t nodeCount) {
    Release();
    // The added page covers a partly filled last one: 1,500 nodes give 1 + 1 = 2 pages.
    const uint32_t pages = (nodeCount >> 10) + 1;
    m_records.reset(new (std::nothrow) SRtNodeRecord[kCapacity]);
    m_pageTable.reset(new (std::nothrow) uint32_t*[pages]());
    m_pagePool.reset(new (std::nothrow) uint32_t[size_t{pages} * kPageNodes]);
    if (!m_records || !m_pageTable || !m_pagePool) {
        Release();
        return false;
    }
    m_pageCount = pages;
    m_nodeCount = nodeCount;
    std::memset(m_records.get(), 0xFF, sizeof(SRtNodeRecord) * kCapacity);
    return true;
}

void CRouteRecords::Release() {
    m_records.reset();
    m_pageTable.reset();
    m_pagePool.reset();
    m_pageCount = m_pagesTaken = m_nodeCount = m_used = 0;
}

void CRouteRecords::Reset() {
    if (!m_records) {
        return;
    }
    // Records past the used ones were never written since the table was last filled.
    std::memset(m_records.get(), 0xFF, sizeof(SRtNodeRecord) * m_used);
    m_used = 0;
    DropPages();
}

void CRouteRecords::DropPages() {
    if (m_pageTable) {
        std::fill(m_pageTable.get(), m_pageTable.get() + m_pageCount, nullptr);
    }
    m_pagesTaken = 0;
}

const uint32_t* CRouteRecords::FindSlot(uint32_t node) const {
    if (!m_records || node >= m_nodeCount) {
        return nullptr;
    }
    const uint32_t* page = m_pageTable[node >> 10];
    return page ? page + (node & (kPageNodes - 1)) : nullptr;
}

uint32_t* CRouteRecords::TakeSlot(uint32_t node) {
    if (!m_records || node >= m_nodeCount) {
        return nullptr;
    }
    uint32_t*& page = m_pageTable[node >> 10];
    if (!page) {
        // Cannot run past the pool, which has one page per table entry, and an entry takes a page
        // only while it is null.
        page = m_pagePool.get() + size_t{m_pagesTaken++} * kPageNodes;
        std::fill(page, page + kPageNodes, kNone);
    }
    return page + (node & (kPageNodes - 1));
}

SRtNodeRecord* CRouteRecords::Find(uint32_t node) const {
    const uint32_t* slot = FindSlot(node);
    return slot && *slot != kNone ? &m_records[*slot] : nullptr;
}

SRtNodeRecord* CRouteRecords::Take(uint32_t node) {
    uint32_t* slot = TakeSlot(node);
    if (!slot) {
        return nullptr;
    }
    if (*slot == kNone) {
        // A full table leaves the slot at kNone, so Find keeps answering null for this node.
        if (m_used == kCapacity) {
            return nullptr;
        }
        *slot = m_used++;
    }
    return &m_records[*slot];
}
