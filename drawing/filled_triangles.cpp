#include "drawing/filled_triangles.h"

#include <algorithm>

#include "drawing/aa_lines.h"
#include "drawing/edge_bands.h"
#include "drawing/triangle_setup.h"
#include "foundation/int_clamp.h"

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

// A triangle's rows as two bands: top .. middle − 1 between the edges from the top vertex, then
// middle .. bottom − 1, where the long edge goes on past the middle row and the middle vertex
// starts the other side afresh.
struct TriangleBands {
    struct Band {
        int64_t firstRow;
        int64_t lastRow;
        EdgeAt left;
        EdgeAt right;
    };
    Band upper;
    Band lower;
};

TriangleBands MeasureTriangle(Vertex a, Vertex b, Vertex c) {
    Vertex top = a;
    Vertex middle = b;
    Vertex bottom = c;
    SortTriangleByY(top, middle, bottom);
    const int64_t slopeTopMiddle = EdgeSlope(top.x, top.y, middle.x, middle.y);
    const int64_t slopeMiddleBottom = EdgeSlope(middle.x, middle.y, bottom.x, bottom.y);
    const int64_t slopeTopBottom = EdgeSlope(top.x, top.y, bottom.x, bottom.y);
    const TriangleBands::Band upper{top.y, middle.y - 1,
                                    EdgeAt{top.x * 1024, std::min(slopeTopMiddle, slopeTopBottom)},
                                    EdgeAt{top.x * 1024, std::max(slopeTopMiddle, slopeTopBottom)}};
    const EdgeAt longEdge{top.x * 1024 + (middle.y - top.y) * slopeTopBottom, slopeTopBottom};
    const EdgeAt restarted{middle.x * 1024, slopeMiddleBottom};
    const bool restartsLeft = slopeTopMiddle < slopeTopBottom;
    const TriangleBands::Band lower{middle.y, bottom.y - 1, restartsLeft ? restarted : longEdge,
                                    restartsLeft ? longEdge : restarted};
    return TriangleBands{upper, lower};
}

// The span of a triangle on row y, exactly as its band loop writes it (empty when x1 < x0).
struct RowSpan {
    int64_t x0;
    int64_t x1;

    bool Empty() const { return x1 < x0; }
};

RowSpan SpanOnRow(const TriangleBands& triangle, int64_t y, bool rightEndBeforeEdge) {
    const TriangleBands::Band& band = y < triangle.lower.firstRow ? triangle.upper : triangle.lower;
    if (y < band.firstRow || y > band.lastRow) {
        return RowSpan{0, -1};
    }
    const int64_t left = band.left.x + (y - band.firstRow) * band.left.slope;
    const int64_t right = band.right.x + (y - band.firstRow) * band.right.slope;
    return RowSpan{CeilFixed(left), rightEndBeforeEdge ? CeilFixed(right) - 1 : FloorFixed(right)};
}

// Two spans of one row through write(span): as one where they meet or overlap, else each that is
// not empty.
template <typename Write>
void WriteUnion(RowSpan one, RowSpan two, Write&& write) {
    if (one.Empty() || two.Empty() || two.x0 > one.x1 + 1 || one.x0 > two.x1 + 1) {
        if (!one.Empty()) {
            write(one);
        }
        if (!two.Empty()) {
            write(two);
        }
        return;
    }
    write(RowSpan{std::min(one.x0, two.x0), std::max(one.x1, two.x1)});
}

struct TrianglePair {
    TriangleBands first;
    TriangleBands second;
    int64_t firstRow;
    int64_t lastRow;
};

// The clipped twin: rows inside the clip box only, through the family's span writer.
void FillClippedPair(const TrianglePair& pair, const BandRows& rows) {
    const ClipBox box = CurrentClipBox();
    for (int64_t y = std::max<int64_t>(pair.firstRow, box.top); y <= std::min<int64_t>(pair.lastRow, box.bottom - 1);
         ++y) {
        WriteUnion(SpanOnRow(pair.first, y, false), SpanOnRow(pair.second, y, false), [&](RowSpan span) {
            SelectRow(static_cast<int>(y));
            rows.writer(ClampToInt(span.x0), ClampToInt(span.x1), rows.colour);
        });
    }
}

// The unclipped twin writes its rows through the family's pixel policy itself, as the family's
// span writer does, without a call and a row selection per span.
template <typename Family>
void FillUnclippedPair(const TrianglePair& pair, unsigned int colour) {
    WithTargetPixels<Family>([&](auto format, auto family) {
        using P = decltype(format);
        using F = decltype(family);
        for (int64_t y = pair.firstRow; y <= pair.lastRow; ++y) {
            WriteUnion(SpanOnRow(pair.first, y, true), SpanOnRow(pair.second, y, true), [&](RowSpan span) {
                const int row = static_cast<int>(y);
                F::template Solid<P>(batch_pixels::PixelRow(row), F::kUsesMask ? batch_pixels::MaskRow(row) : nullptr,
                                     ClampToInt(span.x0), ClampToInt(span.x1), colour);
            });
        }
    });
}

}  // namespace

void FillTriangle(Vertex a, Vertex b, Vertex c, unsigned int colour, ShapeStyle style) {
    const TriangleBands bands = MeasureTriangle(a, b, c);
    const BandRows rows{TriangleWriter(a, b, c, style), style.clipped, !style.clipped, colour};
    FillBandRows(bands.upper.firstRow, bands.upper.lastRow, bands.upper.left, bands.upper.right, rows);
    FillBandRows(bands.lower.firstRow, bands.lower.lastRow, bands.lower.left, bands.lower.right, rows);
}

// A solid span writes the same pixels and marks however often they are covered, so the union of
// the two triangles' spans of a row is all that counts: a thin quadrilateral, such as a road's
// border, costs one pass over its rows instead of two, and its empty rows no writer call.
void FillTrianglePair(Vertex a, Vertex b, Vertex c, Vertex d, unsigned int colour, ShapeStyle style) {
    const TriangleBands first = MeasureTriangle(a, b, c);
    const TriangleBands second = MeasureTriangle(a, c, d);
    const TrianglePair pair{first, second, std::min(first.upper.firstRow, second.upper.firstRow),
                            std::max(first.lower.lastRow, second.lower.lastRow)};
    if (style.clipped) {
        // Either triangle may need the writer that cuts the columns; that writer leaves a span
        // inside them as it is.
        const BatchSpanFn writer = TriangleWriter(a, b, c, style);
        const bool same = writer == TriangleWriter(a, c, d, style);
        FillClippedPair(pair, BandRows{same ? writer : SolidSpanWriter(style.family, true), true, false, colour});
        return;
    }
    switch (style.family) {
        case MaskFamily::kPlain:
            FillUnclippedPair<PlainFamily>(pair, colour);
            break;
        case MaskFamily::kMark:
            FillUnclippedPair<MarkFamily>(pair, colour);
            break;
        case MaskFamily::kUnder:
            FillUnclippedPair<UnderFamily>(pair, colour);
            break;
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
