// Starting and stopping navigation: the start detection, route-done and kick-off processes on
// their process-target slots, the voice player that guidance speaks through, and the end of
// navigation at the destination.
#include "app/functions/data_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
#include "guidance/play_sound_navi_bond.h"

namespace {

constexpr int kKickOffSlot = 17;
constexpr int kStartDetectSlot = 18;
constexpr auto kStartDetectPriority = static_cast<_EGE_ProcessPriority>(2);
constexpr uint32_t kJobBrowseMap = 0x09010000;

bool Runs(int slot, int process) {
    return g_pCoreData->GetProcessTarget(slot)->GetInstruction() == process;
}

// The route-done process on a new target of its own that carries the route-planning record; the
// target goes when the process ends, or at once when it cannot be started.
void StartRouteDone() {
    auto* target = new CProcessTarget;
    target->SetData(&g_pCoreData->m_Routing, 0);
    if (!g_obProcessFunctionApp.InsertEmbedTargetProcess(target, APP_PROCESS_ROUTE_DONE,
                                                         PROCESS_PRIORITY_DEFAULT)) {
        target->CleanInstruction();
        target->Release();
    }
}

}  // namespace

int CNaviFunctionApp::StartNavigation(int withDone) {
    // The start detection runs on slot 18: nothing is started twice.
    if (!g_pCoreData || Runs(kStartDetectSlot, APP_PROCESS_NAVI_START_DETECT)) {
        return 0;
    }
    CProcessTarget* target = g_pCoreData->GetProcessTarget(kStartDetectSlot);
    target->SetData(&g_pCoreData->m_Routing, 0);
    CBaseProcess* detection = g_obProcessFunctionApp.InsertStdTargetProcess(
        target, APP_PROCESS_NAVI_START_DETECT, kStartDetectPriority);
    if (!detection) {
        return 0;
    }
    if (!withDone) {
        return 1;
    }
    StartRouteDone();
    return 1;
}

void CNaviFunctionApp::RouteDoneCheck() {
    if (g_pCoreData) {
        StartRouteDone();
    }
}

int CNaviFunctionApp::GoNavi() {
    if (!g_pCoreData) {
        return 1;
    }
    if (!Runs(kKickOffSlot, APP_PROCESS_NAVI_KICK_OFF)) {
        CProcessTarget* target = g_pCoreData->GetProcessTarget(kKickOffSlot);
        target->SetData(g_pCoreData, 0);
        g_obProcessFunctionApp.InsertStdTargetProcess(target, APP_PROCESS_NAVI_KICK_OFF,
                                                      PROCESS_PRIORITY_DEFAULT);
    }
    g_pCoreData->GetActivePlaySound();
    return 1;
}

int CNaviFunctionApp::StopNavi() {
    if (!g_pCoreData) {
        return 1;
    }
    g_pCoreData->GetProcessTarget(kKickOffSlot)->CleanInstruction();
    g_obDataFunctionApp.StopSimulation();
    g_pCoreData->m_NaviCtrlData.ResetNaviData();
    // No road is matched any more: the map shows the plate of the road the car stood on.
    g_pCoreData->m_NaviState.ClearRoadMatch();
    // A prompt of the ended guidance is not finished.
    if (CPlaySoundNaviBond* player = g_pCoreData->GetActivePlaySound()) {
        player->StopPlay();
    }
    return 1;
}

void CNaviFunctionApp::FinishNavigation() {
    if (!g_pCoreData) {
        return;
    }
    Data_MapAltas_Save();
    StopNavi();
    g_obSystemFunctionApp.ChangeJob(kJobBrowseMap, -1, nullptr);
}
