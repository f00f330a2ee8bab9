/*
 * Reads one record of the track log per timer call and passes it to the position device as an
 * imitated processed fix, without a raw record.
 */
#include "app/processes/gps_track_play_process.h"

#include "app/functions/process_function_app.h"

#include "app/processes/gps_listener_process.h"
#include "app/core/wendax_core_data.h"

CGPSTrackPlayProcess::CGPSTrackPlayProcess()
    : CTimerProcess(APP_PROCESS_GPS_TRACK_PLAY, TIMER_ENDLESS_LIFE, 1.0f) {}

CGPSTrackPlayProcess::~CGPSTrackPlayProcess() {
    Terminate(0);
}

void CGPSTrackPlayProcess::Construct(int reset) {
    if (reset) {
        CTimerProcess::Construct(reset);
    }
}

void CGPSTrackPlayProcess::Terminate(int flag) {
    if (flag) {
        CTimerProcess::Terminate(flag);
    }
}

int CGPSTrackPlayProcess::DoFunction() {
    CWendaxCoreData* core = ProcessTargetData<CWendaxCoreData>(*this);
    // The switch is inverted: a non-zero byte means replay is off.
    if (!core || core->m_SystemConfig.GetConfig().gps.Byte(SWendaxCfg_GPS::kTrackReplayOff)) {
        return PROCESS_CONTINUE;
    }
    tagGpsLogItem record{};
    // A replay with nothing to read publishes nothing rather than a fix at longitude 0, latitude 0.
    if (!core->m_TrackLog.PlayLog(&record)) {
        return PROCESS_CONTINUE;
    }
    SCPS_BASE_RIPINFO fix{};
    fix.x = record.x;
    fix.y = record.y;
    fix.speed = record.speed;
    fix.heading = record.heading;
    // The logged status is passed on as it was, so a record not marked 'A' does not count as a
    // valid fix for listeners that test for it.
    fix.status = static_cast<char>(record.status);
    CPositionDevice::ImitateGPSData(&fix);
    return PROCESS_CONTINUE;
}
