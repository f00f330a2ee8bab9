/*
 * Computes fixed-point edge slopes and fills the rows between two edges, stepping both by their
 * slopes after each row.
 */
#include "drawing/edge_bands.h"

#include <algorithm>
#include <limits>

int64_t EdgeSlope(int64_t px, int64_t py, int64_t qx, int64_t qy) {
    const int64_t dx = qx - px;
    const int64_t dy = qy - py;
    if (dy == 0) {
        return dx >= 1 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    return dx * 1024 / dy;
}

void FillBandRows(int64_t firstRow, int64_t lastRow, EdgeAt left, EdgeAt right, const BandRows& rows) {
    if (rows.skipsOuterRows) {
        const ClipBox box = CurrentClipBox();
        const int64_t visibleFirst = std::max<int64_t>(firstRow, box.top);
        lastRow = std::min<int64_t>(lastRow, box.bottom - 1);
        if (lastRow < visibleFirst) {
            return;
        }
        // Must run before firstRow is overwritten: a band starting at -5 under a box top of 0
        // moves both edges by five slopes.
        left.x += (visibleFirst - firstRow) * left.slope;
        right.x += (visibleFirst - firstRow) * right.slope;
        firstRow = visibleFirst;
    }
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        SelectRow(static_cast<int>(y));
        const int64_t x0 = CeilFixed(left.x);
        // The two forms differ only on whole pixels: right.x = 10240 ends at 9 or 10, while 10241
        // ends at 10 in both.
        const int64_t x1 = rows.rightEndBeforeEdge ? CeilFixed(right.x) - 1 : FloorFixed(right.x);
        rows.writer(ClampToInt(x0), ClampToInt(x1), rows.colour);
        left.x += left.slope;
        right.x += right.slope;
    }
}
