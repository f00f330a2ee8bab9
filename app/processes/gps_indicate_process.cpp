/*
 * Turns the status of a stored fix into position, clock, status flags and voice prompts.
 * ServiceNote keeps the fix and marks it new, and DoFunction handles it once at a later pass: 'A'
 * goes to OnValidFix, 'V' to OnVoidFix, and other statuses have no effect. The two prompted flags
 * in the core data's status work as a pair, each announcement re-arming the other, so that
 * repeated fixes of one status are not announced again.
 */
#include "app/processes/gps_indicate_process.h"

#include "app/functions/process_function_app.h"

#include <cmath>
#include <ctime>

#include "app/core/device_clock.h"
#include "app/processes/gps_status_prompts.h"
#include "app/core/wendax_core_data.h"
#include "foundation/date_time.h"

namespace {

// The date and time of a raw record, when every field is in its range.
bool RawTime(const SCPS_BASE_RAWINFO& raw, tm* out) {
    // Seconds run to 60 to admit a leap second. One field out of range rejects the whole record,
    // and the clock is then left alone.
    const bool valid = raw.year >= 1970 && raw.year <= 9999 && raw.month >= 1 && raw.month <= 12 &&
                       raw.day >= 1 && raw.day <= 31 && raw.hour >= 0 && raw.hour <= 23 && raw.minute >= 0 &&
                       raw.minute <= 59 && raw.second >= 0 && raw.second <= 60;
    if (!valid) {
        return false;
    }
    *out = RawRecordTime(raw);
    return true;
}

}  // namespace

CGPSIndicateProcess::CGPSIndicateProcess() : TGPSListenerProcess(APP_PROCESS_GPS_INDICATE) {
    Construct(0);
}

CGPSIndicateProcess::~CGPSIndicateProcess() {
    Terminate(0);
}

void CGPSIndicateProcess::Construct(int reset) {
    ConnectAndConstruct(reset);
    m_fix.Clear();
    m_bNewFix = 0;
    m_nClockUpdates = 0;
}

void CGPSIndicateProcess::Terminate(int flag) {
    DisconnectAndTerminate(flag);
}

int CGPSIndicateProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    if (TargetRunning()) {
        m_fix.Store(raw, processed);
        m_bNewFix = 1;
    }
    return 0;
}

int CGPSIndicateProcess::DoFunction() {
    CWendaxCoreData* core = ProcessTargetData<CWendaxCoreData>(*this);
    // Without core data the new-fix mark stays set, so the fix waits for a later pass instead of
    // being lost.
    if (!core || !m_bNewFix) {
        return PROCESS_CONTINUE;
    }
    m_bNewFix = 0;
    const SCPS_BASE_RIPINFO* fix = m_fix.Rip();
    if (fix && fix->status == 'A') {
        OnValidFix();
    } else if (fix && fix->status == 'V') {
        OnVoidFix();
    }
    return PROCESS_CONTINUE;
}

// Needs core data and a stored processed record; DoFunction checks both before calling, and
// neither is checked again here.
void CGPSIndicateProcess::OnValidFix() {
    CWendaxCoreData* core = ProcessTargetData<CWendaxCoreData>(*this);
    SNaviDeviceStatusData& status = core->m_Status;
    // Route control plans from the car's position: the last valid fix while no route following
    // runs (it keeps the matched position while navigating), not where the car was last saved.
    const tagPOINT position{m_fix.Rip()->x, m_fix.Rip()->y};
    core->m_RouteCtrl.SetGpsPosition(position);
    // While navigation data is linked, the car position is left alone so that the raw fix does not
    // replace the matched one.
    if (!core->m_NaviCtrlData.IsLinked()) {
        core->m_RouteCtrl.SetCarPosition(position);
    }
    tm time;
    if (core->m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kClockFromGps) && m_fix.Raw() &&
        RawTime(*m_fix.Raw(), &time)) {
        UpdateSystemTimeByGPS(time);
    }
    const bool prompts =
        core->m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kVoiceOnFix) && !status.m_bSimulating;
    // The flag is set even when there is no active player, so a player that appears later does not
    // announce an old fix.
    if (prompts && !status.m_bGPSFixPrompted) {
        if (CPlaySoundNaviBond* player = core->GetActivePlaySound()) {
            GPSStatusPrompts().StopPlay(player);
            GPSStatusPrompts().Sound_PostionDevice(player, core->m_RouteCtrl.GetNavigatorResult(0)
                                                               ? POSITION_PROMPT_FIXED_ON_ROUTE
                                                               : POSITION_PROMPT_FIXED);
        }
        status.m_bGPSFixPrompted = 1;
    }
    // Set on each valid fix, whether or not prompts are switched on.
    status.m_bGPSFixed = 1;
    // A regained fix lets the next loss be announced again.
    status.m_bGPSLostPrompted = 0;
}

void CGPSIndicateProcess::OnVoidFix() {
    CWendaxCoreData* core = ProcessTargetData<CWendaxCoreData>(*this);
    SNaviDeviceStatusData& status = core->m_Status;
    const bool prompts =
        core->m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kVoiceOnFix) && !status.m_bSimulating;
    if (status.m_bGPSLostPrompted || !prompts) {
        return;
    }
    status.m_bGPSFixed = 0;
    if (CPlaySoundNaviBond* player = core->GetActivePlaySound()) {
        GPSStatusPrompts().Sound_PostionDevice(player, POSITION_PROMPT_LOST);
    }
    // Lets the next valid fix be announced again.
    status.m_bGPSFixPrompted = 0;
    status.m_bGPSLostPrompted = 1;
}

void CGPSIndicateProcess::UpdateSystemTimeByGPS(const tm& time) {
    // Each call below the limit uses up one update, even when the clock turns out to be close
    // enough. Construct starts the count again.
    if (m_nClockUpdates >= kClockUpdates) {
        return;
    }
    ++m_nClockUpdates;
    tm now{};
    DeviceClock().GetLocalTime(&now);
    // The absolute value catches a clock that is ahead as well as one that is behind; a difference
    // equal to the tolerance is still accepted.
    if (std::fabs(MDT_PeriodsBetween(1, &now, &time)) > kClockToleranceSeconds) {
        DeviceClock().SetDeviceTime(time);
    }
}
