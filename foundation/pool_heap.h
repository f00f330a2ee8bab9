#pragma once
// The engine's pool heap: short-lived and middle-sized blocks come from one block of memory taken
// at start-up, filed by size class, so frequent allocation does not fragment the process heap.
// Whatever the pool cannot serve goes to malloc, and Mfree hands every pointer outside the pool
// to free, so Mmalloc/Mfree are a drop-in pair for malloc/free. All calls may come from any
// thread; one lock guards the heap.
#include <cstddef>

// Sets up the heap over `bytes` bytes from malloc. 1 on success; 0 when a heap already exists,
// bytes is below 256 or malloc fails.
int MHeapInit(unsigned int bytes);
// Frees the pool. Blocks still handed out become invalid; later calls go to malloc and free.
void MHeapExit();

// A block of at least size bytes, 8-byte aligned; null only when malloc fails.
void* Mmalloc(std::size_t size);
// Returns a block from Mmalloc (or malloc); null is allowed.
void Mfree(void* p);
// Resizes a block, keeping its contents. A null p allocates; size 0 frees and returns null. On
// failure null is returned and p stays valid and unchanged.
void* Mrealloc(void* p, std::size_t size);

// Whether p lies inside the pool (as opposed to a block from the malloc fall-back).
bool MHeapOwns(const void* p);
