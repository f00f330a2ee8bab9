/*
 * Turns the tick counter into float seconds and keeps clocks on top of them. A running CTimeCore
 * reads the process clock, a standing one its stored pause time. Elapsed time counts from the
 * origin, a delta from the previous stamp.
 */
#include "host/time_core.h"

#include "foundation/tick_clock.h"

namespace {

constexpr float kStepSeconds = 0.1f;

}  // namespace

unsigned int MProcessClockBaseTick() {
    static const unsigned int base = MGetTickCount();
    return base;
}

float MProcessClockSeconds() {
    // Fetched before the current tick: in the other order the first call could subtract a later
    // base and wrap to a huge value.
    const unsigned int base = MProcessClockBaseTick();
    const unsigned int elapsedMs = MGetTickCount() - base;
    // Division rounds correctly: whole multiples of 1/8 s stay exact.
    return static_cast<float>(elapsedMs / 1000.0);
}

float CTimeCore::Now() const {
    return m_bStanding ? m_fPauseTime : MProcessClockSeconds();
}

float CTimeCore::Timer(int command) {
    switch (command) {
        case GETIMER_RESET: {
            const float now = Now();
            m_nPaused = 0;
            m_fPreviousStamp = now;
            m_fOrigin = now;
            m_fPauseTime = 0.0f;
            m_bStanding = false;
            return 0.0f;
        }
        case GETIMER_START: {
            const float now = MProcessClockSeconds();
            if (m_nPaused) {
                // Skips the pause: paused at 5 s and resumed at 8 s, the origin moves by 3, so
                // elapsed time continues where it stopped.
                m_fOrigin += now - m_fPauseTime;
            }
            m_nPaused = 0;
            m_fPreviousStamp = now;
            m_fPauseTime = 0.0f;
            m_bStanding = false;
            return 0.0f;
        }
        case GETIMER_PAUSE: {
            // When already paused this is the standing time, so a second pause leaves the clock
            // where it stands.
            const float now = Now();
            m_nPaused = 1;
            m_fPreviousStamp = now;
            m_fPauseTime = now;
            m_bStanding = true;
            return 0.0f;
        }
        case GETIMER_STEP:
            m_fPauseTime += kStepSeconds;
            m_bStanding = true;
            return 0.0f;
        case GETIMER_NOW:
            return MProcessClockSeconds();
        case GETIMER_ELAPSED:
            return Now() - m_fOrigin;
        case GETIMER_DELTA: {
            const float now = Now();
            const float delta = now - m_fPreviousStamp;
            m_fPreviousStamp = now;
            return delta;
        }
        default:
            return -1.0f;
    }
}
