// Triangles, rectangles, polygons and the sort of their crossings.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "drawing/filled_polygon.h"
#include "drawing/filled_rects.h"
#include "drawing/filled_triangles.h"
#include "drawing/int_quicksort.h"
#include "drawing/shape_tables.h"
#include "drawing_surface.h"

namespace {

using drawing_test::Columns;
using drawing_test::DrawingSurface;

constexpr unsigned int kFill = 0x00FFFF;

class FilledShapesTest : public drawing_test::WithShapeTables<64, 64> {};

// Rows y0 .. y1 of the expected picture, each with its drawn columns.
using RowColumns = std::vector<std::pair<int, std::vector<int>>>;

void ExpectRows(DrawingSurface& surface, const RowColumns& rows) {
    for (int y = 0; y < surface.Height(); ++y) {
        std::vector<int> expected;
        for (const auto& row : rows) {
            if (row.first == y) {
                expected = row.second;
            }
        }
        EXPECT_EQ(surface.Drawn(y), expected) << "row " << y;
    }
}

RowColumns TriangleRows(int lastRow, int extra) {
    RowColumns rows;
    for (int y = 0; y <= lastRow; ++y) {
        if (y - 1 + extra >= 0) {
            rows.push_back({y, Columns(0, y - 1 + extra)});
        }
    }
    return rows;
}

TEST_F(FilledShapesTest, TriangleRowsAndRightEnds) {
    const struct {
        std::string name;
        void (*triangle)(int, int, int, int, int, int, unsigned int);
        int ax, ay, bx, by, cx, cy;
        RowColumns rows;
    } cases[] = {
        // Row 0 empty, rows 1..9 from 0 to y − 1: the right edge's own pixel is left out.
        {"unclipped twin", Triangle_0N, 0, 0, 10, 10, 0, 10, TriangleRows(9, 0)},
        // Rows 0..9 from 0 to y: the clipped twin includes the pixel on the right edge.
        {"clipped twin", Triangle_0, 0, 0, 10, 10, 0, 10, TriangleRows(9, 1)},
        {"all vertices in one row", Triangle_0, 1, 5, 9, 5, 4, 5, {}},
        {"flat top row drawn, last row before the bottom vertex", Triangle_0, 2, 1, 8, 1, 5, 4,
         {{1, Columns(2, 8)}, {2, Columns(3, 7)}, {3, Columns(4, 6)}}},
        {"flat bottom row not drawn", Triangle_0, 5, 1, 2, 4, 8, 4,
         {{1, {5}}, {2, Columns(4, 6)}, {3, Columns(3, 7)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(16, 16, 24);
        c.triangle(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, kFill);
        ExpectRows(surface, c.rows);
    }
}

// The pair must draw exactly the two triangles' pixels and marks: thin slivers (the rows of a
// road's border), convex, concave and crossed quadrilaterals, corners on shared rows or columns,
// corners beyond the clip box for the clipped twin; over a mask with marks, so the under family
// shows what it leaves alone.
TEST_F(FilledShapesTest, TrianglePairDrawsWhatItsTwoTrianglesDraw) {
    constexpr int kSize = 48;
    const tagRECT clip{6, 5, 42, 40};
    std::mt19937 random(2027);
    const auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
    for (int round = 0; round < 400; ++round) {
        const bool clipped = round % 2 == 1;
        const int reach = clipped ? 12 : 0;  // the clipped twin gets corners outside the clip box
        const auto corner = [&] {
            return Vertex{between(clip.left - reach, clip.right - 1 + reach),
                          between(clip.top - reach, clip.bottom - 1 + reach)};
        };
        Vertex q[4] = {corner(), corner(), corner(), corner()};
        if (round % 4 < 2) {  // a sliver: the second pair of corners one or two pixels off the first
            const Vertex off{between(-2, 2), between(-2, 2)};
            q[3] = q[0] + off;
            q[2] = q[1] + off;
        }
        for (MaskFamily family : {MaskFamily::kPlain, MaskFamily::kMark, MaskFamily::kUnder}) {
            SCOPED_TRACE("round " + std::to_string(round) + " family " + std::to_string(static_cast<int>(family)));
            const ShapeStyle style{family, clipped};
            const unsigned int seed = static_cast<unsigned int>(random());
            const auto prepare = [&](DrawingSurface& surface) {
                std::mt19937 marks(seed);
                for (int i = 0; i < 300; ++i) {
                    MDibSetPixel(&surface.Dib(), static_cast<int>(marks() % kSize), static_cast<int>(marks() % kSize),
                                 0x203040, 255);
                }
                tagRECT box = clip;
                MSetBatchDrawValidRect(&box, nullptr);
            };
            for (int bits : {16, 24}) {
                DrawingSurface twoTriangles(kSize, kSize, bits);
                prepare(twoTriangles);
                FillTriangle(q[0], q[1], q[2], kFill, style);
                FillTriangle(q[0], q[2], q[3], kFill, style);
                DrawingSurface pair(kSize, kSize, bits);
                prepare(pair);
                FillTrianglePair(q[0], q[1], q[2], q[3], kFill, style);
                ASSERT_EQ(pair.Pixels(), twoTriangles.Pixels());
                ASSERT_EQ(pair.MaskBytes(), twoTriangles.MaskBytes());
            }
        }
    }
}

TEST_F(FilledShapesTest, RectanglesClipToTheClipRectangle) {
    const struct {
        std::string name;
        int x, y, width, height;
        tagRECT clip;
        RowColumns rows;
    } cases[] = {
        {"left part cut off", -5, 0, 10, 4, {0, 0, 16, 16},
         {{0, Columns(0, 4)}, {1, Columns(0, 4)}, {2, Columns(0, 4)}, {3, Columns(0, 4)}}},
        {"cut on every side", 1, 1, 20, 20, {3, 2, 6, 4}, {{2, Columns(3, 5)}, {3, Columns(3, 5)}}},
        {"starting right of the clip", 6, 0, 4, 4, {0, 0, 6, 16}, {}},
        {"left of the clip after the cut", -5, 0, 5, 4, {0, 0, 16, 16}, {}},
        {"zero height", 2, 2, 4, 0, {0, 0, 16, 16}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(16, 16, 16);
        tagRECT clip = c.clip;
        MSetBatchDrawValidRect(&clip, nullptr);
        Rectangle_0(c.x, c.y, c.width, c.height, kFill);
        ExpectRows(surface, c.rows);
    }
}

TEST_F(FilledShapesTest, TriangleWithBorderOutlinesItsEdges) {
    DrawingSurface surface(16, 16, 24);
    MTriangle(2, 2, 12, 2, 2, 12, kFill, 0xFF0000);
    EXPECT_EQ(surface.Pixel(2, 2), 0xFF0000u);   // a vertex: on the outline
    EXPECT_EQ(surface.Pixel(7, 2), 0xFF0000u);   // on the top edge
    EXPECT_EQ(surface.Pixel(2, 7), 0xFF0000u);   // on the left edge
    EXPECT_EQ(surface.Pixel(4, 4), kFill);       // inside
    EXPECT_EQ(surface.Pixel(12, 12), 0u);        // outside
}

TEST_F(FilledShapesTest, PolygonFillsBetweenItsCrossings) {
    // Rows 2..5 and columns 2..7: the bottom row and the right column of the outline stay empty.
    const RowColumns square = {{2, Columns(2, 7)}, {3, Columns(2, 7)}, {4, Columns(2, 7)}, {5, Columns(2, 7)}};
    const struct {
        std::string name;
        std::vector<tagPOINT> points;
        tagRECT clip;
        RowColumns rows;
    } cases[] = {
        {"square", {{2, 2}, {8, 2}, {8, 6}, {2, 6}}, {0, 0, 16, 16}, square},
        {"closing point repeated", {{2, 2}, {8, 2}, {8, 6}, {2, 6}, {2, 2}, {2, 2}}, {0, 0, 16, 16}, square},
        {"repeated inner point", {{2, 2}, {8, 2}, {8, 2}, {8, 6}, {2, 6}}, {0, 0, 16, 16}, square},
        {"cut to the clip columns", {{2, 2}, {8, 2}, {8, 6}, {2, 6}}, {4, 0, 6, 16},
         {{2, Columns(4, 5)}, {3, Columns(4, 5)}, {4, Columns(4, 5)}, {5, Columns(4, 5)}}},
        // Row y ends at ceil(10 − 1706 × (y − 2) / 1024) − 1: 9, 8, 6, 5, 3, 1.
        {"rows wholly left of the clip draw nothing", {{0, 2}, {10, 2}, {0, 8}}, {6, 0, 16, 16},
         {{2, Columns(6, 9)}, {3, Columns(6, 8)}, {4, {6}}}},
        {"bounding box left of the clip", {{0, 2}, {3, 2}, {3, 6}, {0, 6}}, {8, 0, 16, 16}, {}},
        {"taller than twice the clip rectangle", {{2, 0}, {8, 0}, {8, 15}, {2, 15}}, {0, 4, 16, 11}, {}},
        {"a single point", {{3, 3}}, {0, 0, 16, 16}, {}},
        {"no points", {}, {0, 0, 16, 16}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingSurface surface(16, 16, 24);
        tagRECT clip = c.clip;
        MSetBatchDrawValidRect(&clip, nullptr);
        std::vector<tagPOINT> points = c.points;
        MPolygon(points.empty() ? nullptr : points.data(), static_cast<unsigned int>(points.size()), kFill);
        ExpectRows(surface, c.rows);
        EXPECT_EQ(g_poly_down_edges, nullptr);
        EXPECT_EQ(g_poly_up_marks, nullptr);
    }
}

TEST_F(FilledShapesTest, PolygonBorderAndItsRefusal) {
    std::vector<tagPOINT> square = {{2, 2}, {8, 2}, {8, 6}, {2, 6}};
    {
        DrawingSurface surface(16, 16, 24);
        MPolygon(square.data(), 4, kFill, 0xFF0000);
        EXPECT_EQ(surface.Pixel(8, 6), 0xFF0000u);  // the outline closes the fill's open sides
        EXPECT_EQ(surface.Pixel(5, 4), kFill);
    }
    // Too tall for the clip rectangle: not even the border is drawn.
    DrawingSurface surface(16, 16, 24);
    tagRECT clip{0, 5, 16, 7};
    MSetBatchDrawValidRect(&clip, nullptr);
    MPolygon(square.data(), 4, kFill, 0xFF0000);
    EXPECT_EQ(surface.CountDrawn(), 0);
}

TEST_F(FilledShapesTest, QuicksortOrdersEitherWay) {
    std::vector<int> empty;
    shapes::_quicksort<int>(0, -1, empty.data(), true);
    std::vector<int> one = {7};
    shapes::_quicksort<int>(0, 0, one.data(), false);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> repeated = {3, 1, 3, 2, 1, 3, 2, 2};
    shapes::_quicksort<int>(0, 7, repeated.data(), false);
    EXPECT_EQ(repeated, (std::vector<int>{3, 3, 3, 2, 2, 2, 1, 1}));
    std::mt19937 random(7);
    for (int size : {2, 3, 4, 5, 17, 1000}) {
        std::vector<int> items(size);
        for (int& item : items) {
            item = static_cast<int>(random() % 50) - 25;
        }
        std::vector<int> expected = items;
        std::sort(expected.begin(), expected.end());
        shapes::_quicksort<int>(0, size - 1, items.data(), true);
        EXPECT_EQ(items, expected) << size;
    }
    // Only the given range moves.
    std::vector<int> part = {9, 5, 4, 3, 0};
    shapes::_quicksort<int>(1, 3, part.data(), true);
    EXPECT_EQ(part, (std::vector<int>{9, 3, 4, 5, 0}));
}

}  // namespace
