/*
 * Allocates and frees the raw memory blocks that a pooled container chains together.
 */
#include "ui/containers/plex.h"

#include <cstddef>
#include <cstdint>
#include <new>

CGPlex* CGPlex::Create(CGPlex*& head, unsigned int count, unsigned int size) {
    // Multiplying in 64 bits and comparing with the room left beside the header keeps the
    // allocation size from wrapping.
    if (count == 0 || size == 0 || uint64_t{count} * size > SIZE_MAX - sizeof(CGPlex)) {
        return nullptr;
    }
    void* memory = ::operator new(sizeof(CGPlex) + size_t{count} * size, std::nothrow);
    if (!memory) {
        return nullptr;
    }
    CGPlex* block = static_cast<CGPlex*>(memory);
    block->pNext = head;
    head = block;
    return block;
}

void CGPlex::FreeDataChain() {
    CGPlex* block = this;
    while (block) {
        // The link lies in the block, so it is read before the block is freed.
        CGPlex* older = block->pNext;
        ::operator delete(block);
        block = older;
    }
}
