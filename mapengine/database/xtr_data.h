#pragma once
// The extra data of lines (SSC.xtr): 24-byte records addressed by the byte offset that a line's
// element header holds. The file is optional: a map without it has no extra data.
#include <cstdint>

#include "foundation/mm_file.h"

class CMapFilename;

// One stored record, decoded.
struct SXtrData {
    static constexpr unsigned int kBytes = 24;

    uint16_t first;           // offset 0
    uint16_t second;          // offset 2
    uint32_t unread;          // offset 4, carried
    uint16_t values[4];       // offsets 8-14
    int16_t signedValues[4];  // offsets 16-22
};

class CXtrData {
public:
    CXtrData() = default;
    CXtrData(const CXtrData&) = delete;
    CXtrData& operator=(const CXtrData&) = delete;

    // Opens SSC.xtr of the map folder; 0 when it is absent or cannot be opened.
    int Open(CMapFilename& names);
    void Close() { m_file.Close(); }
    int IsAvailable() const { return m_file.IsAvailable(); }

    // The record at offset; 1 when it lies wholly in the file, else 0 and out untouched.
    int GetExtraData(uint32_t offset, SXtrData* out);

private:
    CMMFile m_file;
};
