/*
 * Tests worker threads owned by process objects, both driven directly and through the process
 * core's frames. A worker is created, then waits until Step lets it run a pass; Stop ends it.
 * Semaphores hold a pass open so that a test can look at the state in between, and Eventually
 * waits for what the worker does in its own time. A fake Java virtual machine counts how often
 * workers attach and detach.
 */
#include "host/thread_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "host/host_bridge.h"
#include "tests/fixtures/process_harness.h"

namespace {

using namespace std::chrono_literals;

// Polls the condition for up to two seconds.
template <typename Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // The condition is tested before the deadline, so it is checked at least once however late the
    // thread gets to run.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A virtual machine stand-in that counts the worker threads attached to it and detached from it.
class FakeVirtualMachine {
public:
    // The counters are static because the JNI table takes plain functions, so each new object
    // resets them. g_jni_vm points into this object, which therefore has to outlive the workers;
    // tests declare it first so that it is destroyed last.
    FakeVirtualMachine() {
        s_attaches = 0;
        s_detaches = 0;
        s_attachedOnCaller = false;
        s_caller = std::this_thread::get_id();
        m_functions.AttachCurrentThread = &Attach;
        m_functions.DetachCurrentThread = &Detach;
        m_vm.functions = &m_functions;
        g_jni_vm = &m_vm;
    }
    ~FakeVirtualMachine() { g_jni_vm = nullptr; }
    FakeVirtualMachine(const FakeVirtualMachine&) = delete;
    FakeVirtualMachine& operator=(const FakeVirtualMachine&) = delete;

    // Atomic, because workers write these while the test thread reads them.
    static inline std::atomic<int> s_attaches{0};
    static inline std::atomic<int> s_detaches{0};
    static inline std::atomic<bool> s_attachedOnCaller{false};

private:
    static jint JNICALL Attach(JavaVM*, void** env, void*) {
        // Once true, this stays true, so a single attach on the test's own thread is not hidden by
        // later ones.
        s_attachedOnCaller = s_attachedOnCaller || std::this_thread::get_id() == s_caller;
        *env = nullptr;
        ++s_attaches;
        return JNI_OK;
    }
    static jint JNICALL Detach(JavaVM*) {
        ++s_detaches;
        return JNI_OK;
    }

    static inline std::thread::id s_caller;
    JNIInvokeInterface_ m_functions{};
    JavaVM m_vm{};
};

// A worker that counts its passes; a pass can be held at a gate the test opens.
class CCountingWorker : public CThreadProcess {
public:
    explicit CCountingWorker(int loopMode, CUnnamedSemaphore* gate = nullptr)
        : CThreadProcess(280, loopMode), m_gate(gate) {}
    // The worker must end here, while DoProc and the members it uses still exist. By the time the
    // base destructor runs they are gone.
    ~CCountingWorker() override { Terminate(0); }

    // Runs on the worker thread. passStarted is set before the gate and passes is counted after
    // it, so passStarted with passes still 0 means that a pass is being held.
    int DoProc() override {
        passStarted = true;
        if (m_gate) {
            m_gate->Wait();
        }
        ++passes;
        return 0;
    }

    std::atomic<bool> passStarted{false};
    std::atomic<int> passes{0};

private:
    // Not owned, and null when passes run freely. The gate must outlive the worker.
    CUnnamedSemaphore* m_gate;
};

// The usual life of a thread process: the first step starts the worker, later steps watch it
// and finish once it has finished.
class COneShotJob : public CCountingWorker {
public:
    COneShotJob(CUnnamedSemaphore* gate, bool* deleted) : CCountingWorker(0, gate), m_deleted(deleted) {}
    ~COneShotJob() override { *m_deleted = true; }

    int DoFunction() override {
        if (!m_started) {
            m_started = true;
            createResult = CreateT(0);
            // CreateT leaves the worker waiting, so this Step is what starts its only pass.
            Step();
            return PROCESS_CONTINUE;
        }
        statusesSeen.push_back(GetStatus());
        return GetStatus() == THREAD_STATUS_FINISHED ? PROCESS_FINISHED : PROCESS_CONTINUE;
    }

    // Starts at 1, which is neither the 0 of success nor the -1 of failure, so a step that never
    // ran is noticed.
    int createResult = 1;
    std::vector<int> statusesSeen;

private:
    bool m_started = false;
    bool* m_deleted;
};

// Takes the place of pthread_create: the nonzero result reports failure, and no thread is started.
int FailToStart(pthread_t*, void* (*)(void*), void*) {
    return 11;
}

TEST(ThreadProcessTest, OneShotWorkerRunsOnePassAttachedAndIsSeenFinishedAtTheNextPass) {
    FakeVirtualMachine vm;
    fixtures::ProcessCoreSession session;
    CUnnamedSemaphore gate;
    bool deleted = false;
    COneShotJob* job = fixtures::ListWithRunningSeed(new COneShotJob(&gate, &deleted), 4);
    session.Frame(125);
    EXPECT_EQ(job->createResult, 0);
    ASSERT_TRUE(Eventually([&] { return job->passStarted.load(); }));
    session.Frame(125);
    session.Frame(125);
    EXPECT_EQ(job->statusesSeen, (std::vector<int>{THREAD_STATUS_STEPPING, THREAD_STATUS_STEPPING}));

    // The worker detaches as its very last act: the next pass must see it finished.
    gate.Post();
    ASSERT_TRUE(Eventually([] { return FakeVirtualMachine::s_detaches == 1; }));
    // Read before the next frame, because that frame deletes the job and leaves the pointer
    // dangling.
    EXPECT_EQ(job->passes, 1);
    session.Frame(125);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(FakeVirtualMachine::s_attaches, 1);
    EXPECT_FALSE(FakeVirtualMachine::s_attachedOnCaller);
}

TEST(ThreadProcessTest, RepeatingWorkerRunsAPassPerStepAndStopsWhileWaiting) {
    CCountingWorker worker(1);
    EXPECT_EQ(worker.GetStatus(), THREAD_STATUS_FINISHED);
    ASSERT_EQ(worker.CreateT(0), 0);
    EXPECT_EQ(worker.GetStatus(), THREAD_STATUS_WAITING);
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_EQ(worker.Step(), 0);
        // The pass is counted before the worker goes back to waiting, so both conditions are
        // needed before the next Step or Stop.
        ASSERT_TRUE(
            Eventually([&] { return worker.passes == pass && worker.GetStatus() == THREAD_STATUS_WAITING; }));
    }
    EXPECT_EQ(worker.Stop(0), 0);
    EXPECT_EQ(worker.GetStatus(), THREAD_STATUS_FINISHED);
    EXPECT_EQ(worker.Step(), -1);
    // Stop woke the waiting worker without giving it another pass.
    EXPECT_EQ(worker.passes, 2);

