#pragma once
// The thread process: its work runs on a POSIX thread of its own, one pass each time the frame
// thread steps it, while the process core keeps polling the process on the frame thread until the
// worker has finished. Worker and frame thread talk only through three semaphores: step (run a
// pass), stop (leave) and done (the worker has left). The worker is attached to the Java virtual
// machine, when one is loaded, for as long as it runs, so that host callbacks work from it.
//
// The worker runs DoProc, StepEnd and Wait of the object: a derived process whose DoProc uses
// members of its own stops the worker in its destructor (Terminate(0)) before they go away.
#include <pthread.h>

#include <atomic>
#include <memory>

#include "host/process_core.h"
#include "host/semaphore.h"

// GetStatus values.
enum ThreadProcessStatus {
    THREAD_STATUS_NEW = 0,       // right after Construct
    THREAD_STATUS_FINISHED = 1,  // no thread: idle, finished or stopped
    THREAD_STATUS_WAITING = 2,   // the worker waits for a step
    THREAD_STATUS_STEPPING = 3,  // the worker runs a pass
};

// Starts a thread as pthread_create with default attributes does; 0 on success.
using ThreadStarter = int (*)(pthread_t* thread, void* (*routine)(void*), void* argument);

class CThreadProcess : public CBaseProcess {
public:
    // Loop mode 0 runs one pass of work and ends the worker; any other value repeats passes.
    CThreadProcess(int id, int loopMode);
    ~CThreadProcess() override;

    void Construct(int reset) override;
    // Stops the worker; the base Terminate runs only when flag is non-zero.
    void Terminate(int flag) override;
    // Keeps running: the work is on the thread.
    int DoFunction() override;
    // Takes the worker's done signal when it has finished, then the base pass.
    void DoProcess() override;

    // On the worker: one pass of work; non-zero ends the worker's loop. The base takes a waiting
    // stop request and returns 1 for it, else returns 0.
    virtual int DoProc();
    // On the worker, after a pass whose DoProc returned 0.
    virtual void StepEnd();
    // On the worker, between passes: waits for the next step. Returns 1.
    virtual int Wait();

    // Starts the worker when there is none; it waits for the first Step. Returns 0, or -1 when the
    // semaphores or the thread could not be created (then there is no worker).
    int CreateT(int unused);
    // Lets a waiting worker run its next pass: 0, or -1 without a worker or when it is not waiting.
    int Step();
    // Asks the worker to leave and waits until it has finished its current pass. The time-out is
    // not used. Returns 0.
    int Stop(unsigned int timeout);
    // THREAD_STATUS_FINISHED without a worker, else the worker's status.
    int GetStatus() const;

    // Replaces the thread start (tests make it fail); null restores pthread_create.
    static void SetThreadStarter(ThreadStarter starter);

private:
    struct WorkerSignals {
        CUnnamedSemaphore step;
        CUnnamedSemaphore stop;
        CUnnamedSemaphore done;
        bool IsValid() const { return step.IsValid() && stop.IsValid() && done.IsValid(); }
    };

    static void* Proc(void* self);
    // The worker's life between its first step and its done signal.
    void RunPasses();
    // Joins the worker, which has signalled done, and forgets it.
    void JoinWorker();

    int m_nLoopMode;
    pthread_t m_thread{};
    bool m_bHasThread = false;
    // Written by the worker (Wait) and the frame thread (CreateT, Step, JoinWorker).
    std::atomic<unsigned char> m_nStatus{THREAD_STATUS_NEW};
    std::unique_ptr<WorkerSignals> m_pSignals;
};
