#pragma once
// Heap strings of the model engine's names. Strings from FGFNewString and FGFDupString are freed
// with FGFFreeString.

// n + 1 bytes holding an empty string; null for a negative n or when memory runs out.
char* FGFNewString(int n);
// A copy of s; null for null.
char* FGFDupString(const char* s);
// Frees s (null accepted) and returns null.
char* FGFFreeString(char* s);
