#pragma once
// The process framework: every periodic task is a process that the one process core runs once
// per frame, in seven priority lists. A process does one step per pass and says by the step's
// result whether it has finished, wants to stop or goes on; it runs only while its seed is
// running. The core, its lists and all processes belong to the frame thread.
#include "host/process_target.h"
#include "host/time_core.h"

// Priorities 0 to 6, 0 first. Any process in list 0 makes the core exclusive: only list 0 runs.
enum _EGE_ProcessPriority {
    PROCESS_PRIORITY_EXCLUSIVE = 0,
    PROCESS_PRIORITY_URGENT = 1,  // run again and again within one pass until it has ended
    PROCESS_PRIORITY_DEFAULT = 4,
    PROCESS_PRIORITY_LOWEST = 6,
};
constexpr int PROCESS_PRIORITY_COUNT = 7;

enum _EGE_InsertOrder {
    PROCESS_INSERT_FRONT = 0,
    PROCESS_INSERT_BACK = 1,
};

// What EndProcess does when a process has finished.
enum ProcessEndMode {
    PROCESS_END_SYSTEM = 1,  // owns its seed: the seed stops
    PROCESS_END_CHILD = 2,   // shares its owner's child seed: the owner releases it, stopped
    PROCESS_END_TARGET = 3,  // shares a target's seed: the seed stops, the target's instruction is cleaned
    PROCESS_END_LOCAL = 4,   // run by its owner, not by the core: the owner ends and deletes it
};

// Results of a step (DoFunction); any other value keeps the process running too.
enum ProcessStepResult {
    PROCESS_FINISHED = 1,
    PROCESS_STOP = 2,
    PROCESS_CONTINUE = 3,
};

class CProcessCore;

class CBaseProcess {
public:
    // Stores the id, priority 4, and clears the rest (Construct).
    explicit CBaseProcess(int id);
    CBaseProcess(const CBaseProcess&) = delete;
    CBaseProcess& operator=(const CBaseProcess&) = delete;

    // Resets end mode to system and forgets owner, local process, seeds and flags; id and priority
    // stay. A derived process sets up its own fields here and calls the base when reset is non-zero.
    virtual void Construct(int reset);
    // Releases the seed (state kept), the child seed (stopped) and the local process.
    virtual void Terminate(int flag);
    virtual ~CBaseProcess();
    // One step of work: PROCESS_FINISHED, PROCESS_STOP, or anything else to go on.
    virtual int DoFunction();
    // The core's call once per pass: stops the process when asked to or when its seed is not
    // running, else runs its step and then its local process.
    virtual void DoProcess();
    // Stops the process and then acts by its end mode.
    virtual void EndProcess();
    // Marks the process ended (the core deletes it after its pass) and stops its child.
    virtual void StopProcess();

    // Releases the child seed with the state and forgets it; returns 0.
    int ReleaseChild(int state);
    // Ends (unless it was asked to stop or is reserved) and deletes the local process; returns 0.
    int ReleaseLocal();
    // Asks the process to stop at its next pass, or at once when run is non-zero.
    void ReleaseIns(int run);

    // What the creator sets before inserting the process.
    int GetEndMode() const { return m_nEndMode; }
    void SetEndMode(int mode) { m_nEndMode = mode; }
    CBaseProcess* GetOwner() const { return m_pOwner; }
    void SetOwner(CBaseProcess* owner) { m_pOwner = owner; }
    CBaseProcess* GetLocalProcess() const { return m_pLocal; }
    void SetLocalProcess(CBaseProcess* local) { m_pLocal = local; }
    CProcessSeed* GetSeed() const { return m_pSeed; }
    // Takes over one reference of the seed.
    void SetSeed(CProcessSeed* seed) { m_pSeed = seed; }
    CProcessSeed* GetChildSeed() const { return m_pChildSeed; }
    // Takes over one reference of the seed.
    void SetChildSeed(CProcessSeed* seed) { m_pChildSeed = seed; }
    int GetProcessID() const { return m_nProcessID; }
    void SetProcessID(int id) { m_nProcessID = id; }
    // Stores the priority only; CProcessCore::ChangePriority moves a listed process.
    unsigned char GetPriority() const { return m_nPriority; }
    void SetPriority(unsigned char priority) { m_nPriority = priority; }
    bool IsEnded() const { return m_bEnded != 0; }
    bool IsStopRequested() const { return m_bStopRequest != 0; }

