// Recording a track log.
#include <cstring>

#include "app/stores/track_log_closing.h"
#include "app/stores/track_log_ctrl.h"
#include "app/stores/track_log_file.h"
#include "foundation/date_time.h"
#include "foundation/geodesic.h"

namespace {

// True when path holds a track log: a recording never replaces one unless asked to.
bool HoldsTrackLog(const unsigned short* path) {
    unsigned char raw[kTrackLogHeaderBytes];
    return ReadTrackFileRange(path, 0, kTrackLogHeaderBytes, raw) &&
           HasTrackLogVersion(DecodeTrackLogHeader(raw));
}

void CopyPath(const unsigned short* from, unsigned short* to) {
    int i = 0;
    for (; from[i]; ++i) {
        to[i] = from[i];
    }
    to[i] = 0;
}

}  // namespace

bool CTrackLogCtrl::Recording() const {
    return m_nMode == TRACK_LOG_RECORDING && m_szLogPath[0] && m_szSidePath[0];
}

int CTrackLogCtrl::InitRECFile(const unsigned short* path, long time, int overwrite) {
    unsigned short sidePath[kPathUnits];
    if (m_nMode != TRACK_LOG_IDLE || !MakeTrackSidePath(path, sidePath, kPathUnits)) {
        return 0;
    }
    FoldOrphanTrackSideFile(path, sidePath);
    if (!overwrite && HoldsTrackLog(path)) {
        return 0;
    }
    STrackLogHeader header = NewTrackLogHeader();
    header.startTime = static_cast<uint32_t>(time);
    unsigned char raw[kTrackLogHeaderBytes];
    EncodeTrackLogHeader(header, raw);
    if (!CreateTrackFile(path, raw, kTrackLogHeaderBytes)) {
        return 0;
    }
    CopyPath(path, m_szLogPath);
    MDT_SetTime(&m_startTime, time);
    m_header = header;
    m_nLogSize = kTrackLogHeaderBytes;
    m_ring.Reset(kRingPoints);
    unsigned char count[kSidePointCountBytes] = {0, 0};
    if (CreateTrackFile(sidePath, count, kSidePointCountBytes)) {
        CopyPath(sidePath, m_szSidePath);
    }
    m_nMode = TRACK_LOG_RECORDING;
    return 1;
}

int CTrackLogCtrl::SaveLog(const tagGpsLogItem* record) {
    if (!record || !Recording()) {
        return 0;
    }
    const tagPOINT position{record->x, record->y};
    bool written = true;
    if (record->speed >= kMinLogSpeed && DistLoLa_WGS84_Haversine(m_lastLogged, position) > kMinLogDistance) {
        written = LogRecord(*record);
    }
    const bool nearNewest =
        m_ring.Count() && DistLoLa_WGS84_Haversine(m_ring.Newest(), position) < kMinPointDistance;
    if (!nearNewest) {
        written = StoreDisplayPoint(position) && written;
    }
    m_lastLogged = position;
    return written ? 1 : -1;
}

bool CTrackLogCtrl::LogRecord(const tagGpsLogItem& record) {
    // The header counts records in 16 bits: a full log takes no more.
    if (m_header.recordCount >= kTrackLogMaxCount) {
        return true;
    }
    unsigned char encoded[kGpsLogItemBytes];
    EncodeGpsLogItem(record, encoded);
    const uint16_t count = static_cast<uint16_t>(m_header.recordCount + 1);
    if (!AppendTrackItem(m_szLogPath, m_nLogSize, encoded, kGpsLogItemBytes, kTrackLogCountOffset, count)) {
        return false;
    }
    m_header.recordCount = count;
    m_nLogSize += kGpsLogItemBytes;
    return true;
}

bool CTrackLogCtrl::StoreDisplayPoint(const tagPOINT& position) {
    m_ring.Push(position);
    if (m_header.pointCount >= kTrackLogMaxCount) {
        return true;
    }
    unsigned char encoded[kTrackPointBytes];
    EncodeTrackPoint(position, encoded);
    const size_t end = kSidePointCountBytes + static_cast<size_t>(m_header.pointCount) * kTrackPointBytes;
    const uint16_t count = static_cast<uint16_t>(m_header.pointCount + 1);
    if (!AppendTrackItem(m_szSidePath, end, encoded, kTrackPointBytes, 0, count)) {
        return false;
    }
    m_header.pointCount = count;
    return true;
}

int CTrackLogCtrl::RecalcShift(CRouteCtrl* routeCtrl) {
    if (!Recording()) {
        return 0;
    }
    return WriteTrackRouteSection(m_szLogPath, routeCtrl, &m_header, &m_nLogSize) ? 1 : 0;
}

void CTrackLogCtrl::DeInitRECFile(const long* endTime, CRouteCtrl* routeCtrl) {
    if (m_nMode != TRACK_LOG_RECORDING) {
        return;
    }
    m_ring.Free();
    if (m_header.recordCount && Recording()) {
        // A failed step keeps the side file, which the next recording on this path folds in.
        if (RecalcShift(routeCtrl)) {
            FoldTrackSidePoints(m_szLogPath, m_szSidePath, endTime, &m_header, &m_nLogSize);
        }
    } else {
        RemoveTrackFile(m_szLogPath);
        if (m_szSidePath[0]) {
            RemoveTrackFile(m_szSidePath);
        }
    }
    ResetState();
}
