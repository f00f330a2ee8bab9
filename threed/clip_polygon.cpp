#include "threed/clip_polygon.h"

#include <algorithm>
#include <limits>

#include "foundation/pool_heap.h"
#include "threed/half_plane.h"
#include "threed/segment_intersection.h"

namespace {

// A point list, held in the list itself while it is short (the walls, roofs and areas of a frame
// are), else on the pool heap.
class ScratchList final {
public:
    ScratchList() = default;
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() { FreeHeld(); }

    // Room for at least `capacity` points, contents dropped; false when that cannot be had.
    bool Reserve(int64_t capacity) {
        m_count = 0;
        if (capacity <= m_capacity) {
            return true;
        }
        if (capacity > std::numeric_limits<int>::max()) {
            return false;
        }
        FreeHeld();
        auto* points = static_cast<tagPOINT*>(Mmalloc(static_cast<std::size_t>(capacity) * sizeof(tagPOINT)));
        m_points = points != nullptr ? points : m_inline;
        m_capacity = points != nullptr ? static_cast<int>(capacity) : kInlinePoints;
        return points != nullptr;
    }
    // The caller has reserved room for the point.
    void Append(tagPOINT p) { m_points[m_count++] = p; }
    const tagPOINT* Points() const { return m_points; }
    int Count() const { return m_count; }

    // Makes the list closed: index 0 (left free by the pass) repeats the last point, or is (0, 0)
    // when the pass appended nothing.
    void Close() { m_points[0] = m_count > 1 ? m_points[m_count - 1] : tagPOINT{0, 0}; }
    void StartPass() { m_count = 1; }

private:
    static constexpr int kInlinePoints = 64;

    void FreeHeld() {
        if (m_points != m_inline) {
            Mfree(m_points);
        }
    }

    tagPOINT m_inline[kInlinePoints];
    tagPOINT* m_points = m_inline;
    int m_capacity = kInlinePoints;
    int m_count = 0;
};

// What one edge s-e of the working polygon contributes to the pass over clip edge a-b: at most
// two points.
using EdgeRule = void (*)(tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e, ScratchList& next);

void RunPass(tagPOINT a, tagPOINT b, const ScratchList& work, EdgeRule rule, ScratchList& next) {
    next.StartPass();
    // With fewer than 2 points there is no edge, and the pass yields (0, 0).
    for (int i = 1; i < work.Count(); ++i) {
        rule(a, b, work.Points()[i - 1], work.Points()[i], next);
    }
    next.Close();
}

// The four passes over clip edges edges[k]-edges[k+1]; lists[0] holds the polygon. Returns the
// index of the list holding the result, or -1 when a list could not be allocated.
int RunPasses(const tagPOINT (&edges)[5], EdgeRule rule, ScratchList (&lists)[2]) {
    int current = 0;
    for (int k = 0; k < 4; ++k) {
        const ScratchList& work = lists[current];
        ScratchList& next = lists[1 - current];
        // Index 0 plus at most two points for each of the count - 1 edges.
        if (!next.Reserve(std::max<int64_t>(1, 2 * static_cast<int64_t>(work.Count()) - 1))) {
            return -1;
        }
        RunPass(edges[k], edges[k + 1], work, rule, next);
        current = 1 - current;
    }
    return current;
}

int DefaultCapacity(int n, int perPoint) {
    return static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(perPoint) * n + 1, std::numeric_limits<int>::max()));
}

// Rectangle passes keep check_point == 1 (boundary included) and find crossings by halving.
void KeepRectangleSide(tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e, ScratchList& next) {
    tagPOINT crossing{};
    switch (check_line(a, b, s, e)) {
        case 1:
            next.Append(e);
            break;
        case 3:
            get_intersection_point(&crossing, a, b, s, e);
            next.Append(crossing);
            break;
        case 4:
            get_intersection_point(&crossing, a, b, s, e);
            next.Append(crossing);
            next.Append(e);
            break;
        default:
            break;
    }
}

bool OnLine(tagPOINT a, tagPOINT b, tagPOINT p) {
    return check_point(a, b, p.x, p.y) == 1 && check_point(b, a, p.x, p.y) == 1;
}

// Appends the crossing of the edge s-e with the clip line a-b, when the lines report one. An end
// lying on the clip line is the crossing itself and is taken as it is: the line crossing would be
// the same point, except for an end equal to a, the first point of both lines, which
// Intersect2D_Segments does not report; dropping it would lose a corner of the clipped polygon.
void AppendLineCrossing(tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e, ScratchList& next) {
    for (const tagPOINT end : {s, e}) {
        if (OnLine(a, b, end)) {
            next.Append(end);
            return;
        }
    }
    tagPOINT crossing{};
    if (Intersect2D_Segments(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                             static_cast<float>(b.y), static_cast<float>(s.x), static_cast<float>(s.y),
                             static_cast<float>(e.x), static_cast<float>(e.y), &crossing)) {
        next.Append(crossing);
    }
}

