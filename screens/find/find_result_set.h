#pragma once
// One page of the result pool's window: a run of consecutive records of a result file, read one
// by one; records past the end of the file stay zero.
#include "mapengine/database/gis_object.h"

class CIQ9FindResultStrJug;

class CFindResultSet {
public:
    CFindResultSet() = default;
    ~CFindResultSet();
    CFindResultSet(const CFindResultSet&) = delete;
    CFindResultSet& operator=(const CFindResultSet&) = delete;

    // Holds records first .. first + count - 1 of the file afterwards (the array is reallocated
    // only when count changes, and zero-filled). 0 for a null file, a file without records or an
    // array that cannot be had (the set is then empty); else 1.
    int LoadData(CIQ9FindResultStrJug* file, int first, int count);
    // The record with that index in the file, when the set holds it; else null.
    SGisObject* GetObj(int index);
    void ReleaseData();

    int GetFirst() const { return m_nFirst; }
    int GetCount() const { return m_nCount; }

private:
    SGisObject* m_pRecords = nullptr;
    int m_nCount = 0;
    int m_nFirst = 0;
};
