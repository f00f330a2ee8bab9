#pragma once
// CNUIRepeatDownProcess: repeats the action of a held button. While the left button stays down
// on the scene that holds the pointer capture, the scene gets OnRepeatDown first 0.7 s after the
// press and then every 0.1 s; a release, another button or the capture passing to another scene
// starts the delay over. The application starts it once as a system process; it never ends.
#include "host/timer_process.h"

class CSceneBase;

class CNUIRepeatDownProcess : public CBaseProcess {
public:
    static constexpr int kProcessID = 8200;
    // The wait before the first repeat (counted from the first frame that sees the button held)
    // and between repeats.
    static constexpr float kFirstDelay = 0.6f;
    static constexpr float kRepeatInterval = 0.1f;

    CNUIRepeatDownProcess();
    ~CNUIRepeatDownProcess() override = default;

    int DoFunction() override;

private:
    // One frame with the left button held on the same scene as the frame before.
    void StepHeld(CSceneBase* capture, unsigned int flags);

    CTimerUnit m_RepeatTimer{1};
    // Set once the first delay has passed: the timer then runs at the repeat interval.
    bool m_bRepeating = false;
    CSceneBase* m_pLastCapture = nullptr;
    unsigned int m_nLastFlags = 0;
};
