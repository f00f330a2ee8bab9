#pragma once
// CSceneDetectProcess: makes a scene go away once the foreground job differs from the one it was
// opened for. It runs on the scene's own process target, whose data is the core data's job info,
// so it ends with the scene.
#include <cstdint>

#include "app/functions/scene_function_app.h"
#include "host/process_core.h"

class CForegroundJobInfo;

class CSceneDetectProcess : public CBaseProcess {
public:
    CSceneDetectProcess();

    void Construct(int reset) override;
    // Ends once the scene is gone or being destroyed. While the requested job has every bit of
    // the mask and equals the watched job nothing happens; otherwise the scene is destroyed,
    // hidden or deactivated by the mode, and the process stays only while the job has every bit
    // of the mask.
    int DoFunction() override;

    void SetDetectScene(CSceneBase* scene, uint32_t job, uint32_t mask, _ESceneInvalidMode mode);
    CSceneBase* GetDetectScene() const { return m_pScene; }
    uint32_t GetDetectJob() const { return m_nJob; }
    uint32_t GetDetectMask() const { return m_nMask; }
    _ESceneInvalidMode GetInvalidMode() const { return m_eInvalidMode; }

private:
    CForegroundJobInfo* JobInfo() const;
    void Invalidate();

    CSceneBase* m_pScene = nullptr;
    uint32_t m_nJob = 0;
    uint32_t m_nMask = 0;
    _ESceneInvalidMode m_eInvalidMode = SCENE_INVALID_NONE;
};
