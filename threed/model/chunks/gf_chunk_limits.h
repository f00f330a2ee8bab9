#pragma once
// Limits for readers of chunk payloads: how many bytes a payload may still take, so that every count
// and size read from a file is checked against the bytes actually there before any loop or
// allocation. A chunk's length only claims bytes; the stream's end bounds them as well.
#include <cstdio>

// The bytes from the current position up to end, never past the stream's end; 0 when the position
// is already there or cannot be told.
unsigned int GFBytesLeft(FILE* s, unsigned int end);

// True when bytes more bytes lie between the current position and end (and the stream's end).
bool GFHolds(FILE* s, unsigned int end, unsigned long long bytes);

// Looks at the chunk header at the current position without consuming it: 1 with the chunk's end in
// *chunkEnd when the header is whole, its length at least a header and the chunk inside end;
// otherwise 0. The stream is back at the header either way.
int GFPeekChunkEnd(FILE* s, unsigned int end, unsigned int* chunkEnd);
