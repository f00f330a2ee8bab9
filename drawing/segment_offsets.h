#pragma once
// The perpendicular offset at which the long edges of a wide segment meet its round caps, taken
// from the slope-match pairs of the circle tables so that the edges end on the caps' outlines.
#include "drawing/shape_style.h"

// For the segment from a to b and radius r: (r, 0) when vertical, (0, r) when horizontal, else the
// slope-match pair of the segment's slope index turned across the segment; (0, 0) for r < 1 and
// for radii without a table.
Vertex PerpendicularOffset(Vertex a, Vertex b, int r);
