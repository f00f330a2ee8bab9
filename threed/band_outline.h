#pragma once
// Bands (wide lines) around a polyline: two offset polylines at half-width w, the right-hand side
// and the left-hand side with y upwards. Where the polyline turns, the outside of the turn gets a
// bevel (both offset segments kept) and the inside a mitre (the two offset lines cut at their
// crossing), so the outline never folds over itself at a joint.
#include <vector>

#include "foundation/geometry_types.h"
#include "threed/view_records.h"

struct SBandSides {
    std::vector<tagPOINT> right;
    std::vector<tagPOINT> left;
};

// The sides of the band over the n points of pts, in integers (GetRectBy2PointsGis, mitres by
// FindIntersectionGis); empty for n < 2.
SBandSides BuildGisBand(const tagPOINT* pts, int n, int w);
// The same in doubles through whole-degree directions (GetRectBy2Points, mitres by
// FindIntersection), truncated to integers.
SBandSides BuildScreenBand(const tagPOINT* pts, int n, int w);

// The three points of the arrow head at the end of a band whose last right and left points are R
// and L: the base corners twice the band's width out on each side and the tip three band widths
// ahead of the end.
void BandHead(const tagPOINT& r, const tagPOINT& l, tagPOINT out[3]);

// The closed outline of the band over the n points of pts with an arrow head at its end: the
// outline of the union of the band's segments, the bevels on the outside of its turns and the
// head, so that it is a simple polygon however short the segments, sharp the turns or wide the
// band (details below a sixteenth of w dropped); counter-clockwise with y upwards from the first
// corner of the right-hand side, the first point again at the end. Where the band does not fold
// over itself this is the right side forward, the head and the left side backward. Empty for a
// null array, fewer than 2 distinct points or a band of no area.
std::vector<tagPOINT> FatlineOutline(const tagPOINT* pts, int n, int w);

// FatlineOutline written into out (outCap points); the count written, 0 when there is none or
// it does not fit (nothing is written then).
int make_fatline_polygon(tagPOINT* out, int outCap, const tagPOINT* pts, int n, int w);
