#pragma once
// CGPSTripComputerProcess: counts driving time, distance and the highest speed of the trip into
// the configuration's GPS block from the valid fixes.
#include <cstdint>
#include <ctime>

#include "app/processes/gps_listener_process.h"
#include "foundation/geometry_types.h"

struct SWendaxCfg_GPS;

class CGPSTripComputerProcess final : public TGPSListenerProcess<CBaseProcess> {
public:
    // Fixes further apart than this are a gap in the trip, not driving.
    static constexpr double kMaxFixGapSeconds = 60.0;
    static constexpr int32_t kMaxDrivingSeconds = 356400;  // 99 hours
    static constexpr int32_t kMaxDistanceMetres = 0x1000000;

    CGPSTripComputerProcess();
    ~CGPSTripComputerProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    int DoFunction() override;
    // Counts the fix into the trip of the target's GPS block while the target runs.
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    // Forgets the previous fix and clears the three trip fields of the target's GPS block.
    void ResetTripInfo();

private:
    void CountFix(SWendaxCfg_GPS& gps, const SCPS_BASE_RAWINFO* raw, const SCPS_BASE_RIPINFO& fix);

    CStoredGPSFix m_fix;
    tagPOINT m_previousPosition{};
    tm m_previousTime{};
    bool m_bPreviousTime = false;
    int m_bEnabled = 0;
};
