/*
 * Completes a track log by putting a route section behind its records and then the display points
 * collected in a side file. Each step reads the whole log, cuts it where the content described by
 * the header ends, appends its part and stores the file with an updated header. The caller's
 * header and log size change only once the file is stored. The route section must be written
 * before the points are folded in, because writing it cuts away everything behind the records.
 */
#include "app/stores/track_log_closing.h"

#include <algorithm>

#include "app/stores/track_log_file.h"
#include "foundation/byte_order.h"
#include "foundation/mstring.h"
#include "guidance/route_ctrl.h"

namespace {

constexpr int kExtensionUnits = 4;  // the dot and three letters

bool IsSeparatorOrDot(unsigned short unit) {
    return unit == '.' || unit == '/' || unit == '\\';
}

tagRoutePointInfo RouteEntry(uint32_t kind, const SROUTINGNODE_DATA& node) {
    tagRoutePointInfo entry{};
    entry.kind = kind;
    entry.x = node.point.snapped.x;
    entry.y = node.point.snapped.y;
    // Stops one unit before the field's end; the zeroed entry supplies the terminator.
    for (int i = 0; i + 1 < kRouteNodeNameUnits && node.name[i]; ++i) {
        entry.name[i] = node.name[i];
    }
    return entry;
}

void AppendEntry(TrackLogBytes* bytes, const tagRoutePointInfo& entry) {
    unsigned char encoded[kRoutePointInfoBytes];
    EncodeRoutePointInfo(entry, encoded);
    bytes->insert(bytes->end(), encoded, encoded + kRoutePointInfoBytes);
}

// Appends the start and target entries of the route and records them in the header.
void AppendRouteSection(CRouteCtrl& routeCtrl, TrackLogBytes* bytes, STrackLogHeader* header) {
    header->hasRoute = 1;
    // Each offset is the buffer's size just before its entry is appended. With no targets,
    // firstTargetOffset is simply the end of the section.
    header->startEntryOffset = static_cast<uint32_t>(bytes->size());
    AppendEntry(bytes, RouteEntry(ROUTE_POINT_START, *routeCtrl.GetStartNode()));
    header->firstTargetOffset = static_cast<uint32_t>(bytes->size());
    // The header holds the target count in one byte, so of 300 targets the first 255 are
    // considered.
    const int targets = std::min(routeCtrl.GetTargetCount(), static_cast<int>(UINT8_MAX));
    int written = 0;
    for (int i = 0; i < targets; ++i) {
        if (const SROUTINGNODE_DATA* node = routeCtrl.GetTargetNode(i)) {
            AppendEntry(bytes, RouteEntry(ROUTE_POINT_TARGET, *node));
            // Counts only entries really appended: three targets with the second one null give 2.
            // RouteSectionEnd computes the section's length from this number.
            ++written;
        }
    }
    header->targetCount = static_cast<uint8_t>(written);
}

// The display points the side file holds: its count, bounded by the points actually there.
TrackLogBytes SidePoints(const unsigned short* sidePath, uint16_t* count) {
    TrackLogBytes side;
    *count = 0;
    if (!ReadTrackFile(sidePath, &side) || side.size() < kSidePointCountBytes) {
        return {};
    }
    // The division drops a point cut short at the end. A stored count of 10 with 7 whole points
    // present gives 7.
    const size_t present = (side.size() - kSidePointCountBytes) / kTrackPointBytes;
    *count = static_cast<uint16_t>(std::min<size_t>(LoadLeU16(side.data()), present));
    return TrackLogBytes(side.begin() + kSidePointCountBytes,
                         side.begin() + kSidePointCountBytes + *count * kTrackPointBytes);
}

// Where the records, and the route section when the header has one, end.
size_t RouteSectionEnd(const STrackLogHeader& header) {
    // One start entry plus the targets: a route with two targets takes three entries.
    const size_t entries = header.hasRoute ? 1 + static_cast<size_t>(header.targetCount) : 0;
    return TrackLogRecordsEnd(header) + entries * kRoutePointInfoBytes;
}

bool StoreWithHeader(const unsigned short* logPath, TrackLogBytes* bytes, const STrackLogHeader& header,
                     size_t* logSize) {
    // Encodes over the front of the buffer, so bytes must already contain the log's header area.
    EncodeTrackLogHeader(header, bytes->data());
    if (!ReplaceTrackFile(logPath, *bytes)) {
        return false;
    }
    *logSize = bytes->size();
    return true;
}

}  // namespace

