/*
 * Advances processes in passes over the priority lists and deletes them once they have ended.
 * GameProc reads the clock and starts a pass; a walk calls DoProcess, which checks the seed, runs
 * one step and turns the result into the ended flag that the walk looks at afterwards. Steps may
 * insert, move or delete processes and even start another walk, so walks in progress are chained
 * through m_pWalks, and Unlink and DeleteProcess consult that chain. A process needs a seed before
 * a pass does anything with it.
 */
#include "host/process_core.h"

#include "host/thread_process.h"

// Null by constant initialisation, so the constructor of g_ProcessCore below can already store
// itself here during static initialisation.
CProcessCore* CBaseProcess::g_pProcessCore = nullptr;

CWendaxProcessCore g_ProcessCore;
CWendaxProcessCore* g_pProcessCore = nullptr;

// ---- CBaseProcess ----

CBaseProcess::CBaseProcess(int id) : m_nProcessID(id), m_nPriority(PROCESS_PRIORITY_DEFAULT) {
    // A virtual call from a constructor reaches only this class's version, so an override of
    // Construct does not run here. Id and priority are set in the initialiser list because
    // Construct leaves them alone.
    Construct(0);
}

CBaseProcess::~CBaseProcess() {
    // The derived part is already gone, so the base Terminate runs even if a subclass overrides
    // it; a subclass must free its own resources in its own destructor.
    Terminate(0);
}

void CBaseProcess::Construct(int) {
    m_nEndMode = PROCESS_END_SYSTEM;
    m_pOwner = nullptr;
    m_pLocal = nullptr;
    m_pSeed = nullptr;
    m_pChildSeed = nullptr;
    m_bEnded = 0;
    m_bStopRequest = 0;
}

void CBaseProcess::Terminate(int) {
    if (m_pSeed) {
        CProcessSeed* seed = m_pSeed;
        m_pSeed = nullptr;
        // Other holders may share this seed and still be running, so only the reference is given
        // up and the state stays.
        seed->Release(SEED_KEEP_STATE);
    }
    ReleaseChild(SEED_STOPPED);
    ReleaseLocal();
    m_bStopRequest = 0;
}

int CBaseProcess::DoFunction() {
    return PROCESS_FINISHED;
}

bool CBaseProcess::MayRunStep() const {
    // Reads the seed without a null check: call it only after IsLive has returned true, as
    // DoProcess does.
    return m_pSeed->GetState() == SEED_RUNNING && m_nProcessID != PROCESS_ID_RESERVED;
}

// PROCESS_FINISHED acts by the end mode, which can stop a seed or delete the process; PROCESS_STOP
// only marks the process ended and releases its child seed.
bool CBaseProcess::ApplyStepResult(int result) {
    if (result == PROCESS_FINISHED) {
        EndProcess();
        return false;
    }
    if (result == PROCESS_STOP) {
        StopProcess();
        return false;
    }
    return true;
}

void CBaseProcess::RunLocalProcess() {
    if (m_pLocal) {
        m_pLocal->DoProcess();
    }
}

void CBaseProcess::DoProcess() {
    if (!IsLive()) {
        return;
    }
    if (m_bStopRequest || !MayRunStep()) {
        StopProcess();
        return;
    }
    // With end mode local, a finished step has deleted this object by the time false comes back,
    // so nothing may follow on that path.
    if (ApplyStepResult(DoFunction())) {
        RunLocalProcess();
    }
}

void CBaseProcess::EndProcess() {
    // Comes before the switch because the local case deletes this object, and so that the process
    // already counts as ended when its owner or target is called.
    StopProcess();
    switch (m_nEndMode) {
        case PROCESS_END_SYSTEM:
            if (m_pSeed) {
                m_pSeed->Assign(SEED_STOPPED);
            }
            break;
        case PROCESS_END_CHILD:
            if (m_pOwner) {
                m_pOwner->ReleaseChild(SEED_STOPPED);
            }
            break;
        case PROCESS_END_TARGET:
            if (m_pSeed) {
                m_pSeed->Assign(SEED_STOPPED);
                if (m_pSeed->GetTarget()) {
                    m_pSeed->GetTarget()->CleanInstruction();
                }
            }
            break;
        case PROCESS_END_LOCAL:
            // The owner deletes this process: nothing of it may be touched afterwards.
            if (m_pOwner) {
                m_pOwner->ReleaseLocal();
            }
            break;
        default:
            break;
    }
}

void CBaseProcess::StopProcess() {
    m_bEnded = 1;
    ReleaseChild(SEED_STOPPED);
}

int CBaseProcess::ReleaseChild(int state) {
    if (m_pChildSeed) {
        CProcessSeed* seed = m_pChildSeed;
        // The pointer is cleared before the release, which may delete the seed, so a repeated call
        // finds nothing to release twice.
        m_pChildSeed = nullptr;
        seed->Release(state);
    }
    return 0;
}

