#include "drawing/filled_polygon.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "drawing/aa_lines.h"
#include "drawing/edge_bands.h"
#include "drawing/int_quicksort.h"
#include "drawing/line_clip.h"
#include "drawing/shape_family.h"

int64_t* g_poly_down_edges = nullptr;
int64_t* g_poly_up_edges = nullptr;
unsigned char* g_poly_down_marks = nullptr;
unsigned char* g_poly_up_marks = nullptr;

namespace {

constexpr unsigned int kMaxPolygonPoints = 1u << 24;
// Crossings one table may hold; a polygon needing more is not drawn, as when memory runs out.
constexpr int64_t kMaxTableWords = int64_t{1} << 23;

enum Table { kDown = 0, kUp = 1 };

using Bounds = PolygonBounds;

Bounds BoundsOf(const tagPOINT* points, int n) {
    Bounds b{points[0].x, points[0].x, points[0].y, points[0].y};
    for (int i = 1; i < n; ++i) {
        b.minx = std::min<int64_t>(b.minx, points[i].x);
        b.maxx = std::max<int64_t>(b.maxx, points[i].x);
        b.miny = std::min<int64_t>(b.miny, points[i].y);
        b.maxy = std::max<int64_t>(b.maxy, points[i].y);
    }
    return b;
}

bool IsDrawable(const Bounds& b, const ClipBox& box) {
    if (box.left > b.maxx || box.right <= b.minx || box.top > b.maxy || box.bottom <= b.miny) {
        return false;
    }
    return b.maxy + 1 - b.miny <= 2 * (int64_t{box.bottom} - box.top);
}

bool SamePoint(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

// The polygon rows (0 = the top row miny) that lie on the surface, the only ones filled and so
// the only ones whose crossings are kept.
struct KeptRows {
    int64_t first;
    int64_t last;

    bool Has(int64_t row) const { return row >= first && row <= last; }
    int64_t Count() const { return last < first ? 0 : last - first + 1; }
};

// Every crossing of the polygon's edges, as emit(table, row, x × 1024): downward edges go to the
// down table, upward and horizontal ones to the up table; the rows strictly between an edge's ends
// get interior crossings, and each vertex adds its own x once per table (the marks remember which).
template <typename Emit>
void WalkEdges(const tagPOINT* points, int n, int64_t miny, KeptRows kept, unsigned char* const (&marks)[2],
               Emit&& emit) {
    const auto emitKept = [&](Table table, int64_t row, int64_t value) {
        if (kept.Has(row)) {
            emit(table, row, value);
        }
    };
    const auto addVertex = [&](Table table, int vertex, int64_t row) {
        if (marks[table][vertex] == 0) {
            emitKept(table, row, int64_t{points[vertex].x} * 1024);
            marks[table][vertex] = 1;
        }
    };
    int previous = 0;
    for (int i = 1; i <= n; ++i) {
        const int current = i == n ? 0 : i;
        const tagPOINT& p = points[previous];
        const tagPOINT& c = points[current];
        if (SamePoint(p, c)) {
            continue;
        }
        const int64_t y0 = p.y - miny;
        const int64_t y1 = c.y - miny;
        const Table table = y0 < y1 ? kDown : kUp;
        const int step = y0 < y1 ? 1 : -1;
        const int64_t d = y0 < y1 ? y1 - y0 : y0 - y1;
        if (d > 0) {
            const int64_t slope = (int64_t{c.x} - p.x) * 1024 / d;
            const StepRange steps = Intersect(StepsInside(y0, step, d - 1, kept.first, kept.last + 1), StepRange{1, d - 1});
            for (int64_t k = steps.first; k <= steps.last; ++k) {
                emit(table, y0 + k * step, int64_t{p.x} * 1024 + k * slope);
            }
        }
        addVertex(table, previous, y0);
        addVertex(d > 0 ? table : kDown, current, y1);
        previous = current;
    }
}

// The work arrays of the polygons, kept from one polygon to the next on each thread so that a
// frame of small polygons (areas, building walls and roofs) does not allocate for every one.
// Arrays grown past kKeptWords words are given back after the polygon.
struct PolygonScratch {
    static constexpr size_t kKeptWords = size_t{1} << 16;

    std::vector<unsigned char> marks[2];
    std::vector<int64_t> rowStart[2];
    std::vector<int64_t> edges[2];

    void Trim() {
        for (int table : {kDown, kUp}) {
            TrimOne(marks[table]);
            TrimOne(rowStart[table]);
            TrimOne(edges[table]);
        }
    }

private:
    template <typename T>
    static void TrimOne(std::vector<T>& array) {
        if (array.capacity() * sizeof(T) > kKeptWords * sizeof(int64_t)) {
            std::vector<T>().swap(array);
        }
    }
};

PolygonScratch& Scratch() {
    thread_local PolygonScratch scratch;
    return scratch;
}

// The two crossing tables: per kept row a record of a count and its crossings, found through
// rowStart.
class CrossingTables {
public:
    CrossingTables(const tagPOINT* points, int n, int64_t miny, KeptRows kept)
        : m_points(points), m_n(n), m_miny(miny), m_kept(kept), m_scratch(Scratch()) {}
    ~CrossingTables() { Release(); }
    CrossingTables(const CrossingTables&) = delete;
    CrossingTables& operator=(const CrossingTables&) = delete;

    // Counts, sizes and fills the tables; false when they cannot be allocated.
    bool Build() {
        try {
            return Fill();
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    // The record of a kept row: record[0] crossings follow.
    int64_t* Record(Table table, int64_t row) {
        int64_t* edges = table == kDown ? g_poly_down_edges : g_poly_up_edges;
        return edges + m_rowStart[table][row - m_kept.first];
    }

private:
    bool Fill() {
        const size_t rows = static_cast<size_t>(m_kept.Count());
        g_poly_down_marks = Cleared(m_scratch.marks[kDown], static_cast<size_t>(m_n));
        g_poly_up_marks = Cleared(m_scratch.marks[kUp], static_cast<size_t>(m_n));
        m_rowStart[kDown] = Cleared(m_scratch.rowStart[kDown], rows + 1);
        m_rowStart[kUp] = Cleared(m_scratch.rowStart[kUp], rows + 1);
        Walk([&](Table table, int64_t row, int64_t) { ++m_rowStart[table][row - m_kept.first + 1]; });
        for (Table table : {kDown, kUp}) {
            int64_t* start = m_rowStart[table];
            for (size_t r = 0; r < rows; ++r) {
                start[r + 1] += start[r] + 1;  // a count word, then the crossings
            }
            if (start[rows] > kMaxTableWords) {
                return false;
            }
        }
        g_poly_down_edges = Cleared(m_scratch.edges[kDown], static_cast<size_t>(m_rowStart[kDown][rows]));
        g_poly_up_edges = Cleared(m_scratch.edges[kUp], static_cast<size_t>(m_rowStart[kUp][rows]));
        std::memset(g_poly_down_marks, 0, static_cast<size_t>(m_n));
        std::memset(g_poly_up_marks, 0, static_cast<size_t>(m_n));
        Walk([&](Table table, int64_t row, int64_t value) {
            int64_t* record = Record(table, row);
            record[1 + record[0]++] = value;
        });
        return true;
    }

    // The array's first count entries (at least one), zeroed.
    template <typename T>
    static T* Cleared(std::vector<T>& array, size_t count) {
        array.assign(std::max<size_t>(count, 1), T{0});
        return array.data();
    }

    template <typename Emit>
    void Walk(Emit&& emit) {
        unsigned char* const marks[2] = {g_poly_down_marks, g_poly_up_marks};
        WalkEdges(m_points, m_n, m_miny, m_kept, marks, emit);
    }

    void Release() {
        g_poly_down_edges = nullptr;
        g_poly_up_edges = nullptr;
        g_poly_down_marks = nullptr;
        g_poly_up_marks = nullptr;
        m_scratch.Trim();
    }

    const tagPOINT* m_points;
    int m_n;
    int64_t m_miny;
    KeptRows m_kept;
    PolygonScratch& m_scratch;
    int64_t* m_rowStart[2] = {nullptr, nullptr};
};

// Pixels ceil(lo) .. ceil(hi) − 1 of row y, cut to the clip box's columns.
void ScanSpan(int y, int64_t down, int64_t up, const ClipBox& box, PolygonSpanSink& sink) {
    const int64_t xs = std::max<int64_t>(CeilFixed(std::min(down, up)), box.left);
    const int64_t xe = std::min<int64_t>(CeilFixed(std::max(down, up)) - 1, box.right - 1);
    if (xs <= xe) {
        sink.Span(y, static_cast<int>(xs), static_cast<int>(xe));
    }
}

void ScanRows(CrossingTables& tables, int64_t miny, KeptRows kept, PolygonSpanSink& sink) {
    const ClipBox box = CurrentClipBox();
    for (int64_t row = kept.first; row <= kept.last; ++row) {
        int64_t* down = tables.Record(kDown, row);
        int64_t* up = tables.Record(kUp, row);
        shapes::_quicksort<int64_t>(1, static_cast<int>(down[0]), down, true);
        shapes::_quicksort<int64_t>(1, static_cast<int>(up[0]), up, true);
        for (int64_t j = std::min(down[0], up[0]); j >= 1; --j) {
            ScanSpan(static_cast<int>(miny + row), down[j], up[j], box, sink);
        }
    }
}

}  // namespace

void SolidPolygonSpans::Span(int y, int x0, int x1) {
    g_pixel_run(x0, x1, y, m_fill);
}

int ScanPolygon(const tagPOINT* points, unsigned int count, PolygonSpanSink& sink, PolygonBounds* bounds) {
    if (points == nullptr || count < 1 || count > kMaxPolygonPoints) {
        return 0;
    }
    int n = static_cast<int>(count);
    while (n > 1 && SamePoint(points[n - 1], points[0])) {
        --n;
    }
    *bounds = BoundsOf(points, n);
    if (!IsDrawable(*bounds, CurrentClipBox())) {
        return 0;
    }
    const int64_t rows = bounds->maxy + 1 - bounds->miny;
    const KeptRows kept{std::max<int64_t>(0, -bounds->miny),
                        std::min<int64_t>(rows - 1, g_height_minus_one - bounds->miny)};
    CrossingTables tables(points, n, bounds->miny, kept);
    if (!tables.Build()) {
        return 0;
    }
    sink.Start(*bounds);
    ScanRows(tables, bounds->miny, kept, sink);
    return n;
}

void DrawPolygonEdges(const tagPOINT* points, int n, const PolygonBounds& b, PolygonEdgeLineFn insideLine,
                      PolygonEdgeLineFn clippedLine, unsigned int colour) {
    const ClipBox box = CurrentClipBox();
    const bool inside = b.maxx + 1 < box.right && b.minx - 1 >= box.left && b.maxy + 1 < box.bottom && b.miny - 1 >= box.top;
    const PolygonEdgeLineFn line = inside ? insideLine : clippedLine;
    for (int i = 1; i < n; ++i) {
        if (!SamePoint(points[i - 1], points[i])) {
            line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour);
        }
    }
    line(points[n - 1].x, points[n - 1].y, points[0].x, points[0].y, colour);
}

void MPolygonDraw(tagPOINT* points, unsigned int count, unsigned int fill, unsigned int border, int withBorder) {
    SolidPolygonSpans spans(fill);
    PolygonBounds bounds{};
    const int n = ScanPolygon(points, count, spans, &bounds);
    if (n > 0 && withBorder != 0) {
        DrawPolygonEdges(points, n, bounds, AALine_0N, AALine_0, border);
    }
}

void MPolygon(tagPOINT* points, unsigned int count, unsigned int fill, unsigned int border) {
    MPolygonDraw(points, count, fill, border, 1);
}

void MPolygon(tagPOINT* points, unsigned int count, unsigned int fill) {
    MPolygonDraw(points, count, fill, 0, 0);
}
