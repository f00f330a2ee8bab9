// Replaying a track log.
#include <algorithm>

#include "app/stores/track_log_ctrl.h"
#include "app/stores/track_log_file.h"
#include "foundation/mstring.h"

namespace {

// The records the file holds whole: the header's count, but none past the file's end or past the
// first section after the records (the rest of a record cut short is no record).
uint16_t WholeRecords(const STrackLogHeader& header, size_t size) {
    size_t end = size;
    for (uint32_t offset : {header.startEntryOffset, header.pointsOffset}) {
        if (offset) {
            end = std::min<size_t>(end, offset);
        }
    }
    const size_t present = end > kTrackLogHeaderBytes ? (end - kTrackLogHeaderBytes) / kGpsLogItemBytes : 0;
    return static_cast<uint16_t>(std::min<size_t>(header.recordCount, present));
}

}  // namespace

int CTrackLogCtrl::InitPLAYFile(const unsigned short* path) {
    if (m_nMode != TRACK_LOG_IDLE || !path || MStrLen(path) >= kPathUnits) {
        return 0;
    }
    unsigned char raw[kTrackLogHeaderBytes];
    size_t size = 0;
    if (!ReadTrackFileRange(path, 0, kTrackLogHeaderBytes, raw) || !TrackFileSize(path, &size)) {
        m_header = STrackLogHeader{};
        return 0;
    }
    const STrackLogHeader header = DecodeTrackLogHeader(raw);
    if (!HasTrackLogVersion(header)) {
        m_header = STrackLogHeader{};
        return 0;
    }
    std::copy(path, path + MStrLen(path) + 1, m_szLogPath);
    m_header = header;
    m_header.recordCount = WholeRecords(header, size);
    // The size without the display points, which GetCurrentFileSize adds back.
    const size_t points = kTrackPointBytes * static_cast<size_t>(header.pointCount);
    m_nLogSize = size > points ? size - points : 0;
    m_nReplayIndex = 0;
    m_nMode = TRACK_LOG_REPLAYING;
    return 1;
}

int CTrackLogCtrl::PlayLog(tagGpsLogItem* record) {
    if (m_nMode != TRACK_LOG_REPLAYING || !record || m_nReplayIndex >= m_header.recordCount) {
        return 0;
    }
    unsigned char raw[kGpsLogItemBytes];
    const size_t offset = kTrackLogHeaderBytes + static_cast<size_t>(m_nReplayIndex) * kGpsLogItemBytes;
    if (!ReadTrackFileRange(m_szLogPath, offset, kGpsLogItemBytes, raw)) {
        return 0;
    }
    *record = DecodeGpsLogItem(raw);
    m_nReplayIndex = m_nReplayIndex + 1 >= m_header.recordCount ? 0 : m_nReplayIndex + 1;
    return 1;
}

int CTrackLogCtrl::DeInitPLAYFile() {
    if (m_nMode != TRACK_LOG_REPLAYING) {
        return 0;
    }
    ResetState();
    return 1;
}

int CTrackLogCtrl::GetRoutePointInfo(tagRoutePointInfo* start, tagRoutePointInfo* targets, int* count) {
    if (m_nMode != TRACK_LOG_REPLAYING) {
        return 0;
    }
    unsigned char raw[kRoutePointInfoBytes];
    if (m_header.hasRoute && start &&
        ReadTrackFileRange(m_szLogPath, m_header.startEntryOffset, kRoutePointInfoBytes, raw)) {
        *start = DecodeRoutePointInfo(raw);
    }
    if (!targets || !count) {
        return 1;
    }
    const int wanted = m_header.hasRoute ? std::min<int>(m_header.targetCount, std::max(*count, 0)) : 0;
    int read = 0;
    for (; read < wanted; ++read) {
        const size_t offset = m_header.firstTargetOffset + static_cast<size_t>(read) * kRoutePointInfoBytes;
        if (!ReadTrackFileRange(m_szLogPath, offset, kRoutePointInfoBytes, raw)) {
            break;
        }
        targets[read] = DecodeRoutePointInfo(raw);
    }
    *count = read;
    return 1;
}
