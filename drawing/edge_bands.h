#pragma once
// Filling the rows between a left and a right edge, as triangles and parallelograms do. Edge
// positions are x × 1024 (22.10 fixed point, held in 64 bits) and step by their slope once per row.
#include <cstdint>

#include "drawing/batch_draw_slots.h"
#include "drawing/shape_family.h"

// Slope of the edge from (px, py) to (qx, qy) in 22.10, truncated; a horizontal edge gets the
// most positive 32-bit value when it runs right, else the most negative.
int64_t EdgeSlope(int64_t px, int64_t py, int64_t qx, int64_t qy);

inline int64_t CeilFixed(int64_t value) {
    return (value >> 10) + ((value & 1023) != 0 ? 1 : 0);
}

inline int64_t FloorFixed(int64_t value) {
    return value >> 10;
}

struct EdgeAt {
    int64_t x;      // position on the band's first row
    int64_t slope;  // added once per row
};

// How a band's rows are written: the span writer, whether rows outside the clip box are skipped,
// and where a row's right end lies: at the right edge rounded down, or one before it rounded up
// (so that a pixel exactly on the edge is left out).
struct BandRows {
    BatchSpanFn writer;
    bool skipsOuterRows;
    bool rightEndBeforeEdge;
    unsigned int colour;
};

// Rows firstRow .. lastRow (inclusive), each from the left edge rounded up to its right end. The
// edges are advanced straight to the first row inside the clip box, so rows far outside cost
// nothing.
void FillBandRows(int64_t firstRow, int64_t lastRow, EdgeAt left, EdgeAt right, const BandRows& rows);
