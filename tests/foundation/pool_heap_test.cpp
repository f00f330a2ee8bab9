#include "foundation/pool_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/pool_heap_classes.h"
#include "foundation/pool_heap_lock.h"

namespace {

constexpr unsigned int kMiB = 0x100000;
// The largest request the classes can serve, in units and bytes (header unit included).
constexpr std::size_t kTopClassUnits = 934800;
constexpr std::size_t kClass25Limit = 94336;

std::size_t BytesForUnits(std::size_t units) {
    return (units - 1) * 8;
}

// The header word in front of a pool block: size in units (bits 1-31) and the free flag.
std::uint32_t HeaderWord(const void* p) {
    std::uint32_t word;
    std::memcpy(&word, static_cast<const unsigned char*>(p) - 8, sizeof word);
    return word;
}
std::uint32_t Units(const void* p) {
    return HeaderWord(p) >> 1;
}
bool IsFree(const void* p) {
    return (HeaderWord(p) & 1) != 0;
}

class PoolHeapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, MHeapInit(kMiB)); }
    void TearDown() override { MHeapExit(); }
};

TEST_F(PoolHeapTest, FreshPoolIsOneFreeBlockFiledInClass25) {
    // A request starts at the smallest class whose limit holds it: 94,336 units reach class 25,
    // one unit more starts at class 26 and finds nothing although 131,070 units are free.
    void* beyond = Mmalloc(BytesForUnits(kClass25Limit + 1));
    EXPECT_FALSE(MHeapOwns(beyond));
    Mfree(beyond);

    void* first = Mmalloc(BytesForUnits(kClass25Limit));
    ASSERT_TRUE(MHeapOwns(first));
    EXPECT_EQ(kClass25Limit, Units(first));
    // The block sits right after the one-unit front guard.
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    EXPECT_TRUE(MHeapOwns(reinterpret_cast<void*>(address - 16)));
    EXPECT_FALSE(MHeapOwns(reinterpret_cast<void*>(address - 17)));

    Mfree(first);
    EXPECT_EQ(131070u, Units(first));
    EXPECT_TRUE(IsFree(first));
}

TEST_F(PoolHeapTest, ZeroBytesGetDistinctTwoUnitBlocks) {
    void* a = Mmalloc(0);
    void* b = Mmalloc(0);
    ASSERT_TRUE(MHeapOwns(a));
    ASSERT_TRUE(MHeapOwns(b));
    EXPECT_NE(a, b);
    EXPECT_EQ(2u, Units(a));
    EXPECT_EQ(2u, Units(b));
    EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(a) % 8);
    std::memset(a, 0xAB, 8);
    EXPECT_EQ(2u, Units(b));
    Mfree(a);
    Mfree(b);
}

TEST(PoolHeapLimits, TopClassRequestsAndTheMallocFallBack) {
    ASSERT_EQ(1, MHeapInit(8 * kMiB));
    struct Case {
        std::size_t bytes;
        bool fromPool;
    };
    const Case cases[] = {
        {BytesForUnits(kTopClassUnits), true},  // 7,478,392 bytes: exactly the top class
        {7478393, false},                       // needs 934,801 units: no class
        {7478400, false},
        {7478401, false},  // above the top limit: straight to malloc
    };
    for (const Case& c : cases) {
        auto* p = static_cast<unsigned char*>(Mmalloc(c.bytes));
        ASSERT_NE(nullptr, p) << c.bytes;
        EXPECT_EQ(c.fromPool, MHeapOwns(p)) << c.bytes;
        p[0] = 1;
        p[c.bytes - 1] = 2;
        Mfree(p);
    }
    MHeapExit();
}

