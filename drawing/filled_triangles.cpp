#include "drawing/filled_triangles.h"

#include <algorithm>

#include "drawing/aa_lines.h"
#include "drawing/edge_bands.h"
#include "drawing/triangle_setup.h"

namespace {

// The clipped twins take the writer without column cuts when every vertex lies in the clip
// box's columns: no row can then reach outside them.
BatchSpanFn TriangleWriter(Vertex a, Vertex b, Vertex c, ShapeStyle style) {
    if (!style.clipped) {
        return SolidSpanWriter(style.family, false);
    }
    const ClipBox box = CurrentClipBox();
    const auto inColumns = [&](Vertex v) { return v.x >= box.left && v.x < box.right; };
    return SolidSpanWriter(style.family, !(inColumns(a) && inColumns(b) && inColumns(c)));
}

}  // namespace

void FillTriangle(Vertex a, Vertex b, Vertex c, unsigned int colour, ShapeStyle style) {
    Vertex top = a;
    Vertex middle = b;
    Vertex bottom = c;
    SortTriangleByY(top, middle, bottom);
    const int64_t slopeTopMiddle = EdgeSlope(top.x, top.y, middle.x, middle.y);
    const int64_t slopeMiddleBottom = EdgeSlope(middle.x, middle.y, bottom.x, bottom.y);
    const int64_t slopeTopBottom = EdgeSlope(top.x, top.y, bottom.x, bottom.y);
    const BandRows rows{TriangleWriter(a, b, c, style), style.clipped, !style.clipped, colour};

    const EdgeAt upperLeft{top.x * 1024, std::min(slopeTopMiddle, slopeTopBottom)};
    const EdgeAt upperRight{top.x * 1024, std::max(slopeTopMiddle, slopeTopBottom)};
    FillBandRows(top.y, middle.y - 1, upperLeft, upperRight, rows);

    // The long edge goes on past the middle row; the middle vertex starts the other side afresh.
    const EdgeAt longEdge{top.x * 1024 + (middle.y - top.y) * slopeTopBottom, slopeTopBottom};
    const EdgeAt restarted{middle.x * 1024, slopeMiddleBottom};
    if (slopeTopMiddle < slopeTopBottom) {
        FillBandRows(middle.y, bottom.y - 1, restarted, longEdge, rows);
    } else {
        FillBandRows(middle.y, bottom.y - 1, longEdge, restarted, rows);
    }
}

namespace {

void FillIntTriangle(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour, ShapeStyle style) {
    FillTriangle(Vertex{ax, ay}, Vertex{bx, by}, Vertex{cx, cy}, colour, style);
}

}  // namespace

void Triangle_0N(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour) {
    FillIntTriangle(ax, ay, bx, by, cx, cy, colour, ShapeStyle{MaskFamily::kPlain, false});
}

void Triangle_0(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour) {
    FillIntTriangle(ax, ay, bx, by, cx, cy, colour, ShapeStyle{MaskFamily::kPlain, true});
}

void Triangle_1N(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour) {
    FillIntTriangle(ax, ay, bx, by, cx, cy, colour, ShapeStyle{MaskFamily::kMark, false});
}

void Triangle_1(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour) {
    FillIntTriangle(ax, ay, bx, by, cx, cy, colour, ShapeStyle{MaskFamily::kMark, true});
}

void Triangle_2N(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour) {
    FillIntTriangle(ax, ay, bx, by, cx, cy, colour, ShapeStyle{MaskFamily::kUnder, false});
}

void Triangle_2(int ax, int ay, int bx, int by, int cx, int cy, unsigned int colour) {
    FillIntTriangle(ax, ay, bx, by, cx, cy, colour, ShapeStyle{MaskFamily::kUnder, true});
}

void MTriangle(int ax, int ay, int bx, int by, int cx, int cy, unsigned int fill) {
    Triangle_0(ax, ay, bx, by, cx, cy, fill);
}

void MTriangle(int ax, int ay, int bx, int by, int cx, int cy, unsigned int fill, unsigned int border) {
    Triangle_0(ax, ay, bx, by, cx, cy, fill);
    AALine_0(ax, ay, bx, by, border);
    AALine_0(cx, cy, bx, by, border);
    AALine_0(ax, ay, cx, cy, border);
}
