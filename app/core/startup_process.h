#pragma once
// The start-up process: loads the configuration, opens the map and prepares the map view on a
// thread of its own while the frame thread shows the start-up notice. What the frame thread owns
// (the process lists, the language string file, the route file) is touched only once the thread
// has finished, from the process's own step on the frame thread: there it loads the strings and
// the last route, starts the auto-save and the standard background processes the thread's
// results call for, and closes the start-up phase. So no lock is needed. While the thread runs
// the process is the only one the core runs (exclusive priority), and it polls without waiting.
#include <atomic>

#include "host/thread_process.h"

class CStartupProcess final : public CThreadProcess {
public:
    static constexpr int kProcessID = 257;

    explicit CStartupProcess(int id = kProcessID);
    ~CStartupProcess() override;

    void Construct(int reset) override;
    // Frame thread: starts the thread at the first pass, then polls (without waiting) until it
    // has finished; then does the frame thread's part of the start-up and ends.
    int DoFunction() override;
    // Start-up thread: the loading steps. Returns 1 (one pass).
    int DoProc() override;
    int Wait() override { return 1; }

    // How far the thread got.
    enum EStage : int {
        STAGE_NOTHING = 0,     // the data set could not be set up
        STAGE_DATA_READY = 1,  // configuration loaded; the map did not open
        STAGE_MAP_READY = 2,   // map opened, view prepared
    };

private:
    // The frame thread's part, once the thread has finished.
    void FinishOnFrameThread();
    // The standard background processes, in start order; stops at the first that fails.
    static int InitProcess();

    int m_bThreadStarted = 0;
    std::atomic<int> m_nStage{STAGE_NOTHING};
};
