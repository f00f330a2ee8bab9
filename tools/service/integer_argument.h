#pragma once
#include <cstdint>

// Reads a decimal 32-bit integer that fills text after any leading blanks; false for null, empty,
// trailing characters or a value out of range.
bool ParseInt32(const char* text, int32_t* value);
