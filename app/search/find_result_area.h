#pragma once
// The memory areas of the searches: the SGisObject records one search collects, and the
// next-character candidates of a keyword.
#include <cstdint>

#include "mapengine/database/gis_object.h"
#include "mapengine/map_engine_api.h"

// The records of one search (foundation heap), collected through the find-result callback.
struct S_FINDQ9_RESULT {
    SGisObject* objects = nullptr;
    uint16_t capacity = 0;
    uint16_t count = 0;

    S_FINDQ9_RESULT() = default;
    explicit S_FINDQ9_RESULT(uint16_t n) { SetMaxNum(n); }
    ~S_FINDQ9_RESULT() { SetMaxNum(0); }
    S_FINDQ9_RESULT(const S_FINDQ9_RESULT&) = delete;
    S_FINDQ9_RESULT& operator=(const S_FINDQ9_RESULT&) = delete;

    // Frees the records, then for n above 0 allocates n (capacity 0 when that fails); count 0.
    void SetMaxNum(uint16_t n);
};

// Terminates the two texts of an object inside their fields: objects read back from a result file
// or handed in by a screen may fill them.
void TerminateTexts(SGisObject* object);
// A copy of object with its texts terminated.
SGisObject TerminatedCopy(const SGisObject& object);

// The find-result callback of the searches: copies object to the end of the S_FINDQ9_RESULT given
// as context. 0 (stop) for no object or a full area; a line that is the same road as a stored one
// of the same city and town is skipped (1).
int CollectGisObject(SGisObject* object, void* context);

// The next characters of a keyword.
class CCmpyResult {
public:
    CCmpyResult() = default;
    ~CCmpyResult() { Release(); }
    CCmpyResult(const CCmpyResult&) = delete;
    CCmpyResult& operator=(const CCmpyResult&) = delete;

    // Room for n entries (reallocated when smaller), then CleanUp.
    void SetSize(int n);
    // Every entry zeroed, count 0.
    void CleanUp();
    // Appends a copy while there is room; 1 when appended.
    int AddResult(const SFindKWCandidateResult& entry);
    // Among the first n entries, one with entry's character takes entry's result flag too: 1;
    // 0 when there is none.
    int FindRepeatAcmpy(const SFindKWCandidateResult& entry, int n);
    void Release();

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    SFindKWCandidateResult* GetEntries() { return m_pEntries; }
    const SFindKWCandidateResult& operator[](int i) const { return m_pEntries[i]; }

private:
    int m_nCount = 0;
    int m_nCapacity = 0;
    SFindKWCandidateResult* m_pEntries = nullptr;
};
