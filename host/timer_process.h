#pragma once
// Interval timers and the timer process. A timer follows the process core's frame clock (or a
// clock of its own), fires when its interval has passed and counts its life down; the timer
// process runs its step only when its timer fires and ends by itself when the life runs out.
// Timers are used on the frame thread only.
#include "host/process_core.h"
#include "host/time_core.h"

// A life that never ends and is never counted down.
constexpr float TIMER_ENDLESS_LIFE = 999999.0f;

// The timing of a visual effect run by a map process.
struct SEffectTime {
    float fEndTime;  // TIMER_ENDLESS_LIFE: never ends
    int nUnused;
    float fFrameTime;
    float fDelta;
    float fElapsed;
};

class CTimerUnit {
public:
    // Enabled, with the life and the interval. A timer with its own clock starts that clock.
    CTimerUnit(float life, float interval, int ownClock);
    // Disabled, life and interval 0.
    explicit CTimerUnit(int ownClock);

    // Resets and starts the own clock, stores life, interval and enabled flag, and clears the frame
    // time, delta and accumulated time; whether the timer has its own clock stays.
    void InitTime(float life, float interval, int enabled);
    // Advances the timer by one frame; 1 when it fired. On firing the accumulated time drops to 0
    // with reset set, else by one interval (a late frame is made up by later firings).
    int TimeOut(int reset);

    // Copies the core's frame time and delta into the record and adds the delta to its elapsed
    // time; 1 when the elapsed time has reached the end time (never for an endless effect).
    static int EffectDealEndTime(SEffectTime* effect);

    bool IsEnabled() const { return m_bEnabled != 0; }
    float GetLife() const { return m_fLife; }
    float GetFrameTime() const { return m_fFrameTime; }
    float GetDelta() const { return m_fDelta; }

private:
    int m_bEnabled;
    float m_fLife;
    float m_fInterval;
    float m_fFrameTime = 0.0f;
    float m_fDelta = 0.0f;
    float m_fAccumulated = 0.0f;
    int m_bOwnClock;
    CTimeCore m_clock;
};

// A process whose step (DoFunction) runs when its timer fires; a life of TIMER_ENDLESS_LIFE never
// ends, a life of 0 ends the process at its first pass without a step.
class CTimerProcess : public CBaseProcess {
public:
    CTimerProcess(int id, float life, float interval);

    void Construct(int reset) override;
    // Advances the timer; ends the process when its life is over, stops it when its seed is not
    // running, else runs the step when the timer fired, then the local process.
    void DoProcess() override;

    // With the flag set, a firing drops the accumulated time to 0 instead of by one interval.
    void EnableTimeOutReset(int flag) { m_bTimeOutReset = flag; }
    CTimerUnit& GetTimer() { return m_timer; }

private:
    CTimerUnit m_timer;
    int m_bTimeOutReset = 0;
};
