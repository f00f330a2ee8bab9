// The flat trimmer is the innermost loop of map drawing: it allocates nothing per call.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/threed/square_view.h"
#include "threed/line_intersection.h"

namespace {

std::atomic<long> g_allocations{0};

// An allocation the counter must see.
void AllocateOnce() {
    std::vector<int>* v = new std::vector<int>(8);
    delete v;
}

}  // namespace

// Every plain allocation of the process is counted; the replacements pair malloc and free, which
// the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

TEST(FlatTrimmer, TrimmingAndProjectingAllocateNothing) {
    CLineIntersection view;
    threed_test::UseTiltedCamera(view, {116400000, 39900000}, 0.6f, 0.2f, 3000);
    std::vector<tagPOINT> line;
    for (int i = 0; i < 400; ++i) {
        line.push_back({116400000 - 6000 + 30 * i, 39900000 - 3000 + 17 * (i % 50) * 10});
    }
    const long counted = g_allocations;
    AllocateOnce();
    ASSERT_GT(g_allocations, counted) << "the counter sees allocations";
    const long before = g_allocations;
    int consumed = 0;
    for (int round = 0; round < 10; ++round) {
        consumed += view.MakeTrimLineGis(line.data(), 400, 0, 1, 1);
        consumed += view.MakeTrimLineGis(line.data(), 400, 0, 0, 1);
    }
    EXPECT_EQ(g_allocations - before, 0);
    EXPECT_GT(consumed, 0);
}
