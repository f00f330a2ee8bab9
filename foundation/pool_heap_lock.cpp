#include "foundation/pool_heap_lock.h"

#include <thread>

namespace pool_heap {
namespace {

// A waiter stays off the lock's cache line between its looks at the lock: every look pulls the
// line away from the holder, whose next lock or unlock must then fetch it back, which costs a few
// hundred nanoseconds between cores that share no cache. The wait starts at 16 pause
// instructions (about half a microsecond on current x86 cores) and doubles after each look that
// finds the lock taken, up to 8192 pauses (some 240 µs); from there the waiter also yields its
// processor at each look, in case the holder has been preempted.
//
// The long top wait is for a holder that allocates without pause: each time the lock changes
// hands, the new holder fetches from the other core the headers, links and list heads that the
// old holder changed, so a pair of threads allocating flat out does most work when the lock
// changes hands seldom. A waiter reaches the top wait only after about half a millisecond without
// the lock; a holder that does other work between its allocations leaves the lock free most of
// the time, and a waiter takes it at one of its first looks.
constexpr unsigned kFirstPauses = 16;
constexpr unsigned kLongestPauses = 8192;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

// Waits `pauses` pause instructions and returns the wait for the next look.
unsigned BackOff(unsigned pauses) {
    for (unsigned i = 0; i < pauses; ++i) {
        Pause();
    }
    if (pauses < kLongestPauses) {
        return pauses * 2;
    }
    std::this_thread::yield();
    return pauses;
}

}  // namespace

void CPoolHeapLock::LockContended() {
    unsigned pauses = kFirstPauses;
    do {
        while (m_locked.load(std::memory_order_relaxed)) {
            pauses = BackOff(pauses);
        }
    } while (m_locked.exchange(true, std::memory_order_acquire));
}

}  // namespace pool_heap
