#include "foundation/tick_clock.h"

#include <time.h>
#include <atomic>

namespace {

std::atomic<MTickSource> g_tick_source{nullptr};

unsigned int MonotonicTicks() {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<unsigned int>(static_cast<unsigned long long>(now.tv_sec) * 1000ULL +
                                     static_cast<unsigned long long>(now.tv_nsec) / 1000000ULL);
}

}  // namespace

unsigned int MGetTickCount() {
    MTickSource source = g_tick_source.load(std::memory_order_acquire);
    return source ? source() : MonotonicTicks();
}

void MSetTickSource(MTickSource source) {
    g_tick_source.store(source, std::memory_order_release);
}

CTiming::CTiming() : m_start(0.0f) {
    reset();
}

void CTiming::reset() {
    m_start = static_cast<float>(MGetTickCount()) * 0.001f;
}

float CTiming::sec() const {
    return static_cast<float>(MGetTickCount()) * 0.001f - m_start;
}

float CTiming::msec() const {
    return sec() * 1000.0f;
}

float CTiming::usec() const {
    return sec() * 1000000.0f;
}
