#include "app/stores/track_log_format.h"

#include <cstring>

#include "foundation/byte_order.h"

namespace {

// Header field offsets.
enum : unsigned {
    kStartTimeAt = 24,
    kEndTimeAt = 28,
    kHasRouteAt = 32,
    kTargetCountAt = 33,
    kReservedAt = 34,
    kPointCountAt = 36,
    kStartEntryAt = 40,
    kFirstTargetAt = 44,
    kPointsAt = 48,
};

// Record field offsets.
enum : unsigned {
    kItemYAt = 4,
    kItemStatusAt = 8,
    kItemSpeedAt = 9,
    kItemHeadingAt = 10,
    kItemExtraAt = 12,
};

// Route entry field offsets.
enum : unsigned {
    kEntryXAt = 4,
    kEntryYAt = 8,
    kEntryNameAt = 12,
};

}  // namespace

STrackLogHeader NewTrackLogHeader() {
    STrackLogHeader header{};
    std::memcpy(header.version, g_ctszTrackLogVer1_0, sizeof(g_ctszTrackLogVer1_0));
    return header;
}

bool HasTrackLogVersion(const STrackLogHeader& header) {
    return std::memcmp(header.version, g_ctszTrackLogVer1_0, sizeof(g_ctszTrackLogVer1_0)) == 0;
}

void EncodeTrackLogHeader(const STrackLogHeader& header, unsigned char* out) {
    std::memcpy(out, header.version, kTrackLogVersionBytes);
    StoreLeU32(out + kStartTimeAt, header.startTime);
    StoreLeU32(out + kEndTimeAt, header.endTime);
    out[kHasRouteAt] = header.hasRoute;
    out[kTargetCountAt] = header.targetCount;
    StoreLeU16(out + kReservedAt, 0);
    StoreLeU16(out + kPointCountAt, header.pointCount);
    StoreLeU16(out + kTrackLogCountOffset, header.recordCount);
    StoreLeU32(out + kStartEntryAt, header.startEntryOffset);
    StoreLeU32(out + kFirstTargetAt, header.firstTargetOffset);
    StoreLeU32(out + kPointsAt, header.pointsOffset);
}

STrackLogHeader DecodeTrackLogHeader(const unsigned char* in) {
    STrackLogHeader header{};
    std::memcpy(header.version, in, kTrackLogVersionBytes);
    header.startTime = LoadLeU32(in + kStartTimeAt);
    header.endTime = LoadLeU32(in + kEndTimeAt);
    header.hasRoute = in[kHasRouteAt];
    header.targetCount = in[kTargetCountAt];
    header.pointCount = LoadLeU16(in + kPointCountAt);
    header.recordCount = LoadLeU16(in + kTrackLogCountOffset);
    header.startEntryOffset = LoadLeU32(in + kStartEntryAt);
    header.firstTargetOffset = LoadLeU32(in + kFirstTargetAt);
    header.pointsOffset = LoadLeU32(in + kPointsAt);
    return header;
}

void EncodeGpsLogItem(const tagGpsLogItem& item, unsigned char* out) {
    StoreLeU32(out, static_cast<uint32_t>(item.x));
    StoreLeU32(out + kItemYAt, static_cast<uint32_t>(item.y));
    out[kItemStatusAt] = item.status;
    out[kItemSpeedAt] = item.speed;
    StoreLeU16(out + kItemHeadingAt, item.heading);
    std::memcpy(out + kItemExtraAt, item.extra, kGpsLogExtraBytes);
}

tagGpsLogItem DecodeGpsLogItem(const unsigned char* in) {
    tagGpsLogItem item{};
    item.x = LoadLeI32(in);
    item.y = LoadLeI32(in + kItemYAt);
    item.status = in[kItemStatusAt];
    item.speed = in[kItemSpeedAt];
    item.heading = LoadLeU16(in + kItemHeadingAt);
    std::memcpy(item.extra, in + kItemExtraAt, kGpsLogExtraBytes);
    return item;
}

void EncodeRoutePointInfo(const tagRoutePointInfo& entry, unsigned char* out) {
    StoreLeU32(out, entry.kind);
    StoreLeU32(out + kEntryXAt, static_cast<uint32_t>(entry.x));
    StoreLeU32(out + kEntryYAt, static_cast<uint32_t>(entry.y));
    for (unsigned i = 0; i < kRoutePointNameUnits; ++i) {
        StoreLeU16(out + kEntryNameAt + 2 * i, entry.name[i]);
    }
}

tagRoutePointInfo DecodeRoutePointInfo(const unsigned char* in) {
    tagRoutePointInfo entry{};
    entry.kind = LoadLeU32(in);
    entry.x = LoadLeI32(in + kEntryXAt);
    entry.y = LoadLeI32(in + kEntryYAt);
    for (unsigned i = 0; i + 1 < kRoutePointNameUnits; ++i) {
        entry.name[i] = LoadLeU16(in + kEntryNameAt + 2 * i);
    }
    entry.name[kRoutePointNameUnits - 1] = 0;
    return entry;
}

void EncodeTrackPoint(const tagPOINT& point, unsigned char* out) {
    StoreLeU32(out, static_cast<uint32_t>(point.x));
    StoreLeU32(out + 4, static_cast<uint32_t>(point.y));
}

tagPOINT DecodeTrackPoint(const unsigned char* in) {
    tagPOINT point{};
    point.x = LoadLeI32(in);
    point.y = LoadLeI32(in + 4);
    return point;
}
