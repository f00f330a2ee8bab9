// Route arrows and wide lines in the tilted view: the polyline is trimmed (to the visible ground
// in GIS integers, or to the screen rectangle for screen points), widened into a band, given an
// arrow head when asked, and the closed outline collected into the screen buffer.
#include <algorithm>

#include "threed/band_outline.h"
#include "threed/line_intersection.h"
#include "threed/outline_offsets.h"

namespace {

// Outlines whose estimate exceeds the screen buffer are refused.
constexpr int kMostOutline = CLineIntersection::kPointBuffer - 1;

}  // namespace

// Stores points in order and silently ignores one equal to the point stored just before it, so
// coinciding band corners add no zero-length edge. Only neighbours are compared, which lets the
// closing point repeat the first.
void CLineIntersection::AddPointToPolygon(tagPOINT p) {
    // The last slot always stays free: with a capacity of 10, the tenth point is dropped.
    if (m_nScreenCount >= m_nPointCapacity - 1) {
        return;
    }
    if (m_nScreenCount > 0) {
        const tagPOINT& last = m_pScreenPoints[m_nScreenCount - 1];
        if (last.x == p.x && last.y == p.y) {
            return;
        }
    }
    m_pScreenPoints[m_nScreenCount++] = p;
}

void CLineIntersection::AddKept(const tagPOINT& p) {
    if (m_nGisCount < static_cast<int>(kTrimPoints)) {
        m_pGisPoints[m_nGisCount++] = p;
    }
}

// Reads pts[0] at once, so count must be at least 1. A line that leaves the view and comes back is
// bridged by a straight segment from its exit crossing to its next entry.
void CLineIntersection::TrimWholeLine(const tagPOINT* pts, unsigned count) {
    // Every visible piece of the line joined into one list.
    int previous = AABBvsFrustum2DInfo(&pts[0], nullptr);
    if (previous == 0) {
        AddKept(pts[0]);
    }
    for (unsigned i = 1; i < count; ++i) {
        const tagPOINT& a = pts[i - 1];
        const tagPOINT& b = pts[i];
        const int code = AABBvsFrustum2DInfo(&b, nullptr);
        tagPOINT crossing;
        if (code == 0 && previous == 0) {
            AddKept(b);
        } else if (code == 0) {
            // Entering: the crossing is sought with the code of the outside end and must precede b
            // to keep the points in line order.
            if (FirstCrossing(a, b, previous, &crossing) >= 0) {
                AddKept(crossing);
            }
            AddKept(b);
        } else if (previous == 0) {
            if (FirstCrossing(a, b, code, &crossing) >= 0) {
                AddKept(crossing);
            }
        } else if ((code & previous) == 0) {
            // Both ends are outside but share no violated side, so the segment may still cross the
            // view. Sides violated by a are tried first and those of b afterwards, which puts the
            // entry before the exit. With previous = 5, edges 0 and 2 are tested.
            for (int e = 0; e < 4; ++e) {
                if ((previous & (1 << e)) && LineFrustum2DIntersection(&a, &b, e, &crossing)) {
                    AddKept(crossing);
                }
            }
            if (FirstCrossing(a, b, code, &crossing) >= 0) {
                AddKept(crossing);
            }
        }
        previous = code;
    }
}

// For a two-point line with distinct corners this stores 2 right points, 3 head points, 2 left
// points and the closing point: 8, or 5 without a head.
void CLineIntersection::CollectOutline(const SBandSides& sides, const tagPOINT* head, int headPoints) {
    m_nScreenCount = 0;
    for (const tagPOINT& p : sides.right) {
        AddPointToPolygon(p);
    }
    for (int i = 0; i < headPoints; ++i) {
        AddPointToPolygon(head[i]);
    }
    for (auto p = sides.left.rbegin(); p != sides.left.rend(); ++p) {
        AddPointToPolygon(*p);
    }
    if (!sides.right.empty()) {
        AddPointToPolygon(sides.right.front());
    }
}

int CLineIntersection::BuildGisOutline(int w, bool withHead) {
    const int k = m_nGisCount;
    // The head needs the last two points for its direction, so k must be at least 2 before k - 2
    // is used as an index.
    if (k <= 1 || k / 2 + 2 * k + 1 > kMostOutline) {
        m_nScreenCount = 0;
        return 0;
    }
    tagPOINT head[3];
    if (withHead) {
        // The last output goes into the middle slot, so the outline passes through it between the
        // other two.
        GetTrigPoints(m_pGisPoints[k - 2], m_pGisPoints[k - 1], 3 * w, &head[0], &head[2], &head[1]);
    }
    CollectOutline(BuildGisBand(m_pGisPoints.get(), k, w), head, withHead ? 3 : 0);
    if (m_nScreenCount >= 3) {
        // Projection overwrites the points in place and its returned count replaces the old one.
        m_nScreenCount = ProjectInPlace(m_pScreenPoints.get(), m_nScreenCount, 0);
    }
    return 1;
}

// Returns the trimmed input count, even when no outline results; the outline's size is in
// m_nScreenCount.
int CLineIntersection::MakeArrowPolygonGis(tagPOINT* pts, unsigned n, int w) {
    const unsigned count = TrimCount(n);
    // Both counts are cleared before the early return, so a null or empty line leaves no earlier
    // outline behind.
    m_nGisCount = 0;
    m_nScreenCount = 0;
    if (!pts || count == 0) {
        return static_cast<int>(count);
    }
    TrimWholeLine(pts, count);
    BuildGisOutline(w, true);
    return static_cast<int>(count);
}

int CLineIntersection::MakeLinePolygonGis(tagPOINT* pts, unsigned n, int w, int trim) {
    const unsigned count = TrimCount(n);
    m_nGisCount = 0;
    m_nScreenCount = 0;
    if (!pts || count == 0) {
        return static_cast<int>(count);
    }
    if (trim) {
        TrimWholeLine(pts, count);
    } else {
        // Untrimmed points skip the visibility test but still stop at kTrimPoints.
        for (unsigned i = 0; i < count; ++i) {
            AddKept(pts[i]);
        }
    }
    BuildGisOutline(w, false);
    return static_cast<int>(count);
}

// Unlike the GIS path, this does no projection, and it returns 1 only when at least three points
// were collected.
int CLineIntersection::BuildScreenOutline(tagPOINT* pts, unsigned n, int w, bool withHead) {
    m_nScreenCount = 0;
    if (!pts) {
        return 0;
    }
    // The trimmed line is read back from m_pGisPoints and m_nGisCount, so this call overwrites any
    // GIS line held there.
    MakeTrimLine(pts, TrimCount(n));
    const int k = m_nGisCount;
    if (k <= 1 || k / 2 + 2 * k + 1 > kMostOutline) {
        return 0;
    }
    tagPOINT head[3];
    if (withHead) {
        GetTrigPoints(m_pGisPoints[k - 2], m_pGisPoints[k - 1], 3 * w, &head[0], &head[2], &head[1]);
    }
    CollectOutline(BuildScreenBand(m_pGisPoints.get(), k, w), head, withHead ? 3 : 0);
    return m_nScreenCount >= 3 ? 1 : 0;
}

int CLineIntersection::MakeArrowPolygon(tagPOINT* pts, unsigned n, int w) {
    return BuildScreenOutline(pts, n, w, true);
}

int CLineIntersection::MakeLinePolygon(tagPOINT* pts, unsigned n, int w) {
    return BuildScreenOutline(pts, n, w, false);
}
