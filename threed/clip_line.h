#pragma once
// Integer clipping of a segment to a screen rectangle (left <= x <= right, top <= y <= bottom), by
// moving outside ends onto the boundary lines one step at a time.
#include "foundation/geometry_types.h"

// 1 when part of p1-p2 lies in r, with p1 and p2 moved onto that part (their coordinates are
// truncated toward zero, so a moved end lies within one unit of the segment); 0 when the segment
// lies outside r. An end is not moved when the segment is wholly on the outside of one boundary.
int clip_line(tagRECT r, tagPOINT* p1, tagPOINT* p2);

// One step of clip_line: p1, when outside r, moves along the segment onto its first violated
// boundary (x < left, x > right, y < top, y > bottom); then p2, when outside, onto its boundary
// (x < left; for left <= x <= right y < top or y > bottom; else x > right) along the line through
// the moved p1. An end on a line parallel to the violated boundary keeps its place, and so does
// p2 when the moved p1 has landed on it (the segment has shrunk to a point outside r).
void calculate_intersecting_points(tagRECT r, tagPOINT* p1, tagPOINT* p2);