    // The core whose frame clock drives the timers; set by the core's constructor.
    static CProcessCore* g_pProcessCore;

protected:
    // True when the process has a seed and has not ended: only then does a pass do anything.
    bool IsLive() const { return m_pSeed != nullptr && m_bEnded == 0; }
    // True when the seed is running and the id is not the reserved one.
    bool MayRunStep() const;
    // Acts on a step's result: ends or stops the process and returns false, or returns true when
    // it goes on. After false the process may have been deleted.
    bool ApplyStepResult(int result);
    void RunLocalProcess();

private:
    int m_nEndMode;
    CBaseProcess* m_pOwner;
    CBaseProcess* m_pLocal;
    CProcessSeed* m_pSeed;
    CProcessSeed* m_pChildSeed;
    int m_nProcessID;
    int m_bEnded;
    int m_bStopRequest;
    unsigned char m_nPriority;
};

// The scheduler: the frame clock and the seven priority lists.
class CProcessCore : public CTimeCore {
public:
    // Empty lists, not running; points CBaseProcess::g_pProcessCore here; resets and starts the clock.
    CProcessCore();
    // Stops every seed and deletes every process without running another step.
    ~CProcessCore();
    CProcessCore(const CProcessCore&) = delete;
    CProcessCore& operator=(const CProcessCore&) = delete;

    // Links the process into the list of its priority, at the front or the back. Returns the
    // process, or null (nothing linked, the caller keeps it) for a null process, an order other
    // than front or back, or a priority outside 0 to 6.
    CBaseProcess* InsertProcess(CBaseProcess* process, int order);
    // Unlinks the process (when listed) and deletes it, or, when it is in the middle of its pass,
    // right after that pass; returns 1.
    int DeleteProcess(CBaseProcess* process);
    // Moves the process into the list of the priority, at the front or the back. A null process, an
    // order other than front or back, or a priority outside 0 to 6 changes nothing.
    void ChangePriority(CBaseProcess* process, int priority, int order);
    // The first process, lists 0 to 6 from head to tail, with the id that is active (a running or
    // new seed, not ended) or, with wantInactive non-zero, inactive. The second argument is unused.
    CBaseProcess* FindProcess(int id, int unused, int wantInactive) const;

    // The frame entry: takes the frame time and delta, then runs a pass when forced or when the
    // clock has moved (a paused clock stands still, so no pass runs). Returns 0.
    int GameProc(int force, int id);
    // One pass over all lists (id -1: every process; else only the processes with that id). Returns 0.
    int ProcessProc(int id);
    // One pass over one list (a priority outside 0 to 6 is taken as 4); ended processes are
    // deleted in the same pass. Returns 0.
    int ProcessProc(int priority, int id);
    // One forced pass, then stops every seed and runs each list once so that every process with a
    // seed stops and is deleted. Returns 1.
    int TerminateProcess();
    // TerminateProcess, then deletes every process still listed.
    void DeleteContent();
    // Stops the worker of every thread process (each one waited for until its thread has ended);
    // the processes stay listed. Returns how many workers were stopped.
    int StopThreadWorkers();

    float GetFrameTime() const { return m_fFrameTime; }
    float GetFrameDelta() const { return m_fFrameDelta; }
    // Set by the application's foreground switch, cleared by its background switch.
    int IsRunning() const { return m_nRunning; }
    void SetRunning(int running) { m_nRunning = running; }

private:
    struct ProcessNode {
        CBaseProcess* process;
        ProcessNode* next;
        ProcessNode* prev;
    };
    struct ProcessList {
        ProcessNode* head = nullptr;
        ProcessNode* tail = nullptr;
    };
    // A list walk in progress: the node it takes next and the process whose pass it is running.
    // Unlinking keeps every cursor valid and a running process is deleted only after its pass,
    // so a step may delete or move any process, itself included.
    struct WalkCursor {
        ProcessNode* next;
        CBaseProcess* current;
        bool deleteCurrent;
        WalkCursor* outer;
    };

    static bool IsValidPriority(int priority) { return priority >= 0 && priority < PROCESS_PRIORITY_COUNT; }
    static bool IsValidOrder(int order) {
        return order == PROCESS_INSERT_FRONT || order == PROCESS_INSERT_BACK;
    }

    void StopAllSeeds();
    void DeleteAllProcesses();
    void Link(ProcessNode* node, int priority, int order);
    void Unlink(ProcessNode* node, int priority);
    // The node holding the process, looked for in the list of its priority first; null when unlisted.
    ProcessNode* FindNode(const CBaseProcess* process, int* priority) const;
    // True when the list holds a process (with the id, unless -1) that a walk would run.
    bool HasLiveProcess(int priority, int id) const;

    float m_fFrameTime = 0.0f;
    float m_fFrameDelta = 0.0f;
    int m_nRunning = 0;
    ProcessList m_lists[PROCESS_PRIORITY_COUNT];
    WalkCursor* m_pWalks = nullptr;
};

// The application's process core; it adds nothing to CProcessCore.
class CWendaxProcessCore : public CProcessCore {};

extern CWendaxProcessCore g_ProcessCore;
// Pointed at g_ProcessCore by the application object's constructor.
extern CWendaxProcessCore* g_pProcessCore;
