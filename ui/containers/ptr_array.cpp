/*
 * Keeps pointers in one heap block with a size, a capacity and an optional growth step. Operations
 * that grow the array go through SetSize, which asks Reserve for room once a block exists. SetSize
 * returns nothing, so its callers detect a failed allocation by comparing the size afterwards.
 * Slots between size and capacity may hold stale values, so growth zeroes them before they count
 * as elements.
 */
#include "ui/containers/ptr_array.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

// The growth step an array of this size takes when no step is set.
int AutomaticStep(int size) {
    // One eighth of the size, held within 4 to 1024: 20 elements give 4, 800 give 100, 10000 give
    // 1024.
    int step = size >> 3;
    if (step < 4) {
        return 4;
    }
    return step > 1024 ? 1024 : step;
}

void** NewBlock(int count) {
    return new (std::nothrow) void*[static_cast<unsigned>(count)];
}

void ZeroElements(void** from, int count) {
    if (count > 0) {
        std::memset(from, 0, sizeof(void*) * static_cast<unsigned>(count));
    }
}

}  // namespace

CGPtrArray::~CGPtrArray() {
    delete[] m_pData;
}

bool CGPtrArray::Reserve(int newSize) {
    if (newSize <= m_nMaxSize) {
        return true;
    }
    int step = m_nGrowBy > 0 ? m_nGrowBy : AutomaticStep(m_nSize);
    // Testing by subtraction keeps the sum from overflowing; near the top the capacity stops at
    // INT_MAX.
    int capacity = m_nMaxSize > INT_MAX - step ? INT_MAX : m_nMaxSize + step;
    // A request beyond one step gets exactly its size: from capacity 10 with step 4, 11 elements
    // get 14 slots but 30 get 30.
    if (capacity < newSize) {
        capacity = newSize;
    }
    void** block = NewBlock(capacity);
    if (!block) {
        return false;
    }
    if (m_nSize > 0) {
        std::memcpy(block, m_pData, sizeof(void*) * static_cast<unsigned>(m_nSize));
    }
    // The old block goes only after the new one is filled, so a failed allocation leaves the array
    // intact.
    delete[] m_pData;
    m_pData = block;
    m_nMaxSize = capacity;
    return true;
}

void CGPtrArray::SetSize(int newSize, int growBy) {
    if (growBy != -1) {
        m_nGrowBy = growBy;
    }
    if (newSize < 0) {
        return;
    }
    if (newSize == 0) {
        delete[] m_pData;
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    // The first block is exactly newSize long; the growth step plays no part until a block exists.
    if (!m_pData) {
        void** block = NewBlock(newSize);
        if (!block) {
            return;
        }
        m_pData = block;
        m_nMaxSize = newSize;
        ZeroElements(m_pData, newSize);
        m_nSize = newSize;
        return;
    }
    if (!Reserve(newSize)) {
        return;
    }
    // When shrinking, the count is negative and nothing is zeroed. The cut-off pointers stay in
    // the block, which is why growing within the capacity must zero as well.
    ZeroElements(m_pData + m_nSize, newSize - m_nSize);
    m_nSize = newSize;
}

void CGPtrArray::SetAtGrow(int index, void* element) {
    // INT_MAX is refused because index + 1 would overflow.
    if (index < 0 || index == INT_MAX) {
        return;
    }
    if (index >= m_nSize) {
        SetSize(index + 1, -1);
        if (index >= m_nSize) {
            return;
        }
    }
    m_pData[index] = element;
}

void CGPtrArray::InsertAt(int index, void* element, int count) {
    if (index < 0 || count <= 0) {
        return;
    }
    if (index < m_nSize) {
        int oldSize = m_nSize;
        if (oldSize > INT_MAX - count) {
            return;
        }
        SetSize(oldSize + count, -1);
        if (m_nSize != oldSize + count) {
            return;
        }
        // The ranges can overlap, hence memmove: inserting 2 at index 1 of 5 elements moves 4
        // pointers from slot 1 to slot 3.
        std::memmove(m_pData + index + count, m_pData + index,
                     sizeof(void*) * static_cast<unsigned>(oldSize - index));
        ZeroElements(m_pData + index, count);
    } else {
        if (index > INT_MAX - count) {
            return;
        }
        // Slots between the old end and index become null: size 2, index 5 and count 1 give size 6
        // with slots 2 to 4 null.
        SetSize(index + count, -1);
        if (m_nSize != index + count) {
            return;
        }
    }
    for (int i = 0; i < count; ++i) {
        m_pData[index + i] = element;
    }
}

void CGPtrArray::InsertAt(int index, const CGPtrArray* other) {
    if (!other || other->m_nSize == 0 || index < 0) {
        return;
    }
    if (other == this) {
        // The insertion moves the very elements it copies: insert a snapshot instead.
        CGPtrArray snapshot;
        snapshot.Copy(*this);
        InsertAt(index, &snapshot);
        return;
    }
    int sizeBefore = m_nSize;
    // Opens the gap filled with copies of the first element, which the loop below overwrites; an
    // unchanged size means that no gap was made.
    InsertAt(index, other->m_pData[0], other->m_nSize);
    if (m_nSize == sizeBefore) {
        return;
    }
    for (int i = 0; i < other->m_nSize; ++i) {
        m_pData[index + i] = other->m_pData[i];
    }
}

void CGPtrArray::RemoveAt(int index, int count) {
    // Subtracting avoids an overflow of index + count, and an index past the end makes the
    // difference negative, so even a count of 0 is refused there.
    if (index < 0 || count < 0 || count > m_nSize - index) {
        return;
    }
    int moved = m_nSize - (index + count);
    if (moved > 0) {
        std::memmove(m_pData + index, m_pData + index + count, sizeof(void*) * static_cast<unsigned>(moved));
    }
    m_nSize -= count;
}

void CGPtrArray::FreeExtra() {
    if (m_nSize == m_nMaxSize) {
        return;
    }
    void** block = nullptr;
    if (m_nSize > 0) {
        block = NewBlock(m_nSize);
        if (!block) {
            return;
        }
        std::memcpy(block, m_pData, sizeof(void*) * static_cast<unsigned>(m_nSize));
    }
    delete[] m_pData;
    m_pData = block;
    m_nMaxSize = m_nSize;
}

void CGPtrArray::Copy(const CGPtrArray& source) {
    if (&source == this) {
        return;
    }
    SetSize(source.m_nSize, -1);
    if (m_nSize == source.m_nSize && m_nSize > 0) {
        std::memcpy(m_pData, source.m_pData, sizeof(void*) * static_cast<unsigned>(m_nSize));
    }
}

int CGPtrArray::Append(const CGPtrArray& source) {
    int oldSize = m_nSize;
    int added = source.m_nSize;
    if (added == 0 || oldSize > INT_MAX - added) {
        return oldSize;
    }
    SetSize(oldSize + added, -1);
    if (m_nSize == oldSize + added) {
        // Read the source after the resize: appending an array to itself copies its own block.
        std::memcpy(m_pData + oldSize, source.m_pData, sizeof(void*) * static_cast<unsigned>(added));
    }
    return oldSize;
}
