#pragma once
// One-colour anti-aliased lines drawn over whatever the target holds, without reading or writing
// the mask plane: routes, tracks, arrows, frames. Widths are half-widths (w draws 2w + 1 pixels
// across, 0 a thin line); a width outside 0 .. 51 draws nothing.
#include "drawing/cap_type.h"
#include "foundation/geometry_types.h"

void MLineOverlay(int ax, int ay, int bx, int by, unsigned int colour, int w, CAP_TYPE cap);
// The half-width runs from aw at A to bw at B.
void MLineOverlay(int ax, int ay, int aw, int bx, int by, int bw, unsigned int colour, CAP_TYPE cap);
// A polyline; repeated points are skipped, the first drawn segment has caps at both ends.
void MLineOverlay(tagPOINT* points, int count, unsigned int colour, int w);