    // A finished worker can be started again.
    ASSERT_EQ(worker.CreateT(0), 0);
    // The pass count carries over from the first worker, so the next pass is the third.
    ASSERT_EQ(worker.Step(), 0);
    EXPECT_TRUE(Eventually([&] { return worker.passes == 3; }));
}

TEST(ThreadProcessTest, StopWithoutAWorkerReturnsAtOnceAndStopBeforeTheFirstStepRunsNoPass) {
    CCountingWorker worker(1);
    EXPECT_EQ(worker.Stop(0), 0);
    EXPECT_EQ(worker.Step(), -1);
    ASSERT_EQ(worker.CreateT(0), 0);
    EXPECT_EQ(worker.Stop(0), 0);
    EXPECT_EQ(worker.passes, 0);
    EXPECT_EQ(worker.GetStatus(), THREAD_STATUS_FINISHED);
}

TEST(ThreadProcessTest, StopWaitsForThePassInProgress) {
    CUnnamedSemaphore gate;
    CCountingWorker worker(1, &gate);
    ASSERT_EQ(worker.CreateT(0), 0);
    ASSERT_EQ(worker.Step(), 0);
    ASSERT_TRUE(Eventually([&] { return worker.passStarted.load(); }));
    // Stop blocks the test thread until the pass ends, so another thread has to open the gate. If
    // Stop returned early, passes would still be 0 on the check right after it.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(50ms);
        gate.Post();
    });
    worker.Stop(0);
    EXPECT_EQ(worker.passes, 1);
    // The opener uses the local gate, and destroying a std::thread that was not joined ends the
    // program.
    opener.join();
}

TEST(ThreadProcessTest, CreateReportsAThreadThatCouldNotStart) {
    CCountingWorker worker(0);
    CThreadProcess::SetThreadStarter(&FailToStart);
    EXPECT_EQ(worker.CreateT(0), -1);
    // The starter is shared by all thread processes. Null brings back the normal one, as the
    // successful CreateT below shows.
    CThreadProcess::SetThreadStarter(nullptr);
    EXPECT_EQ(worker.GetStatus(), THREAD_STATUS_FINISHED);
    EXPECT_EQ(worker.Step(), -1);

    ASSERT_EQ(worker.CreateT(0), 0);
    ASSERT_EQ(worker.Step(), 0);
    EXPECT_TRUE(Eventually([&] { return worker.passes == 1; }));
}

TEST(ThreadProcessTest, StoppedSeedDeletesTheProcessAndEndsItsWaitingWorker) {
    FakeVirtualMachine vm;
    fixtures::ProcessCoreSession session;
    CCountingWorker* worker = fixtures::ListWithRunningSeed(new CCountingWorker(1), 4);
    ASSERT_EQ(worker->CreateT(0), 0);
    ASSERT_EQ(worker->Step(), 0);
    ASSERT_TRUE(Eventually([&] { return worker->GetStatus() == THREAD_STATUS_WAITING; }));
    worker->GetSeed()->Assign(SEED_STOPPED);
    session.Frame(125);
    EXPECT_EQ(g_ProcessCore.FindProcess(280, 0, 1), nullptr);
    // Checked without polling: the frame returns only after the worker has ended and detached. The
    // worker pointer is dangling by now.
    EXPECT_EQ(FakeVirtualMachine::s_detaches, 1);
}

}  // namespace

// Before the map closes at shut-down, the process core stops every worker still running, waiting
// for a pass in progress; the processes stay listed for the rest of the shut-down.
TEST(ThreadProcessTest, StopThreadWorkersEndsEveryRunningWorkerAndKeepsTheProcesses) {
    fixtures::ProcessCoreSession session;
    CUnnamedSemaphore gate;
    bool deleted = false;
    COneShotJob* job = fixtures::ListWithRunningSeed(new COneShotJob(&gate, &deleted), 4);
    session.Frame(125);
    ASSERT_TRUE(Eventually([&] { return job->passStarted.load(); }));
    std::thread opener([&gate] {
        std::this_thread::sleep_for(50ms);
        gate.Post();
    });
    // Returns the number of workers it stopped: 1 here, and 0 on the second call, when none is
    // left. The job itself is not deleted, so reading it afterwards is valid.
    EXPECT_EQ(g_ProcessCore.StopThreadWorkers(), 1);
    opener.join();
    EXPECT_EQ(job->passes, 1);
    EXPECT_EQ(job->GetStatus(), THREAD_STATUS_FINISHED);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(g_ProcessCore.StopThreadWorkers(), 0);
}
