#pragma once
// Even-odd point-in-polygon test on separate coordinate arrays.

// 1 when (x, y) lies inside or on (within 0.001 of the crossing of a non-horizontal edge) the
// polygon of n vertices xs[i], ys[i], implicitly closed; else 0. 0 for n < 1 or null arrays. An
// edge takes part when its lower end is at or below y and its upper end above, so a vertex level
// with y where the boundary passes from below to above is crossed once.
int FGCInsidePolyInt(int n, int* xs, int* ys, int x, int y);
