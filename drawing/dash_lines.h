#pragma once
// Dashed overlay lines: a line cut into round-ended dashes following a 32-bit on/off pattern (bit
// 0 rules the first cell, bit 31 the 32nd, then it repeats). Each cell is 2w + 2 pixels long along
// a horizontal or vertical line (diagonal steps count about 1.414 pixels). The pattern's phase and
// an open dash carry over from one call to the next, so a polyline drawn segment by segment keeps
// one rhythm: its first segment is drawn with restart set, the others without. Each overload keeps
// its own phase, for the whole run of the library, on the frame thread only.
//
// A slanted walk longer than the screen diagonal draws nothing and leaves the phase where it was
// (after the optional restart); so does an exact diagonal of more than 2^20 pixels.

void MDashLineOverlay(int ax, int ay, int bx, int by, int w, unsigned int colour, unsigned int pattern, bool restart);
// The half-width runs from aw at A to bw at B; the cell length follows the width of the last dash.
void MDashLineOverlay(int ax, int ay, int aw, int bx, int by, int bw, unsigned int colour, unsigned int pattern,
                      bool restart);
