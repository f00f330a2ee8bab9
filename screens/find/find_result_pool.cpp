/*
 * Serves records of a result file by index from a sliding window of pages. CreatePool makes the
 * empty pages and opens the file; the first GetResult loads them, and later calls move the window
 * only when the index lies outside it. Page arithmetic relies on one invariant: list order is file
 * order, each set starting one page size after the set before it. LoadPool and the two slides both
 * keep that order. ClosePool frees the pages and closes the file, after which GetResult gives null
 * although the record count remains.
 */
#include "screens/find/find_result_pool.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

int PageOf(int index, int pageSize) {
    return index / pageSize;
}

}  // namespace

CFindResultPool::CFindResultPool() {
    m_file.SetSize(CIQ9FindResultStrJug::kHeaderSize, sizeof(SGisObject));
    m_file.ResetHead();
    m_header = m_file.m_Head;
}

CFindResultPool::~CFindResultPool() {
    ClosePool();
}

int CFindResultPool::CreatePool(int sets, int pageSize, unsigned short* path) {
    // Dividing instead of multiplying keeps the check from overflowing: for pages of 12 the limit
    // is 65536 / 12 = 5461 sets, so 5 pass.
    if (sets <= 0 || pageSize <= 0 || !path || sets > kMaxWindowRecords / pageSize) {
        return 0;
    }
    ClosePool();
    for (int i = 0; i < sets; ++i) {
        CFindResultSet* set = new (std::nothrow) CFindResultSet();
        if (!set || !m_sets.AddTail(set)) {
            // Only a set that never got into the list is deleted here; ReleasePool deletes the
            // ones already linked.
            delete set;
            ReleasePool();
            return 0;
        }
    }
    m_nCapacity = sets * pageSize;
    m_nSetCount = sets;
    m_nPageSize = pageSize;
    m_file.SetSize(CIQ9FindResultStrJug::kHeaderSize, sizeof(SGisObject));
    m_file.SetFileName(path, 1);
    if (m_file.ReadHeader()) {
        m_header = m_file.m_Head;
    } else {
        m_file.ResetHead();
        m_header = m_file.m_Head;
    }
    // The header's area pairs are read by the list screens: never more than the filter holds.
    m_header.filter.areaCount = std::min<uint16_t>(m_header.filter.areaCount, S_FINDQ9_FILTER::kAreas);
    m_nRecordCount = std::min(m_file.GetRecordCount(), kMaxRecords);
    return 1;
}

int CFindResultPool::LoadPool(int startPage) {
    long long page = startPage;
    for (Node* node = m_sets.GetHead(); node; node = node->next, ++page) {
        // Pages far beyond the file (or before it) hold nothing to read: their first index is
        // kept inside int.
        const long long first = std::clamp<long long>(page * m_nPageSize, INT_MIN, INT_MAX);
        if (node->object) {
            node->object->LoadData(&m_file, static_cast<int>(first), m_nPageSize);
        }
    }
    return 1;
}

SGisObject* CFindResultPool::GetResult(int index) {
    Node* head = m_sets.GetHead();
    if (!head || !head->object || index < 0 || index >= m_nRecordCount) {
        return nullptr;
    }
    const int pageSize = m_nPageSize;
    const int sets = m_nSetCount;
    // A set's count is 0 until its first load, so this is the first read after CreatePool, and the
    // wanted page becomes the head.
    if (head->object->GetCount() < 1) {
        LoadPool(PageOf(index, pageSize));
    }
    const int headFirst = m_sets.GetHead()->object->GetFirst();
    const int tailFirst = m_sets.GetTail()->object ? m_sets.GetTail()->object->GetFirst() : headFirst;
    // Pages to move: before rounds up, after rounds down. With pages of 12 and a head at 48, index
    // 48 gives 11 / 12 = 0 and index 47 gives 12 / 12 = 1. With a tail at 48, index 59 gives 0 and
    // index 60 gives 1.
    const int before = (headFirst + pageSize - 1 - index) / pageSize;
    const int after = (index - tailFirst) / pageSize;
    const int page = PageOf(index, pageSize);
    if (before >= sets || after >= sets) {
        // A far jump puts the page near the middle. With 5 pages of 12 loaded from 0, index 200 is
        // on page 16 and 12 pages past the tail, so pages 14 to 18 are loaded.
        LoadPool(std::max(page - sets / 2, 0));
    } else if (before > 0) {
        if (sets > 2) {
            // A short step back puts the page second from the end, leaving room to go on
            // backwards: page 3 of a 5-page window loads pages 0 to 4.
            LoadPool(std::max(page + 2 - sets, 0));
        } else {
            SlideBackwards(before);
        }
    } else if (after > 0) {
        if (sets > 2) {
            // A short step forwards keeps one page behind the wanted one: page 5 loads pages 4 to
            // 8.
            LoadPool(std::max(page - 1, 0));
        } else {
            SlideForwards(after);
        }
    }
    return FindInWindow(index);
}

// GetResult comes here only with two pages and one step, since a one-page window always takes the
// far-jump branch. Pages at 20 and 30 with a size of 10 become 10 and 20 for index 15, and only
// the page at 10 is read.
void CFindResultPool::SlideBackwards(int before) {
    for (; before > 0 && m_sets.GetTail() && m_sets.GetHead()->object; --before) {
        const int first = m_sets.GetHead()->object->GetFirst() - m_nPageSize;
        if (first < 0 || !MoveToOtherEnd(true, first)) {
            return;
        }
    }
}

void CFindResultPool::SlideForwards(int after) {
    for (; after > 0 && m_sets.GetHead() && m_sets.GetTail()->object; --after) {
        const int first = m_sets.GetTail()->object->GetFirst() + m_nPageSize;
        if (first >= m_nRecordCount || !MoveToOtherEnd(false, first)) {
            return;
        }
    }
}

bool CFindResultPool::MoveToOtherEnd(bool tailToHead, int first) {
    Node* from = tailToHead ? m_sets.GetTail() : m_sets.GetHead();
    CFindResultSet* set = from->object;
    // The new node is made before the old one goes, so the set is never lost; for a moment both
    // nodes point to it, and only the node is removed.
    if (!(tailToHead ? m_sets.AddHead(set) : m_sets.AddTail(set))) {
        return false;
    }
    m_sets.RemoveNode(from);
    if (set) {
        set->LoadData(&m_file, first, m_nPageSize);
    }
    return true;
}

SGisObject* CFindResultPool::FindInWindow(int index) {
    for (Node* node = m_sets.GetHead(); node; node = node->next) {
        SGisObject* record = node->object ? node->object->GetObj(index) : nullptr;
        if (record) {
            return record;
        }
    }
    return nullptr;
}

void CFindResultPool::ClosePool() {
    ReleasePool();
    m_file.CloseFile();
}

void CFindResultPool::ReleasePool() {
    while (Node* head = m_sets.GetHead()) {
        if (!head->object) {
            break;
        }
        delete head->object;
        m_sets.RemoveNode(head);
    }
    m_nPageSize = 0;
    m_nSetCount = 0;
    m_nCapacity = 0;
}
