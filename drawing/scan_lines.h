#pragma once
// Span writers of the marking and under families, on the row the caller selected by pointing
// g_lpCursor and g_lpMaskCursor at its start (see SelectRow). x0 is the left and x1 the right end,
// both inclusive. The clipped writers cut the span to the columns of the clip rectangle (inside
// the target); writers with blended ends draw only spans of three pixels or more after the cut, and
// an end the cut moved is drawn solid. ScanLine_1, ScanLine_1N_Alpha and ScanLine_2 serve both
// depths; the _16 and _24 writers one depth each (MBeginBatchDraw puts them into g_scan_line and
// g_scan_line_a).

// Marking family: every written pixel gets mask byte 255.
void ScanLine_1(int x0, int x1, unsigned int colour);
void ScanLine_1(int x0, int x1, unsigned int alpha, unsigned int colour);
void ScanLine_1N_Alpha(int x0, int x1, unsigned char alpha, unsigned int colour);

// Under family: pixels are written only where the mask byte is 0; the mask is left alone.
void ScanLine_2(int x0, int x1, unsigned int colour);
void ScanLine_2(int x0, int x1, unsigned int alpha, unsigned int colour);
void ScanLine_2N_16(int x0, int x1, unsigned int colour);
void ScanLine_2N_24(int x0, int x1, unsigned int colour);
void ScanLineA_2N_16(int x0, int x1, unsigned int alpha, unsigned int colour);
void ScanLineA_2N_24(int x0, int x1, unsigned int alpha, unsigned int colour);
