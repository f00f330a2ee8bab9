#pragma once
// The length of the map's scale ruler as the zoom panels show it: whole metres below a kilometre
// ("999m"), else kilometres with one decimal ("1.0km"), the kilometres divided in single precision
// as the panels always have (so 1550 m reads "1.5km").

// Writes the text, zero-terminated, into at most units units (nothing for units below 1).
void FormatScaleRuler(int metres, unsigned short* text, int units);