int CBaseProcess::ReleaseLocal() {
    if (m_pLocal) {
        CBaseProcess* local = m_pLocal;
        m_pLocal = nullptr;
        // StopProcess is called rather than EndProcess: in end mode local, EndProcess would call
        // back into this owner.
        if (!local->IsStopRequested() && local->GetProcessID() != PROCESS_ID_RESERVED) {
            local->StopProcess();
        }
        delete local;
    }
    return 0;
}

void CBaseProcess::ReleaseIns(int run) {
    // The request stays set until Terminate or Construct clears it. Running at once only marks the
    // process ended; deletion is left to the core's next walk over its list. Without a seed
    // DoProcess returns early and the process does not end.
    m_bStopRequest = 1;
    if (run) {
        DoProcess();
    }
}

// ---- CProcessCore ----

CProcessCore::CProcessCore() {
    CBaseProcess::g_pProcessCore = this;
    Timer(GETIMER_RESET);
    Timer(GETIMER_START);
}

// At destruction no step runs any more: the core may outlive (at program exit) what the steps of
// its processes use, so every seed is stopped and every process deleted as it stands.
CProcessCore::~CProcessCore() {
    StopAllSeeds();
    DeleteAllProcesses();
    // A core constructed later may have taken over the pointer, which must then stay.
    if (CBaseProcess::g_pProcessCore == this) {
        CBaseProcess::g_pProcessCore = nullptr;
    }
}

// The priority is used as an index unchecked, so callers validate it first. In an empty list the
// node becomes both head and tail.
void CProcessCore::Link(ProcessNode* node, int priority, int order) {
    ProcessList& list = m_lists[priority];
    if (order == PROCESS_INSERT_FRONT) {
        node->prev = nullptr;
        node->next = list.head;
        (list.head ? list.head->prev : list.tail) = node;
        list.head = node;
    } else {
        node->next = nullptr;
        node->prev = list.tail;
        (list.tail ? list.tail->next : list.head) = node;
        list.tail = node;
    }
}

void CProcessCore::Unlink(ProcessNode* node, int priority) {
    // Moves every walk about to take this node on to its successor, before node->next is cleared
    // below. With A, B, C listed and A's step deleting B, the cursor goes from B to C.
    for (WalkCursor* walk = m_pWalks; walk; walk = walk->outer) {
        if (walk->next == node) {
            walk->next = node->next;
        }
    }
    ProcessList& list = m_lists[priority];
    (node->prev ? node->prev->next : list.head) = node->next;
    (node->next ? node->next->prev : list.tail) = node->prev;
    node->next = nullptr;
    node->prev = nullptr;
}

CProcessCore::ProcessNode* CProcessCore::FindNode(const CBaseProcess* process, int* priority) const {
    // For a stored priority of 4 the lists are searched in the order 4, 5, 6, 0, 1, 2, 3.
    const int own = IsValidPriority(process->GetPriority()) ? process->GetPriority() : 0;
    for (int i = 0; i < PROCESS_PRIORITY_COUNT; ++i) {
        // Its own list first, then the others (its priority may have been set after it was linked).
        const int p = (own + i) % PROCESS_PRIORITY_COUNT;
        for (ProcessNode* node = m_lists[p].head; node; node = node->next) {
            if (node->process == process) {
                *priority = p;
                return node;
            }
        }
    }
    return nullptr;
}

CBaseProcess* CProcessCore::InsertProcess(CBaseProcess* process, int order) {
    if (!process || !IsValidOrder(order) || !IsValidPriority(process->GetPriority())) {
        return nullptr;
    }
    // The process must not be listed already: duplicates are not looked for, and DeleteProcess
    // removes a single node.
    Link(new ProcessNode{process, nullptr, nullptr}, process->GetPriority(), order);
    return process;
}

int CProcessCore::DeleteProcess(CBaseProcess* process) {
    if (!process) {
        return 1;
    }
    int priority = 0;
    if (ProcessNode* node = FindNode(process, &priority)) {
        Unlink(node, priority);
        delete node;
    }
    // A process in the middle of its pass (it may be deleting itself) is deleted by the
    // outermost walk running it once that pass has returned.
    WalkCursor* running = nullptr;
    // Cursors are chained from the innermost walk outwards, so the last match is the outermost
    // walk. Deleting any earlier would leave an outer DoProcess returning into a freed object.
    for (WalkCursor* walk = m_pWalks; walk; walk = walk->outer) {
        if (walk->current == process) {
            running = walk;
        }
    }
    if (running) {
        running->deleteCurrent = true;
    } else {
        delete process;
    }
    return 1;
}

void CProcessCore::ChangePriority(CBaseProcess* process, int priority, int order) {
    if (!process || !IsValidPriority(priority) || !IsValidOrder(order)) {
        return;
    }
    int oldPriority = 0;
    ProcessNode* node = FindNode(process, &oldPriority);
    if (node) {
        Unlink(node, oldPriority);
    } else {
        // An unlisted process is not refused: it gets a node and is listed from now on.
        node = new ProcessNode{process, nullptr, nullptr};
    }
    process->SetPriority(static_cast<unsigned char>(priority));
    Link(node, priority, order);
}

