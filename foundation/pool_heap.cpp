#include "foundation/pool_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>

// Memory is counted in units of 8 bytes. Every block starts with a one-unit header: word 0 holds
// the size in units (bits 1-31) and the free flag (bit 0), word 1 the size of the block before it.
// Blocks are named by the unit index of their header. A free block keeps the unit indices of its
// list neighbours in the two payload words (0 ends a list: unit 0 is the front guard, which is
// never free), so the links fit the 8-byte payload of the smallest block on any pointer size.
namespace {

constexpr std::uint32_t kUnitBytes = 8;
constexpr std::uint32_t kClassLimits[] = {2,     4,     8,      16,     32,     48,     64,     96,
                                          144,   208,   304,    448,    656,    960,    1408,   2064,
                                          3024,  4432,  6496,   9520,   13952,  20448,  29968,  43920,
                                          64368, 94336, 138256, 202624, 296960, 435216, 637840, 934800};
constexpr int kClassCount = static_cast<int>(std::size(kClassLimits));
// Requests above this go straight to malloc: the top class limit in bytes.
constexpr std::size_t kLargestPooledRequest = std::size_t{934800} * kUnitBytes;
constexpr unsigned int kSmallestPool = 256;
constexpr std::uint32_t kNoBlock = 0;

struct HeapState {
    unsigned char* pool = nullptr;
    std::uint32_t poolBytes = 0;
    std::uint32_t heads[kClassCount] = {};
};

HeapState g_heap;
std::mutex g_heapMutex;

std::uint32_t* Words(std::uint32_t block) {
    return reinterpret_cast<std::uint32_t*>(g_heap.pool + std::size_t{block} * kUnitBytes);
}
std::uint32_t SizeOf(std::uint32_t block) {
    return Words(block)[0] >> 1;
}
bool IsFree(std::uint32_t block) {
    return (Words(block)[0] & 1u) != 0;
}
void SetHeader(std::uint32_t block, std::uint32_t units, bool free) {
    Words(block)[0] = (units << 1) | (free ? 1u : 0u);
}
void SetPrevSize(std::uint32_t block, std::uint32_t units) {
    Words(block)[1] = units;
}
std::uint32_t PrevSize(std::uint32_t block) {
    return Words(block)[1];
}
std::uint32_t& NextLink(std::uint32_t block) {
    return Words(block)[2];
}
std::uint32_t& PrevLink(std::uint32_t block) {
    return Words(block)[3];
}

// A free block of `units` is filed under the largest class whose limit is at most units.
int FilingClass(std::uint32_t units) {
    return static_cast<int>(std::upper_bound(std::begin(kClassLimits), std::end(kClassLimits), units) -
                            std::begin(kClassLimits)) -
           1;
}

// A request of `units` searches from the smallest class whose limit is at least units, so the
// first block of any list searched fits. kClassCount when no class is large enough.
int SearchStartClass(std::uint32_t units) {
    return static_cast<int>(std::lower_bound(std::begin(kClassLimits), std::end(kClassLimits), units) -
                            std::begin(kClassLimits));
}

std::uint32_t UnitsFor(std::size_t bytes) {
    return std::max<std::uint32_t>(2, static_cast<std::uint32_t>((bytes + 7) >> 3) + 1);
}

void PushFront(std::uint32_t block) {
    std::uint32_t& head = g_heap.heads[FilingClass(SizeOf(block))];
    SetHeader(block, SizeOf(block), true);
    NextLink(block) = head;
    PrevLink(block) = kNoBlock;
    if (head != kNoBlock) {
        PrevLink(head) = block;
    }
    head = block;
}

void Unlink(std::uint32_t block) {
    const std::uint32_t next = NextLink(block);
    const std::uint32_t prev = PrevLink(block);
    if (prev != kNoBlock) {
        NextLink(prev) = next;
    } else {
        g_heap.heads[FilingClass(SizeOf(block))] = next;
    }
    if (next != kNoBlock) {
        PrevLink(next) = prev;
    }
    SetHeader(block, SizeOf(block), false);
}

// Gives block the new size and tells the block after it.
void Resize(std::uint32_t block, std::uint32_t units) {
    SetHeader(block, units, IsFree(block));
    SetPrevSize(block + units, units);
}

// Marks an in-use block free, merged with any free neighbour, at the front of its class list.
void Release(std::uint32_t block) {
    const std::uint32_t before = block - PrevSize(block);
    if (IsFree(before)) {
        Unlink(before);
        Resize(before, SizeOf(before) + SizeOf(block));
        block = before;
    }
    const std::uint32_t after = block + SizeOf(block);
    if (IsFree(after)) {
        Unlink(after);
        Resize(block, SizeOf(block) + SizeOf(after));
    }
    PushFront(block);
}

// Cuts an in-use block down to `units` when at least 2 units remain; the tail is released.
void ShrinkTo(std::uint32_t block, std::uint32_t units) {
    const std::uint32_t rest = SizeOf(block) - units;
    if (rest < 2) {
        return;
    }
    const std::uint32_t tail = block + units;
    SetHeader(tail, rest, false);
    SetPrevSize(tail, units);
    SetPrevSize(tail + rest, rest);
    SetHeader(block, units, false);
    Release(tail);
}

bool InPool(const void* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const auto start = reinterpret_cast<std::uintptr_t>(g_heap.pool);
    return g_heap.pool && address >= start && address - start < g_heap.poolBytes;
}

std::uint32_t BlockOf(const void* payload) {
    const auto offset =
        reinterpret_cast<std::uintptr_t>(payload) - reinterpret_cast<std::uintptr_t>(g_heap.pool);
    return static_cast<std::uint32_t>(offset / kUnitBytes) - 1;
}

void* PayloadOf(std::uint32_t block) {
    return g_heap.pool + (std::size_t{block} + 1) * kUnitBytes;
}

// A pool block for `bytes`, or null when there is no pool or no class can serve it.
void* TakeFromPool(std::size_t bytes) {
    if (!g_heap.pool || bytes > kLargestPooledRequest) {
        return nullptr;
    }
    const std::uint32_t units = UnitsFor(bytes);
    for (int c = SearchStartClass(units); c < kClassCount; ++c) {
        const std::uint32_t block = g_heap.heads[c];
        if (block != kNoBlock) {
            Unlink(block);
            ShrinkTo(block, units);
            return PayloadOf(block);
        }
    }
    return nullptr;
}

// Resizes a pool block in place when it can; false when it must move.
bool ResizeInPlace(std::uint32_t block, std::uint32_t units) {
    if (units <= SizeOf(block)) {
        ShrinkTo(block, units);
        return true;
    }
    const std::uint32_t after = block + SizeOf(block);
    if (IsFree(after) && SizeOf(block) + SizeOf(after) >= units) {
        Unlink(after);
        Resize(block, SizeOf(block) + SizeOf(after));
        ShrinkTo(block, units);
        return true;
    }
    return false;
}

}  // namespace

