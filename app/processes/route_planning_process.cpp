#include "app/processes/route_planning_process.h"

#include <unistd.h>

#include "app/functions/data_function_app.h"
#include "app/core/foreground_job_process.h"
#include "app/functions/function_apps.h"
#include "app/processes/gps_status_prompts.h"
#include "app/processes/map_motion_target_data.h"
#include "app/processes/route_progress_view.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"
#include "app/core/wendax_core_data.h"
#include "guidance/route_ctrl.h"
#include "ui/scenes/scene_base.h"

namespace {

// The prompt that a route has been found.
constexpr int kRouteFoundPrompt = 3;
constexpr unsigned kSearchingPauseMicroseconds = 500;
constexpr int kNoProgress = -1;

// The latest percentage the search reported, until the frame thread hands it to the screen.
std::atomic<int> s_pendingProgress{kNoProgress};

// Hands a reported percentage to the planning screen when it is open.
void DeliverProgress() {
    const int percent = s_pendingProgress.exchange(kNoProgress, std::memory_order_acq_rel);
    if (percent == kNoProgress) {
        return;
    }
    CSceneBase* scene =
        g_obSceneFunctionApp.FindScene(static_cast<_ESceneID>(CRoutingPathProcess::kPlanningSceneID));
    if (auto* view = dynamic_cast<IRoutePlanProgressView*>(scene)) {
        view->SetRoutingProgress(percent);
    }
}

// The node the car drives toward on its matched road, or none without a matched road.
uint32_t RouteSearchNode(const SWendaxNaviState& state) {
    if (state.m_nMatchedLineId < 0 || state.m_nAheadNodeId < 0) {
        return SRtParamIn::kNoHeadingNode;
    }
    return static_cast<uint32_t>(state.m_nAheadNodeId);
}

}  // namespace

CRoutingPathProcess::CRoutingPathProcess() : CThreadProcess(kProcessID, 1) {}

CRoutingPathProcess::~CRoutingPathProcess() {
    CThreadProcess::Terminate(0);
}

void CRoutingPathProcess::RoutingProgressCallback(unsigned int done, unsigned int total) {
    if (total == 0) {
        return;
    }
    // Wide enough for every done value: done x 100 does not fit 32 bits beyond 42 million steps.
    const uint64_t percent = static_cast<uint64_t>(done) * 100u / total;
    s_pendingProgress.store(static_cast<int>(percent > 100u ? 100u : percent), std::memory_order_release);
}

int CRoutingPathProcess::DoFunction() {
    auto* core = TargetDataOf<CWendaxCoreData>(*this);
    if (!core || !core->m_Routing.naviState) {
        return PROCESS_CONTINUE;
    }
    SWendaxNaviState& state = *core->m_Routing.naviState;
    if (!state.m_nRouteState && core->m_RouteCtrl.IsRoutePlannerInNeed()) {
        state.m_nRouteState = 1;
        m_step.store(STEP_SCREEN_REQUESTED, std::memory_order_release);
    }
    AdvanceStep(*core, m_step.load(std::memory_order_acquire));
    return PROCESS_CONTINUE;
}

void CRoutingPathProcess::AdvanceStep(CWendaxCoreData& core, uint8_t step) {
    switch (step) {
        case STEP_SCREEN_REQUESTED:
            RequestScreen();
            break;
        case STEP_SEARCH_START:
            StartSearch(core);
            break;
        case STEP_SEARCHING:
            DeliverProgress();
            usleep(kSearchingPauseMicroseconds);
            break;
        case STEP_SEARCH_ENDED:
            FinishSearch(core);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            // One step per frame, so that the planning screen is drawn before the search starts.
            m_step.store(static_cast<uint8_t>(step + 1), std::memory_order_release);
            break;
        default:
            break;
    }
}

void CRoutingPathProcess::RequestScreen() {
    if (m_retryTimer.IsEnabled() && !m_retryTimer.TimeOut(1)) {
        return;
    }
    m_retryTimer.InitTime(TIMER_ENDLESS_LIFE, kRetrySeconds, 0);
    g_obSystemFunctionApp.ChangeJob(kJobRoutePlanProgress, -1, nullptr);
    m_step.store(2, std::memory_order_release);
}

void CRoutingPathProcess::StartSearch(CWendaxCoreData& core) {
    // The worker of the previous search may still be leaving; the next frame joins it.
    if (GetStatus() != THREAD_STATUS_FINISHED) {
        return;
    }
    m_pSearchRoute = &core.m_RouteCtrl;
    m_pSearchRoute->SetRouteSearchNode(RouteSearchNode(*core.m_Routing.naviState));
    m_bFinalAttempt = m_nFailures > kFailuresBeforeFinal ? 1 : 0;
    if (m_bFinalAttempt) {
        m_nFailures = 0;
    }
    s_pendingProgress.store(kNoProgress, std::memory_order_release);
    m_nSavedPriority = GetPriority();
    m_step.store(STEP_SEARCHING, std::memory_order_release);
    m_bThreadRunning.store(1);
    if (CreateT(0) != 0 || Step() != 0) {
        // No thread: the attempt counts as failed and is retried like one.
        m_bThreadRunning.store(0);
        m_nResult.store(-1);
        m_step.store(STEP_SEARCH_ENDED, std::memory_order_release);
        return;
    }
    g_ProcessCore.ChangePriority(this, PROCESS_PRIORITY_EXCLUSIVE, PROCESS_INSERT_BACK);
}

int CRoutingPathProcess::DoProc() {
    m_nResult.store(m_pSearchRoute->MakeRouting(nullptr, 0, &RoutingProgressCallback, m_bFinalAttempt));
    m_bThreadRunning.store(0);
    m_step.store(STEP_SEARCH_ENDED, std::memory_order_release);
    return 1;
}

void CRoutingPathProcess::FinishSearch(CWendaxCoreData& core) {
    DeliverProgress();
    TakeResult(core, m_nResult.load());
    // The failure report of route control, kept by the search thread, is shown from here.
    g_obDataFunctionApp.DispatchRouteResult();
    core.m_Routing.naviState->m_nRouteState = 0;
    if (core.m_ForegroundJobInfo.m_nRequestedJob == kJobRoutePlanProgress) {
        g_obSystemFunctionApp.GoBackJob();
    }
    m_step.store(STEP_IDLE, std::memory_order_release);
    g_ProcessCore.ChangePriority(this, m_nSavedPriority, PROCESS_INSERT_BACK);
}

void CRoutingPathProcess::TakeResult(CWendaxCoreData& core, int result) {
    SWendaxNaviState& state = *core.m_Routing.naviState;
    if (result == 1) {
        if (!state.m_bySilent) {
            GPSStatusPrompts().Sound_PostionDevice(core.GetActivePlaySound(), kRouteFoundPrompt);
        }
        state.m_bySilent = 0;
        m_nFailures = 0;
        m_retryTimer.InitTime(TIMER_ENDLESS_LIFE, kRetrySeconds, 0);
        return;
    }
    ++m_nFailures;
    if (m_bFinalAttempt) {
        core.m_RouteCtrl.ClearAllNodes();
        m_nFailures = 0;
    }
    m_retryTimer.InitTime(TIMER_ENDLESS_LIFE, kRetrySeconds, 1);
}
