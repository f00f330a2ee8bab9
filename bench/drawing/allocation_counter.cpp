/*
 * Defines malloc, calloc and realloc for the whole process, so calls to them pass through here,
 * bump a shared counter while a flag is set, and go on to glibc. Starting zeroes the counter;
 * stopping clears the flag and returns the count.
 */
#include "allocation_counter.h"

#include <cstddef>

// glibc's own entry points, which the wrappers below forward to.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);

namespace {

bool g_counting = false;
long g_allocations = 0;

void Count() {
    if (g_counting) {
        ++g_allocations;
    }
}

}  // namespace

extern "C" void* malloc(size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size) noexcept {
    // Counts as one allocation, whether or not the block moves.
    Count();
    return __libc_realloc(block, size);
}

void StartCountingAllocations() {
    g_allocations = 0;
    g_counting = true;
}

long StopCountingAllocations() {
    g_counting = false;
    return g_allocations;
}
