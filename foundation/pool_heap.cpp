#include "foundation/pool_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "foundation/pool_heap_classes.h"
#include "foundation/pool_heap_lock.h"

// Memory is counted in units of 8 bytes. Every block starts with a one-unit header: word 0 holds
// the size in units (bits 1-31) and the free flag (bit 0), word 1 the size of the block before it.
//
// The 32 list heads sit in the 32 units in front of the pool, inside the same allocation, so a
// head and a free block are both a list node, named by its unit index from the start of the
// allocation: a head by its class (0-31), a free block by its payload unit (the links are the
// two payload words, which fit the 8-byte payload of the smallest block on any pointer size).
// The lists are circular and an empty head links to itself, so linking and unlinking never
// branch on the ends of a list. A bit per class tells which lists hold a block, so the class
// search is one bit scan.
namespace {

using pool_heap::FilingClass;
using pool_heap::kClassCount;
using pool_heap::SearchStartClass;

constexpr std::uint32_t kUnitBytes = 8;
constexpr std::size_t kHeadsBytes = kClassCount * kUnitBytes;
// Requests above this go straight to malloc: the top class limit in bytes.
constexpr std::size_t kLargestPooledRequest =
    std::size_t{pool_heap::kClassLimits[kClassCount - 1]} * kUnitBytes;
constexpr unsigned int kSmallestPool = 256;

// On a cache line of its own: no other variable's writes take it from the thread at work.
struct alignas(64) HeapState {
    unsigned char* heads = nullptr;  // the allocation: the list heads, then the pool
    unsigned char* pool = nullptr;   // null while there is no heap
    std::uint32_t poolBytes = 0;
    std::uint32_t stockedClasses = 0;  // bit c: the list of class c holds a block
};

HeapState g_heap;
pool_heap::CPoolHeapLock g_heapLock;

// Units are named by their index from the start of the allocation; a block by its header unit.
std::uint32_t* Words(std::uint32_t unit) {
    return reinterpret_cast<std::uint32_t*>(g_heap.heads + std::size_t{unit} * kUnitBytes);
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

// List nodes: a head (its class) or a free block's payload unit.
std::uint32_t NodeOf(std::uint32_t block) {
    return block + 1;
}
std::uint32_t BlockOfNode(std::uint32_t node) {
    return node - 1;
}
std::uint32_t& NextLink(std::uint32_t node) {
    return Words(node)[0];
}
std::uint32_t& PrevLink(std::uint32_t node) {
    return Words(node)[1];
}

std::uint32_t UnitsFor(std::size_t bytes) {
    return std::max<std::uint32_t>(2, static_cast<std::uint32_t>((bytes + 7) >> 3) + 1);
}

// Marks a block of `units` free and puts it at the front of the list of its class.
void PushFront(std::uint32_t block, std::uint32_t units) {
    const auto head = static_cast<std::uint32_t>(FilingClass(units));
    const std::uint32_t node = NodeOf(block);
    const std::uint32_t first = NextLink(head);
    SetHeader(block, units, true);
    NextLink(node) = first;
    PrevLink(node) = head;
    PrevLink(first) = node;
    NextLink(head) = node;
    g_heap.stockedClasses |= 1u << head;
}

// Takes a free block off its list; its header still says free.
void UnlinkNode(std::uint32_t block) {
    const std::uint32_t node = NodeOf(block);
    const std::uint32_t next = NextLink(node);
    const std::uint32_t prev = PrevLink(node);
    NextLink(prev) = next;
    PrevLink(next) = prev;
    // Both neighbours are the same node only when it is the head of a list now empty.
    const std::uint32_t emptied = prev == next ? 1u << prev : 0u;
    g_heap.stockedClasses &= ~emptied;
}

// Takes a free block off its list and marks it in use.
void Unlink(std::uint32_t block) {
    UnlinkNode(block);
    SetHeader(block, SizeOf(block), false);
}

// Gives block the new size and tells the block after it.
void Resize(std::uint32_t block, std::uint32_t units) {
    SetHeader(block, units, IsFree(block));
    SetPrevSize(block + units, units);
}

// Marks an in-use block free, merged with any free neighbour, at the front of its class list.
// The merged size is summed in a register and each header is written once: the headers of the
// neighbours taken in lie inside the merged block and are left as they are.
void Release(std::uint32_t block) {
    std::uint32_t units = SizeOf(block);
    const std::uint32_t before = block - PrevSize(block);
    const std::uint32_t after = block + units;
    if (IsFree(before)) {
        UnlinkNode(before);
        units += SizeOf(before);
        block = before;
    }
    if (IsFree(after)) {
        UnlinkNode(after);
        units += SizeOf(after);
    }
    SetPrevSize(block + units, units);
    PushFront(block, units);
}

// Cuts an in-use block down to `units` when at least 2 units would remain; returns the tail, an
// in-use block of its own, or 0 when the block keeps its size.
std::uint32_t CutTail(std::uint32_t block, std::uint32_t units) {
    const std::uint32_t rest = SizeOf(block) - units;
    if (rest < 2) {
        return 0;
    }
    const std::uint32_t tail = block + units;
    SetHeader(tail, rest, false);
    SetPrevSize(tail, units);
    SetPrevSize(tail + rest, rest);
    SetHeader(block, units, false);
    return tail;
}

// Cuts an in-use block down to `units` when at least 2 units remain; the tail is released.
void ShrinkTo(std::uint32_t block, std::uint32_t units) {
    if (const std::uint32_t tail = CutTail(block, units)) {
        Release(tail);
    }
}

bool InPool(const void* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const auto start = reinterpret_cast<std::uintptr_t>(g_heap.pool);
    return g_heap.pool && address >= start && address - start < g_heap.poolBytes;
}

std::uint32_t BlockOf(const void* payload) {
    const auto offset =
        reinterpret_cast<std::uintptr_t>(payload) - reinterpret_cast<std::uintptr_t>(g_heap.heads);
    return static_cast<std::uint32_t>(offset / kUnitBytes) - 1;
}

void* PayloadOf(std::uint32_t block) {
    return Words(NodeOf(block));
}

// The first class at or above `start` whose list holds a block; kClassCount when there is none
// (the bit above the classes stands for a list that is never empty).
int FirstStockedClassFrom(int start) {
    const std::uint64_t stocked = std::uint64_t{g_heap.stockedClasses} | (std::uint64_t{1} << kClassCount);
    return __builtin_ctzll(stocked >> start << start);
}

// A pool block of `units`, searched for from `startClass` on; null when there is no pool or no
// class can serve it.
void* TakeFromPool(std::uint32_t units, int startClass) {
    if (!g_heap.pool) {
        return nullptr;
    }
    const int c = FirstStockedClassFrom(startClass);
    if (c == kClassCount) {
        return nullptr;
    }
    const std::uint32_t block = BlockOfNode(NextLink(static_cast<std::uint32_t>(c)));
    Unlink(block);
    // Free blocks are always merged, so the block after a free one is in use: the tail needs
    // no merging.
    if (const std::uint32_t tail = CutTail(block, units)) {
        PushFront(tail, SizeOf(tail));
    }
    return PayloadOf(block);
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

// Lays out a fresh pool of `units` behind the empty heads: a front guard of one unit, one free
// block, and an end guard of size 0.
void LayOutFreshPool(std::uint32_t units) {
    for (std::uint32_t head = 0; head < kClassCount; ++head) {
        NextLink(head) = head;
        PrevLink(head) = head;
    }
    const std::uint32_t frontGuard = kClassCount;
    const std::uint32_t body = frontGuard + 1;
    const std::uint32_t endGuard = frontGuard + units - 1;
    SetHeader(frontGuard, 1, false);
    SetPrevSize(frontGuard, 0);
    SetHeader(body, units - 2, false);
    SetPrevSize(body, 1);
    SetHeader(endGuard, 0, false);
    SetPrevSize(endGuard, units - 2);
    PushFront(body, units - 2);
}

}  // namespace

int MHeapInit(unsigned int bytes) {
    // The heads and the pool are one allocation; where size_t is 32 bits wide the sum may wrap.
    const std::size_t allocationBytes = kHeadsBytes + bytes;
    std::lock_guard<pool_heap::CPoolHeapLock> lock(g_heapLock);
    if (g_heap.pool || bytes < kSmallestPool || allocationBytes < bytes) {
        return 0;
    }
    auto* heads = static_cast<unsigned char*>(std::malloc(allocationBytes));
    if (!heads) {
        return 0;
    }
    g_heap = HeapState{heads, heads + kHeadsBytes, bytes, 0};
    LayOutFreshPool(bytes / kUnitBytes);
    return 1;
}

void MHeapExit() {
    std::lock_guard<pool_heap::CPoolHeapLock> lock(g_heapLock);
    std::free(g_heap.heads);
    g_heap = HeapState{};
}

void* Mmalloc(std::size_t size) {
    if (size <= kLargestPooledRequest) {
        // The size and its class need no heap state: they are worked out before the lock is taken.
        const std::uint32_t units = UnitsFor(size);
        const int startClass = SearchStartClass(units);
        std::lock_guard<pool_heap::CPoolHeapLock> lock(g_heapLock);
        if (void* block = TakeFromPool(units, startClass)) {
            return block;
        }
    }
    return std::malloc(size);
}

void Mfree(void* p) {
    {
        std::lock_guard<pool_heap::CPoolHeapLock> lock(g_heapLock);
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
    bool fromPool = false;
    std::size_t oldPayload = 0;
    {
        std::lock_guard<pool_heap::CPoolHeapLock> lock(g_heapLock);
        fromPool = InPool(p);
        if (fromPool) {
            if (size > kLargestPooledRequest) {
                return nullptr;
            }
            const std::uint32_t block = BlockOf(p);
            if (ResizeInPlace(block, UnitsFor(size))) {
                return p;
            }
            oldPayload = std::size_t{SizeOf(block) - 1} * kUnitBytes;
        }
    }
    // A block from the malloc fall-back is resized by realloc, outside the lock: it may copy.
    if (!fromPool) {
        return std::realloc(p, size);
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
    std::lock_guard<pool_heap::CPoolHeapLock> lock(g_heapLock);
    return InPool(p);
}
