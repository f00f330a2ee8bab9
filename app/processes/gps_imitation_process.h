#pragma once
// CGPSImitationProcess: while the fix is lost, keeps the car moving along the route from where it
// was last matched, publishing an imitated fix once a second until a valid fix returns or the
// imitated stretch ends.
#include <cstdint>

#include "app/processes/gps_listener_process.h"
#include "foundation/geometry_types.h"
#include "guidance/route_progress.h"
#include "host/timer_process.h"

class CWendaxCoreData;

class CGPSImitationProcess final : public TGPSListenerProcess<CBaseProcess> {
public:
    static constexpr float kImitationInterval = 1.0f;  // seconds
    static constexpr int kMaxStatusRepeats = 5;
    static constexpr double kMinImitationMetres = 10.0;

    CGPSImitationProcess();
    ~CGPSImitationProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    int DoFunction() override;
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    bool IsImitating() const { return m_timer.IsEnabled(); }
    int GetStatusRepeats() const { return m_nRepeats; }

private:
    void PublishNextImitatedFix();
    void OnValidFix(CWendaxCoreData& core, const SCPS_BASE_RIPINFO& fix);
    void StartImitation(CWendaxCoreData& core);
    void StopImitation();

    CStoredGPSFix m_fix;
    int m_bNewFix = 0;
    int m_nRepeats = 0;
    char m_cPreviousStatus = 0;
    uint16_t m_nLastSpeed = 0;
    uint16_t m_nLastHeading = 0;
    tagPOINT m_previousValid{};
    tagPOINT m_lastValid{};
    uint32_t m_nMatchedRoad = 0xFFFFFFFF;
    tagPOINT m_matchedPoint{};
    int m_nMatchedIndex = 0;
    CRouteSimulateToward m_simulator;
    SCPS_BASE_RIPINFO m_imitated{};
    CTimerUnit m_timer{1};
};
