/*
 * Runs a navigation session, real or simulated, by starting other processes on its owner targets.
 * The first pass that is not on hold links the shared records and starts the march and auto-zoom
 * processes; later passes start guidance when a fix is ready. Fixes arrive separately through
 * ServiceNote, which stores them and sets the fix state that NextStep reads. The march record is
 * the meeting point: route following writes the map centre there and the march process moves the
 * map to it.
 */
#include "app/processes/navi_kickoff_process.h"

#include <cmath>
#include <cstring>

#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/core/subsystem_links.h"
#include "app/core/wendax_core_data.h"
#include "host/host_bridge.h"

namespace {

// These ids must agree with the classes: 271 is also CNavigationPassProcess::kProcessID and 264
// CMapMarchProcess::kProcessID.
constexpr int kCarRouteProcess = 271;
constexpr int kRouteAwayProcess = 288;
constexpr int kMarchProcess = 264;
constexpr int kAutoZoomProcess = 285;
constexpr int kRampDetectProcess = 286;
constexpr int kRoadInfoProcess = 287;
constexpr int kRouteSimulateProcess = 261;
constexpr unsigned kNaviHeading = 24;  // general block: the stored heading of the navigation view
constexpr float kStartSpeed = 200.0f;

// CopyRaw copies the whole record without a length check and relies on this.
static_assert(sizeof(SCPS_BASE_RAWINFO) <= SNaviCtrlData::kSharedBlockBytes, "raw record fits the block");

// NextStep takes a matching instruction as a sign that the process is still there and starts no
// second one.
bool RunsProcess(const CProcessTarget* target, int id) {
    return target->GetInstruction() == id;
}

void CopyRaw(SNaviCtrlData& navi, const SCPS_BASE_RAWINFO* raw) {
    if (raw) {
        std::memcpy(navi.sharedBlock, raw, sizeof(*raw));
    }
}

}  // namespace

CNaviKickOffModeProcess::CNaviKickOffModeProcess() : CBaseProcess(kProcessID) {
    Construct(0);
    Ext_KeepScreenOn(1);
}

CNaviKickOffModeProcess::~CNaviKickOffModeProcess() {
    Disconnect();
    // The linked records are members of this object, so the links must go before it does.
    UnlinkRouteFollowing();
    Ext_KeepScreenOn(0);
}

void CNaviKickOffModeProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_bStarted = false;
    m_nFixState = FIX_NONE;
}

void CNaviKickOffModeProcess::Terminate(int flag) {
    Disconnect();
    if (flag) {
        CBaseProcess::Terminate(flag);
    }
}

void CNaviKickOffModeProcess::StopProcess() {
    GetOwnerTarget(OWNER_MARCH)->CleanInstruction();
    Disconnect();
    CBaseProcess::StopProcess();
}

int CNaviKickOffModeProcess::DoFunction() {
    CWendaxCoreData* core = g_pCoreData;
    if (!core || !core->m_pStatus || core->m_pStatus->m_nNaviHold == 1) {
        return PROCESS_CONTINUE;
    }
    if (m_bStarted) {
        NextStep(*core);
    } else {
        Start(*core);
    }
    return PROCESS_CONTINUE;
}

void CNaviKickOffModeProcess::Start(CWendaxCoreData& core) {
    m_shared.core = &core;
    // Read once: a change of the status during the run does not switch this run between real and
    // simulated.
    m_bSimulating = core.m_pStatus->m_bSimulating;
    if (m_bSimulating) {
        SetNoteFlags(kSimulatedPosition);
        InsertOnOwner(OWNER_ROUTE_SIMULATION, kRouteSimulateProcess, &m_shared);
    } else {
        SetNoteFlags(kBroadcastFix | kImitatedPosition);
    }
    const SWendaxCfg_General& general = core.m_SystemConfig.GetConfig().general;
    // The stored view serves until the first fix. The state byte need not be set, since the march
    // process's first pass jumps to this position in any state.
    SMapCentreRecord& start = m_shared.march.target;
    start.x = general.Int(SWendaxCfg_General::kNaviCentreX);
    start.y = general.Int(SWendaxCfg_General::kNaviCentreY);
    start.heading = static_cast<uint32_t>(general.Int(kNaviHeading));
    start.speed = kStartSpeed;
    LinkRouteFollowing(core);
    StartMarch(core);
    Connect();
    m_nFixState = FIX_NONE;
    // Set last, because ServiceNote ignores notes until the run is started and its records are
    // linked.
    m_bStarted = true;
}

