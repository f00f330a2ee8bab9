#pragma once
// CForegroundJobInfo: which foreground job is asked for, which one is set up, and the stack of
// jobs to go back to. A job code's top byte is its family, the next byte its sub-code, the third
// a minor code; index 0 of the stack is the oldest entry.
#include <cstdint>

class CForegroundJobInfo {
public:
    static constexpr int kCapacity = 20;

    // Pushes the job unless it equals the top; a full stack drops its oldest entry.
    void PushJob(uint32_t job);
    // The top, removed; 0 when empty.
    uint32_t PopJob();
    // Removes n entries from the top (never below empty).
    void PopJobSize(int n);
    void PopAll() { m_nCount = 0; }
    // Entry i from the oldest, or the top for -1; 0 when empty or out of range.
    uint32_t GetStackJob(int i) const;
    // The index of the first entry from the oldest that equals job or, with familyOnly, that has
    // every bit of job's top byte set; -1 when none.
    int FindStackJob(uint32_t job, int familyOnly) const;
    int GetCount() const { return m_nCount; }

    int32_t m_nBaseJob = 0;  // where going back from an empty stack leads
    int32_t m_nCount = 0;
    int32_t m_nCapacity = kCapacity;
    uint32_t m_Stack[kCapacity] = {};
    uint32_t m_nRequestedJob = 0;
    uint32_t m_nActiveJob = 0;
    int32_t m_bPush = 0;  // 1 after every completed setup, 0 after going back
    void* m_pJobParam = nullptr;
};
