/*
 * Draws a disc row by row: each step selects a picture row, then hands a slot writer the x range
 * and edge alpha that the radius's table gives relative to the centre. The int wrappers only fix
 * family and clipping before calling DrawCircle. Until the shape tables are built, only radius 0
 * draws.
 */
#include "drawing/circles.h"

#include "drawing/shape_family.h"
#include "drawing/shape_tables.h"

void DrawCircle(Vertex centre, int r, unsigned int colour, ShapeStyle style) {
    if (r < 0 || r > kCircleMaxRadius) {
        return;
    }
    const ClipBox box = CurrentClipBox();
    // False when every row of the disc lies inside the box, which saves the test per row; columns
    // are left to the clipped writer.
    const bool skipsRows = style.clipped && !(centre.y - r >= box.top && centre.y + r < box.bottom);
    if (r == 0) {
        if (!skipsRows || box.HasRow(centre.y)) {
            SelectRow(static_cast<int>(centre.y));
            const int x = ClampToInt(centre.x);
            SolidSpanWriter(style.family, style.clipped)(x, x, colour);
        }
        return;
    }
    const BatchScanLineAFn writer = BlendedSpanWriter(style.family, style.clipped);
    // Radius r sits at index r - 1, so radius 0 has no entry and must return earlier.
    const CircleRow* rows = g_circle_table[r - 1].rows;
    if (rows == nullptr) {
        return;  // the shape tables are not built
    }
    for (int j = 0; j <= 2 * r; ++j) {
        const int64_t y = centre.y - r + j;
        if (skipsRows && !box.HasRow(y)) {
            continue;
        }
        // Entries are read backwards: for r = 2, row centre.y - 2 takes entry 4 and centre.y + 2
        // entry 0.
        const CircleRow& row = rows[2 * r - j];
        SelectRow(static_cast<int>(y));
        writer(ClampToInt(centre.x + row.left), ClampToInt(centre.x + row.right), row.alpha, colour);
    }
}

void Circle_0N(int cx, int cy, int r, unsigned int colour) {
    DrawCircle(Vertex{cx, cy}, r, colour, ShapeStyle{MaskFamily::kPlain, false});
}

void Circle_0(int cx, int cy, int r, unsigned int colour) {
    DrawCircle(Vertex{cx, cy}, r, colour, ShapeStyle{MaskFamily::kPlain, true});
}

void Circle_1N(int cx, int cy, int r, unsigned int colour) {
    DrawCircle(Vertex{cx, cy}, r, colour, ShapeStyle{MaskFamily::kMark, false});
}

void Circle_1(int cx, int cy, int r, unsigned int colour) {
    DrawCircle(Vertex{cx, cy}, r, colour, ShapeStyle{MaskFamily::kMark, true});
}

void Circle_2N(int cx, int cy, int r, unsigned int colour) {
    DrawCircle(Vertex{cx, cy}, r, colour, ShapeStyle{MaskFamily::kUnder, false});
}

void Circle_2(int cx, int cy, int r, unsigned int colour) {
    DrawCircle(Vertex{cx, cy}, r, colour, ShapeStyle{MaskFamily::kUnder, true});
}
