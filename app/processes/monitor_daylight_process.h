#pragma once
// The daylight monitor: on every pass the map's style follows the day/night state of the
// navigation status block.
#include "host/process_core.h"

class CProfileDaylightMonitorProcess final : public CBaseProcess {
public:
    static constexpr int kProcessID = 295;

    explicit CProfileDaylightMonitorProcess(int id = kProcessID) : CBaseProcess(id) {}
    // Copies the night-mode byte into the zoom control's style selection; keeps running.
    int DoFunction() override;
};
