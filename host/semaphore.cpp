/*
 * Wraps a process-private POSIX semaphore that starts at zero, retrying waits that a signal
 * interrupts and destroying only what was successfully created.
 */
#include "host/semaphore.h"

#include <cerrno>

CUnnamedSemaphore::CUnnamedSemaphore() : m_bValid(sem_init(&m_sem, 0, 0) == 0) {}

CUnnamedSemaphore::~CUnnamedSemaphore() {
    if (m_bValid) {
        sem_destroy(&m_sem);
    }
}

void CUnnamedSemaphore::Post() {
    sem_post(&m_sem);
}

void CUnnamedSemaphore::Wait() {
    while (sem_wait(&m_sem) != 0 && errno == EINTR) {
    }
}

// With no post waiting, errno is EAGAIN, so the loop ends and the result is false.
bool CUnnamedSemaphore::TryWait() {
    int result;
    while ((result = sem_trywait(&m_sem)) != 0 && errno == EINTR) {
    }
    return result == 0;
}
