#pragma once
// CGPSProfileSwitchProcess: chooses the day or night map style every frame, by the setting or by
// sunrise and sunset at the route's start (or the map centre) on the current date.
#include <cstdint>
#include <ctime>

#include "app/processes/gps_listener_process.h"
#include "host/sunrise_sunset.h"

class CWendaxCoreData;

class CGPSProfileSwitchProcess final : public TGPSListenerProcess<CBaseProcess> {
public:
    static constexpr double kZenith = 90.833333;
    static constexpr int kTimeZoneHours = 8;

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
    // The date and time of the valid fix, else the device's local time (full year).
    tm CurrentTime() const;

    CStoredGPSFix m_fix;
    CSunriseSunsetAlgorith m_sun;
};
