#include "app/stores/track_log_ctrl.h"

CTrackLogCtrl::CTrackLogCtrl() = default;

CTrackLogCtrl::~CTrackLogCtrl() = default;

uint32_t CTrackLogCtrl::DispColour(uint32_t colourIndex) {
    static const uint32_t kColours[kMaxDispTracks] = {0xE675F7, 0xD4FC3E, 0x18FE5A};
    return colourIndex < kMaxDispTracks ? kColours[colourIndex] : 0;
}

void CTrackLogCtrl::ResetState() {
    m_szLogPath[0] = 0;
    m_szSidePath[0] = 0;
    m_header = STrackLogHeader{};
    m_startTime = tm{};
    m_nLogSize = 0;
    m_lastLogged = tagPOINT{};
    m_nReplayIndex = 0;
    m_nMode = TRACK_LOG_IDLE;
}

unsigned CTrackLogCtrl::GetCurrentFileSize() const {
    const bool open = Recording() || (m_nMode == TRACK_LOG_REPLAYING && m_szLogPath[0]);
    return open ? static_cast<unsigned>(m_nLogSize + kTrackPointBytes * m_header.pointCount) : 0;
}