TEST_F(PoolHeapTest, NeighboursMergeInEitherOrderOntoTheClassOfTheirSum) {
    for (bool lowerFirst : {true, false}) {
        void* lower = Mmalloc(100);  // 14 units
        void* upper = Mmalloc(200);  // 26 units
        void* fence = Mmalloc(8);    // keeps the pool's free rest away
        ASSERT_EQ(static_cast<unsigned char*>(lower) + 14 * 8, upper);
        Mfree(lowerFirst ? lower : upper);
        Mfree(lowerFirst ? upper : lower);
        EXPECT_EQ(40u, Units(lower));
        EXPECT_TRUE(IsFree(lower));
        // 40 units are filed in class 4 (limit 32): a 32-unit request starts there and takes it
        // rather than the pool's large rest.
        void* reused = Mmalloc(BytesForUnits(32));
        EXPECT_EQ(lower, reused);
        Mfree(reused);
        Mfree(fence);
    }
}

TEST_F(PoolHeapTest, SplitLeavingOneUnitHandsOutTheWholeBlock) {
    void* block = Mmalloc(128);  // 17 units
    void* fence = Mmalloc(8);
    ASSERT_EQ(17u, Units(block));
    Mfree(block);
    // 16 units start at class 3, where the free 17-unit block is filed; a 1-unit tail is kept.
    void* again = Mmalloc(BytesForUnits(16));
    ASSERT_EQ(block, again);
    EXPECT_EQ(17u, Units(again));
    EXPECT_FALSE(IsFree(again));
    Mfree(again);
    EXPECT_EQ(17u, Units(again));
    EXPECT_TRUE(IsFree(again));
    Mfree(fence);
}

// Smallest blocks until the pool is used up: each split leaves the rest at the front of its
// class, the pool holds exactly 131,070 / 2 of them, further requests go to malloc, a freed block
// is served again first, and freeing all of them merges the pool back into one block.
TEST_F(PoolHeapTest, ExhaustedPoolFallsBackToMallocAndMergesWholeAgain) {
    std::vector<void*> pooled;
    void* p = Mmalloc(8);
    while (MHeapOwns(p)) {
        pooled.push_back(p);
        p = Mmalloc(8);
    }
    EXPECT_EQ(131070u / 2, pooled.size());
    Mfree(p);  // from malloc

    Mfree(pooled[100]);
    EXPECT_EQ(pooled[100], Mmalloc(8));
    // Free every other block first, so the rest merge with neighbours on both sides.
    for (std::size_t i = 0; i < pooled.size(); i += 2) {
        Mfree(pooled[i]);
    }
    for (std::size_t i = 1; i < pooled.size(); i += 2) {
        Mfree(pooled[i]);
    }
    EXPECT_EQ(131070u, Units(pooled[0]));
    EXPECT_TRUE(IsFree(pooled[0]));
}

// A block from malloc and null leave the pool as it was: one whole free block (LeakSanitizer
// fails the test if the malloc blocks are not handed to free).
TEST_F(PoolHeapTest, ForeignPointersAndNullGoToFree) {
    void* first = Mmalloc(8);
    ASSERT_TRUE(MHeapOwns(first));
    Mfree(first);
    void* foreign = std::malloc(64);
    EXPECT_FALSE(MHeapOwns(foreign));
    Mfree(foreign);
    Mfree(nullptr);
    EXPECT_EQ(131070u, Units(first));
    EXPECT_TRUE(IsFree(first));
    EXPECT_EQ(first, Mmalloc(8));  // the pool serves its first block again
    Mfree(first);
    MHeapExit();
    foreign = std::malloc(64);
    EXPECT_FALSE(MHeapOwns(foreign));
    Mfree(foreign);
}

TEST(PoolHeapLifecycle, InitRulesAndLifeAfterExit) {
    EXPECT_EQ(0, MHeapInit(255));
    ASSERT_EQ(1, MHeapInit(256));
    EXPECT_EQ(0, MHeapInit(kMiB));
    void* pooled = Mmalloc(16);
    EXPECT_TRUE(MHeapOwns(pooled));
    MHeapExit();

    void* plain = Mmalloc(16);
    ASSERT_NE(nullptr, plain);
    EXPECT_FALSE(MHeapOwns(plain));
    Mfree(plain);
    ASSERT_EQ(1, MHeapInit(kMiB));
    void* pooledAgain = Mmalloc(16);
    EXPECT_TRUE(MHeapOwns(pooledAgain));
    Mfree(pooledAgain);
    MHeapExit();
}

