/*
 * Turns a requested job into the active one in two steps. SetupJob picks the family's setup by the
 * top byte of the code, and only when that succeeds does CompleteSetup update the stack, the
 * active job and the background clearing, then notify the scenes. Both steps share the job info
 * reached through the process's target, so a setup can still read the job parameter and the job
 * being left.
 */
#include "app/core/foreground_job_process.h"

#include "app/core/foreground_job_info.h"
#include "app/functions/function_apps.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/core/wendax_core_data.h"
#include "ui/views/focus_manager.h"
#include "ui/scenes/scene_base.h"

SUIFocusObject g_MainMenuFocusObjects[kMainMenuFocusObjects] = {};
CFocusSubset g_obMainMenuFocusSubset(SCENE_MAIN_MENU, g_MainMenuFocusObjects, kMainMenuFocusObjects);

namespace {

// Jobs whose map covers the whole screen: the root need not clear its back buffer under them.
bool DrawsWholeScreen(uint32_t job) {
    return JobFamily(job) == JOB_FAMILY_NAVI || JobFamily(job) == JOB_FAMILY_BROWSER ||
           job == kJobRoutePlanProgress;
}

}  // namespace

CForegroundJobProcess::CForegroundJobProcess() : CBaseProcess(APP_PROCESS_FOREGROUND_JOB) {}

void CForegroundJobProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_bSetupDone = 1;
    m_bBrowseLayout = 0;
}

// Null while the process has no seed or the seed no target; callers check for it.
CForegroundJobInfo* CForegroundJobProcess::JobInfo() const {
    const CProcessSeed* seed = GetSeed();
    const CProcessTarget* target = seed ? seed->GetTarget() : nullptr;
    return target ? static_cast<CForegroundJobInfo*>(target->GetData()) : nullptr;
}

void* CForegroundJobProcess::JobParam() const {
    const CForegroundJobInfo* info = JobInfo();
    return info ? info->m_pJobParam : nullptr;
}

int CForegroundJobProcess::DoFunction() {
    CForegroundJobInfo* info = JobInfo();
    if (!info || info->m_nRequestedJob == info->m_nActiveJob) {
        return PROCESS_CONTINUE;
    }
    m_bSetupDone = 1;
    // Detached before the setup, so that a subset attached by the new screens is not dropped
    // again.
    g_obFocusManager.AttachSubset(nullptr);
    // Copied once: if the setup itself requests another job, this one is still recorded as active
    // and the next pass sees the difference.
    const uint32_t job = info->m_nRequestedJob;
    if (SetupJob(job)) {
        CompleteSetup(*info, job);
    }
    return PROCESS_CONTINUE;
}

void CForegroundJobProcess::CompleteSetup(CForegroundJobInfo& info, uint32_t job) {
    // Cleared only now because the setups read it through JobParam.
    info.m_pJobParam = nullptr;
    // With A, B, C on the stack and D active, going to B finds index 1 and removes 3 - 1 = 2
    // entries, leaving A; D is not pushed. The active job is pushed only when the new one is not
    // on the stack, and never when it is 0.
    if (info.m_bPush) {
        // Going forward to a job on the stack cuts the stack back to below it.
        const int index = info.FindStackJob(job, 0);
        if (index >= 0) {
            info.PopJobSize(info.GetCount() - index);
        } else if (info.m_nActiveJob != 0) {
            info.PushJob(info.m_nActiveJob);
        }
    }
    // Set again after the test above, so a cleared flag skips the push for one change only.
    info.m_bPush = 1;
    const uint32_t left = info.m_nActiveJob;
    info.m_nActiveJob = job;
    // Leaving comes before entering: between two map jobs the clearing must end up off.
    if (DrawsWholeScreen(left)) {
        g_obSceneFunctionApp.SceneFillBackground(1);
    }
    if (DrawsWholeScreen(job)) {
        g_obSceneFunctionApp.SceneFillBackground(0);
    }
    CSceneBase::UpdateNotifyEnvironment(256, static_cast<int>(left), static_cast<int>(job));
}

int CForegroundJobProcess::SetupJob(uint32_t job) {
    int done = 1;
    switch (JobFamily(job)) {
        case JOB_FAMILY_NAVI:
            done = SwitchJobToNavi(job);
            break;
        case JOB_FAMILY_MAIN:
            done = SwitchJobToMain(job);
            break;
        case JOB_FAMILY_SETTING:
            return SwitchJobToSetting(job);
        case JOB_FAMILY_SYSTEM:
            return SwitchJobToSystem(job);
        case JOB_FAMILY_TARGET:
            return SwitchJobToTarget(job);
        case JOB_FAMILY_HELP:
            return SwitchJobToHelp(job);
        case JOB_FAMILY_BROWSER:
            return SwitchJobToBrowser(job);
        case JOB_FAMILY_TRAVEL_BOOK_MENU:
            return SwitchJobToTravelBookMenu(job);
        case JOB_FAMILY_FIND:
            return SwitchJobToFind(job);
        case JOB_FAMILY_ROUTE_PLAN:
            return SwitchJobToRoutePlan(job);
        case JOB_FAMILY_CLAIM:
            return SwitchJobToClaim(job);
        case JOB_FAMILY_IME:
            return SwitchJobToIME(job);
        default:
            return 1;
    }
    // Navigation and the main menu are where the user starts over: nothing to go back to.
    CForegroundJobInfo* info = JobInfo();
    // A setup that failed keeps the stack, since the old job stays active. Clearing m_bPush stops
    // CompleteSetup from pushing the job being left onto the emptied stack.
    if (done && info) {
        info->PopAll();
        info->m_bPush = 0;
    }
    return done;
}
