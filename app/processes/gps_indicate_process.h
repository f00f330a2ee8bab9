#pragma once
// CGPSIndicateProcess: the voice prompts when the fix is gained or lost, and the device clock set
// from the first valid fixes of a run.
#include "app/processes/gps_listener_process.h"

struct tm;

class CGPSIndicateProcess final : public TGPSListenerProcess<CBaseProcess> {
public:
    // Only the first fixes of a run may set the clock, and only when it is off by more than this.
    static constexpr int kClockUpdates = 5;
    static constexpr double kClockToleranceSeconds = 60.0;

    CGPSIndicateProcess();
    ~CGPSIndicateProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    int DoFunction() override;
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    // The first kClockUpdates calls of a run set the device clock to time when it differs by more
    // than kClockToleranceSeconds.
    void UpdateSystemTimeByGPS(const tm& time);

private:
    void OnValidFix();
    void OnVoidFix();

    CStoredGPSFix m_fix;
    int m_bNewFix = 0;
    int m_nClockUpdates = 0;
};
