#pragma once
// A sparse array over the ids 0 .. n-1 kept in pages of 1,024 values: a page table with one
// entry per page, and each page allocated when one of its ids is first taken, filled with 0xFF
// bytes. Dropping the pages refills the pages taken since the last drop and forgets them, but
// keeps their memory for the next time they are taken, so repeated passes over the same part of
// a network allocate nothing after the first. Only the pages that hold a touched id are ever
// allocated or filled, so a search over a large network pays for the part it reaches, not
// 4 bytes per id. Ids of n or more have no slot.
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

    // Room for the ids 0 .. count-1: the page table of (count >> 10) + 1 entries and the list of
    // pages taken, no page yet; false (nothing held) when they cannot be had.
    bool Create(uint32_t count) {
        Destroy();
        const uint32_t pages = (count >> 10) + 1;
        m_table.reset(new (std::nothrow) T*[pages]());
        m_held.reset(new (std::nothrow) std::unique_ptr<T[]>[pages]);
        m_taken.reset(new (std::nothrow) uint32_t[pages]);
        if (!m_table || !m_held || !m_taken) {
            Destroy();
            return false;
        }
        m_count = count;
        return true;
    }

    void Destroy() {
        m_table.reset();
        m_held.reset();
        m_taken.reset();
        m_pagesTaken = 0;
        m_count = 0;
    }

    // Forgets every page taken, each filled again for its next taking; the memory stays.
    void DropPages() {
        for (uint32_t i = 0; i < m_pagesTaken; ++i) {
            const uint32_t index = m_taken[i];
            std::memset(static_cast<void*>(m_table[index]), 0xFF, sizeof(T) * kPageSize);
            m_table[index] = nullptr;
        }
        m_pagesTaken = 0;
    }

    uint32_t Count() const { return m_count; }

    // The id's slot; null when the id has none or its page has not been taken.
    T* Find(uint32_t id) const {
        if (id >= m_count) {
            return nullptr;
        }
        T* page = m_table[id >> 10];
        return page ? page + (id & (kPageSize - 1)) : nullptr;
    }

    // The id's slot, its page taken now when needed; null when the id has none or the page
    // cannot be allocated.
    T* Take(uint32_t id) {
        if (id >= m_count) {
            return nullptr;
        }
        T* page = m_table[id >> 10];
        if (!page && !(page = TakePage(id >> 10))) {
            return nullptr;
        }
        return page + (id & (kPageSize - 1));
    }

private:
    // A page held from an earlier taking is already filled.
    T* TakePage(uint32_t index) {
        std::unique_ptr<T[]>& held = m_held[index];
        if (!held) {
            held.reset(new (std::nothrow) T[kPageSize]);
            if (!held) {
                return nullptr;
            }
            std::memset(static_cast<void*>(held.get()), 0xFF, sizeof(T) * kPageSize);
        }
        m_taken[m_pagesTaken++] = index;
        return m_table[index] = held.get();
    }

    std::unique_ptr<T*[]> m_table;                   // per page: the page while taken, else null
    std::unique_ptr<std::unique_ptr<T[]>[]> m_held;  // per page: its memory, once allocated
    std::unique_ptr<uint32_t[]> m_taken;             // the pages taken since the last drop
    uint32_t m_pagesTaken = 0;
    uint32_t m_count = 0;
};
