#pragma once
// Texts the screens compose in ASCII (numbers with their units) as the UTF-16 units their text
// objects show.

// Copies the ASCII text into at most units units, zero-terminated (nothing for units below 1).
void AsciiToUnits(const char* ascii, unsigned short* text, int units);