void CNaviKickOffModeProcess::LinkRouteFollowing(CWendaxCoreData& core) {
    CNaviCtrl& navi = core.m_NaviCtrlData;
    // Route following needs a configuration and a mode record; the run's own serve when the
    // navigation data has none linked.
    if (!navi.config) {
        navi.config = &m_shared.config;
    }
    if (!navi.naviMode) {
        navi.naviMode = &m_shared.naviMode;
    }
    navi.naviMode->routeSimulation = m_bSimulating;
    SYSLIB_LinkNaviCtrl(&navi);
    // Route following gets the march record's own target as its map centre, so what it writes
    // there, the valid byte included, is what the march process reads as position and state.
    m_pair = {&m_shared.march.target, &navi};
}

void CNaviKickOffModeProcess::UnlinkRouteFollowing() {
    // The navigation data outlives the run: it must not keep pointing at the run's records.
    CWendaxCoreData* core = m_shared.core;
    // If the core data has been replaced or is gone, the remembered pointer must not be followed.
    if (!core || g_pCoreData != core) {
        return;
    }
    CNaviCtrl& navi = core->m_NaviCtrlData;
    // Clears a link only if it leads to this run's record; one that was there before the run
    // stays.
    if (navi.config == &m_shared.config) {
        navi.config = nullptr;
    }
    if (navi.naviMode == &m_shared.naviMode) {
        navi.naviMode = nullptr;
    }
}

void CNaviKickOffModeProcess::StartMarch(CWendaxCoreData& core) {
    SNaviDeviceStatusData& status = *core.m_pStatus;
    // Holds pointers, not copies, so the march process sees later changes of the options and of
    // the zoom-held word.
    m_marchTarget = SMapMarchTarget{&m_shared.march,
                                    &core.m_ZoomCtrl,
                                    &core.m_SystemConfig.GetConfig().option,
                                    &status.m_bZoomHeld,
                                    m_bSimulating,
                                    {},
                                    0};
    CProcessTarget* marchTarget = GetOwnerTarget(OWNER_MARCH);
    marchTarget->SetData(&m_marchTarget, 0);
    // Without a march process the auto zoom is not started either.
    if (!g_obProcessFunctionApp.InsertStdLocalProcess(this, marchTarget, kMarchProcess)) {
        marchTarget->CleanInstruction();
        return;
    }
    status.m_bAutoZoomOn = 1;
    status.m_bZoomHeld = 0;
    CProcessTarget* zoomTarget = GetOwnerTarget(OWNER_AUTO_ZOOM);
    zoomTarget->SetData(&m_shared, 0);
    if (!g_obProcessFunctionApp.InsertStdLocalProcess(GetLocalProcess(), zoomTarget, kAutoZoomProcess)) {
        zoomTarget->CleanInstruction();
    }
}

// Returns true while guidance must rest: the destination is reached, there is no navigator result
// and no target is left. The first such pass starts the arrival timer, and a later one finishes
// navigation when it runs out.
bool CNaviKickOffModeProcess::HoldArrival(CWendaxCoreData& core) {
    CRouteCtrl& route = core.m_RouteCtrl;
    if (!core.m_NaviCtrlData.destinationReached || route.GetNavigatorResult(0) ||
        route.GetTargetCount() != 0) {
        if (m_arrivalTimer.IsEnabled()) {
            m_arrivalTimer.InitTime(0, 0, 0);  // a new route: guidance goes on
        }
        return false;
    }
    // Drops a fix that came in during the wait, so it cannot start a pass afterwards.
    m_nFixState = FIX_NONE;
    if (!m_arrivalTimer.IsEnabled()) {
        m_arrivalTimer.InitTime(TIMER_ENDLESS_LIFE, kArrivalSeconds, 1);
    } else if (m_arrivalTimer.TimeOut(1)) {
        g_obNaviFunctionApp.FinishNavigation();
    }
    return true;
}

void CNaviKickOffModeProcess::NextStep(CWendaxCoreData& core) {
    if (HoldArrival(core)) {
        return;
    }
    if (m_nFixState != FIX_READY) {
        m_nFixState = FIX_NONE;
        return;
    }
    // While the previous pass is still on its target the fix stays ready, and a later call can use
    // it.
    if (!RunsProcess(GetOwnerTarget(OWNER_CAR_ROUTE), kCarRouteProcess) && !StartGuidancePass(core)) {
        return;
    }
    if (!m_bSimulating && !RunsProcess(GetOwnerTarget(OWNER_ROUTE_AWAY), kRouteAwayProcess)) {
        InsertOnOwner(OWNER_ROUTE_AWAY, kRouteAwayProcess, &m_pair);
    }
}

