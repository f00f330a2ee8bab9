#pragma once
// The track-log file: a 52-byte header, the GPS records (48 bytes each), an optional route
// section (140-byte entries: the start, then the targets) and the display points (8 bytes each),
// all little-endian. A recording keeps its display points in a side file (".pts": u16 count,
// then the points) until it is closed. Records are decoded and encoded field by field.
#include <cstddef>
#include <cstdint>

#include "foundation/geometry_types.h"

constexpr char g_ctszTrackLogVer1_0[] = "Q6TRACKLOG_1_0_20080621";

constexpr unsigned kTrackLogVersionBytes = 24;
constexpr unsigned kTrackLogHeaderBytes = 52;
constexpr unsigned kTrackLogCountOffset = 38;  // the header's GPS record count
constexpr unsigned kGpsLogItemBytes = 48;
constexpr unsigned kGpsLogExtraBytes = 36;
constexpr unsigned kRoutePointInfoBytes = 140;
constexpr unsigned kRoutePointNameUnits = 64;
constexpr unsigned kTrackPointBytes = 8;
constexpr unsigned kSidePointCountBytes = 2;
// Both counts of the header are 16-bit.
constexpr unsigned kTrackLogMaxCount = 0xFFFF;

// One logged GPS record; the extra bytes are stored and replayed unchanged.
struct tagGpsLogItem {
    int32_t x;  // micro-degrees
    int32_t y;
    uint8_t status;  // 'A' valid
    uint8_t speed;   // km/h
    uint16_t heading;
    uint8_t extra[kGpsLogExtraBytes];
};

enum ERoutePointKind : uint32_t {
    ROUTE_POINT_TARGET = 0,
    ROUTE_POINT_START = 1,
};

// One entry of the route section.
struct tagRoutePointInfo {
    uint32_t kind;  // ERoutePointKind
    int32_t x;
    int32_t y;
    unsigned short name[kRoutePointNameUnits];  // zero-terminated
};

struct STrackLogHeader {
    char version[kTrackLogVersionBytes];
    uint32_t startTime;  // seconds since 1970
    uint32_t endTime;    // 0: none given
    uint8_t hasRoute;
    uint8_t targetCount;
    uint16_t pointCount;
    uint16_t recordCount;
    uint32_t startEntryOffset;   // 0: none
    uint32_t firstTargetOffset;  // 0: none
    uint32_t pointsOffset;       // 0: none
};

// A header with the version text and every other field 0.
STrackLogHeader NewTrackLogHeader();
// True when the header's version text is the one this format writes.
bool HasTrackLogVersion(const STrackLogHeader& header);
// The offset at which the records end (where the route section or the points begin).
inline size_t TrackLogRecordsEnd(const STrackLogHeader& header) {
    return kTrackLogHeaderBytes + static_cast<size_t>(header.recordCount) * kGpsLogItemBytes;
}

void EncodeTrackLogHeader(const STrackLogHeader& header, unsigned char* out);
STrackLogHeader DecodeTrackLogHeader(const unsigned char* in);
void EncodeGpsLogItem(const tagGpsLogItem& item, unsigned char* out);
tagGpsLogItem DecodeGpsLogItem(const unsigned char* in);
void EncodeRoutePointInfo(const tagRoutePointInfo& entry, unsigned char* out);
// The name comes out zero-terminated whatever the file holds.
tagRoutePointInfo DecodeRoutePointInfo(const unsigned char* in);
void EncodeTrackPoint(const tagPOINT& point, unsigned char* out);
tagPOINT DecodeTrackPoint(const unsigned char* in);
