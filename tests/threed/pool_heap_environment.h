#pragma once
// The clippers' working lists come from the pool heap, as in the engine: a test program that clips
// polygons includes this once to start the heap around its tests.
#include <gtest/gtest.h>

#include "foundation/pool_heap.h"

namespace threed_test {

class PoolHeapEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_EQ(MHeapInit(1 << 20), 1); }
    void TearDown() override { MHeapExit(); }
};

inline ::testing::Environment* const kPoolHeap =
    ::testing::AddGlobalTestEnvironment(new PoolHeapEnvironment);

}  // namespace threed_test
