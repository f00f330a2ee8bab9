#pragma once
// The open state of the map engine and who may be inside it. Queries from any thread are let in
// only while the engine is open and nothing holds it; a route search holds the engine for its
// whole length, and opening or closing holds it while the parts change. A hold begins only once
// every query already inside has left, and queries asked while a hold is taken or waiting are
// refused at once (they return their closed result), so the frame thread never waits for a
// running search and no query still runs inside the engine when the search starts.
//
// A thread inside a query must not take a hold (a search, Open or Close from a query's callback):
// the hold would wait for that very query.
#include <condition_variable>
#include <mutex>

class CEngineGuard {
public:
    // What a hold is for: a search is refused while the engine is closed or already held; a change
    // (Open, Close) always goes ahead, after a running search or change has ended.
    enum EHoldKind { kHoldForSearch, kHoldForChange };

    // Lets one query in for its lifetime, when the engine is open and not held.
    class CQuery {
    public:
        explicit CQuery(CEngineGuard& guard) : m_guard(guard), m_admitted(guard.Admit()) {}
        ~CQuery();
        CQuery(const CQuery&) = delete;
        CQuery& operator=(const CQuery&) = delete;

        explicit operator bool() const { return m_admitted; }

    private:
        CEngineGuard& m_guard;
        bool m_admitted;
    };

    // Holds the engine for its lifetime once the queries inside have left.
    class CHold {
    public:
        CHold(CEngineGuard& guard, EHoldKind kind) : m_guard(guard), m_taken(guard.Take(kind)) {}
        ~CHold();
        CHold(const CHold&) = delete;
        CHold& operator=(const CHold&) = delete;

        // False for a search hold that was refused.
        explicit operator bool() const { return m_taken; }

    private:
        CEngineGuard& m_guard;
        bool m_taken;
    };

    CEngineGuard() = default;
    CEngineGuard(const CEngineGuard&) = delete;
    CEngineGuard& operator=(const CEngineGuard&) = delete;

    // True when a query asked now would be let in: open, and no search or change holds the engine.
    bool IsOpen() const;
    // The open flag itself, set and cleared under a change hold.
    void SetOpen(bool open);

private:
    bool Admit();
    void Leave();
    bool Take(EHoldKind kind);
    void Release();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    bool m_held = false;
    unsigned int m_queries = 0;  // queries inside the engine
};