TEST_F(PoolHeapTest, ReallocResizesInPlaceWhenItCanAndKeepsContents) {
    auto* p = static_cast<unsigned char*>(Mmalloc(256));  // 33 units
    for (int i = 0; i < 256; ++i) {
        p[i] = static_cast<unsigned char>(i);
    }
    // Shrinking keeps the block and frees the tail, which merges with the free rest.
    EXPECT_EQ(p, Mrealloc(p, 64));
    EXPECT_EQ(9u, Units(p));
    // Growing into the free block behind it stays in place too.
    EXPECT_EQ(p, Mrealloc(p, 1000));
    EXPECT_EQ(126u, Units(p));
    void* fence = Mmalloc(8);
    // Now the block must move; its first 64 bytes were never touched by the resizing.
    auto* moved = static_cast<unsigned char*>(Mrealloc(p, 2000));
    ASSERT_NE(p, moved);
    for (int i = 0; i < 64; ++i) {
        ASSERT_EQ(i, moved[i]);
    }
    EXPECT_TRUE(IsFree(p));
    // Too large for the pool: null, and the block stays as it was.
    EXPECT_EQ(nullptr, Mrealloc(moved, 7478401));
    EXPECT_EQ(63, moved[63]);
    EXPECT_EQ(nullptr, Mrealloc(moved, 0));
    Mfree(fence);
}

TEST_F(PoolHeapTest, ReallocOfNullAndOfMallocBlocks) {
    void* fresh = Mrealloc(nullptr, 24);
    EXPECT_TRUE(MHeapOwns(fresh));
    Mfree(fresh);
    auto* foreign = static_cast<unsigned char*>(std::malloc(16));
    std::memset(foreign, 7, 16);
    auto* grown = static_cast<unsigned char*>(Mrealloc(foreign, 100000));
    ASSERT_NE(nullptr, grown);
    EXPECT_FALSE(MHeapOwns(grown));
    EXPECT_EQ(7, grown[15]);
    Mfree(grown);
}

// The routing thread and the frame thread allocate at once: every block must stay intact and
// the pool must be whole again afterwards.
TEST_F(PoolHeapTest, TwoThreadsAllocateAndFreeAtOnce) {
    auto worker = [](unsigned int seed) {
        std::mt19937 random(seed);
        // The engine's mix: mostly small records, some buffers, rarely a large table.
        const std::size_t sizes[] = {0, 8, 24, 40, 64, 100, 256, 600, 1500, 4096, 12000, 70000};
        std::vector<std::pair<unsigned char*, std::size_t>> live;
        for (int step = 0; step < 20000; ++step) {
            if (live.size() < 64 && (live.empty() || random() % 3 != 0)) {
                const std::size_t size = sizes[random() % std::size(sizes)];
                auto* p = static_cast<unsigned char*>(Mmalloc(size));
                std::memset(p, static_cast<int>(seed), size);
                live.emplace_back(p, size);
            } else {
                const std::size_t pick = random() % live.size();
                auto [p, size] = live[pick];
                for (std::size_t i = 0; i < size; ++i) {
                    ASSERT_EQ(static_cast<unsigned char>(seed), p[i]);
                }
                Mfree(p);
                live[pick] = live.back();
                live.pop_back();
            }
        }
        for (auto& [p, size] : live) {
            Mfree(p);
        }
    };
    std::thread routing(worker, 1u);
    std::thread frame(worker, 2u);
    routing.join();
    frame.join();
    void* whole = Mmalloc(BytesForUnits(kClass25Limit));
    ASSERT_TRUE(MHeapOwns(whole));
    Mfree(whole);
    EXPECT_EQ(131070u, Units(whole));
}

