#pragma once
// Allocation with usage counts per tag, for the road snapping's buffers.
#include <cstddef>
#include <cstdint>

class CMemManager {
public:
    static constexpr unsigned int kTagCount = 12;

    // Adds size to the total and to the counter of the tag (tags 0 to 11; others count in the
    // total only), then allocates with the C allocator.
    static void* malloc(std::size_t size, unsigned int tag);
    static void free(void* p);
    static int GetMemLock(unsigned int) { return 1; }

    // Bytes allocated in all, and per tag; never decreased.
    static uint32_t m_usage;
    static uint32_t m_UsageLog[kTagCount];
};