// Quadrilateral passes keep check_point == 0 (the strictly positive side).
void KeepQuadrilateralSide(tagPOINT a, tagPOINT b, tagPOINT s, tagPOINT e, ScratchList& next) {
    switch (check_line(a, b, s, e)) {
        case 2:
            next.Append(e);
            break;
        case 3:
            AppendLineCrossing(a, b, s, e, next);
            next.Append(e);
            break;
        case 4:
            AppendLineCrossing(a, b, s, e, next);
            break;
        default:
            break;
    }
}

bool ValidArguments(const void* in, int n, const void* out, int outCapacity) {
    return in != nullptr && out != nullptr && n >= 1 && outCapacity >= 1;
}

bool Same(tagPOINT a, tagPOINT b) {
    return a.x == b.x && a.y == b.y;
}

// The n points of point(i) into the first working list; a ring gets its first point again at the
// end unless it already ends there. False when the list cannot be had.
template <typename PointAt>
bool LoadPolygon(ScratchList& list, int n, bool ring, PointAt point) {
    const bool closing = ring && !Same(point(0), point(n - 1));
    if (!list.Reserve(int64_t{n} + (closing ? 1 : 0))) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        list.Append(point(i));
    }
    if (closing) {
        list.Append(point(0));
    }
    return true;
}

// A closed polygon whose every point the rectangle passes keep (check_point == 1 against each clip
// edge) comes out of them as it went in: each pass appends every edge's end and closes the list
// with its last point, the first. Most polygons of a frame lie wholly inside the view.
bool KeptWhole(const tagPOINT (&edges)[5], const ScratchList& polygon) {
    const int n = polygon.Count();
    const tagPOINT* points = polygon.Points();
    if (n < 2 || !Same(points[0], points[n - 1])) {
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < n; ++i) {
            if (check_point(edges[k], edges[k + 1], points[i].x, points[i].y) != 1) {
                return false;
            }
        }
    }
    return true;
}

int ClipToRectangle(tagRECT r, int n, const int32_t* in, int32_t* out, int outCapacity, bool ring) {
    ScratchList lists[2];
    if (!ValidArguments(in, n, out, outCapacity) ||
        !LoadPolygon(lists[0], n, ring, [in](int i) { return tagPOINT{in[2 * i], in[2 * i + 1]}; })) {
        return 0;
    }
    const tagPOINT edges[5] = {
        {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}};
    const int result = KeptWhole(edges, lists[0]) ? 0 : RunPasses(edges, KeepRectangleSide, lists);
    if (result < 0 || lists[result].Count() > outCapacity) {
        return 0;
    }
    const ScratchList& clipped = lists[result];
    for (int i = 0; i < clipped.Count(); ++i) {
        out[2 * i] = clipped.Points()[i].x;
        out[2 * i + 1] = clipped.Points()[i].y;
    }
    return clipped.Count();
}

int ClipToQuadrilateral(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out, int outCapacity,
                        bool ring) {
    ScratchList lists[2];
    if (quad == nullptr || !ValidArguments(in, n, out, outCapacity) ||
        !LoadPolygon(lists[0], n, ring, [in](int i) { return in[i]; })) {
        return 0;
    }
    const tagPOINT edges[5] = {quad[0], quad[1], quad[2], quad[3], quad[4]};
    const int result = RunPasses(edges, KeepQuadrilateralSide, lists);
    if (result < 0 || lists[result].Count() > outCapacity) {
        return 0;
    }
    std::copy(lists[result].Points(), lists[result].Points() + lists[result].Count(), out);
    return lists[result].Count();
}

}  // namespace

int clip_polygon(tagRECT r, int n, const int32_t* in, int32_t* out) {
    return clip_polygon(r, n, in, out, DefaultCapacity(n, 4));
}

int clip_polygon(tagRECT r, int n, const int32_t* in, int32_t* out, int outCapacity) {
    return ClipToRectangle(r, n, in, out, outCapacity, false);
}

int clip_polygon(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out) {
    return clip_polygon(quad, in, n, out, DefaultCapacity(n, 2));
}

int clip_polygon(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out, int outCapacity) {
    return ClipToQuadrilateral(quad, in, n, out, outCapacity, false);
}

int clip_ring(tagRECT r, int n, const int32_t* in, int32_t* out, int outCapacity) {
    return ClipToRectangle(r, n, in, out, outCapacity, true);
}

int clip_ring(const tagPOINT* quad, const tagPOINT* in, int n, tagPOINT* out, int outCapacity) {
    return ClipToQuadrilateral(quad, in, n, out, outCapacity, true);
}
