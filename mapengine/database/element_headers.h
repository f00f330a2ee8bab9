#pragma once
// The stored element headers of the map's three categories (SSC.sph points of interest, SSC.slh
// lines, SSC.sgh polygons), the query box of a spatial walk, and the delta pair of the point pools. Records
// are always decoded field by field from the stored bytes, never copied as memory images.
#include <cstdint>

#include "foundation/byte_order.h"
#include "foundation/geometry_types.h"

// An offset field that points nowhere (name, point pool or extra data).
constexpr uint32_t kNoElemOffset = 0xFFFFFFFF;

// min x, min y, max x, max y in micro-degrees.
struct tagSBndBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The centre of a box, (min + max) >> 1 on each axis; the sums are formed wide so that no stored
// box can overflow them.
inline tagPOINT BoxCentre(const tagSBndBox& box) {
    return {static_cast<int32_t>((int64_t{box.left} + box.right) >> 1),
            static_cast<int32_t>((int64_t{box.top} + box.bottom) >> 1)};
}

// The one-way code of a line element header's attribute word (bits 10-12).
inline uint8_t OneWayCode(uint16_t attributes) {
    return static_cast<uint8_t>((attributes >> 10) & 0x7);
}

// One stored shape-point delta against the element's box centre, in units of the layer's
// coordinate multiplier.
struct tagdPoint {
    int16_t dx;
    int16_t dy;
};

// Point-of-interest header, 24 bytes stored.
struct tagSPoiElemHdr {
    uint32_t uid;
    uint32_t nameOffset;  // in SSC.nti
    int32_t x;
    int32_t y;
    uint16_t city;
    uint16_t town;
    uint8_t layer;
    uint8_t unused[3];
};

// Line header, 44 bytes stored.
struct tagSLineElemHdr {
    uint32_t uid;
    uint32_t nameOffset;     // in SSC.ntl
    uint32_t subNameOffset;  // second name, in SSC.ntl
    uint32_t pointOffset;    // in SSC.ptl
    uint32_t extraOffset;    // in SSC.xtr
    tagSBndBox box;
    uint16_t city;
    uint16_t town;
    // Bits 0-4 and 5-9 two attribute values, 10-12 the one-way code, 15 set when the line has a
    // second name.
    uint16_t attributes;
    uint8_t layer;
    uint8_t unused;
};

// Polygon header, 36 bytes stored.
struct tagSPolyElemHdr {
    uint32_t uid;
    uint32_t nameOffset;   // in SSC.ntg
    uint32_t pointOffset;  // in SSC.ptg
    tagSBndBox box;
    uint16_t city;
    uint16_t town;
    uint8_t layer;
    uint8_t unused[3];
};

constexpr unsigned int kPoiElemHdrBytes = 24;
constexpr unsigned int kLineElemHdrBytes = 44;
constexpr unsigned int kPolyElemHdrBytes = 36;

// The records hold exactly their stored fields, so their sizes match the stored sizes.
static_assert(sizeof(tagSPoiElemHdr) == kPoiElemHdrBytes, "point-of-interest header size");
static_assert(sizeof(tagSLineElemHdr) == kLineElemHdrBytes, "line header size");
static_assert(sizeof(tagSPolyElemHdr) == kPolyElemHdrBytes, "polygon header size");

inline tagSBndBox DecodeBndBox(const unsigned char* p) {
    return {LoadLeI32(p), LoadLeI32(p + 4), LoadLeI32(p + 8), LoadLeI32(p + 12)};
}

// Each decoder reads exactly the stored size of its header from bytes.
inline void DecodeElemHdr(const unsigned char* bytes, tagSPoiElemHdr* hdr) {
    *hdr = {LoadLeU32(bytes),
            LoadLeU32(bytes + 4),
            LoadLeI32(bytes + 8),
            LoadLeI32(bytes + 12),
            LoadLeU16(bytes + 16),
            LoadLeU16(bytes + 18),
            bytes[20],
            {bytes[21], bytes[22], bytes[23]}};
}

inline void DecodeElemHdr(const unsigned char* bytes, tagSLineElemHdr* hdr) {
    *hdr = {LoadLeU32(bytes),
            LoadLeU32(bytes + 4),
            LoadLeU32(bytes + 8),
            LoadLeU32(bytes + 12),
            LoadLeU32(bytes + 16),
            DecodeBndBox(bytes + 20),
            LoadLeU16(bytes + 36),
            LoadLeU16(bytes + 38),
            LoadLeU16(bytes + 40),
            bytes[42],
            bytes[43]};
}

inline void DecodeElemHdr(const unsigned char* bytes, tagSPolyElemHdr* hdr) {
    *hdr = {LoadLeU32(bytes),
            LoadLeU32(bytes + 4),
            LoadLeU32(bytes + 8),
            DecodeBndBox(bytes + 12),
            LoadLeU16(bytes + 28),
            LoadLeU16(bytes + 30),
            bytes[32],
            {bytes[33], bytes[34], bytes[35]}};
}
