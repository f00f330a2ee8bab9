/*
 * Compares the requested foreground job with a watched one on each step and acts on one scene when
 * they differ. SetDetectScene has to follow Construct, which clears the scene, job, mask and mode.
 */
#include "app/core/scene_detect_process.h"

#include "app/core/foreground_job_info.h"
#include "app/functions/process_function_app.h"
#include "ui/scenes/scene_base.h"

CSceneDetectProcess::CSceneDetectProcess() : CBaseProcess(APP_PROCESS_SCENE_DETECT) {}

void CSceneDetectProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_pScene = nullptr;
    m_nJob = 0;
    m_nMask = 0;
    m_eInvalidMode = SCENE_INVALID_NONE;
}

void CSceneDetectProcess::SetDetectScene(CSceneBase* scene, uint32_t job, uint32_t mask,
                                         _ESceneInvalidMode mode) {
    m_pScene = scene;
    m_nJob = job;
    m_nMask = mask;
    m_eInvalidMode = mode;
}

CForegroundJobInfo* CSceneDetectProcess::JobInfo() const {
    const CProcessSeed* seed = GetSeed();
    const CProcessTarget* target = seed ? seed->GetTarget() : nullptr;
    return target ? static_cast<CForegroundJobInfo*>(target->GetData()) : nullptr;
}

void CSceneDetectProcess::Invalidate() {
    switch (m_eInvalidMode) {
        case SCENE_INVALID_NONE:
            break;
        case SCENE_INVALID_DESTROY:
            m_pScene->DestroyScene(0);
            break;
        case SCENE_INVALID_HIDE:
            m_pScene->SetVisible(0);
            break;
        default:
            m_pScene->SetActive(0);
            break;
    }
}

int CSceneDetectProcess::DoFunction() {
    // The scene is alive while this runs: deleting it ends the instruction of the target the
    // process runs on, and a stopped process takes no step.
    const CForegroundJobInfo* info = JobInfo();
    if (!m_pScene || m_pScene->IsDestroyed() || !info) {
        return PROCESS_FINISHED;
    }
    const uint32_t job = info->m_nRequestedJob;
    // With mask 0x10 and watched job 0x11, a requested 0x11 does nothing, 0x12 acts on the scene
    // and continues, and 0x21 acts and finishes. A zero mask counts as present in every job.
    const bool hasMask = (job & m_nMask) == m_nMask;
    if (hasMask && job == m_nJob) {
        return PROCESS_CONTINUE;
    }
    // The watched job is not updated, so a process that continues applies the mode again on later
    // steps while the job differs. It does not show or reactivate the scene when the job returns.
    Invalidate();
    return hasMask ? PROCESS_CONTINUE : PROCESS_FINISHED;
}
