#pragma once
// Readers of the value texts of the map's parameter file.

// A field of a comma-separated list value holds at most 32 characters (plus the terminator).
constexpr int kParamFieldBytes = 33;

// The decimal integer at the start of text, as atoi reads it, held to the 32-bit range (0 for
// null or no number).
int ParseParamInteger(const char* text);

// "a,b": the two comma-separated integers (a missing field reads 0).
void get_ini_takeoff(const char* text, int* a, int* b);

// A weight factor: the number text converts to when that is not zero; otherwise the text after its
// first character read as "a/b", giving a / b, or a when b is 0 ("x3/4" gives 0.75).
void get_ini_routeid_matrix(const char* text, float* out);
