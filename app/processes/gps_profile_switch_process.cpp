#include "app/processes/gps_profile_switch_process.h"

#include "app/functions/process_function_app.h"

#include "app/core/device_clock.h"
#include "app/core/wendax_core_data.h"

namespace {

// The route's start, else the map centre; false when neither has both coordinates.
bool ReferencePosition(CWendaxCoreData& core, tagPOINT* out) {
    const tagPOINT start = core.m_RouteCtrl.GetStartNode()->point.snapped;
    if (start.x && start.y) {
        *out = start;
        return true;
    }
    const SHeartPoint& centre = core.m_ZoomCtrl.m_ptHeart;
    *out = {centre.x, centre.y};
    return centre.x && centre.y;
}

// True when hour:minute is at or after the event, or strictly after it.
bool AtOrAfter(const tm& now, const S_SUNRISESUNSET_TIME& event) {
    return now.tm_hour > event.hour || (now.tm_hour == event.hour && now.tm_min >= event.minute);
}
bool After(const tm& now, const S_SUNRISESUNSET_TIME& event) {
    return now.tm_hour > event.hour || (now.tm_hour == event.hour && now.tm_min > event.minute);
}

}  // namespace

CGPSProfileSwitchProcess::CGPSProfileSwitchProcess() : TGPSListenerProcess(APP_PROCESS_GPS_PROFILE_SWITCH) {
    Construct(0);
    m_sun.SetZenith(kZenith);
}

CGPSProfileSwitchProcess::~CGPSProfileSwitchProcess() {
    Terminate(0);
}

void CGPSProfileSwitchProcess::Construct(int reset) {
    ConnectAndConstruct(reset);
    m_fix.Clear();
}

void CGPSProfileSwitchProcess::Terminate(int flag) {
    DisconnectAndTerminate(flag);
}

int CGPSProfileSwitchProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    if (TargetRunning()) {
        m_fix.Store(raw, processed);
    }
    return 0;
}

int CGPSProfileSwitchProcess::DoFunction() {
    if (CWendaxCoreData* core = ProcessTargetData<CWendaxCoreData>(*this)) {
        SNaviDeviceStatusData& status = core->m_Status;
        status.m_byNightRequested = SwitchDayNiteProfile_BySun(*core);
        if (status.m_byNightRequested == STYLE_DAY || status.m_byNightRequested == STYLE_NIGHT) {
            status.m_byNightMode = status.m_byNightRequested;
        }
    }
    return PROCESS_CONTINUE;
}

tm CGPSProfileSwitchProcess::CurrentTime() const {
    tm now{};
    const SCPS_BASE_RAWINFO* raw = m_fix.Raw();
    const SCPS_BASE_RIPINFO* rip = m_fix.Rip();
    if (raw && rip && rip->status == 'A') {
        now.tm_year = raw->year;
        now.tm_mon = raw->month - 1;
        now.tm_mday = raw->day;
        now.tm_hour = raw->hour;
        now.tm_min = raw->minute;
        return now;
    }
    DeviceClock().GetLocalTime(&now);
    return now;
}

uint8_t CGPSProfileSwitchProcess::SwitchDayNiteProfile_BySun(CWendaxCoreData& core) {
    switch (core.m_SystemConfig.GetOptionByte(SWendaxCfg_Option::kProfileStyleBySun)) {
        case STYLE_ALWAYS_DAY:
            return STYLE_DAY;
        case STYLE_ALWAYS_NIGHT:
            return STYLE_NIGHT;
        default:
            break;
    }
    tagPOINT position;
    if (!ReferencePosition(core, &position)) {
        return STYLE_DAY;
    }
    const tm now = CurrentTime();
    m_sun.SetLongLat(position.x / 1e6, position.y / 1e6);
    m_sun.CalDayofYear(now.tm_year, now.tm_mon + 1, now.tm_mday);
    S_SUNRISESUNSET_TIME sunrise{};
    S_SUNRISESUNSET_TIME sunset{};
    m_sun.Calculate(0);
    m_sun.GetTime(kTimeZoneHours, &sunrise);
    m_sun.Calculate(1);
    m_sun.GetTime(kTimeZoneHours, &sunset);
    if (AtOrAfter(now, sunset)) {
        return STYLE_NIGHT;
    }
    return After(now, sunrise) ? STYLE_DAY : STYLE_NIGHT;
}