bool CNaviKickOffModeProcess::StartGuidancePass(CWendaxCoreData& core) {
    SMapMarchRecord& march = m_shared.march;
    if (m_bSimulating) {
        // Waits until the march process has taken up the restarted simulation and cleared the
        // flag.
        if (march.simulationRestarted) {
            return false;
        }
        if (march.rebuildTurnInstructions) {
            core.m_RouteCtrl.GetPathDirection(0);
            march.rebuildTurnInstructions = 0;
        }
        // TakeSimulatedFix puts position, heading and speed in the march record alone, so they are
        // copied here before the pass reads the fix. The speed is cut to whole km/h: 59.7 becomes
        // 59.
        SNaviFix& fix = core.m_NaviCtrlData.fix;
        fix.x = march.target.x;
        fix.y = march.target.y;
        fix.speed = static_cast<uint16_t>(std::floor(march.target.speed));
        fix.heading = static_cast<uint16_t>(march.target.heading);
    } else {
        // Outside simulation a fix serves one pass. In simulation the state stays ready, so a new
        // pass can follow as soon as the last has ended.
        m_nFixState = FIX_NONE;
    }
    InsertOnOwner(OWNER_CAR_ROUTE, kCarRouteProcess, &m_pair);
    InsertOnOwner(OWNER_JUNCTION_VIEW, kRampDetectProcess, &m_shared);
    InsertOnOwner(OWNER_ROAD_INFO, kRoadInfoProcess, &m_shared);
    return true;
}

void CNaviKickOffModeProcess::InsertOnOwner(EOwner owner, int id, void* data) {
    CProcessTarget* target = GetOwnerTarget(owner);
    // The data is set before the insertion so that the process finds it from its start. It points
    // to members of this object.
    target->SetData(data, 0);
    g_obProcessFunctionApp.InsertStdTargetProcess(target, id, PROCESS_PRIORITY_DEFAULT);
}

int CNaviKickOffModeProcess::ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) {
    CWendaxCoreData* core = m_shared.core;
    if (!m_bStarted || !core || !processed) {
        return 0;
    }
    // 'A' stores both the raw record and the fix, 'I' and 'T' the fix alone, and an unlisted
    // status the raw record alone. A null raw record leaves the block as it was.
    switch (processed->status) {
        case 'A':
            CopyRaw(core->m_NaviCtrlData, raw);
            TakeFix(*core, *processed);
            break;
        case 'I':
        case 'T':
            TakeFix(*core, *processed);
            break;
        case 'S':
            TakeSimulatedFix(*core, *processed);
            break;
        default:
            CopyRaw(core->m_NaviCtrlData, raw);
            break;
    }
    return 0;
}

void CNaviKickOffModeProcess::TakeFix(CWendaxCoreData& core, const SCPS_BASE_RIPINFO& fix) {
    // A received fix does not drive guidance during a simulation; with status 'A' it still updates
    // the route control's car position.
    if (m_bSimulating) {
        if (fix.status == 'A') {
            core.m_RouteCtrl.SetCarPosition({fix.x, fix.y});
        }
        return;
    }
    SNaviFix& navi = core.m_NaviCtrlData.fix;
    navi.x = fix.x;
    navi.y = fix.y;
    navi.speed = fix.speed;
    navi.heading = fix.heading;
    navi.validity = static_cast<uint8_t>(fix.status);
    navi.accuracy = static_cast<uint32_t>(fix.accuracy);
    core.m_RouteCtrl.SetCarPosition({fix.x, fix.y});
    m_nFixState = FIX_READY;
}

void CNaviKickOffModeProcess::TakeSimulatedFix(CWendaxCoreData& core, const SCPS_BASE_RIPINFO& fix) {
    if (!m_bSimulating) {
        return;
    }
    core.m_NaviCtrlData.fix.validity = 'S';
    SMapCentreRecord& target = m_shared.march.target;
    target.heading = fix.heading;
    target.speed = static_cast<float>(fix.speed);
    target.x = fix.x;
    target.y = fix.y;
    core.m_RouteCtrl.SetCarPosition({fix.x, fix.y});
    // Set once the march record is filled, as the next pass copies its values from there.
    m_nFixState = FIX_READY;
}
