// The engine's open state and holds: which queries are let in, and that a hold begins only once
// the queries inside have left while refusing the ones asked meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "mapengine/engine_guard.h"

namespace {

using namespace std::chrono_literals;

// Waits up to five seconds for condition.
template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 5000 && !condition(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

bool Admitted(CEngineGuard& guard) {
    CEngineGuard::CQuery query(guard);
    return static_cast<bool>(query);
}

TEST(EngineGuard, QueriesAndSearchesAreLetInOnlyWhileOpenAndNotHeld) {
    CEngineGuard guard;
    EXPECT_FALSE(guard.IsOpen());
    EXPECT_FALSE(Admitted(guard));
    EXPECT_FALSE(CEngineGuard::CHold(guard, CEngineGuard::kHoldForSearch));

    guard.SetOpen(true);
    EXPECT_TRUE(guard.IsOpen());
    EXPECT_TRUE(Admitted(guard));
    {
        CEngineGuard::CQuery outer(guard);
        CEngineGuard::CQuery nested(guard);  // queries from a query's callback are let in too
        EXPECT_TRUE(outer && nested);
    }
    {
        CEngineGuard::CHold search(guard, CEngineGuard::kHoldForSearch);
        ASSERT_TRUE(search);
        EXPECT_FALSE(guard.IsOpen());
        EXPECT_FALSE(Admitted(guard));
        EXPECT_FALSE(CEngineGuard::CHold(guard, CEngineGuard::kHoldForSearch));  // one search at a time
    }
    EXPECT_TRUE(guard.IsOpen());
    EXPECT_TRUE(Admitted(guard));
}

TEST(EngineGuard, ASearchWaitsForTheQueryInsideAndRefusesTheOnesAskedMeanwhile) {
    CEngineGuard guard;
    guard.SetOpen(true);
    std::atomic<bool> searching{false};
    std::thread routing;
    {
        CEngineGuard::CQuery inside(guard);
        ASSERT_TRUE(inside);
        routing = std::thread([&] {
            CEngineGuard::CHold search(guard, CEngineGuard::kHoldForSearch);
            searching = static_cast<bool>(search);
        });
        ASSERT_TRUE(Eventually([&] { return !guard.IsOpen(); }));  // the search has asked
        EXPECT_FALSE(Admitted(guard));
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(searching);  // still waiting for the query inside
    }
    routing.join();
    EXPECT_TRUE(searching);
    EXPECT_TRUE(guard.IsOpen());
}

TEST(EngineGuard, AChangeWaitsForARunningSearchToEnd) {
    CEngineGuard guard;
    guard.SetOpen(true);
    std::atomic<bool> searchEnded{false};
    std::atomic<bool> changed{false};
    std::thread closing;
    {
        CEngineGuard::CHold search(guard, CEngineGuard::kHoldForSearch);
        ASSERT_TRUE(search);
        closing = std::thread([&] {
            CEngineGuard::CHold change(guard, CEngineGuard::kHoldForChange);
            changed = searchEnded.load();
            guard.SetOpen(false);
        });
        std::this_thread::sleep_for(50ms);
        searchEnded = true;
    }
    closing.join();
    EXPECT_TRUE(changed);
    EXPECT_FALSE(guard.IsOpen());
    EXPECT_FALSE(Admitted(guard));
}

}  // namespace
