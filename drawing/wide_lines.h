#pragma once
// Roads: wide anti-aliased lines with round ends, a fill and around it an optional border of
// another colour. The border is drawn in the under family and the fill in the marking family, so
// within a pass over a road network (mask plane reset once at its start with MResetMask) every fill
// stays above every border, whatever the order of the roads. Half-widths and border widths are
// limited to 0 .. 51; any width outside that range makes the call draw nothing. Lines that lie
// well inside the clip rectangle are drawn with the unclipped routines, all others clipped.
#include "drawing/cap_type.h"
#include "foundation/geometry_types.h"

// Tapering: the fill's half-width runs from ai at A to bi at B, the border reaches out to
// half-width ao at A and bo at B. All four 0: a thin line in the average of the two colours.
void MLine(int ax, int ay, int ai, int ao, int bx, int by, int bi, int bo, unsigned int fill, unsigned int border,
           CAP_TYPE cap);
// Constant widths: fill of half-width inner, border ring out to half-width outer.
void MLine(int ax, int ay, int bx, int by, unsigned int fill, unsigned int border, int inner, int outer,
           CAP_TYPE cap);
// A polyline: width is the full width in pixels (an even width draws one pixel narrower),
// borderWidth the border on each side; the border takes at most width − 1 pixels in all. Repeated
// points are skipped; the first drawn segment has round caps at both ends, every later one at its
// second point.
void MLine(tagPOINT* points, int count, unsigned int fill, unsigned int border, int width, int borderWidth);

// One-colour wide line of half-width w: marking family (fat_digline_1) or under family (_2).
void fat_digline_1(int ax, int ay, int bx, int by, unsigned int colour, int w, CAP_TYPE cap);
void fat_digline_2(int ax, int ay, int bx, int by, unsigned int colour, int w, CAP_TYPE cap);
