#pragma once
// CRoutingPathProcess: plans the route in the background. Each frame it watches route control;
// when targets exist without a planned leg it asks for the route-planning screen, lets the screen
// settle for a few frames, then runs route control's search on a thread of its own while it holds
// the exclusive priority, so that the scheduler runs nothing else. When the search has ended it
// gives the result its consequences on the frame thread (prompt, retry, failure report) and goes
// back to the previous job. A failed search is tried again 10 s later, up to six attempts in all;
// the last failure clears the route nodes.
//
// Threads: the search thread only runs the search and records its result and progress (atomics);
// everything that touches the scene tree, the scheduler, the route file or the prompts runs on the
// frame thread. Its target data is the core data.
#include <atomic>
#include <cstdint>

#include "host/thread_process.h"
#include "host/timer_process.h"

class CRouteCtrl;
class CWendaxCoreData;

class CRoutingPathProcess final : public CThreadProcess {
public:
    static constexpr int kProcessID = 282;
    // The scene whose progress the search feeds: the route-planning screen.
    static constexpr int kPlanningSceneID = 3143;
    // Failures counted before the final attempt.
    static constexpr int kFailuresBeforeFinal = 4;
    static constexpr float kRetrySeconds = 10.0f;

    enum EStep : uint8_t {
        STEP_IDLE = 0,
        STEP_SCREEN_REQUESTED = 1,
        STEP_SEARCH_START = 6,
        STEP_SEARCHING = 7,
        STEP_SEARCH_ENDED = 9,
    };

    CRoutingPathProcess();
    // Waits for a running search to end before the members go.
    ~CRoutingPathProcess() override;

    int DoFunction() override;
    // On the search thread: one search, then the worker leaves.
    int DoProc() override;

    // The search's progress callback (search thread): done of total steps; a total of 0 is ignored.
    static void RoutingProgressCallback(unsigned int done, unsigned int total);

    int GetStep() const { return m_step.load(std::memory_order_acquire); }
    int GetFailureCount() const { return m_nFailures; }
    bool IsRetryPending() const { return m_retryTimer.IsEnabled(); }
    bool IsThreadRunning() const { return m_bThreadRunning.load() != 0; }

private:
    void AdvanceStep(CWendaxCoreData& core, uint8_t step);
    // Step 1: waits for the retry time, then asks for the planning screen.
    void RequestScreen();
    // Step 6: presets the search and starts the thread.
    void StartSearch(CWendaxCoreData& core);
    // Step 9: the result's consequences, then back to idle.
    void FinishSearch(CWendaxCoreData& core);
    void TakeResult(CWendaxCoreData& core, int result);

    std::atomic<uint8_t> m_step{STEP_IDLE};
    unsigned char m_nSavedPriority = 4;
    std::atomic<int> m_bThreadRunning{0};
    int m_nFailures = 0;
    int m_bFinalAttempt = 0;
    std::atomic<int> m_nResult{0};
    CRouteCtrl* m_pSearchRoute = nullptr;  // set before the thread starts
    CTimerUnit m_retryTimer{1};
};
