/*
 * Adds up the trip as notifications arrive, not per frame. Each valid fix is compared with the
 * previous one: the time gap decides whether the stretch counts, and the totals go straight into
 * the target's GPS block. The previous position and time are the state between calls, and both
 * set-up and a trip reset clear them so that no stretch spans the break.
 */
#include "app/processes/gps_trip_computer_process.h"

#include "app/functions/process_function_app.h"

#include <cmath>

#include "app/settings/system_config_blocks.h"
#include "foundation/date_time.h"
#include "foundation/geodesic.h"

CGPSTripComputerProcess::CGPSTripComputerProcess() : TGPSListenerProcess(APP_PROCESS_GPS_TRIP_COMPUTER) {
    Construct(0);
}

CGPSTripComputerProcess::~CGPSTripComputerProcess() {
    Terminate(0);
}

void CGPSTripComputerProcess::Construct(int reset) {
    ConnectAndConstruct(reset);
    m_fix.Clear();
    m_previousPosition = tagPOINT{};
    m_previousTime = tm{};
    m_bPreviousTime = false;
    m_bEnabled = 1;
}

void CGPSTripComputerProcess::Terminate(int flag) {
    DisconnectAndTerminate(flag);
}

int CGPSTripComputerProcess::DoFunction() {
    return PROCESS_CONTINUE;
}

int CGPSTripComputerProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    SWendaxCfg_GPS* gps = ProcessTargetData<SWendaxCfg_GPS>(*this);
    if (!TargetRunning() || !gps) {
        return 0;
    }
    m_fix.Store(raw, processed);
    if (processed && processed->status == 'A' && m_bEnabled) {
        CountFix(*gps, raw, *processed);
    }
    return 0;
}

void CGPSTripComputerProcess::CountFix(SWendaxCfg_GPS& gps, const SCPS_BASE_RAWINFO* raw,
                                       const SCPS_BASE_RIPINFO& fix) {
    const tagPOINT position{fix.x, fix.y};
    // Without a raw record there is no time to compare, so dt stays -1 and the fix can only raise
    // the top speed.
    const tm time = raw ? RawRecordTime(*raw) : tm{};
    // A clock that stepped back gives a negative gap: no driving is counted for it either.
    const double dt = raw && m_bPreviousTime ? MDT_PeriodsBetween(1, &m_previousTime, &time) : -1.0;
    // Fixes 2 s apart add 2 s and the distance between them; after a gap of 75 s neither is added,
    // and the new fix becomes the next starting point.
    if (dt >= 0.0 && dt < kMaxFixGapSeconds) {
        gps.SetInt(SWendaxCfg_GPS::kTripTime, gps.Int(SWendaxCfg_GPS::kTripTime) + static_cast<int32_t>(dt));
        // A zero coordinate stands for no previous position, as after a reset.
        if (m_previousPosition.x && m_previousPosition.y) {
            const auto metres = static_cast<int32_t>(DistLoLa_WGS84_Haversine(m_previousPosition, position));
            gps.SetInt(SWendaxCfg_GPS::kTripDistance, gps.Int(SWendaxCfg_GPS::kTripDistance) + metres);
        }
    }
    if (fix.speed > gps.Int(SWendaxCfg_GPS::kTopSpeed)) {
        gps.SetInt(SWendaxCfg_GPS::kTopSpeed, fix.speed);
    }
    // The totals start again at 0 instead of stopping at their limits: a time of 356400 s is kept,
    // 356401 s becomes 0, while the distance already restarts on reaching its limit.
    if (gps.Int(SWendaxCfg_GPS::kTripTime) > kMaxDrivingSeconds) {
        gps.SetInt(SWendaxCfg_GPS::kTripTime, 0);
    }
    if (gps.Int(SWendaxCfg_GPS::kTripDistance) >= kMaxDistanceMetres) {
        gps.SetInt(SWendaxCfg_GPS::kTripDistance, 0);
    }
    if (raw) {
        m_previousTime = time;
        m_bPreviousTime = true;
    }
    m_previousPosition = position;
}

void CGPSTripComputerProcess::ResetTripInfo() {
    m_previousTime = tm{};
    m_bPreviousTime = false;
    m_previousPosition = tagPOINT{};
    if (SWendaxCfg_GPS* gps = ProcessTargetData<SWendaxCfg_GPS>(*this)) {
        gps->SetInt(SWendaxCfg_GPS::kTopSpeed, 0);
        gps->SetInt(SWendaxCfg_GPS::kTripDistance, 0);
        gps->SetInt(SWendaxCfg_GPS::kTripTime, 0);
    }
}
