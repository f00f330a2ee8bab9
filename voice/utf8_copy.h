#pragma once
// Copying UTF-8 text into a buffer of fixed size without cutting a character in two.

// Copies text into out (capacity bytes, terminated), cut before a character that does not fit
// whole. Nothing for a null out or a capacity of 0.
void CopyWholeCharacters(char* out, unsigned int capacity, const char* text);