bool MakeTrackSidePath(const unsigned short* path, unsigned short* out, size_t units) {
    const int length = path ? MStrLen(path) : 0;
    // The path must end in a dot and three units behind a name that is not empty: "a/b.log"
    // becomes "a/b.pts", while ".log" and "a/.log" are refused. The length is unchanged, so being
    // below units leaves room for the terminator.
    if (length <= kExtensionUnits || static_cast<size_t>(length) >= units ||
        path[length - kExtensionUnits] != '.' || IsSeparatorOrDot(path[length - kExtensionUnits - 1])) {
        return false;
    }
    // Refuses a dot that does not start the extension, as in "a.b/c", where it belongs to the
    // folder.
    for (int i = length - kExtensionUnits + 1; i < length; ++i) {
        if (IsSeparatorOrDot(path[i])) {
            return false;
        }
    }
    static const unsigned short kSideExtension[] = {'.', 'p', 't', 's'};
    std::copy(path, path + length - kExtensionUnits, out);
    std::copy(kSideExtension, kSideExtension + kExtensionUnits, out + length - kExtensionUnits);
    out[length] = 0;
    return true;
}

bool WriteTrackRouteSection(const unsigned short* logPath, CRouteCtrl* routeCtrl, STrackLogHeader* header,
                            size_t* logSize) {
    TrackLogBytes bytes;
    const size_t recordsEnd = TrackLogRecordsEnd(*header);
    if (!ReadTrackFile(logPath, &bytes) || bytes.size() < recordsEnd) {
        return false;
    }
    // Cuts off an earlier route section, so a repeated call replaces it instead of adding a second
    // one.
    bytes.resize(recordsEnd);
    STrackLogHeader updated = *header;
    // Cleared first, so that without a route result the header does not point at entries just cut
    // off.
    updated.hasRoute = 0;
    updated.targetCount = 0;
    updated.startEntryOffset = 0;
    updated.firstTargetOffset = 0;
    if (routeCtrl && routeCtrl->GetNavigatorResult(0)) {
        AppendRouteSection(*routeCtrl, &bytes, &updated);
    }
    if (!StoreWithHeader(logPath, &bytes, updated, logSize)) {
        return false;
    }
    *header = updated;
    return true;
}

bool FoldTrackSidePoints(const unsigned short* logPath, const unsigned short* sidePath, const long* endTime,
                         STrackLogHeader* header, size_t* logSize) {
    TrackLogBytes bytes;
    const size_t contentEnd = RouteSectionEnd(*header);
    if (!ReadTrackFile(logPath, &bytes) || bytes.size() < contentEnd) {
        return false;
    }
    // Anything past the route section is the rest of a record whose count never got written.
    bytes.resize(contentEnd);
    uint16_t count = 0;
    const TrackLogBytes points = SidePoints(sidePath, &count);
    STrackLogHeader updated = *header;
    updated.pointCount = count;
    // Set even when there are no points, because FoldOrphanTrackSideFile reads a nonzero offset as
    // points already folded in.
    updated.pointsOffset = static_cast<uint32_t>(bytes.size());
    if (endTime) {
        updated.endTime = static_cast<uint32_t>(*endTime);
    }
    bytes.insert(bytes.end(), points.begin(), points.end());
    if (!StoreWithHeader(logPath, &bytes, updated, logSize)) {
        return false;
    }
    *header = updated;
    // Removed only after the log is stored; a failure before this leaves the side file for another
    // try.
    RemoveTrackFile(sidePath);
    return true;
}

void FoldOrphanTrackSideFile(const unsigned short* logPath, const unsigned short* sidePath) {
    if (!TrackFileExists(sidePath)) {
        return;
    }
    unsigned char raw[kTrackLogHeaderBytes];
    if (!ReadTrackFileRange(logPath, 0, kTrackLogHeaderBytes, raw)) {
        RemoveTrackFile(sidePath);
        return;
    }
    STrackLogHeader header = DecodeTrackLogHeader(raw);
    // If a run ended after the log was stored but before its side file was removed, the offset is
    // already set. Only the side file goes then, and the points are not added twice.
    if (!HasTrackLogVersion(header) || header.pointsOffset != 0) {
        RemoveTrackFile(sidePath);
        return;
    }
    // A log without records is dropped together with its points.
    if (header.recordCount == 0) {
        RemoveTrackFile(logPath);
        RemoveTrackFile(sidePath);
        return;
    }
    size_t logSize = 0;
    // The null end time keeps the one stored in the header. If folding fails to store the log, the
    // side file remains and a later call can repeat it.
    FoldTrackSidePoints(logPath, sidePath, nullptr, &header, &logSize);
}
