#pragma once
// The results the result-array browse screen shows on the map at once: the records of the result
// array file (result type 7, a keyword result file of SGisObject records), read whole, and the
// view that fits them: the centre of the rectangle spanned by the records' positions and its
// extent in whole metres, which the zoom control turns into the smallest scale showing it.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/gis_object.h"

// The searches write at most 100 records into a result list's copy; more are never read.
constexpr int kMostArrayRecords = 100;

// The records read from a result array file, in the pool heap.
class CResultArray {
public:
    CResultArray() = default;
    ~CResultArray();
    CResultArray(const CResultArray&) = delete;
    CResultArray& operator=(const CResultArray&) = delete;

    // The file's records (at most kMostArrayRecords, the rest left) and its search centre; a file
    // without a readable header counts as empty with a cleared centre, and the header is written
    // back as it was read. 1 when records were read; nothing is read while records are held.
    int Read(const unsigned short* path);

    const SGisObject* GetRecords() const { return m_pRecords; }
    int GetCount() const { return m_nCount; }
    tagPOINT GetSearchCentre() const { return m_ptSearchCentre; }

private:
    SGisObject* m_pRecords = nullptr;
    int m_nCount = 0;
    tagPOINT m_ptSearchCentre{0, 0};
};

// Where the map shows the results: the centre, and the extent of the records' rectangle in whole
// metres when there is one (haversine, west to east along its north edge, south to north along
// its west edge).
struct SResultArrayView {
    tagPOINT centre;
    bool fitted;  // the rectangle spans at least one record with a position
    uint32_t width;
    uint32_t height;
};

// The view of the records: records without a position ((0, 0)) take no part in the rectangle;
// without any record with a position the centre is the search centre and nothing is fitted.
SResultArrayView FitResultArray(const SGisObject* records, int count, tagPOINT searchCentre);
