#pragma once
// Seeds and targets: what keeps processes running. A process runs while its reference-counted
// seed is running; a seed usually belongs to a process target that a screen or service holds, so
// cleaning the target's instruction (or dropping its holder) stops every process on the seed.
// All of it belongs to the frame thread: the counts are plain integers and nothing is locked.

class CProcessTarget;

// The reserved process id: a process with it never runs its step, and a target given it as its
// instruction gets no seed.
constexpr int PROCESS_ID_RESERVED = 3;

// The states of a seed; SEED_KEEP_STATE given to Release leaves the state as it was.
enum _EGPSeedStatus {
    SEED_KEEP_STATE = -1,
    SEED_NEW = 0,
    SEED_STOPPED = 1,
    SEED_RUNNING = 2,
};

class CProcessSeed {
public:
    // One reference, state new, no target.
    CProcessSeed() = default;
    CProcessSeed(const CProcessSeed&) = delete;
    CProcessSeed& operator=(const CProcessSeed&) = delete;

    // Adds a reference; returns this seed.
    CProcessSeed* Share();
    // Stores the state (unless SEED_KEEP_STATE) and drops a reference; the last one destroys the
    // seed, which releases its target.
    void Release(int state);
    // Sets state and target without touching any reference count.
    void Assign(int state, CProcessTarget* target);
    void Assign(int state) { m_nState = state; }

    int GetState() const { return m_nState; }
    int GetRefCount() const { return m_nRefCount; }
    CProcessTarget* GetTarget() const { return m_pTarget; }

private:
    ~CProcessSeed();

    int m_nRefCount = 1;
    int m_nState = SEED_NEW;
    CProcessTarget* m_pTarget = nullptr;
};

class CProcessTarget {
public:
    // One reference, no instruction, no seed, no data.
    CProcessTarget() = default;
    CProcessTarget(const CProcessTarget&) = delete;
    CProcessTarget& operator=(const CProcessTarget&) = delete;

    void Share() { ++m_nRefCount; }
    // Drops a reference; the last one deletes the target.
    void Release();
    // The target's seed with one more reference; null when it has none.
    CProcessSeed* ShareSeed();

    // Stores the data; a non-zero size makes the target its owner, freeing it with
    // ::operator delete when it is replaced or the target destroyed (so owned data comes from
    // ::operator new). The previous data is freed first when the target owned it.
    void SetData(void* data, int size);
    void* GetData() const { return m_pData; }
    int GetDataSize() const { return m_nDataSize; }

    // Sets the instruction only.
    void AssignInstruction(int instruction) { m_nInstruction = instruction; }
    // Cleans the current instruction and stores the new one. A given seed becomes the target's
    // (the caller's reference passes to it); without one, every instruction but 3 gets a new
    // running seed that holds a reference to this target.
    void AssignInstruction(CProcessSeed* seed, int instruction);
    // Stops every process on the seed (state stopped), drops the seed and clears the instruction.
    void CleanInstruction();

    int GetInstruction() const { return m_nInstruction; }
    CProcessSeed* GetSeed() const { return m_pSeed; }
    int GetRefCount() const { return m_nRefCount; }

protected:
    virtual ~CProcessTarget();

private:
    void FreeOwnedData();

    int m_nRefCount = 1;
    int m_nInstruction = 0;
    int m_nDataSize = 0;
    CProcessSeed* m_pSeed = nullptr;
    void* m_pData = nullptr;
};

// Holds one target for a screen or service; dropping the holder stops the target's processes.
class CProcessTargetOwner {
public:
    CProcessTargetOwner() : m_pTarget(new CProcessTarget) {}
    ~CProcessTargetOwner();
    CProcessTargetOwner(const CProcessTargetOwner&) = delete;
    CProcessTargetOwner& operator=(const CProcessTargetOwner&) = delete;

    CProcessTarget* GetTarget() const { return m_pTarget; }

private:
    CProcessTarget* m_pTarget;
};
