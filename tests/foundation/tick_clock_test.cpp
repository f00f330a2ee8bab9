#include "foundation/tick_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

unsigned int g_fake_ticks = 0;
unsigned int FakeTicks() {
    return g_fake_ticks;
}

struct FakeClock {
    FakeClock() { MSetTickSource(FakeTicks); }
    ~FakeClock() { MSetTickSource(nullptr); }
};

// The monotonic clock in milliseconds, as the library reads it.
unsigned int MonotonicMilliseconds() {
    return static_cast<unsigned int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
}

}  // namespace

// A reading lies between the monotonic clock's readings around it, and a sleep advances it by at
// least its length. Only the clock itself bounds it from above, so a loaded machine that wakes the
// sleeper late does not fail the test.
TEST(TickClock, RealReadingsFollowTheMonotonicClock) {
    const unsigned int clockBefore = MonotonicMilliseconds();
    const unsigned int before = MGetTickCount();
    const unsigned int clockBetween = MonotonicMilliseconds();
    EXPECT_LE(before - clockBefore, clockBetween - clockBefore);

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const unsigned int after = MGetTickCount();
    const unsigned int clockAfter = MonotonicMilliseconds();
    EXPECT_GE(after - before, 20u);
    EXPECT_LE(after - before, clockAfter - clockBefore);
}

TEST(TickClock, StopwatchStartsAtZero) {
    FakeClock fake;
    g_fake_ticks = 4000;
    CTiming watch;
    EXPECT_EQ(watch.sec(), 0.0f);
    g_fake_ticks = 4001;
    watch.reset();
    EXPECT_EQ(watch.msec(), 0.0f);
}

TEST(TickClock, StopwatchUnitsUnderAFakeClock) {
    FakeClock fake;
    g_fake_ticks = 10000;
    CTiming watch;
    g_fake_ticks = 12500;
    EXPECT_FLOAT_EQ(watch.sec(), 2.5f);
    EXPECT_FLOAT_EQ(watch.msec(), 2500.0f);
    EXPECT_FLOAT_EQ(watch.usec(), 2500000.0f);
}

TEST(TickClock, TicksWrapAsUnsigned) {
    FakeClock fake;
    g_fake_ticks = 0xFFFFFF00u;
    unsigned int before = MGetTickCount();
    g_fake_ticks = 0x100u;
    EXPECT_EQ(MGetTickCount() - before, 0x200u);
}
