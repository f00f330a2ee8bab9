#pragma once
// The pool heap's guard: a spin lock, because every critical section of the heap is a few list
// operations, far shorter than the sleep and wake-up of a mutex. Taking a free lock is one
// atomic exchange; a waiter polls with reads only and backs off, so the holder keeps the cache
// line while it works, and yields its processor once the wait grows long (the holder may have
// been preempted). The lock fills a cache line of its own, so a waiter's looks at it touch no
// other data. Meets BasicLockable, for std::lock_guard.
#include <atomic>

namespace pool_heap {

class alignas(64) CPoolHeapLock {
public:
    void lock() {
        if (m_locked.exchange(true, std::memory_order_acquire)) {
            LockContended();
        }
    }
    void unlock() { m_locked.store(false, std::memory_order_release); }

private:
    void LockContended();

    std::atomic<bool> m_locked{false};
};

}  // namespace pool_heap
