#pragma once
// CGPlex: one block of a pooled container: a link to the next older block followed by the storage
// of a fixed number of elements. A container keeps its blocks in a chain that starts at the
// newest one and frees them all at once.

struct CGPlex {
    CGPlex* pNext;

    // Allocates a block of count elements of size bytes each, links it in front of head and makes
    // it the new head; null (chain unchanged) when count or size is 0 or memory runs out.
    static CGPlex* Create(CGPlex*& head, unsigned int count, unsigned int size);
    // The element storage right behind the link word.
    void* data() { return this + 1; }
    // Frees this block and every older block of its chain.
    void FreeDataChain();
};
