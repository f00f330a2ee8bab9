#pragma once
// The records of the favourite-place store: the stored place (560 bytes, the record the balloons
// and browse screens fill), a layer (category) of places, the store's in-memory index entry and a
// recent destination.
#include <cstdint>

#include "foundation/byte_order.h"
#include "foundation/geometry_types.h"
#include "ui/screenkit/my_poi_info.h"

constexpr int kMyPOILayerCount = 64;
constexpr unsigned kMyPOILayerNameUnits = 24;  // terminator included
constexpr unsigned char kMyPOIUndefinedLayer = 0;
constexpr unsigned char kMyPOIHomeLayer = 7;
constexpr unsigned char kMyPOIOfficeLayer = 8;
// Layers of the places the application records by itself.
constexpr unsigned char kMyPOIRouteNodeLayer = 60;
constexpr unsigned char kMyPOIMapViewLayer = 61;
constexpr unsigned char kMyPOIFindLayer = 62;
constexpr unsigned char kMyPOISpeedCameraLayer = 63;
// FindByDist's layer that matches every layer.
constexpr unsigned char kMyPOIAnyLayer = 255;

// Layer status bits (1 << bit); bit 0 belongs to the favourite-place screens.
constexpr unsigned char kMyPOILayerBitDrawn = 1;      // the layer's places are drawn on the map
constexpr unsigned char kMyPOILayerBitAnnounced = 2;  // announced when the vehicle comes near
constexpr unsigned char kMyPOILastLayerBit = 2;

struct tagMYPOI_LAYER {
    unsigned char status;
    unsigned char icon;
    unsigned short name[kMyPOILayerNameUnits];
};
static_assert(sizeof(tagMYPOI_LAYER) == 50, "layer record size");

// One index entry per stored record, in record order.
struct tagMYPOI_INFO_Q3 {
    tagPOINT point;
    unsigned short recordNumber;  // the record's place in the file
    unsigned char layer;
    unsigned char lockIndex;  // 0: not locked
    unsigned char useCount;
    uint32_t timeStamp;
};
static_assert(sizeof(tagMYPOI_INFO_Q3) == 20, "index entry size");

// A recent destination.
struct SRecentMarkREMARK {
    uint32_t kind;  // 0 map view, 1 find, 2 route node
    tagPOINT point;
    uint32_t timeStamp;
};
static_assert(sizeof(SRecentMarkREMARK) == 16, "recent destination size");

// The store's own fields of a record, inside the part that follows the place (record bytes 296
// to 559): 256 bytes kept for the favourite-place screens, then layer, use count, lock index, a
// reserved byte and the u32 time stamp, held little-endian as in the file.
namespace mypoi_fields {
constexpr unsigned kLayer = 256;
constexpr unsigned kUseCount = 257;
constexpr unsigned kLockIndex = 258;
constexpr unsigned kTimeStamp = 260;
}  // namespace mypoi_fields

inline unsigned char& RecordLayer(tagMYPOI_INFOQ3& record) {
    return record.rest[mypoi_fields::kLayer];
}
inline unsigned char RecordLayer(const tagMYPOI_INFOQ3& record) {
    return record.rest[mypoi_fields::kLayer];
}
inline unsigned char& RecordUseCount(tagMYPOI_INFOQ3& record) {
    return record.rest[mypoi_fields::kUseCount];
}
inline unsigned char RecordUseCount(const tagMYPOI_INFOQ3& record) {
    return record.rest[mypoi_fields::kUseCount];
}
inline unsigned char& RecordLockIndex(tagMYPOI_INFOQ3& record) {
    return record.rest[mypoi_fields::kLockIndex];
}
inline unsigned char RecordLockIndex(const tagMYPOI_INFOQ3& record) {
    return record.rest[mypoi_fields::kLockIndex];
}
inline uint32_t RecordTimeStamp(const tagMYPOI_INFOQ3& record) {
    return LoadLeU32(record.rest + mypoi_fields::kTimeStamp);
}
inline void SetRecordTimeStamp(tagMYPOI_INFOQ3& record, uint32_t stamp) {
    StoreLeU32(record.rest + mypoi_fields::kTimeStamp, stamp);
}

// Layers 60, 61 and 62 hold the places the application recorded by itself.
inline bool IsRecentLayer(unsigned layer) {
    return layer == kMyPOIRouteNodeLayer || layer == kMyPOIMapViewLayer || layer == kMyPOIFindLayer;
}

inline bool SamePoint(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}
