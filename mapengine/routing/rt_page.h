#pragma once
// A sparse array over the ids 0 .. n-1 kept in pages of 1,024 values: a page table with one
// entry per page, allocated zeroed when the first page is taken, and the pages themselves carved
// in turn from one pool allocated at once for every page, each page filled with 0xFF bytes when
// it is taken. Only the pages that hold a touched id are ever filled, so a search over a large
// network pays for the part it reaches. Ids of n or more have no slot.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

// The empty base of the engine's plain-value containers.
class CNonValue {};

template <class T>
class CRTPage : public CNonValue {
    static_assert(std::is_trivially_copyable<T>::value, "pages are filled bytewise");

public:
    static constexpr uint32_t kPageSize = 1024;

    CRTPage() = default;
    CRTPage(const CRTPage&) = delete;
    CRTPage& operator=(const CRTPage&) = delete;

    // Room for the ids 0 .. count-1: the pool of (count >> 10) + 1 pages; false (nothing held)
    // when it cannot be had.
    bool Create(uint32_t count) {
        Destroy();
        const uint32_t pages = (count >> 10) + 1;
        m_pool.reset(new (std::nothrow) T[size_t{pages} * kPageSize]);
        if (!m_pool) {
            return false;
        }
        m_pageCount = pages;
        m_count = count;
        return true;
    }

    void Destroy() {
        DropPages();
        m_pool.reset();
        m_pageCount = m_count = 0;
    }

    // Forgets every page taken (the page table is freed); the pool stays for the next pages.
    void DropPages() {
        m_table.reset();
        m_pagesTaken = 0;
    }

    // The id's slot; null when the id has none or its page has not been taken.
    T* Find(uint32_t id) const {
        if (!m_table || id >= m_count) {
            return nullptr;
        }
        T* page = m_table[id >> 10];
        return page ? page + (id & (kPageSize - 1)) : nullptr;
    }

    // The id's slot, its page taken now when needed; null when the id has none or the page table
    // cannot be allocated.
    T* Take(uint32_t id) {
        if (id >= m_count || !HoldTable()) {
            return nullptr;
        }
        T*& page = m_table[id >> 10];
        if (!page) {
            page = m_pool.get() + size_t{m_pagesTaken++} * kPageSize;
            std::memset(static_cast<void*>(page), 0xFF, sizeof(T) * kPageSize);
        }
        return page + (id & (kPageSize - 1));
    }

private:
    bool HoldTable() {
        if (!m_table) {
            m_table.reset(new (std::nothrow) T*[m_pageCount]());
        }
        return m_table != nullptr;
    }

    std::unique_ptr<T[]> m_pool;
    std::unique_ptr<T*[]> m_table;
    uint32_t m_pageCount = 0;
    uint32_t m_pagesTaken = 0;
    uint32_t m_count = 0;
};
