/*
 * Holds one page of records for the pool, refilled in place by LoadData and looked up by file
 * index through GetObj.
 */
#include "screens/find/find_result_set.h"

#include <cstring>
#include <new>

#include "app/search/search_result_file.h"

CFindResultSet::~CFindResultSet() {
    ReleaseData();
}

int CFindResultSet::LoadData(CIQ9FindResultStrJug* file, int first, int count) {
    if (!file) {
        return 0;
    }
    if (count != m_nCount) {
        ReleaseData();
        m_pRecords = count > 0 ? new (std::nothrow) SGisObject[count] : nullptr;
        m_nCount = m_pRecords ? count : 0;
    }
    if (!m_pRecords) {
        return 0;
    }
    // Cleared before the file is checked, so an empty file leaves zero records rather than those
    // of the previous page.
    std::memset(static_cast<void*>(m_pRecords), 0, sizeof(SGisObject) * static_cast<size_t>(m_nCount));
    m_nFirst = first;
    const int records = file->GetRecordCount();
    if (records <= 0) {
        return 0;
    }
    for (int i = 0; i < m_nCount; ++i) {
        const long long index = static_cast<long long>(first) + i;
        // With 100 records, a page of 12 from 96 reads 96 to 99 and leaves its last 8 slots zero.
        if (index >= records) {
            break;
        }
        if (index >= 0) {
            file->ReadData(static_cast<uint32_t>(index), &m_pRecords[i], 1);
        }
    }
    return 1;
}

SGisObject* CFindResultSet::GetObj(int index) {
    // Only the page's range is checked: a slot past the end of the file yields a zero record, so
    // callers must check the record count, as GetResult does.
    if (!m_pRecords || index < m_nFirst || index - m_nFirst >= m_nCount) {
        return nullptr;
    }
    return &m_pRecords[index - m_nFirst];
}

void CFindResultSet::ReleaseData() {
    delete[] m_pRecords;
    m_pRecords = nullptr;
    m_nCount = 0;
    m_nFirst = 0;
}
