#pragma once
// Filled map polygons (ground areas), plain family, clipped. Rows are filled between pairs of
// edge crossings (the j-th crossing of a downward edge with the j-th of an upward one, each sorted
// by x), through g_pixel_begin and g_pixel_next, so the fill honours the batch opacity. Trailing
// points equal to the first are dropped. A polygon whose bounding box misses the clip rectangle or
// is more than twice as tall as it draws nothing, nor does a count of 0 or a null pointer.
#include <cstdint>

#include "foundation/geometry_types.h"

void MPolygon(tagPOINT* points, unsigned int count, unsigned int fill, unsigned int border);
void MPolygon(tagPOINT* points, unsigned int count, unsigned int fill);
// withBorder set: after the fill, every edge is drawn as an anti-aliased line in the border colour.
void MPolygonDraw(tagPOINT* points, unsigned int count, unsigned int fill, unsigned int border, int withBorder);

// The work arrays of one polygon, null between calls (the textured polygons use them too). A
// crossing table holds, for each polygon row that lies on the surface, a count followed by that
// many crossings in 22.10 fixed point; the marks are one byte per vertex.
extern int64_t* g_poly_down_edges;
extern int64_t* g_poly_up_edges;
extern unsigned char* g_poly_down_marks;
extern unsigned char* g_poly_up_marks;
