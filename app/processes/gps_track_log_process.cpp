/*
 * Copies the records of each notification into the stored fix while the target runs; the timer
 * call itself only keeps the process going.
 */
#include "app/processes/gps_track_log_process.h"

#include "app/functions/process_function_app.h"

CGPSTrackLogProcess::CGPSTrackLogProcess()
    : TGPSListenerProcess(APP_PROCESS_GPS_TRACK_LOG, TIMER_ENDLESS_LIFE, 1.0f) {
    // With 0 the process joins the listeners without running the timer base's set-up again.
    Construct(0);
}

CGPSTrackLogProcess::~CGPSTrackLogProcess() {
    Terminate(0);
}

void CGPSTrackLogProcess::Construct(int reset) {
    ConnectAndConstruct(reset);
    m_fix.Clear();
}

void CGPSTrackLogProcess::Terminate(int flag) {
    DisconnectAndTerminate(flag);
}

int CGPSTrackLogProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    if (TargetRunning()) {
        m_fix.Store(raw, processed);
    }
    return 0;
}

int CGPSTrackLogProcess::DoFunction() {
    return PROCESS_CONTINUE;
}
