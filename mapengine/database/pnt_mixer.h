#pragma once
// A shape-point pool (SSC.ptl for lines, SSC.ptg for polygons): records of a u32 point count n
// and n delta pairs (i16 dx, i16 dy), addressed by the point offset of an element header. Point
// i of an element is its box centre plus delta i times the coordinate multiplier of its layer.
// The StaticBuf_ results live in buffers of this reader, valid until its next StaticBuf_ call;
// the other reads use only the caller's memory.
#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"
#include "foundation/mm_file.h"
#include "mapengine/database/element_headers.h"

class CMapFilename;

class CPntMixer {
public:
    CPntMixer() = default;
    CPntMixer(const CPntMixer&) = delete;
    CPntMixer& operator=(const CPntMixer&) = delete;

    // Sizes the buffers for capacity points and opens the pool fileName of the map folder; 0 when
    // the file cannot be opened.
    int Open(CMapFilename& names, const unsigned short* fileName, unsigned short capacity);
    void Close();

    // Decodes the element's points into out, which holds max points. Returns the count, or 0
    // (nothing decoded) when the element has no points, more than the capacity or max, or its
    // deltas are not all in the file.
    unsigned short RetrvPntFromib(uint32_t offset, uint32_t multiplier, uint32_t max, const tagPOINT* centre,
                                  tagPOINT* out);
    // The same into this reader's point buffer, which is returned; count gets the count (0 on
    // failure).
    tagPOINT* StaticBuf_PntFromib(uint32_t offset, uint32_t multiplier, const tagPOINT* centre,
                                  unsigned short* count);
    // The element's stored deltas in this reader's delta buffer, or null (count 0) when it has no
    // points, more than the capacity, or they are not all in the file.
    tagdPoint* StaticBuf_dxyFromib(uint32_t offset, unsigned short* count);
    // The delta pair stored at byte offset; 1 when it was read whole, else 0.
    int RetrvDpntFromib(uint32_t offset, tagdPoint* pair);
    // The stored point count of the element, 0 when it cannot be read.
    uint32_t GetPntNum(uint32_t offset);

    unsigned short GetCapacity() const { return m_capacity; }

private:
    template <class Put>
    bool ForEachDelta(uint32_t offset, uint32_t n, Put put);
    bool DecodablePointCount(uint32_t offset, uint32_t max, uint32_t* n);

    std::vector<tagdPoint> m_deltas;
    std::vector<tagPOINT> m_points;
    unsigned short m_capacity = 0;
    CMMFile m_file;
};