int MHeapInit(unsigned int bytes) {
    std::lock_guard<std::mutex> lock(g_heapMutex);
    if (g_heap.pool || bytes < kSmallestPool) {
        return 0;
    }
    auto* pool = static_cast<unsigned char*>(std::malloc(bytes));
    if (!pool) {
        return 0;
    }
    g_heap = HeapState{};
    g_heap.pool = pool;
    g_heap.poolBytes = bytes;
    const std::uint32_t units = bytes / kUnitBytes;
    const std::uint32_t body = 1;
    const std::uint32_t endGuard = units - 1;
    SetHeader(0, 1, false);
    SetPrevSize(0, 0);
    SetHeader(body, units - 2, false);
    SetPrevSize(body, 1);
    SetHeader(endGuard, 0, false);
    SetPrevSize(endGuard, units - 2);
    PushFront(body);
    return 1;
}

void MHeapExit() {
    std::lock_guard<std::mutex> lock(g_heapMutex);
    std::free(g_heap.pool);
    g_heap = HeapState{};
}

void* Mmalloc(std::size_t size) {
    {
        std::lock_guard<std::mutex> lock(g_heapMutex);
        if (void* block = TakeFromPool(size)) {
            return block;
        }
    }
    return std::malloc(size);
}

void Mfree(void* p) {
    {
        std::lock_guard<std::mutex> lock(g_heapMutex);
        if (InPool(p)) {
            Release(BlockOf(p));
            return;
        }
    }
    std::free(p);
}

void* Mrealloc(void* p, std::size_t size) {
    if (!p) {
        return Mmalloc(size);
    }
    if (size == 0) {
        Mfree(p);
        return nullptr;
    }
    std::size_t oldPayload = 0;
    {
        std::lock_guard<std::mutex> lock(g_heapMutex);
        if (!InPool(p)) {
            return std::realloc(p, size);
        }
        if (size > kLargestPooledRequest) {
            return nullptr;
        }
        const std::uint32_t block = BlockOf(p);
        if (ResizeInPlace(block, UnitsFor(size))) {
            return p;
        }
        oldPayload = std::size_t{SizeOf(block) - 1} * kUnitBytes;
    }
    void* moved = Mmalloc(size);
    if (!moved) {
        return nullptr;
    }
    std::memcpy(moved, p, std::min(oldPayload, size));
    Mfree(p);
    return moved;
}

bool MHeapOwns(const void* p) {
    std::lock_guard<std::mutex> lock(g_heapMutex);
    return InPool(p);
}
