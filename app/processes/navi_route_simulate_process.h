#pragma once
// CRouteSimulateProcess: plays the simulated drive. Every frame in which the map march has taken
// the previous position, it publishes the next record of the core data's simulated track to the
// listeners of simulated fixes, and loops back to the first record after the last. At the first
// record of each loop it asks for the turn instructions to be rebuilt and marks the restart, which
// holds the guidance pass until the march has taken it. Its target data is the navigation run's
// SNaviSharedData.
#include "host/position_device.h"
#include "host/timer_process.h"

class CRouteSimulateProcess final : public CTimerProcess {
public:
    static constexpr int kProcessID = 261;

    CRouteSimulateProcess() : CTimerProcess(kProcessID, TIMER_ENDLESS_LIFE, 0) {}

    int DoFunction() override;

private:
    CPositionDevice m_device;
};