// The table lookups against a plain walk of the limits, for every size a block or a request can
// have up to well past the top class, and the largest sizes a header can hold.
TEST(PoolHeapClasses, LookupsAgreeWithAWalkOfTheLimits) {
    using pool_heap::kClassCount;
    using pool_heap::kClassLimits;
    auto check = [](std::uint32_t units) {
        int filing = -1;
        while (filing + 1 < kClassCount && kClassLimits[filing + 1] <= units) {
            ++filing;
        }
        int start = 0;
        while (start < kClassCount && kClassLimits[start] < units) {
            ++start;
        }
        ASSERT_EQ(filing, pool_heap::FilingClass(units)) << units;
        if (units >= 2) {
            ASSERT_EQ(start, pool_heap::SearchStartClass(units)) << units;
        }
    };
    for (std::uint32_t units = 1; units <= 2 * kTopClassUnits; ++units) {
        check(units);
    }
    for (std::uint32_t units : {0x7FFFFFFEu, 0x7FFFFFFFu}) {
        check(units);
    }
}

TEST(PoolHeapLock, KeepsThreadsOutOfEachOthersWay) {
    pool_heap::CPoolHeapLock lock;
    long counter = 0;  // guarded by lock only: ThreadSanitizer reports a race if the lock leaks
    auto addMany = [&lock, &counter] {
        for (int i = 0; i < 20000; ++i) {
            std::lock_guard<pool_heap::CPoolHeapLock> hold(lock);
            ++counter;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(addMany);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(4 * 20000, counter);
}

// Blocks often die on another thread than the one that took them (search results handed to the
// frame thread). Each of several threads takes blocks, grows some of them, and posts them to the
// next thread, which checks their contents and frees them, while all of them run at once. Faults
// are counted rather than asserted inside the threads, so a failing thread still takes its share
// and none waits for it forever.
TEST_F(PoolHeapTest, BlocksFreedByAnotherThreadWhileManyThreadsRun) {
    constexpr int kThreads = 4;
    constexpr int kBlocksEach = 3000;
    struct Mailbox {
        std::mutex mutex;
        std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    };
    std::vector<Mailbox> boxes(kThreads);
    std::vector<int> faults(kThreads, 0);
    auto worker = [&boxes, &faults](int self) {
        std::mt19937 random(static_cast<unsigned int>(self) + 10);
        const std::size_t sizes[] = {0, 8, 24, 100, 600, 4096, 30000};
        const auto mark = static_cast<unsigned char>(self + 1);
        const auto senderMark = static_cast<unsigned char>((self + kThreads - 1) % kThreads + 1);
        Mailbox& outbox = boxes[(self + 1) % kThreads];
        Mailbox& inbox = boxes[self];
        int received = 0;
        for (int sent = 0; sent < kBlocksEach || received < kBlocksEach;) {
            if (sent < kBlocksEach) {
                std::size_t size = sizes[random() % std::size(sizes)];
                auto* p = static_cast<unsigned char*>(Mmalloc(size));
                std::memset(p, mark, size);
                if (random() % 4 == 0) {
                    if (auto* grown = static_cast<unsigned char*>(Mrealloc(p, size + 200))) {
                        p = grown;
                        std::memset(p + size, mark, 200);
                        size += 200;
                    } else {
                        ++faults[self];
                    }
                }
                std::lock_guard<std::mutex> hold(outbox.mutex);
                outbox.blocks.emplace_back(p, size);
                ++sent;
            }
            std::vector<std::pair<unsigned char*, std::size_t>> arrived;
            {
                std::lock_guard<std::mutex> hold(inbox.mutex);
                arrived.swap(inbox.blocks);
            }
            for (auto [p, size] : arrived) {
                if (std::count(p, p + size, senderMark) != static_cast<std::ptrdiff_t>(size)) {
                    ++faults[self];
                }
                Mfree(p);
                ++received;
            }
            if (sent == kBlocksEach && arrived.empty()) {
                std::this_thread::yield();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(worker, t);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::vector<int>(kThreads, 0), faults);
    void* whole = Mmalloc(BytesForUnits(kClass25Limit));
    ASSERT_TRUE(MHeapOwns(whole));
    Mfree(whole);
    EXPECT_EQ(131070u, Units(whole));
}

}  // namespace
