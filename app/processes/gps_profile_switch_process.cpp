#include "app/processes/gps_profile_switch_process.h"

#include <cmath>

#include "app/functions/process_function_app.h"

#include "app/core/device_clock.h"
#include "app/core/wendax_core_data.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kSecondsPerHour = 3600;

bool IsSet(tagPOINT p) {
    return p.x && p.y;
}

// A date and time of the device's clock (full year in tm_year) as seconds since 1970 in UTC,
// through the machine's time zone; false when the machine cannot represent it.
bool DeviceTimeToUTC(tm local, time_t* out) {
    local.tm_year -= 1900;
    local.tm_isdst = -1;
    const time_t utc = mktime(&local);
    if (utc == static_cast<time_t>(-1)) {
        return false;
    }
    *out = utc;
    return true;
}

// The whole-hour zone of the sun's own time at a longitude: the hours by which its noon comes
// before noon at Greenwich, so that the place's day runs from about 6:00 to 18:00 in it.
int SolarZoneHours(double longitude) {
    return static_cast<int>(std::lround(longitude / 15.0));
}

int MinuteOfDay(const S_SUNRISESUNSET_TIME& time) {
    return time.hour * 60 + time.minute;
}

// True when minute lies after the sunrise minute and before the sunset minute, on a clock whose
// day may run past midnight: at the sunrise minute it is still night, from the sunset minute on
// it is night again.
bool BetweenSunriseAndSunset(int minute, int sunrise, int sunset) {
    const int sinceSunrise = ((minute - sunrise) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    const int dayLength = ((sunset - sunrise) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return sinceSunrise > 0 && sinceSunrise < dayLength;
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

const SCPS_BASE_RIPINFO* CGPSProfileSwitchProcess::ValidFix() const {
    const SCPS_BASE_RIPINFO* rip = m_fix.Rip();
    return m_fix.Raw() && rip && rip->status == 'A' ? rip : nullptr;
}

bool CGPSProfileSwitchProcess::ReferencePosition(CWendaxCoreData& core, tagPOINT* out) const {
    if (const SCPS_BASE_RIPINFO* fix = ValidFix()) {
        *out = {fix->x, fix->y};
        if (IsSet(*out)) {
            return true;
        }
    }
    *out = core.m_RouteCtrl.GetStartNode()->point.snapped;
    if (IsSet(*out)) {
        return true;
    }
    const SHeartPoint& centre = core.m_ZoomCtrl.m_ptHeart;
    *out = {centre.x, centre.y};
    return IsSet(*out);
}

bool CGPSProfileSwitchProcess::CurrentTimeUTC(time_t* out) const {
    tm local{};
    if (ValidFix()) {
        local = RawRecordTime(*m_fix.Raw());
    } else {
        DeviceClock().GetLocalTime(&local);
    }
    return DeviceTimeToUTC(local, out);
}

int CGPSProfileSwitchProcess::EventMinute(int event, int zoneHours) {
    S_SUNRISESUNSET_TIME time{};
    m_sun.Calculate(event);
    m_sun.GetTime(zoneHours, &time);
    return MinuteOfDay(time);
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
    time_t utc = 0;
    if (!ReferencePosition(core, &position) || !CurrentTimeUTC(&utc)) {
        return STYLE_DAY;
    }
    // Sunrise, sunset and the time are all read on the sun's clock of the place, whatever zone
    // the machine is set to; its date is the place's own.
    const double longitude = position.x / 1e6;
    const int zone = SolarZoneHours(longitude);
    const time_t placeTime = utc + static_cast<time_t>(zone) * kSecondsPerHour;
    tm now{};
    if (!gmtime_r(&placeTime, &now)) {
        return STYLE_DAY;
    }
    m_sun.SetLongLat(longitude, position.y / 1e6);
    m_sun.CalDayofYear(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    const int sunrise = EventMinute(0, zone);
    const int sunset = EventMinute(1, zone);
    return BetweenSunriseAndSunset(now.tm_hour * 60 + now.tm_min, sunrise, sunset) ? STYLE_DAY : STYLE_NIGHT;
}
