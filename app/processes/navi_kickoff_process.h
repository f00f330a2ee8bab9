#pragma once
// CNaviKickOffModeProcess: owns the guidance machinery while navigation runs. Its first step links
// route following to route control, the map engine and the voice player, starts the map march
// with the automatic zoom as its child and, in simulation, the simulated drive. From then on every
// fix it hears of starts one guidance pass, restarts the junction-view and road-information
// processes and, outside simulation, keeps the off-route check running. Once the car has reached
// the destination, which ends the route, no pass runs any more: the panel keeps showing the
// arrival while its prompt is spoken, then navigation ends into the browse view. Ending it ends
// them all.
#include <cstdint>

#include "app/processes/navi_shared_data.h"
#include "host/position_device.h"
#include "host/process_core.h"
#include "host/timer_process.h"

class CNaviKickOffModeProcess final : public CBaseProcess, public CGPSServiceNote {
public:
    static constexpr int kProcessID = 274;
    // How long the arrival at the destination stays on the screen before navigation ends.
    static constexpr float kArrivalSeconds = 5.0f;

    // The process targets of the processes it starts.
    enum EOwner : int {
        OWNER_MARCH,
        OWNER_AUTO_ZOOM,
        OWNER_CAR_ROUTE,
        OWNER_ROAD_INFO,
        OWNER_JUNCTION_VIEW,
        OWNER_ROUTE_AWAY,
        OWNER_ROUTE_SIMULATION,
        OWNER_COUNT,
    };
    enum EFixState : int {
        FIX_NONE = 0,
        FIX_READY = 2,
    };

    // Asks the host to keep the screen on.
    CNaviKickOffModeProcess();
    // Lets the screen go dark again; the owners stop the processes they carry.
    ~CNaviKickOffModeProcess() override;

    void Construct(int reset) override;
    void Terminate(int flag) override;
    int DoFunction() override;
    // Stops the march (and with it the automatic zoom) and stops listening.
    void StopProcess() override;
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override;

    CProcessTarget* GetOwnerTarget(EOwner owner) const { return m_owners[owner].GetTarget(); }
    SNaviSharedData& GetShared() { return m_shared; }
    int GetFixState() const { return m_nFixState; }
    bool IsStarted() const { return m_bStarted; }

private:
    void Start(CWendaxCoreData& core);
    void LinkRouteFollowing(CWendaxCoreData& core);
    // Takes the run's configuration and mode records out of the navigation data again.
    void UnlinkRouteFollowing();
    void StartMarch(CWendaxCoreData& core);
    void NextStep(CWendaxCoreData& core);
    // The route ended at the destination and no new one is planned: the arrival is shown until
    // kArrivalSeconds have passed, then navigation finishes. False while there is a route.
    bool HoldArrival(CWendaxCoreData& core);
    // Starts the guidance pass and its two companions; false while a simulation restart is pending.
    bool StartGuidancePass(CWendaxCoreData& core);
    void TakeFix(CWendaxCoreData& core, const SCPS_BASE_RIPINFO& fix);
    void TakeSimulatedFix(CWendaxCoreData& core, const SCPS_BASE_RIPINFO& fix);
    // Inserts the process of the id on the owner's target with the data at the default priority.
    void InsertOnOwner(EOwner owner, int id, void* data);

    CProcessTargetOwner m_owners[OWNER_COUNT];
    bool m_bStarted = false;
    int m_nFixState = FIX_NONE;
    uint32_t m_bSimulating = 0;
    SNaviSharedData m_shared;
    SNaviDataPair m_pair{nullptr, nullptr};  // of the guidance pass and the off-route check
    SMapMarchTarget m_marchTarget;
    CTimerUnit m_arrivalTimer{0};  // on the process core's clock, enabled once arrived
};
