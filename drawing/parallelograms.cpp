/*
 * Fills a solid quadrilateral row by row as three horizontal bands, cut at the heights of its two
 * middle corners. The corners are sorted by height, one row writer is chosen for the whole shape,
 * and each band hands FillBandRows a left and a right edge with that writer. Edge positions are
 * 22.10 fixed point, hence the factor 1024. The numbered entry points differ only in mask family
 * and clipping and all end in FillParallelogram.
 */
#include "drawing/parallelograms.h"

#include <algorithm>

#include "drawing/edge_bands.h"

namespace {

int64_t Slope(Vertex from, Vertex to) {
    return EdgeSlope(from.x, from.y, to.x, to.y);
}

// The edge's x on the given row in 22.10. For the edge (4, 0) to (12, 4) the slope is 2048, so row
// 2 gives 4096 + 2 × 2048 = 8192, which is column 8.
int64_t PositionOn(Vertex from, Vertex to, int64_t row) {
    return from.x * 1024 + (row - from.y) * Slope(from, to);
}

// The row writer: an unclipped twin, or a clipped one whose corners all lie inside, writes without
// any test; otherwise rows outside are skipped, and spans are cut when a corner lies outside the
// columns.
BandRows ParallelogramRows(const Vertex (&corners)[4], unsigned int colour, ShapeStyle style) {
    if (!style.clipped) {
        return BandRows{SolidSpanWriter(style.family, false), false, false, colour};
    }
    const ClipBox box = CurrentClipBox();
    bool inColumns = true;
    bool inRows = true;
    for (const Vertex& corner : corners) {
        // Testing the corners is enough, since the shape reaches no further than they do. The
        // right bound is exclusive: a corner at x = box.right counts as outside.
        inColumns = inColumns && corner.x >= box.left && corner.x < box.right;
        inRows = inRows && box.HasRow(corner.y);
    }
    return BandRows{SolidSpanWriter(style.family, !inColumns), !(inColumns && inRows), false, colour};
}

}  // namespace

void FillParallelogram(const Vertex (&corners)[4], unsigned int colour, ShapeStyle style) {
    Vertex sorted[4] = {corners[0], corners[1], corners[2], corners[3]};
    // Corners (4, 0), (12, 4), (8, 10), (0, 6) sort to (4, 0), (12, 4), (0, 6), (8, 10), giving
    // bands of rows 0 .. 3, 4 .. 5 and 6 .. 10. The code below joins both middle corners to top
    // and bottom, so those two must lie opposite each other.
    std::sort(sorted, sorted + 4, [](Vertex a, Vertex b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const Vertex top = sorted[0];
    const Vertex middle1 = sorted[1];
    const Vertex middle2 = sorted[2];
    const Vertex bottom = sorted[3];
    const BandRows rows = ParallelogramRows(corners, colour, style);

    const int64_t slopeTopMiddle1 = Slope(top, middle1);
    const int64_t slopeTopMiddle2 = Slope(top, middle2);
    // Both edges leave the same corner, so the smaller slope is the left one. A flat top makes
    // this row range empty.
    FillBandRows(top.y, middle1.y - 1, EdgeAt{top.x * 1024, std::min(slopeTopMiddle1, slopeTopMiddle2)},
                 EdgeAt{top.x * 1024, std::max(slopeTopMiddle1, slopeTopMiddle2)}, rows);

    // Band 2: the edge towards the second middle corner goes on, the first middle corner starts
    // the other side.
    const EdgeAt onToMiddle2{PositionOn(top, middle2, middle1.y), slopeTopMiddle2};
    const EdgeAt fromMiddle1{middle1.x * 1024, Slope(middle1, bottom)};
    // A smaller slope from the first middle corner means that it lies right of the long edge.
    if (Slope(middle1, middle2) < slopeTopMiddle2) {
        FillBandRows(middle1.y, middle2.y - 1, onToMiddle2, fromMiddle1, rows);
    } else {
        FillBandRows(middle1.y, middle2.y - 1, fromMiddle1, onToMiddle2, rows);
    }

    // Band 3, down to the bottom row included.
    const EdgeAt onToBottom{PositionOn(middle1, bottom, middle2.y), Slope(middle1, bottom)};
    const EdgeAt fromMiddle2{middle2.x * 1024, Slope(middle2, bottom)};
    // Both edges meet at the bottom corner, so the one with the larger slope comes from the left.
    if (Slope(middle1, bottom) > Slope(middle2, bottom)) {
        FillBandRows(middle2.y, bottom.y, onToBottom, fromMiddle2, rows);
    } else {
        FillBandRows(middle2.y, bottom.y, fromMiddle2, onToBottom, rows);
    }
}

namespace {

void FillIntParallelogram(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour,
                          ShapeStyle style) {
    const Vertex corners[4] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    FillParallelogram(corners, colour, style);
}

}  // namespace

void Parallelogram_0N(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour) {
    FillIntParallelogram(x0, y0, x1, y1, x2, y2, x3, y3, colour, ShapeStyle{MaskFamily::kPlain, false});
}

void Parallelogram_0(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour) {
    FillIntParallelogram(x0, y0, x1, y1, x2, y2, x3, y3, colour, ShapeStyle{MaskFamily::kPlain, true});
}

void Parallelogram_1N(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour) {
    FillIntParallelogram(x0, y0, x1, y1, x2, y2, x3, y3, colour, ShapeStyle{MaskFamily::kMark, false});
}

void Parallelogram_1(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour) {
    FillIntParallelogram(x0, y0, x1, y1, x2, y2, x3, y3, colour, ShapeStyle{MaskFamily::kMark, true});
}

void Parallelogram_2N(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour) {
    FillIntParallelogram(x0, y0, x1, y1, x2, y2, x3, y3, colour, ShapeStyle{MaskFamily::kUnder, false});
}

void Parallelogram_2(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, unsigned int colour) {
    FillIntParallelogram(x0, y0, x1, y1, x2, y2, x3, y3, colour, ShapeStyle{MaskFamily::kUnder, true});
}
