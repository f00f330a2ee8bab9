#include "app/core/device_clock.h"

#include "foundation/date_time.h"

namespace {

class CSystemDeviceClock final : public IDeviceClock {
public:
    void GetLocalTime(tm* out) override { MDT_GetLocalTime(out); }
    // Setting the machine's clock is not this library's business off the device.
    void SetDeviceTime(const tm&) override {}
};

CSystemDeviceClock g_systemClock;
IDeviceClock* g_pClock = &g_systemClock;

}  // namespace

IDeviceClock& DeviceClock() {
    return *g_pClock;
}

void SetDeviceClock(IDeviceClock* clock) {
    g_pClock = clock ? clock : &g_systemClock;
}
