#pragma once
// Counts the heap allocations (malloc, calloc, realloc, and so operator new) of the process
// while counting is on; the benchmark uses it to show what a frame allocates.

void StartCountingAllocations();
// The allocations since StartCountingAllocations; counting stops.
long StopCountingAllocations();
