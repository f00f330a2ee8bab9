// Area polygons in the tilted view: trimmed to the visible ground in GIS integers (only polygons
// whose box crosses an edge pay for clipping), then projected in place. The map hands its areas
// over as rings without the closing point, so they are clipped as rings: the edge from the last
// point back to the first takes part as every other edge does.
#include <algorithm>
#include <vector>

#include "raster/rect.h"
#include "threed/clip_polygon.h"
#include "threed/gf_matrix_math.h"
#include "threed/line_intersection.h"

namespace {

// Pitch above which areas are trimmed to the quadrilateral with the lowered far edge.
constexpr float kSteepPitch = 0.3490658f;

// The box starts inside out, so that the first Grow sets all four sides. It stays that way when no
// point is added, which callers see as left > right.
tagRECT EmptyBox() {
    return tagRECT{999999999, 999999999, -999999999, -999999999};
}

void Grow(tagRECT* box, const tagPOINT& p) {
    box->left = std::min(box->left, p.x);
    box->top = std::min(box->top, p.y);
    box->right = std::max(box->right, p.x);
    box->bottom = std::max(box->bottom, p.y);
}

bool Same(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

// Shared edges count as inside, so a box that just touches the border is not clipped.
bool Inside(const tagRECT& inner, const tagRECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The polygon's count, 0 for a negative one or a null array.
int PointCount(const SBoundingLine* poly) {
    return poly && poly->points && poly->count > 0 ? poly->count : 0;
}

}  // namespace

// Makes room in m_pScreenPoints and must run before the clipping methods write there. For n = 4 it
// asks for 11 points. The size is computed in 64 bits, and a count too large for the 32-bit
// capacity is refused.
bool CLineIntersection::ReserveScreenPoints(int n) {
    // 2n + 1 for the n points and the closing one a ring may get.
    const int64_t needed = 2 * (static_cast<int64_t>(n) + 1) + 1;
    if (needed > INT32_MAX) {
        return false;
    }
    // Growing replaces the buffer and drops its contents, and a smaller request keeps the larger
    // buffer.
    if (needed > m_nPointCapacity) {
        m_pScreenPoints.reset(new tagPOINT[static_cast<size_t>(needed)]());
        m_nPointCapacity = static_cast<int32_t>(needed);
    }
    return true;
}

// Leaves the clipped ring in m_pScreenPoints still in GIS coordinates; nothing is projected here.
// The count is returned and also kept in m_nScreenCount, which is 0 after a failure.
int CLineIntersection::ClipPolygon(SBoundingLine* poly) {
    m_nScreenCount = 0;
    const int n = PointCount(poly);
    if (n == 0 || !ReserveScreenPoints(n)) {
        return 0;
    }
    // The test relies on the corners stored with the polygon, not on its points, so they must
    // enclose the points for the copy without clipping to be right.
    switch (AABBvsFrustum2D(poly->minCorner, poly->maxCorner, m_ptVisible)) {
        case kCrossing:
            m_nScreenCount =
                clip_ring(m_ptVisible, poly->points, n, m_pScreenPoints.get(), m_nPointCapacity);
            break;
        case kInside:
            std::copy(poly->points, poly->points + n, m_pScreenPoints.get());
            m_nScreenCount = n;
            break;
        default:
            break;
    }
    return m_nScreenCount;
}

// Projects and drops points that fall on the same pixel as the one kept before: pixels A, A, B, A
// leave A, B, A. The last point is not compared with the first.
int CLineIntersection::ProjectInPlace(const tagPOINT* source, int n, int z) {
    // The source may be the screen buffer itself: point k is written after point i >= k is read.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const tagPOINT screen = ProjectGis(source[i].x, source[i].y, z);
        if (kept == 0 || !Same(screen, m_pScreenPoints[kept - 1])) {
            m_pScreenPoints[kept++] = screen;
        }
    }
    return kept;
}

// Clips in GIS coordinates first, then projects. A null quad means m_ptVisible. The polygon's own
// points are only read, as the result goes to m_pScreenPoints.
int CLineIntersection::MakeTrimPolygonGis(SBoundingLine* poly, int z, tagPOINT* quad) {
    m_nScreenCount = 0;
    const int n = PointCount(poly);
    if (n == 0 || !ReserveScreenPoints(n)) {
        return 0;
    }
    const tagPOINT* clip = quad ? quad : m_ptVisible;
    const tagPOINT* source = poly->points;
    int count = n;
    switch (AABBvsFrustum2D(poly->minCorner, poly->maxCorner, clip)) {
        case kCrossing:
            count = clip_ring(clip, poly->points, n, m_pScreenPoints.get(), m_nPointCapacity);
            source = m_pScreenPoints.get();
            break;
        // A polygon fully inside is projected straight from its own points, without a copy.
        case kInside:
            break;
        default:
            return 0;
    }
    // This checks the clipped count only; merging equal pixels afterwards can still return fewer
    // than 3 points.
    if (count < 3) {
        return 0;
    }
    m_nScreenCount = ProjectInPlace(source, count, z);
    return m_nScreenCount;
}

int CLineIntersection::MakeTrimPolygonGis(SBoundingLine* poly, int z) {
    return MakeTrimPolygonGis(poly, z, m_ptVisible);
}

int CLineIntersection::MakeTrimPolygonGis_PolyArea(SBoundingLine* poly, int z) {
    return MakeTrimPolygonGis(poly, z, m_fRotateView[1] > kSteepPitch ? m_ptAreaVisible : m_ptVisible);
}

// Converts the points to x, y pairs for clip_ring and back. All of the input is copied before
// m_pScreenPoints is written. ReserveScreenPoints must have run, since m_nPointCapacity bounds the
// output.
int CLineIntersection::ClipToRect(const tagRECT& r, const tagPOINT* in, int n) {
    std::vector<int32_t> pairs(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        pairs[2 * i] = in[i].x;
        pairs[2 * i + 1] = in[i].y;
    }
    std::vector<int32_t> clipped(2 * static_cast<size_t>(m_nPointCapacity));
    const int count = clip_ring(r, n, pairs.data(), clipped.data(), m_nPointCapacity);
    for (int i = 0; i < count; ++i) {
        m_pScreenPoints[i] = tagPOINT{clipped[2 * i], clipped[2 * i + 1]};
    }
    return count;
}

int CLineIntersection::MakeTrimPolygonGis(tagPOINT* pts, unsigned n, int z) {
    m_nScreenCount = 0;
    // The limit on n is tested before the cast to int, so the cast cannot turn negative.
    if (!pts || n == 0 || n > INT32_MAX / 2 || !ReserveScreenPoints(static_cast<int>(n))) {
        return 0;
    }
    // The first clip works on the ground, before projection; the second, further down, works in
    // pixels.
    int count = ClipToRect(m_rcMaxGis, pts, static_cast<int>(n));
    if (count <= 2) {
        return 0;
    }
    count = ProjectInPlace(m_pScreenPoints.get(), count, z);
    tagRECT box = EmptyBox();
    for (int i = 0; i < count; ++i) {
        Grow(&box, m_pScreenPoints[i]);
    }
    tagRECT common;
    // A ring that collapsed to two points or misses the screen ends here with m_nScreenCount still
    // 0.
    if (count <= 2 || !IntersectRect(&common, &box, &m_rcScreen)) {
        return 0;
    }
    // The second clip is paid for only when the projected box sticks out of the screen.
    if (!Inside(box, m_rcScreen)) {
        const std::vector<tagPOINT> projected(m_pScreenPoints.get(), m_pScreenPoints.get() + count);
        count = ClipToRect(m_rcScreen, projected.data(), count);
    }
    m_nScreenCount = count;
    return count;
}

// Sets the box before any early return, so on failure the caller gets the inside-out empty box.
int CLineIntersection::MakeSingleClipPolygon(SBoundingLine* poly, int z, tagRECT* box) {
    m_nScreenCount = 0;
    *box = EmptyBox();
    const int n = PointCount(poly);
    if (n == 0 || !ReserveScreenPoints(n)) {
        return 0;
    }
    const tagRECT bounds{poly->minCorner->x, poly->minCorner->y, poly->maxCorner->x, poly->maxCorner->y};
    tagRECT common;
    if (!IntersectRect(&common, &bounds, &m_rcMaxGis)) {
        return 0;
    }
    int count = n;
    if (Inside(bounds, m_rcMaxGis)) {
        // TranslatePolygon overwrites its input, so it is given a copy and the polygon keeps its
        // GIS points.
        std::copy(poly->points, poly->points + n, m_pScreenPoints.get());
    } else {
        count = ClipToRect(m_rcMaxGis, poly->points, n);
        if (count < 3) {
            return 0;
        }
    }
    m_nScreenCount = TranslatePolygon(m_pScreenPoints.get(), static_cast<unsigned>(count), z, box, 1);
    return m_nScreenCount;
}

// Moves each point to the nearest place on the screen instead of cutting edges: on a screen 0 to
// 100 wide, x = 150 becomes 100. The number of points goes to m_nScreenCount, while the return
// value is 0.
int CLineIntersection::MakeTrimPolygon(tagPOINT* pts, unsigned n) {
    m_nScreenCount = 0;
    if (!pts) {
        return 0;
    }
    const unsigned count = std::min<unsigned>(n, static_cast<unsigned>(kPointBuffer));
    for (unsigned i = 0; i < count; ++i) {
        m_pScreenPoints[i] = tagPOINT{std::clamp(pts[i].x, m_rcScreen.left, m_rcScreen.right),
                                      std::clamp(pts[i].y, m_rcScreen.top, m_rcScreen.bottom)};
    }
    m_nScreenCount = static_cast<int32_t>(count);
    return 0;
}

// Projects in place and returns the number kept. The write index never passes the read index, so
// unread points are not overwritten. The box and the optional depth array cover only the kept
// points, depth[k] belonging to pts[k].
int CLineIntersection::TranslatePolygon(tagPOINT* pts, float* depth, unsigned n, int z, tagRECT* box,
                                        int dedup) {
    *box = EmptyBox();
    unsigned kept = 0;
    for (unsigned i = 0; i < n; ++i) {
        const tagPOINT screen = ProjectGis(pts[i].x, pts[i].y, z);
        if (dedup && kept > 0 && Same(screen, pts[kept - 1])) {
            continue;
        }
        // ProjectGis has just set m_dLastDepth for this point, so it must be read before the next
        // projection.
        const double clipDepth = static_cast<double>(CGFMatrixMath::fLastW) * m_dLastDepth;
        if (m_dLastDepth > m_Viewport.MaxZ) {
            continue;  // beyond the far plane
        }
        if (depth) {
            depth[kept] = static_cast<float>(clipDepth);
        }
        Grow(box, screen);
        pts[kept++] = screen;
    }
    return static_cast<int>(kept);
}

int CLineIntersection::TranslatePolygon(tagPOINT* pts, unsigned n, int z, tagRECT* box, int dedup) {
    return TranslatePolygon(pts, nullptr, n, z, box, dedup);
}
