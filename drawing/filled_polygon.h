#pragma once
// Filled map polygons (ground areas), plain family, clipped. Rows are filled between pairs of
// edge crossings (the j-th crossing of a downward edge with the j-th of an upward one, each sorted
// by x), through the pixel slots' run writer, so the fill honours the batch opacity. Trailing
// points equal to the first are dropped. A polygon whose bounding box misses the clip rectangle or
// is more than twice as tall as it draws nothing, nor does a count of 0 or a null pointer.
#include <cstdint>

#include "foundation/geometry_types.h"

void MPolygon(tagPOINT* points, unsigned int count, unsigned int fill, unsigned int border);
void MPolygon(tagPOINT* points, unsigned int count, unsigned int fill);
// withBorder set: after the fill, every edge is drawn as an anti-aliased line in the border colour.
void MPolygonDraw(tagPOINT* points, unsigned int count, unsigned int fill, unsigned int border, int withBorder);

// The scan conversion every polygon fill shares. Trailing copies of the first point are dropped;
// a polygon whose bounding box misses the clip rectangle or is more than twice as tall as it, a
// null pointer, a count of 0 and work arrays that cannot be allocated give 0 and no spans.
// Otherwise sink receives every span, rows cut to the surface and columns to the clip rectangle,
// bounds the polygon's bounding box, and the result is the number of points kept.
struct PolygonBounds {
    int64_t minx;
    int64_t maxx;
    int64_t miny;
    int64_t maxy;
};

class PolygonSpanSink {
public:
    // Called once with the bounding box, before the first span.
    virtual void Start(const PolygonBounds&) {}
    // Pixels x0 .. x1 (inclusive, x0 <= x1) of row y.
    virtual void Span(int y, int x0, int x1) = 0;

protected:
    ~PolygonSpanSink() = default;
};

int ScanPolygon(const tagPOINT* points, unsigned int count, PolygonSpanSink& sink, PolygonBounds* bounds);

// Every span in one colour, through the pixel slots' run writer (so the batch opacity applies).
class SolidPolygonSpans final : public PolygonSpanSink {
public:
    explicit SolidPolygonSpans(unsigned int fill) : m_fill(fill) {}
    void Span(int y, int x0, int x1) override;

private:
    unsigned int m_fill;
};

// The outline of the n kept points in one colour: edges i − 1 → i (zero-length ones skipped), then
// n − 1 → 0, with insideLine when the bounding box lies one pixel inside the clip rectangle, else
// with clippedLine.
using PolygonEdgeLineFn = void (*)(int ax, int ay, int bx, int by, unsigned int colour);
void DrawPolygonEdges(const tagPOINT* points, int n, const PolygonBounds& bounds, PolygonEdgeLineFn insideLine,
                      PolygonEdgeLineFn clippedLine, unsigned int colour);

// The work arrays of one polygon, null between calls (the textured polygons use them too). A
// crossing table holds, for each polygon row that lies on the surface, a count followed by that
// many crossings in 22.10 fixed point; the marks are one byte per vertex.
extern int64_t* g_poly_down_edges;
extern int64_t* g_poly_up_edges;
extern unsigned char* g_poly_down_marks;
extern unsigned char* g_poly_up_marks;
