#pragma once
// Small services of the map engine: bit arrays of 32-bit words, the shape-point delta encoder of
// the point pools, box overlap and a time stamp for traces.
#include <cstdint>

#include "foundation/geometry_types.h"
#include "mapengine/database/element_headers.h"

class CLibManager {
public:
    // Bit b of a bit array lives in word b >> 5 at position b & 31; bytes is the array's size.
    // Each sets, clears or tests the bit and returns 1 (TestMask32: the bit's value) when the word
    // lies inside the array, else 0 and nothing changes.
    static int SetMask32(uint32_t* mask, uint32_t bit, uint32_t bytes);
    static int ClearMask32(uint32_t* mask, uint32_t bit, uint32_t bytes);
    static int TestMask32(const uint32_t* mask, uint32_t bit, uint32_t bytes);

    // The delta of point against the centre of box ((left + right) >> 1, (top + bottom) >> 1),
    // divided by divisor and truncated. 1 when both lie in -32767 to 32767; else (0, 0) and 0,
    // also for a divisor of 0.
    static int dxyFromPnt_Shrink(tagdPoint* out, const tagPOINT* point, const tagSBndBox* box, int divisor);

    // 1 when the boxes overlap, edges included.
    static int CheckOverlap(const tagSBndBox& a, const tagSBndBox& b);

    // "(month/day) hour:minute:second.milliseconds" of the local time, in a buffer of the calling
    // thread that the next call overwrites.
    static const char* LocalTimeStr();
};
