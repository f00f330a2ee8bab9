#include "ui/tools/repeat_down_process.h"

#include "ui/tools/mouse_tool.h"
#include "ui/scenes/scene_base.h"

namespace {

constexpr unsigned int kLeftButtonOnly = 1;

}  // namespace

CNUIRepeatDownProcess::CNUIRepeatDownProcess() : CBaseProcess(kProcessID) {}

void CNUIRepeatDownProcess::StepHeld(CSceneBase* capture, unsigned int flags) {
    if (!m_RepeatTimer.IsEnabled()) {
        m_bRepeating = false;
        m_RepeatTimer.InitTime(TIMER_ENDLESS_LIFE, kFirstDelay, 1);
        return;
    }
    // Without reset a late frame is made up by the next firing, so repeats keep their pace.
    if (!m_RepeatTimer.TimeOut(0)) {
        return;
    }
    if (!m_bRepeating) {
        m_bRepeating = true;
        m_RepeatTimer.InitTime(TIMER_ENDLESS_LIFE, kRepeatInterval, 1);
        return;
    }
    capture->OnRepeatDown(flags, CMouseTool::c_last);
}

int CNUIRepeatDownProcess::DoFunction() {
    CSceneBase* capture = FGEGetCapture();
    const unsigned int flags = CMouseTool::c_nDownFlags;
    if (capture && capture == m_pLastCapture && flags == kLeftButtonOnly && m_nLastFlags == kLeftButtonOnly) {
        StepHeld(capture, flags);
    } else if (capture) {
        // Without a capture the timer keeps its state; the next frame with one switches it off.
        m_RepeatTimer.InitTime(0.0f, 0.0f, 0);
    }
    m_pLastCapture = capture;
    m_nLastFlags = flags;
    return PROCESS_CONTINUE;
}
