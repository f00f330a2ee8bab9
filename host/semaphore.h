#pragma once
// An unnamed POSIX semaphore between two threads of this process.
#include <semaphore.h>

class CUnnamedSemaphore {
public:
    // Starts at 0; IsValid() says whether the semaphore could be created.
    CUnnamedSemaphore();
    ~CUnnamedSemaphore();
    CUnnamedSemaphore(const CUnnamedSemaphore&) = delete;
    CUnnamedSemaphore& operator=(const CUnnamedSemaphore&) = delete;

    bool IsValid() const { return m_bValid; }
    void Post();
    // Waits for a post (a signal handler's interruption does not end the wait).
    void Wait();
    // Takes a waiting post without blocking; false when there is none.
    bool TryWait();

private:
    sem_t m_sem;
    bool m_bValid;
};
