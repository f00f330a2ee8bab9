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

}  // namespace

TEST(TickClock, RealReadingsFollowTheMonotonicClock) {
    unsigned int before = MGetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    unsigned int elapsed = MGetTickCount() - before;
    EXPECT_GE(elapsed, 1500u);
    EXPECT_LT(elapsed, 2000u);  // generous: a loaded machine may wake the sleeper late
}

TEST(TickClock, StopwatchStartsAtZero) {
    CTiming watch;
    EXPECT_GE(watch.sec(), 0.0f);
    EXPECT_LT(watch.sec(), 0.05f);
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
