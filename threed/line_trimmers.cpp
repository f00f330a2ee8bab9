// The polyline trimmers: a GIS polyline is walked against the visible ground quadrilateral, its
// first visible run kept with the crossings at the quadrilateral's edges, projected with a
// perspective scale per point, and the number of input points consumed returned, so that callers
// continue from the last point examined for the next run.
#include <algorithm>
#include <cstdint>

#include "foundation/math_tables.h"
#include "raster/rect.h"
#include "threed/clip_line.h"
#include "threed/line_intersection.h"

namespace {

// Input points examined per call: the callers continue from the last one.

bool SamePlace(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

// The GIS point is stored even when its pixel repeats the last one, so the GIS and screen buffers
// can differ in length and must not be paired by index.
void CLineIntersection::AppendTrimmed(const tagPOINT& p, int z, int project) {
    m_pGisPoints[m_nGisCount++] = p;
    if (!project) {
        return;
    }
    const tagPOINT screen = ProjectGis(p.x, p.y, z);
    // Written before the repeat test: when the pixel is dropped the count stays, and the next
    // point overwrites this slot, so m_pDepth[i] still belongs to m_pScreenPoints[i].
    m_pDepth[m_nScreenCount] = GisScale(p.x, p.y, z);
    if (m_nScreenCount == 0 || !SamePlace(screen, m_pScreenPoints[m_nScreenCount - 1])) {
        m_pScreenPoints[m_nScreenCount++] = screen;
    }
}

int CLineIntersection::FirstCrossing(const tagPOINT& a, const tagPOINT& b, int edges, tagPOINT* out) {
    for (int e = 0; e < 4; ++e) {
        // The mask only names candidates; the segment itself must cross the edge. With mask 3,
        // edge 0 is tried first and edge 1 only if the segment misses edge 0.
        if ((edges & (1 << e)) && LineFrustum2DIntersection(&a, &b, e, out)) {
            return e;
        }
    }
    return -1;
}

int CLineIntersection::MakeTrimLineGis(tagPOINT* pts, unsigned n, int z, int trim, int project) {
    // Reset before the early return, so that fewer than two points leave empty results instead of
    // those of the last call.
    m_nGisCount = m_nScreenCount = 0;
    if (n < 2) {
        return static_cast<int>(n);
    }
    const unsigned count = TrimCount(n);
    const int consumed = trim ? WalkFlat(pts, count, z, project) : TakeAll(pts, count, z, project);
    if (project && m_nScreenCount <= 1) {
        m_nScreenCount = 0;
    }
    return consumed;
}

int CLineIntersection::TakeAll(const tagPOINT* pts, unsigned count, int z, int project) {
    for (unsigned i = 0; i < count; ++i) {
        AppendTrimmed(pts[i], z, project);
    }
    return static_cast<int>(count);
}

// An outcode of 0 means inside. previous carries the code of the point before, so each point is
// tested at most once.
int CLineIntersection::WalkFlat(const tagPOINT* pts, unsigned count, int z, int project) {
    int previous = AABBvsFrustum2DInfo(&pts[0], nullptr);
    if (previous == 0) {
        AppendTrimmed(pts[0], z, project);
    }
    for (unsigned i = 1; i < count; ++i) {
        const tagPOINT& a = pts[i - 1];
        const tagPOINT& b = pts[i];
        // A repeated point has the same code as previous, so skipping it leaves the walk's state
        // correct.
        if (SamePlace(a, b)) {
            continue;
        }
        const int code = AABBvsFrustum2DInfo(&b, nullptr);
        tagPOINT crossing;
        if (code == 0 && previous == 0) {
            AppendTrimmed(b, z, project);
        } else if (code == 0) {
            // a is outside only the edges in previous, so the entry is sought on those. If none is
            // found, b is still kept.
            if (FirstCrossing(a, b, previous, &crossing) >= 0) {
                AppendTrimmed(crossing, z, project);
            }
            AppendTrimmed(b, z, project);
        } else if (previous == 0) {
            if (FirstCrossing(a, b, code, &crossing) >= 0) {
                AppendTrimmed(crossing, z, project);
                // b counts as consumed, yet callers resume from the last point examined: for i = 3
                // the answer is 4 and the next call starts at point 3.
                return static_cast<int>(i + 1);
            }
        } else if ((code & previous) == 0) {
            // With no bit in common the segment may pass through the view: codes 2 and 8 qualify,
            // while 3 and 2 share the left edge and lie wholly beyond it. The call ends here even
            // when no edge is cut, so the result can be empty while input remains.
            if (FirstCrossing(a, b, previous, &crossing) >= 0) {
                AppendTrimmed(crossing, z, project);
            }
            if (FirstCrossing(a, b, code, &crossing) >= 0) {
                AppendTrimmed(crossing, z, project);
            }
            return static_cast<int>(i + 1);
        }
        previous = code;
    }
    return static_cast<int>(count);
}

// Nothing clamps the fraction, so a position beyond the ends extrapolates. From z 100 at x 0 to z
// 200 at x 16, x = 4 gives 100 + 0.25 * 100 = 125.
int get_innerline_z(const _POINTXYZ* a, const _POINTXYZ* b, int x, int y) {
    // Differences in 64 bits: map coordinates anywhere in the int range must not overflow.
    const auto difference = [](int64_t from, int64_t to) { return static_cast<float>(to - from); };
    const float rise = difference(a->z, b->z);
    if (a->x != b->x) {
        return MInt(static_cast<float>(a->z) + difference(a->x, x) / difference(a->x, b->x) * rise);
    }
    if (a->y != b->y) {
        return MInt(static_cast<float>(a->z) + difference(a->y, y) / difference(a->y, b->y) * rise);
    }
    return a->z;
}

int CLineIntersection::MakeTrimLine(tagPOINT* pts, unsigned n) {
    const unsigned count = TrimCount(n);
    m_nGisCount = 0;
    const auto add = [this](const tagPOINT& p) {
        if (m_nGisCount < static_cast<int>(CLineIntersection::kTrimPoints)) {
            m_pGisPoints[m_nGisCount++] = p;
        }
    };
    for (unsigned i = 0; i < count; ++i) {
        // TrimCount keeps i at 198 or below, within the 200 flags.
        m_pPointFlags[i] = PtInRect(&m_rcScreen, pts[i]) ? 1 : 0;
    }
    if (count > 0 && m_pPointFlags[0]) {
        add(pts[0]);
    }
    for (unsigned i = 1; i < count; ++i) {
        const bool from = m_pPointFlags[i - 1] != 0;
        const bool to = m_pPointFlags[i] != 0;
        // clip_line moves the ends it is given, so it works on copies and the caller's points stay
        // as they are.
        tagPOINT start = pts[i - 1];
        tagPOINT end = pts[i];
        if (from && to) {
            add(end);
        } else if (to) {
            clip_line(m_rcScreen, &start, &end);
            add(start);
            add(pts[i]);
        } else if (from) {
            clip_line(m_rcScreen, &start, &end);
            add(end);
            // The index itself, not i + 1 as in WalkFlat: leaving on the way to point 3 gives 3
            // here and 4 there.
            return static_cast<int>(i);
        } else if (clip_line(m_rcScreen, &start, &end)) {
            add(start);
            add(end);
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(count);
}
