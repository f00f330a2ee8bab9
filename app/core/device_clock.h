#pragma once
// The device clock as the application core sees it: the local time it reads and the one way it
// may ask for the device's time to be set. The default reads the system's local time and never
// sets any clock (only the device build would); tests install a clock of their own that stands
// where they put it and records every request to set it.
#include <ctime>

class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    // The local time, with the full year in tm_year (as MDT_GetLocalTime gives it).
    virtual void GetLocalTime(tm* out) = 0;
    // Asks for the device's time to become time (full year in tm_year).
    virtual void SetDeviceTime(const tm& time) = 0;
};

// The installed clock.
IDeviceClock& DeviceClock();
// Installs clock; null restores the default.
void SetDeviceClock(IDeviceClock* clock);
