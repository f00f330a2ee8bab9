#pragma once
// CGPSTrackLogProcess: the track log's GPS listener; it keeps the latest fix once a second and
// does nothing further with it.
#include "app/processes/gps_listener_process.h"
#include "host/timer_process.h"

class CGPSTrackLogProcess final : public TGPSListenerProcess<CTimerProcess> {
public:
    CGPSTrackLogProcess();
    ~CGPSTrackLogProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    int DoFunction() override;
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    const CStoredGPSFix& GetFix() const { return m_fix; }

private:
    CStoredGPSFix m_fix;
};
