#pragma once
// CGPSProfileSwitchProcess: chooses the day or night map style every frame, by the setting or by
// sunrise and sunset where the car is (without a valid fix at the route's start, else at the map
// centre). The moment is the fix's (else the device clock's), taken back to universal time
// through the machine's time zone, so that the sun of the place decides whatever zone the
// machine is set to.
#include <cstdint>
#include <ctime>

#include "app/processes/gps_listener_process.h"
#include "foundation/geometry_types.h"
#include "host/sunrise_sunset.h"

class CWendaxCoreData;

class CGPSProfileSwitchProcess final : public TGPSListenerProcess<CBaseProcess> {
public:
    static constexpr double kZenith = 90.833333;

    enum EStyleBySun : uint8_t {
        STYLE_ALWAYS_DAY = 1,
        STYLE_ALWAYS_NIGHT = 2,
    };
    enum EStyle : uint8_t {
        STYLE_DAY = 0,
        STYLE_NIGHT = 1,
    };

    CGPSProfileSwitchProcess();
    ~CGPSProfileSwitchProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    // Computes the requested style and applies it.
    int DoFunction() override;
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    // The style the setting or the sun asks for.
    uint8_t SwitchDayNiteProfile_BySun(CWendaxCoreData& core);

private:
    // The stored processed fix when both records are stored and it is valid, else null.
    const SCPS_BASE_RIPINFO* ValidFix() const;
    // The valid fix's position, else the route's start, else the map centre; false when none
    // has both coordinates.
    bool ReferencePosition(CWendaxCoreData& core, tagPOINT* out) const;
    // The valid fix's date and time (the device's local time, as fixes carry it), else the
    // device clock's, as seconds since 1970 in UTC; false when the machine cannot represent it.
    bool CurrentTimeUTC(time_t* out) const;
    // Sunrise (event 0) or sunset as the minute of the day in the whole-hour zone, for the
    // stored place and day. When the sun does not rise or does not set there that day both
    // events fall on the same minute, so the whole day counts as night.
    int EventMinute(int event, int zoneHours);

    CStoredGPSFix m_fix;
    CSunriseSunsetAlgorith m_sun;
};
