#pragma once
// CGPSTrackPlayProcess: once a second, while track replay is switched on, publishes the next
// record of the open replay file as an imitated fix.
#include "host/timer_process.h"

class CGPSTrackPlayProcess final : public CTimerProcess {
public:
    CGPSTrackPlayProcess();
    ~CGPSTrackPlayProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    // Nothing while the GPS block's replay switch is off or no record can be read.
    int DoFunction() override;
};
