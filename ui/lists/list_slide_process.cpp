#include "ui/lists/list_slide_process.h"

#include "foundation/int_clamp.h"
#include "ui/lists/list_control.h"
#include "ui/lists/motion_steps.h"

namespace {

CBaseProcess* MakeListSlide(int distance, float duration) {
    return new CNUIListSlideProcess(distance, duration);
}

}  // namespace

CNUIListSlideProcess::CNUIListSlideProcess(int distance, float duration)
    : CTimerProcess(kProcessID, duration, 0.0f), m_fDuration(duration) {
    const motion::Stride stride = motion::StrideOf(distance);
    m_nDirection = stride.direction;
    m_nTotal = stride.length;
    m_nRemaining = stride.length;
}

void CNUIListSlideProcess::Register() {
    CNUIList::SetSlideProcessFactory(&MakeListSlide);
}

CNUIList* CNUIListSlideProcess::RunningList() const {
    const CProcessSeed* seed = GetSeed();
    if (!seed || seed->GetState() != SEED_RUNNING) {
        return nullptr;
    }
    return static_cast<CNUIList*>(motion::TargetData(*this));
}

void CNUIListSlideProcess::MoveList(CNUIList* list, int pixels) const {
    list->MoveWindow(ClampToInt(int64_t{m_nDirection} * pixels));
}

int CNUIListSlideProcess::DoFunction() {
    CNUIList* list = RunningList();
    if (!list) {
        return PROCESS_FINISHED;
    }
    const int travelled = motion::LinearTravel(m_nTotal, m_fDuration, GetTimer().GetLife());
    if (travelled < 1) {
        return PROCESS_CONTINUE;
    }
    const int remaining = m_nTotal - travelled;
    MoveList(list, m_nRemaining - remaining);
    m_nRemaining = remaining;
    return PROCESS_CONTINUE;
}

void CNUIListSlideProcess::EndProcess() {
    // The timer ends a slide before it looks at the seed: only a running slide has a list to move.
    if (CNUIList* list = RunningList()) {
        MoveList(list, m_nRemaining);
    }
    m_nRemaining = 0;
    CTimerProcess::EndProcess();
}
