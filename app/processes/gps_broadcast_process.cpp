/*
 * Passes device updates on in two steps: ServiceNote copies the records and marks them pending,
 * and the next DoFunction pass sends the copies. Several notes between two passes therefore end in
 * one send with the latest values. A stopped process target takes in nothing.
 */
#include "app/processes/gps_broadcast_process.h"

#include "app/functions/process_function_app.h"

CGPSBroadcastProcess::CGPSBroadcastProcess() : TGPSListenerProcess(APP_PROCESS_GPS_BROADCAST) {
    Construct(0);
}

CGPSBroadcastProcess::~CGPSBroadcastProcess() {
    Terminate(0);
}

void CGPSBroadcastProcess::Construct(int reset) {
    ConnectAndConstruct(reset);
    // Only device updates from the start: an ordinary fix taken in would be relayed twice.
    SetNoteFlags(kDeviceUpdate);
    m_RipInfo = SCPS_BASE_RIPINFO{};
    m_RawInfo = SCPS_BASE_RAWINFO{};
    m_bPending = 0;
}

void CGPSBroadcastProcess::Terminate(int flag) {
    if (flag) {
        CBaseProcess::Terminate(flag);
    }
}

int CGPSBroadcastProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    if (!TargetRunning()) {
        return 0;
    }
    // A null record leaves the earlier copy in place, and that copy goes out with the next send.
    if (processed) {
        m_RipInfo = *processed;
    }
    if (raw) {
        m_RawInfo = *raw;
    }
    m_bPending = 1;
    return 0;
}

int CGPSBroadcastProcess::DoFunction() {
    SetNoteFlags(kDeviceUpdate);
    if (m_bPending) {
        CPositionDevice::SendGPSData(&m_RawInfo, &m_RipInfo);
        m_bPending = 0;
    }
    return PROCESS_CONTINUE;
}
