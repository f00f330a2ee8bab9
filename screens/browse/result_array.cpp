/*
 * Reads a result file into one pool block that the object owns, and works out where the map has to
 * look to show such records. FitResultArray keeps no state: it can be fed from GetRecords,
 * GetCount and GetSearchCentre after Read, and also when Read returned 0, since null records
 * simply leave the search centre.
 */
#include "screens/browse/result_array.h"

#include <algorithm>

#include "app/search/search_result_file.h"
#include "foundation/geodesic.h"
#include "foundation/pool_heap.h"

namespace {

// A single coordinate of 0 is still a position; both must be 0 to leave a record out.
bool HasPosition(const SGisObject& record) {
    return record.x != 0 || record.y != 0;
}

uint32_t WholeMetres(const tagPOINT& a, const tagPOINT& b) {
    const float metres = DistLoLa_WGS84_Haversine(a, b);
    return metres > 0.0f ? static_cast<uint32_t>(metres) : 0;
}

}  // namespace

CResultArray::~CResultArray() {
    Mfree(m_pRecords);
}

int CResultArray::Read(const unsigned short* path) {
    if (m_pRecords || !path) {
        return 0;
    }
    CIQ9FindResultStrJug file;
    file.Open(path);
    m_ptSearchCentre = {file.m_Head.x, file.m_Head.y};
    const int count = std::min(std::max(file.GetRecordCount(), 0), kMostArrayRecords);
    if (count > 0) {
        m_pRecords = static_cast<SGisObject*>(Mmalloc(sizeof(SGisObject) * static_cast<size_t>(count)));
        // The count is set only after a successful read, so a non-zero count means the block is
        // held.
        if (m_pRecords && file.ReadData(0, m_pRecords, count)) {
            m_nCount = count;
        } else {
            Mfree(m_pRecords);
            m_pRecords = nullptr;
        }
    }
    file.WriteHeader();
    file.CloseFile();
    return m_nCount > 0 ? 1 : 0;
}

SResultArrayView FitResultArray(const SGisObject* records, int count, tagPOINT searchCentre) {
    SResultArrayView view{searchCentre, false, 0, 0};
    int32_t minX = 0;
    int32_t minY = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
    for (int i = 0; records && i < count; ++i) {
        const SGisObject& record = records[i];
        if (!HasPosition(record)) {
            continue;
        }
        // The first position seeds all four bounds; otherwise their initial zeros would stretch
        // the rectangle to (0, 0).
        if (!view.fitted) {
            minX = maxX = record.x;
            minY = maxY = record.y;
            view.fitted = true;
            continue;
        }
        minX = std::min(minX, record.x);
        maxX = std::max(maxX, record.x);
        minY = std::min(minY, record.y);
        maxY = std::max(maxY, record.y);
    }
    if (!view.fitted) {
        return view;
    }
    // Summed in 64 bits: 1500000000 + 1500000002 does not fit in 32, yet its half, 1500000001,
    // does.
    view.centre = {static_cast<int32_t>((int64_t{minX} + maxX) / 2), static_cast<int32_t>((int64_t{minY} + maxY) / 2)};
    view.height = WholeMetres({minX, minY}, {minX, maxY});
    view.width = WholeMetres({maxX, maxY}, {minX, maxY});
    return view;
}
