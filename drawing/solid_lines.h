#pragma once
// Solid one-pixel lines, both ends included, colour 0x00BBGGRR: written as they are (RGB565 or
// blue, green, red bytes), never blended, the mask plane untouched. Along the major axis pixel i
// is offset towards the end on the minor axis by i × minor / major rounded to the nearest integer
// (halves up, the slope taken in 22.10). Vertical, horizontal and exact diagonal lines are drawn by
// the anti-aliased lines' special-case routines, which draw them solid too.

// No clipping: the caller has tested that the line lies inside the clip rectangle.
void SolidLine_0N(int ax, int ay, int bx, int by, unsigned int colour);
// Pixels outside the clip rectangle are not written; only the visible steps are walked.
void SolidLine_0(int ax, int ay, int bx, int by, unsigned int colour);
