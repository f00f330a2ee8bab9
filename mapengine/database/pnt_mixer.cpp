#include "mapengine/database/pnt_mixer.h"

#include <algorithm>

#include "mapengine/database/map_filename.h"

namespace {

constexpr uint32_t kPairBytes = 4;
constexpr uint32_t kCountBytes = 4;
// Deltas are read through a stack buffer of this many pairs, so decoding into a caller's buffer
// shares nothing between callers.
constexpr uint32_t kChunkPairs = 512;

int32_t Decode(int32_t centre, int16_t delta, uint32_t multiplier) {
    // Wraps like the 32-bit sum it stands for instead of overflowing.
    const int64_t value = int64_t{centre} + int64_t{delta} * multiplier;
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

int CPntMixer::Open(CMapFilename& names, const unsigned short* fileName, unsigned short capacity) {
    m_capacity = capacity;
    m_deltas.assign(capacity + 1u, tagdPoint{});
    m_points.assign(capacity + 1u, tagPOINT{});
    return m_file.Open(names.getFilename(fileName));
}

void CPntMixer::Close() {
    m_file.Close();
    m_deltas.clear();
    m_points.clear();
    m_capacity = 0;
}

uint32_t CPntMixer::GetPntNum(uint32_t offset) {
    unsigned char bytes[kCountBytes];
    return m_file.ReadFrom(offset, bytes, kCountBytes) == kCountBytes ? LoadLeU32(bytes) : 0;
}

int CPntMixer::RetrvDpntFromib(uint32_t offset, tagdPoint* pair) {
    unsigned char bytes[kPairBytes];
    if (m_file.ReadFrom(offset, bytes, kPairBytes) != kPairBytes) {
        return 0;
    }
    *pair = {LoadLeI16(bytes), LoadLeI16(bytes + 2)};
    return 1;
}

// The element's point count when it is 1 to min(capacity, max) and all its deltas lie in the file.
bool CPntMixer::DecodablePointCount(uint32_t offset, uint32_t max, uint32_t* n) {
    *n = GetPntNum(offset);
    const uint64_t end = uint64_t{offset} + kCountBytes + uint64_t{*n} * kPairBytes;
    return *n != 0 && *n <= m_capacity && *n <= max && end <= m_file.GetFileSize();
}

template <class Put>
bool CPntMixer::ForEachDelta(uint32_t offset, uint32_t n, Put put) {
    unsigned char chunk[kChunkPairs * kPairBytes];
    const uint32_t first = offset + kCountBytes;
    for (uint32_t done = 0; done < n;) {
        const uint32_t pairs = std::min(n - done, kChunkPairs);
        if (m_file.ReadFrom(first + done * kPairBytes, chunk, pairs * kPairBytes) != pairs * kPairBytes) {
            return false;
        }
        for (uint32_t i = 0; i < pairs; ++i) {
            put(done + i,
                tagdPoint{LoadLeI16(chunk + i * kPairBytes), LoadLeI16(chunk + i * kPairBytes + 2)});
        }
        done += pairs;
    }
    return true;
}

unsigned short CPntMixer::RetrvPntFromib(uint32_t offset, uint32_t multiplier, uint32_t max,
                                         const tagPOINT* centre, tagPOINT* out) {
    uint32_t n = 0;
    if (!DecodablePointCount(offset, max, &n)) {
        return 0;
    }
    const tagPOINT c = *centre;
    const bool read = ForEachDelta(offset, n, [&](uint32_t i, tagdPoint d) {
        out[i] = {Decode(c.x, d.dx, multiplier), Decode(c.y, d.dy, multiplier)};
    });
    return read ? static_cast<unsigned short>(n) : 0;
}

tagPOINT* CPntMixer::StaticBuf_PntFromib(uint32_t offset, uint32_t multiplier, const tagPOINT* centre,
                                         unsigned short* count) {
    *count = RetrvPntFromib(offset, multiplier, m_capacity, centre, m_points.data());
    return m_points.data();
}

tagdPoint* CPntMixer::StaticBuf_dxyFromib(uint32_t offset, unsigned short* count) {
    uint32_t n = 0;
    *count = 0;
    if (!DecodablePointCount(offset, m_capacity, &n) ||
        !ForEachDelta(offset, n, [this](uint32_t i, tagdPoint d) { m_deltas[i] = d; })) {
        return nullptr;
    }
    *count = static_cast<unsigned short>(n);
    return m_deltas.data();
}
