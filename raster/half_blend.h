#pragma once
// The half-opacity blend of the batch-draw target onto itself, computed in place: what an icon
// holding the target's own pixels, begun with MDibBeginIconOpacity(icon, 128) and drawn at the
// same place with MDibBitBlt, leaves in the rectangle, without the copy that icon would need. The
// blend table's rounding of both halves lowers a pixel: on a 16-bit target every field above 0
// by one level, on a 24-bit one every channel v to row 128 [v] + row 127 [v] of the table.
// Clipped to the whole target. 1 when pixels were written; 0 without a 16- or 24-bit target or
// when clipping leaves nothing.

int MDibBlendOntoItselfAtHalf(int x, int y, int width, int height);
