/*
 * Tests processes that run their step on a timer, and the timer units beneath them. A listed
 * process notes the frame number of each step, and tests feed frames of a chosen length and
 * compare the firing frames. Others call a timer unit directly to check its own clock, its life
 * and the end of an effect. Frame lengths are multiples of 125 ms, which binary floats hold
 * exactly, so sums meet their limits without rounding.
 */
#include "host/timer_process.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fixtures/process_harness.h"

namespace {

// A timer process that records the frame number of every step and reports its deletion.
class CCountingTimerProcess : public CTimerProcess {
public:
    CCountingTimerProcess(float life, float interval, const int* frame, std::vector<int>* steps,
                          bool* deleted)
        : CTimerProcess(270, life, interval), m_frame(frame), m_steps(steps), m_deleted(deleted) {}
    // Lets a test learn of the deletion without touching the process pointer, which is no longer
    // valid then.
    ~CCountingTimerProcess() override { *m_deleted = true; }

    // Never asks to end, so when a process does end, its timer or its seed is the cause.
    int DoFunction() override {
        m_steps->push_back(*m_frame);
        return PROCESS_CONTINUE;
    }

private:
    const int* m_frame;
    std::vector<int>* m_steps;
    bool* m_deleted;
};

class TimerProcessTest : public ::testing::Test {
protected:
    CCountingTimerProcess* List(float life, float interval) {
        return fixtures::ListWithRunningSeed(
            new CCountingTimerProcess(life, interval, &frame, &steps, &deleted), 4);
    }
    void Frames(int count, unsigned int ms) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so the first frame is recorded as 1.
            ++frame;
            session.Frame(ms);
        }
    }

    int frame = 0;
    std::vector<int> steps;
    bool deleted = false;
    // Declared last and so destroyed first: a process deleted while the session closes can still
    // write to the members above.
    fixtures::ProcessCoreSession session;
};

TEST_F(TimerProcessTest, LateFramesAreMadeUpUnlessTheTimeOutResets) {
    struct Case {
        int reset;
        std::vector<int> firingFrames;
    };
    // Three frames of 0.375 give 1.125, which fires. Without reset the extra 0.125 is kept, so
    // frame 6 reaches 1.25 and frame 8 exactly 1.0. With reset the extra is dropped and each
    // firing takes three full frames.
    const Case cases[] = {
        {0, {3, 6, 8}},  // accumulated 1.125, 1.25 and 1.0 at the firings
        {1, {3, 6, 9}},
    };
    for (const Case& c : cases) {
        frame = 0;
        steps.clear();
        CCountingTimerProcess* process = List(TIMER_ENDLESS_LIFE, 1.0f);
        process->EnableTimeOutReset(c.reset);
        Frames(9, 375);
        EXPECT_EQ(steps, c.firingFrames) << "reset " << c.reset;
        // Removed before the next row, since a process left listed would add its steps to the same
        // list.
        g_ProcessCore.DeleteProcess(process);
    }
}

TEST_F(TimerProcessTest, LifeDecidesWhenTheProcessEnds) {
    struct Case {
        const char* name;
        float life;
        float interval;
        int frames;
        unsigned int frameMs;
        std::vector<int> steps;
        bool ended;
    };
    // Life is checked before firing. With life and interval both 1.0 they fall due together on
    // frame 2, and the process ends without a step. With life 1.5 it fires on frame 2 and ends on
    // frame 3.
    const Case cases[] = {
        {"endless", TIMER_ENDLESS_LIFE, 1.0f, 6, 500, {2, 4, 6}, false},
        {"zero life", 0.0f, 0.0f, 1, 125, {}, true},
        {"runs out as it fires", 1.0f, 1.0f, 2, 500, {}, true},
        {"runs out after firing", 1.5f, 1.0f, 3, 500, {2}, true},
    };
    for (const Case& c : cases) {
        frame = 0;
        steps.clear();
        deleted = false;
        CCountingTimerProcess* process = List(c.life, c.interval);
        Frames(c.frames, c.frameMs);
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(deleted, c.ended) << c.name;
        // The process may be touched only if it was not deleted. The one row that gets here is
        // endless, and its life must not have been counted down.
        if (!deleted) {
            EXPECT_EQ(process->GetTimer().GetLife(), c.life) << c.name;
            g_ProcessCore.DeleteProcess(process);
        }
    }
}

TEST_F(TimerProcessTest, DisabledTimerNeverFiresNorCountsDown) {
    CCountingTimerProcess* process = List(2.0f, 0.5f);
    process->GetTimer().InitTime(2.0f, 0.5f, 0);
    // Five seconds pass, well beyond the life of 2.0, so a timer still counting would have ended
    // the process.
    Frames(10, 500);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(deleted);
    EXPECT_EQ(process->GetTimer().GetLife(), 2.0f);
}

TEST_F(TimerProcessTest, StoppedSeedStopsTheProcessWithoutItsStep) {
    CCountingTimerProcess* process = List(TIMER_ENDLESS_LIFE, 0.0f);
    process->GetSeed()->Assign(SEED_STOPPED);
    Frames(1, 125);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(deleted);
}

TEST_F(TimerProcessTest, TimerWithItsOwnClockRunsWhileTheCoreIsPaused) {
    CTimerUnit timer(1);
    timer.InitTime(1.0f, 0.5f, 1);
    // Stops the core's time, while frames still advance a timer built with its own clock: 0.25
    // after one frame, then 0.5, which fires and takes 0.5 off the life.
    g_ProcessCore.Timer(GETIMER_PAUSE);
    session.Frame(250);
    EXPECT_EQ(timer.TimeOut(0), 0);
    EXPECT_FLOAT_EQ(timer.GetDelta(), 0.25f);
    session.Frame(250);
    EXPECT_EQ(timer.TimeOut(0), 1);
    EXPECT_FLOAT_EQ(timer.GetFrameTime(), 0.5f);
    EXPECT_FLOAT_EQ(timer.GetLife(), 0.5f);

    CTimerUnit coreTimer(1.0f, 0.5f, 0);
    session.Frame(250);
    EXPECT_EQ(coreTimer.TimeOut(0), 0);
    // The unchanged life shows that no time reached this timer during the pause.
    EXPECT_FLOAT_EQ(coreTimer.GetLife(), 1.0f);
}

TEST_F(TimerProcessTest, EffectEndsWhenItsElapsedTimeReachesTheEndTime) {
    struct Case {
        float endTime;
        std::vector<int> results;
    };
    const Case cases[] = {
        {0.75f, {0, 1, 1}},
        {TIMER_ENDLESS_LIFE, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SEffectTime effect{c.endTime, 0, 0.0f, 0.0f, 0.0f};
        std::vector<int> results;
        for (size_t i = 0; i < c.results.size(); ++i) {
            session.Frame(375);
            results.push_back(CTimerUnit::EffectDealEndTime(&effect));
        }
        EXPECT_EQ(results, c.results) << c.endTime;
        // The elapsed time grows in the endless row too, although that effect never ends.
        EXPECT_FLOAT_EQ(effect.fElapsed, 1.125f);
        EXPECT_FLOAT_EQ(effect.fDelta, 0.375f);
        EXPECT_FLOAT_EQ(effect.fFrameTime, g_ProcessCore.GetFrameTime());
    }
    EXPECT_EQ(CTimerUnit::EffectDealEndTime(nullptr), 0);
}

}  // namespace
