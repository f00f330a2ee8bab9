#pragma once
// The framework's clock: float seconds that can be reset, paused, stepped and read as elapsed
// time or as the delta since the last reading. The process core carries one as its frame clock;
// timers with a clock of their own carry another.

// The commands of CTimeCore::Timer.
enum GETIMER_COMMAND {
    GETIMER_RESET = 0,
    GETIMER_START = 1,  // start, or resume after a pause
    GETIMER_PAUSE = 2,
    GETIMER_STEP = 3,  // moves a standing clock forward by 0.1 s
    GETIMER_NOW = 4,
    GETIMER_ELAPSED = 5,
    GETIMER_DELTA = 6,
};

// Seconds of the monotonic clock (MGetTickCount) since the framework first read it. Counting from
// the first reading keeps the float fine-grained (a frame's few milliseconds stay visible for days)
// and the unsigned difference carries the tick counter across its wrap.
float MProcessClockSeconds();
// The tick MProcessClockSeconds counts from (a test's fake tick source starts there).
unsigned int MProcessClockBaseTick();

class CTimeCore {
public:
    CTimeCore() = default;

    // Runs one GETIMER_COMMAND; returns 0 for the commands that set the clock, the time for the
    // readings, -1 for an unknown command.
    float Timer(int command);

    bool IsPaused() const { return m_nPaused != 0; }

private:
    // The clock value, or the standing time while the clock is paused or stepped.
    float Now() const;

    int m_nPaused = 1;
    float m_fPreviousStamp = 0.0f;
    float m_fOrigin = 0.0f;
    float m_fPauseTime = 0.0f;
    // True while the clock stands at m_fPauseTime (after a pause or a step, until a reset or resume).
    bool m_bStanding = false;
};
