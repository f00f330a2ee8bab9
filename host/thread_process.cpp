/*
 * Runs a process's work on its own thread, in passes released by the frame thread. CreateT starts
 * a worker that blocks until Step posts its semaphore; RunPasses then does a pass and either waits
 * again or leaves by posting done. The frame thread collects a finished worker in DoProcess, or
 * forces the end with Stop, and both join it through JoinWorker. The semaphores exist only between
 * CreateT and that join, so m_bHasThread is checked before they are used.
 */
#include "host/thread_process.h"

#include "host/host_bridge.h"

namespace {

int StartPosixThread(pthread_t* thread, void* (*routine)(void*), void* argument) {
    return pthread_create(thread, nullptr, routine, argument);
}

ThreadStarter g_thread_starter = StartPosixThread;

// Attaches the calling thread to the loaded virtual machine for the life of the object; does
// nothing when no virtual machine is loaded or the attach fails.
class JvmThreadAttachment {
public:
    JvmThreadAttachment() : m_vm(JNI_GetVM()) {
        JNIEnv* env = nullptr;
        // Clearing m_vm after a failed attach keeps the destructor from detaching a thread that
        // was not attached here.
        if (m_vm && m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            m_vm = nullptr;
        }
    }
    ~JvmThreadAttachment() {
        if (m_vm) {
            m_vm->DetachCurrentThread();
        }
    }
    JvmThreadAttachment(const JvmThreadAttachment&) = delete;
    JvmThreadAttachment& operator=(const JvmThreadAttachment&) = delete;

private:
    JavaVM* m_vm;
};

}  // namespace

void CThreadProcess::SetThreadStarter(ThreadStarter starter) {
    g_thread_starter = starter ? starter : StartPosixThread;
}

CThreadProcess::CThreadProcess(int id, int loopMode) : CBaseProcess(id), m_nLoopMode(loopMode) {
    Construct(0);
}

CThreadProcess::~CThreadProcess() {
    CThreadProcess::Terminate(0);
}

void CThreadProcess::Construct(int reset) {
    if (reset) {
        CBaseProcess::Construct(reset);
    }
    m_nStatus = THREAD_STATUS_NEW;
}

void CThreadProcess::Terminate(int flag) {
    if (m_bHasThread) {
        Stop(0);
    }
    if (flag) {
        CBaseProcess::Terminate(flag);
    }
}

int CThreadProcess::DoFunction() {
    return PROCESS_CONTINUE;
}

void CThreadProcess::DoProcess() {
    if (IsLive() && m_bHasThread && m_pSignals->done.TryWait()) {
        JoinWorker();
    }
    CBaseProcess::DoProcess();
}

int CThreadProcess::DoProc() {
    // Taking the post uses up the stop request, so the 1 must reach RunPasses; its own later
    // checks would not see that request again.
    return m_pSignals->stop.TryWait() ? 1 : 0;
}

void CThreadProcess::StepEnd() {}

int CThreadProcess::Wait() {
    // Set before blocking: a Step that arrives in between is not lost, because the semaphore keeps
    // its post.
    m_nStatus = THREAD_STATUS_WAITING;
    m_pSignals->step.Wait();
    return 1;
}

int CThreadProcess::CreateT(int) {
    if (m_bHasThread) {
        return 0;
    }
    auto signals = std::make_unique<WorkerSignals>();
    if (!signals->IsValid()) {
        return -1;
    }
    // Stored before the thread starts, since the worker uses the semaphores straight away.
    m_pSignals = std::move(signals);
    if (g_thread_starter(&m_thread, &CThreadProcess::Proc, this) != 0) {
        m_pSignals.reset();
        return -1;
    }
    m_bHasThread = true;
    m_nStatus = THREAD_STATUS_WAITING;
    return 0;
}

int CThreadProcess::Step() {
    unsigned char waiting = THREAD_STATUS_WAITING;
    // The exchange lets one step through per wait. A second Step during a pass finds
    // THREAD_STATUS_STEPPING and returns -1, so posts do not pile up and cause extra passes.
    if (!m_bHasThread || !m_nStatus.compare_exchange_strong(waiting, THREAD_STATUS_STEPPING)) {
        return -1;
    }
    m_pSignals->step.Post();
    return 0;
}

int CThreadProcess::Stop(unsigned int) {
    if (!m_bHasThread) {
        return 0;
    }
    // The step wakes a worker that waits between passes, so that it sees the stop.
    m_pSignals->stop.Post();
    m_pSignals->step.Post();
    // Returns at once when the worker had already left by itself, as its done post is still
    // waiting.
    m_pSignals->done.Wait();
    JoinWorker();
    return 0;
}

int CThreadProcess::GetStatus() const {
    return m_bHasThread ? static_cast<int>(m_nStatus.load()) : static_cast<int>(THREAD_STATUS_FINISHED);
}

void CThreadProcess::JoinWorker() {
    // The join comes before the semaphores are freed, because the worker may still be returning
    // from its post of done.
    pthread_join(m_thread, nullptr);
    m_pSignals.reset();
    m_bHasThread = false;
    m_nStatus = THREAD_STATUS_FINISHED;
}

void* CThreadProcess::Proc(void* self) {
    // Lives until Proc returns, so the thread detaches after done is posted but before the join
    // completes.
    JvmThreadAttachment attachment;
    static_cast<CThreadProcess*>(self)->RunPasses();
    return nullptr;
}

void CThreadProcess::RunPasses() {
    m_pSignals->step.Wait();
    while (!m_pSignals->stop.TryWait()) {
        const int result = DoProc();
        if (result == 0) {
            StepEnd();
        }
        // Loop mode 0 leaves after one pass. Otherwise a stop that arrived during the pass is
        // taken here, without another wait.
        if (result != 0 || m_nLoopMode == 0 || m_pSignals->stop.TryWait()) {
            break;
        }
        Wait();
    }
    // The frame thread may join the worker from here on; nothing of the object is touched after.
    m_pSignals->done.Post();
}
