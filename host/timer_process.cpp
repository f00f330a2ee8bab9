/*
 * Adds up frame deltas, counts lives down and runs a process step when an interval has passed. An
 * enabled CTimerUnit takes one delta per TimeOut call, from its own clock or the process core, so
 * a second call in the same frame would count the core's delta twice. CTimerProcess puts the life
 * and seed checks between a firing and DoFunction.
 */
#include "host/timer_process.h"

CTimerUnit::CTimerUnit(float life, float interval, int ownClock)
    : m_bEnabled(1), m_fLife(life), m_fInterval(interval), m_bOwnClock(ownClock) {
    if (m_bOwnClock) {
        // A clock never started would give the whole time since load as its first delta.
        m_clock.Timer(GETIMER_RESET);
        m_clock.Timer(GETIMER_START);
    }
}

CTimerUnit::CTimerUnit(int ownClock)
    : m_bEnabled(0), m_fLife(0.0f), m_fInterval(0.0f), m_bOwnClock(ownClock) {}

void CTimerUnit::InitTime(float life, float interval, int enabled) {
    m_clock.Timer(GETIMER_RESET);
    m_clock.Timer(GETIMER_START);
    m_fLife = life;
    m_fInterval = interval;
    m_bEnabled = enabled;
    m_fFrameTime = 0.0f;
    m_fDelta = 0.0f;
    m_fAccumulated = 0.0f;
}

int CTimerUnit::TimeOut(int reset) {
    if (!m_bEnabled) {
        return 0;
    }
    if (m_bOwnClock) {
        m_fDelta = m_clock.Timer(GETIMER_DELTA);
        m_fFrameTime = m_clock.Timer(GETIMER_ELAPSED);
    } else if (const CProcessCore* core = CBaseProcess::g_pProcessCore) {
        m_fDelta = core->GetFrameDelta();
        m_fFrameTime = core->GetFrameTime();
    } else {
        m_fDelta = 0.0f;
    }
    m_fAccumulated += m_fDelta;

    int fired = 0;
    // Fires at most once a call: with interval 0.5 and 0.4 accumulated, a delta of 0.3 gives 0.7,
    // fires and leaves 0.2, or 0 with reset. The life tested here does not yet include this
    // frame's delta.
    if (m_fLife > 0.0f && m_fAccumulated >= m_fInterval) {
        fired = 1;
        m_fAccumulated = reset ? 0.0f : m_fAccumulated - m_fInterval;
    }
    if (m_fLife != TIMER_ENDLESS_LIFE) {
        m_fLife -= m_fDelta;
    }
    return fired;
}

int CTimerUnit::EffectDealEndTime(SEffectTime* effect) {
    const CProcessCore* core = CBaseProcess::g_pProcessCore;
    if (!effect || !core) {
        return 0;
    }
    effect->fDelta = core->GetFrameDelta();
    effect->fFrameTime = core->GetFrameTime();
    effect->fElapsed += effect->fDelta;
    if (effect->fEndTime == TIMER_ENDLESS_LIFE) {
        return 0;
    }
    return effect->fElapsed >= effect->fEndTime ? 1 : 0;
}

CTimerProcess::CTimerProcess(int id, float life, float interval)
    : CBaseProcess(id), m_timer(life, interval, 0) {
    Construct(0);
}

void CTimerProcess::Construct(int reset) {
    // The constructor passes 0, since CBaseProcess(id) has already set up the base.
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_bTimeOutReset = 0;
}

void CTimerProcess::DoProcess() {
    if (!IsLive()) {
        return;
    }
    const int fired = m_timer.TimeOut(m_bTimeOutReset);
    // Checked before the step, so a firing in the frame that uses up the life is dropped.
    if (m_timer.GetLife() <= 0.0f) {
        EndProcess();
        return;
    }
    if (!MayRunStep()) {
        StopProcess();
        return;
    }
    if (fired && !ApplyStepResult(DoFunction())) {
        return;
    }
    RunLocalProcess();
}