CBaseProcess* CProcessCore::FindProcess(int id, int, int wantInactive) const {
    for (const ProcessList& list : m_lists) {
        for (const ProcessNode* node = list.head; node; node = node->next) {
            const CBaseProcess* process = node->process;
            const CProcessSeed* seed = process->GetSeed();
            // A process without a seed counts as inactive, so it is found only with wantInactive
            // set.
            const bool active = seed && seed->GetState() != SEED_STOPPED && !process->IsEnded();
            if (process->GetProcessID() == id && active == (wantInactive == 0)) {
                return node->process;
            }
        }
    }
    return nullptr;
}

int CProcessCore::GameProc(int force, int id) {
    m_fFrameTime = Timer(GETIMER_ELAPSED);
    m_fFrameDelta = Timer(GETIMER_DELTA);
    if (force || m_fFrameDelta > 0.0f) {
        ProcessProc(id);
    }
    return 0;
}

bool CProcessCore::HasLiveProcess(int priority, int id) const {
    for (const ProcessNode* node = m_lists[priority].head; node; node = node->next) {
        const CBaseProcess* process = node->process;
        if (process->GetSeed() && !process->IsEnded() && (id == -1 || process->GetProcessID() == id)) {
            return true;
        }
    }
    return false;
}

int CProcessCore::ProcessProc(int id) {
    // Checked once at the start of the pass, whatever the id: a process in list 0 holds back the
    // others even if the id filter skips it.
    if (m_lists[PROCESS_PRIORITY_EXCLUSIVE].head) {
        return ProcessProc(PROCESS_PRIORITY_EXCLUSIVE, id);
    }
    // Urgent processes run until they have ended. Only processes a walk would run count: one
    // without a seed (or of another id) never ends and would hold the frame forever.
    while (HasLiveProcess(PROCESS_PRIORITY_URGENT, id)) {
        // The clock is not read again between these rounds, so the stored frame delta is the same
        // in each of them.
        ProcessProc(PROCESS_PRIORITY_URGENT, id);
    }
    // Lists are walked in ascending order, so a process that moves itself from list 4 to list 5
    // during its step is met again in the same pass.
    for (int priority = 0; priority < PROCESS_PRIORITY_COUNT; ++priority) {
        ProcessProc(priority, id);
    }
    return 0;
}

int CProcessCore::ProcessProc(int priority, int id) {
    if (!IsValidPriority(priority)) {
        priority = PROCESS_PRIORITY_DEFAULT;
    }
    WalkCursor walk{m_lists[priority].head, nullptr, false, m_pWalks};
    m_pWalks = &walk;
    while (walk.next) {
        CBaseProcess* process = walk.next->process;
        // Advances before the step, since the step may unlink and free the current node.
        walk.next = walk.next->next;
        walk.current = process;
        walk.deleteCurrent = false;
        if (id == -1 || process->GetProcessID() == id) {
            process->DoProcess();
        }
        // Cleared so that the DeleteProcess call below does not take this walk for one still
        // running the process; an outer walk that is running it still defers the deletion.
        walk.current = nullptr;
        if (walk.deleteCurrent) {
            delete process;
        } else if (process->IsEnded()) {
            DeleteProcess(process);
        }
    }
    m_pWalks = walk.outer;
    return 0;
}

int CProcessCore::TerminateProcess() {
    GameProc(1, -1);
    StopAllSeeds();
    // Walks each list directly, because ProcessProc(id) would stay in list 0 while a process is
    // there. The stopped seeds make the base DoProcess stop each process instead of running a
    // step.
    for (int priority = 0; priority < PROCESS_PRIORITY_COUNT; ++priority) {
        ProcessProc(priority, -1);
    }
    return 1;
}

void CProcessCore::StopAllSeeds() {
    for (ProcessList& list : m_lists) {
        for (ProcessNode* node = list.head; node; node = node->next) {
            if (CProcessSeed* seed = node->process->GetSeed()) {
                seed->Assign(SEED_STOPPED);
            }
        }
    }
}

int CProcessCore::StopThreadWorkers() {
    int stopped = 0;
    for (ProcessList& list : m_lists) {
        for (ProcessNode* node = list.head; node; node = node->next) {
            auto* threaded = dynamic_cast<CThreadProcess*>(node->process);
            if (threaded && threaded->GetStatus() != THREAD_STATUS_FINISHED) {
                threaded->Stop(0);
                ++stopped;
            }
        }
    }
    return stopped;
}

void CProcessCore::DeleteContent() {
    TerminateProcess();
    DeleteAllProcesses();
}

void CProcessCore::DeleteAllProcesses() {
    for (int priority = 0; priority < PROCESS_PRIORITY_COUNT; ++priority) {
        // Takes the head afresh each time, since a destructor may remove other processes from the
        // list.
        while (ProcessNode* node = m_lists[priority].head) {
            CBaseProcess* process = node->process;
            Unlink(node, priority);
            delete node;
            delete process;
        }
    }
}
