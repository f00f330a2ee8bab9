#pragma once
// An in-memory round trip: bytes written to a growing memory stream are read back from a stream
// over them, with no file involved.
#include <cstdio>
#include <functional>

// Runs write on an empty memory stream, then read on a stream over exactly the bytes written
// (positioned at their start). 1 when both ran and returned non-zero; read is not run when write
// failed or wrote nothing.
int GFRoundTripInMemory(const std::function<int(FILE*)>& write, const std::function<int(FILE*)>& read);
