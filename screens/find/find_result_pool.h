#pragma once
// Random access by record index to a keyword result file (kind 21761, 2024-byte header,
// SGisObject records) through a small window of it in memory: a fixed number of pages (sets) of
// a fixed number of records. An index outside the window moves the window, re-using the same
// pages, and their records are read again. The pool never writes to the file.
#include "app/search/search_result_file.h"
#include "foundation/object_ptr_list.h"
#include "screens/find/find_result_set.h"

class CFindResultPool {
public:
    // The most records a pool takes from a file (the searches write at most a few hundred); a
    // longer file is read as if it ended there.
    static constexpr int kMaxRecords = 1 << 24;
    // The most records a window may hold (sets x page size).
    static constexpr int kMaxWindowRecords = 1 << 16;

    // No pages, no file; the header reset.
    CFindResultPool();
    ~CFindResultPool();
    CFindResultPool(const CFindResultPool&) = delete;
    CFindResultPool& operator=(const CFindResultPool&) = delete;

    // Closes what was open, then makes `sets` empty pages of pageSize records and opens the file
    // at path (a missing one is created with its kind tag alone); its header is copied, or reset
    // when the file holds none of this kind. No page is read yet. 1 on success; 0 (nothing
    // changed) when sets or pageSize is not positive, the window would hold more than
    // kMaxWindowRecords or path is null; 0 with the pool closed when the pages cannot be made.
    int CreatePool(int sets, int pageSize, unsigned short* path);
    // The record with that index, inside the window (moved when needed); valid until the next
    // GetResult, CreatePool or ClosePool. Null for an index outside 0 .. record count - 1.
    SGisObject* GetResult(int index);
    // Loads every page in list order with the pages startPage, startPage + 1, ...; 1.
    int LoadPool(int startPage);
    void ClosePool();
    // Destroys the pages; the record count stays.
    void ReleasePool();

    int GetRecordCount() const { return m_nRecordCount; }
    int GetPageSize() const { return m_nPageSize; }
    int GetSetCount() const { return m_nSetCount; }
    int GetCapacity() const { return m_nCapacity; }
    // The header as read when the pool was created (its area count at most the filter's slots).
    const SFindResultStrHead& GetHeader() const { return m_header; }
    const CObjectPtrList<CFindResultSet>& GetSets() const { return m_sets; }

private:
    using Node = CObjectPtrList<CFindResultSet>::Node;

    // Moves the window one page at a time towards the index (windows of one or two pages).
    void SlideBackwards(int before);
    void SlideForwards(int after);
    // Moves the set of the tail node to the head (or the head's to the tail) and loads it from
    // first; false when no node could be made (the list is then unchanged).
    bool MoveToOtherEnd(bool tailToHead, int first);
    SGisObject* FindInWindow(int index);

    CObjectPtrList<CFindResultSet> m_sets;
    int m_nPageSize = 0;
    int m_nSetCount = 0;
    int m_nCapacity = 0;
    int m_nRecordCount = 0;
    CIQ9FindResultStrJug m_file;
    SFindResultStrHead m_header;
};
