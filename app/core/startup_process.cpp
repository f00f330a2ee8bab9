/*
 * Splits the start-up between a worker thread and the frame thread, with m_nStage carrying the
 * result across. DoFunction creates the thread on its first step and then polls its status, while
 * DoProc raises the stage as its parts succeed. Once the thread has finished, FinishOnFrameThread
 * reads the stage and starts only what it supports.
 */
#include "app/core/startup_process.h"

#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/core/ix_wendax.h"
#include "app/core/map_display_members.h"
#include "app/functions/map_function_app.h"
#include "app/processes/monitor_system_sound.h"
#include "app/functions/process_function_app.h"
#include "app/core/wendax_core_data.h"
#include "host/host_bridge.h"

namespace {

constexpr int kStartupSound = 6;

struct SStandardProcess {
    int slot;
    int id;
    int priority;
};

// Binds the slot to the data and starts the process on it; false when the insert fails.
bool StartOnSlot(CWendaxCoreData& data, const SStandardProcess& p, void* slotData) {
    CProcessTarget* target = data.GetProcessTarget(p.slot);
    // The data is bound before the insert, so the process is not put on a target that still lacks
    // it.
    target->SetData(slotData, 0);
    return g_obProcessFunctionApp.InsertStdTargetProcess(
               target, p.id, static_cast<_EGE_ProcessPriority>(p.priority)) != nullptr;
}

void FillRoutingContext(CWendaxCoreData& data) {
    SWendax_Config& config = data.m_SystemConfig.GetConfig();
    // The context stores addresses of the configuration blocks and core data members, not copies,
    // so it must not be used after they are gone.
    data.m_Routing = SRoutingContext{&config.option,    &config.routeOption, &data.m_Status,
                                     &data.m_RouteCtrl, &data.m_MapEngine,   &data.m_NaviState};
}

void FillMapFetchContext(CWendaxCoreData& data) {
    SMapFetchContext& fetch = data.m_MapFetch;
    fetch.zoomCtrl = &data.m_ZoomCtrl;
    fetch.positionDevice = &data.m_PositionDevice;
    fetch.mapEngine = &data.m_MapEngine;
    fetch.option = &data.m_SystemConfig.GetConfig().option;
    // Without a map display this link is null, while the others are still set.
    fetch.rampBitmap = data.m_pDisplay ? data.m_pDisplay->GetRampBitmap() : nullptr;
    fetch.naviCtrlData = &data.m_NaviCtrlData;
}

}  // namespace

CStartupProcess::CStartupProcess(int id) : CThreadProcess(id, 1) {}

// The thread writes the stage: it is stopped before the members go.
CStartupProcess::~CStartupProcess() {
    Terminate(0);
}

void CStartupProcess::Construct(int reset) {
    if (reset) {
        CThreadProcess::Construct(reset);
    }
    // With the flag cleared, the next DoFunction step creates the thread again.
    m_bThreadStarted = 0;
    m_nStage = STAGE_NOTHING;
}

int CStartupProcess::DoFunction() {
    if (!m_bThreadStarted) {
        m_bThreadStarted = 1;
        CreateT(0);
        Step();
        if (g_pProcessCore) {
            g_pProcessCore->ChangePriority(this, PROCESS_PRIORITY_EXCLUSIVE, PROCESS_INSERT_BACK);
        }
        return PROCESS_CONTINUE;
    }
    if (GetStatus() != THREAD_STATUS_FINISHED) {
        return PROCESS_CONTINUE;
    }
    FinishOnFrameThread();
    return PROCESS_FINISHED;
}

// Success and failure both return 1, so the outcome travels only through m_nStage: a failed
// InitDataCenter leaves it at 0, a failed OpenMap at 1.
int CStartupProcess::DoProc() {
    if (!g_obDataFunctionApp.InitDataCenter()) {
        return 1;
    }
    PlaySystemSound(kStartupSound);
    m_nStage = STAGE_DATA_READY;
    if (!g_obDataFunctionApp.OpenMap()) {
        return 1;
    }
    g_obDataFunctionApp.MapAltas_ViewInitial();
    g_obDataFunctionApp.GPS_OpenDevice();
    g_obMapFunctionApp.SetDrawParameter(static_cast<uint32_t>(Ext_GetWidth()),
                                        static_cast<uint32_t>(Ext_GetHeight()));
    // Raised last, so a reader that sees 2 knows the view, GPS and draw size calls above have been
    // made.
    m_nStage = STAGE_MAP_READY;
    return 1;
}

void CStartupProcess::FinishOnFrameThread() {
    // The thread has finished, so this value is final. Stage 0 only closes the scenes, 1 also
    // starts the auto-save, and 2 adds the strings, the route and the standard processes.
    const int stage = m_nStage.load();
    if (g_pCoreData && stage >= STAGE_DATA_READY) {
        StartOnSlot(*g_pCoreData, {TARGET_CONFIG_AUTO_SAVE, 275, PROCESS_PRIORITY_DEFAULT}, g_pCoreData);
    }
    if (g_pCoreData && stage >= STAGE_MAP_READY) {
        // The string file (the notice screen draws from it) and the route file are the frame
        // thread's.
        g_obDataFunctionApp.LoadMapLangRltFile();
        g_obDataFunctionApp.RouteResultInit();
        InitProcess();
    }
    g_obApp.CloseStartUpScenes();
}

// The caller must have checked g_pCoreData. A failed insert undoes nothing: if 283 fails, 277 and
// 284 stay inserted and 279 onwards are not tried.
int CStartupProcess::InitProcess() {
    CWendaxCoreData& data = *g_pCoreData;
    constexpr int kDefault = PROCESS_PRIORITY_DEFAULT;
    static const SStandardProcess kGps[] = {
        {TARGET_GPS_INDICATE, 277, kDefault},  {TARGET_PROFILE_SWITCH, 284, kDefault},
        {TARGET_GPS_IMITATION, 283, kDefault}, {TARGET_TRACK_PLAY, 279, kDefault},
        {TARGET_GPS_BROADCAST, 278, kDefault}, {TARGET_TRACK_LOG, 280, kDefault},
    };
    for (const SStandardProcess& p : kGps) {
        if (!StartOnSlot(data, p, &data)) {
            return 0;
        }
    }
    // This slot carries the GPS configuration block, where the other slots carry the core data
    // itself.
    if (!StartOnSlot(data, {TARGET_TRIP_COMPUTER, 281, kDefault}, &data.m_SystemConfig.GetConfig().gps)) {
        return 0;
    }
    // Filled before process 282 is inserted, so the context is complete by then; the map fetch
    // context below precedes 263 likewise.
    FillRoutingContext(data);
    if (!StartOnSlot(data, {TARGET_ROUTING_PATH, 282, kDefault}, &data) ||
        !StartOnSlot(data, {TARGET_DAYLIGHT_MONITOR, 295, kDefault}, &data)) {
        return 0;
    }
    FillMapFetchContext(data);
    if (!StartOnSlot(data, {TARGET_MAP_FETCH, 263, PROCESS_PRIORITY_LOWEST}, &data)) {
        return 0;
    }
    return StartOnSlot(data, {TARGET_DATA_EXCHANGE, 301, kDefault}, &data) ? 1 : 0;
}
