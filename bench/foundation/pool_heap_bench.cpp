// Pool heap against the C allocator for the engine's allocation mix, alone and with two threads
// contending for the heap's lock.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <mutex>
#include <random>
#include <vector>

#include "foundation/pool_heap.h"
#include "foundation/pool_heap_lock.h"

namespace {

// Mostly small records (polygon points, text commands), some buffers, rarely a large table.
std::vector<std::size_t> EngineSizeMix() {
    const std::size_t sizes[] = {8, 16, 24, 40, 64, 100, 160, 256, 600, 1500, 4096, 12000, 70000};
    const int weights[] = {12, 12, 10, 10, 10, 8, 8, 8, 6, 4, 3, 2, 1};
    std::mt19937 random(5);
    std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
    std::vector<std::size_t> mix(4096);
    for (std::size_t& size : mix) {
        size = sizes[pick(random)];
    }
    return mix;
}

// Keeps up to 64 blocks alive, replacing one per step, as the painters and the search do.
template <void* (*Allocate)(std::size_t), void (*Release)(void*)>
void AllocationMix(benchmark::State& state) {
    static const std::vector<std::size_t> mix = EngineSizeMix();
    std::vector<void*> live(64, nullptr);
    std::size_t step = 0;
    for (auto _ : state) {
        void*& slot = live[step % live.size()];
        Release(slot);
        slot = Allocate(mix[step % mix.size()]);
        benchmark::DoNotOptimize(slot);
        ++step;
    }
    for (void* p : live) {
        Release(p);
    }
    state.SetItemsProcessed(state.iterations());
}

void HeapSetUp(const benchmark::State&) {
    MHeapInit(0x100000);
}
void HeapTearDown(const benchmark::State&) {
    MHeapExit();
}

void BM_PoolHeapMix(benchmark::State& state) {
    AllocationMix<Mmalloc, Mfree>(state);
}
void BM_CAllocatorMix(benchmark::State& state) {
    AllocationMix<std::malloc, std::free>(state);
}

BENCHMARK(BM_PoolHeapMix)->Setup(HeapSetUp)->Teardown(HeapTearDown)->Threads(1)->Threads(2);
BENCHMARK(BM_CAllocatorMix)->Threads(1)->Threads(2);

// The price of a guard alone: one uncontended lock and unlock of the heap's lock, and of a
// std::mutex for comparison.
template <typename Lock>
void UncontendedLock(benchmark::State& state) {
    static Lock lock;
    for (auto _ : state) {
        std::lock_guard<Lock> hold(lock);
        benchmark::ClobberMemory();
    }
}
void BM_UncontendedHeapLock(benchmark::State& state) {
    UncontendedLock<pool_heap::CPoolHeapLock>(state);
}
void BM_UncontendedMutex(benchmark::State& state) {
    UncontendedLock<std::mutex>(state);
}
BENCHMARK(BM_UncontendedHeapLock);
BENCHMARK(BM_UncontendedMutex);

}  // namespace
