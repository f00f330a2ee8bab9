#include "threed/band_outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "threed/outline_offsets.h"
#include "threed/polygon_union.h"
#include "threed/segment_intersection.h"

namespace {

// The offset corners of one segment: a + n, a - n, b + n, b - n.
struct SOffsetSegment {
    tagPOINT aPlus, aMinus, bPlus, bMinus;
};

// Which side is on the outside of the turn at pts[i], from the dot product of the right-hand
// offset with the incoming segment (reversed): negative turns left, positive turns right.
int64_t TurnSide(const SOffsetSegment& s, const tagPOINT& corner, const tagPOINT& before) {
    const int64_t x = corner.x;
    const int64_t y = corner.y;
    return (s.aPlus.x - x) * (before.x - x) + (s.aPlus.y - y) * (before.y - y);
}

// One side of the joint: a bevel keeps both offset segments, a mitre replaces the side's last
// point by the crossing of the two offset lines (the new start when they are parallel).
void Bevel(std::vector<tagPOINT>& side, const tagPOINT& start, const tagPOINT& end) {
    side.push_back(start);
    side.push_back(end);
}

void Mitre(std::vector<tagPOINT>& side, const tagPOINT& previousStart, const tagPOINT& previousEnd,
           const tagPOINT& start, const tagPOINT& end) {
    tagPOINT crossing;
    if (FindIntersectionGis(previousStart, previousEnd, start, end, &crossing)) {
        side.back() = crossing;
    } else {
        side.push_back(start);
    }
    side.push_back(end);
}

template <class OffsetOf>
SBandSides BuildBand(const tagPOINT* pts, int n, OffsetOf offsetOf) {
    SBandSides sides;
    if (!pts || n < 2) {
        return sides;
    }
    sides.right.reserve(2 * static_cast<size_t>(n));
    sides.left.reserve(2 * static_cast<size_t>(n));
    SOffsetSegment previous{};
    for (int i = 0; i + 1 < n; ++i) {
        const SOffsetSegment s = offsetOf(pts[i], pts[i + 1]);
        const int64_t turn = i == 0 ? 0 : TurnSide(s, pts[i], pts[i - 1]);
        if (turn < 0) {
            Bevel(sides.right, s.aPlus, s.bPlus);
            Mitre(sides.left, previous.aMinus, previous.bMinus, s.aMinus, s.bMinus);
        } else if (turn > 0) {
            Bevel(sides.left, s.aMinus, s.bMinus);
            Mitre(sides.right, previous.aPlus, previous.bPlus, s.aPlus, s.bPlus);
        } else {
            Bevel(sides.right, s.aPlus, s.bPlus);
            Bevel(sides.left, s.aMinus, s.bMinus);
        }
        previous = s;
    }
    return sides;
}

SOffsetSegment OffsetSegmentGis(const tagPOINT& a, const tagPOINT& b, int w) {
    SOffsetSegment s;
    GetRectBy2PointsGis(a, b, w, &s.aPlus, &s.aMinus, &s.bPlus, &s.bMinus);
    return s;
}

bool Same(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}

tagPOINT Truncated(const SFPOINT& p) {
    return tagPOINT{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
}

}  // namespace

SBandSides BuildGisBand(const tagPOINT* pts, int n, int w) {
    return BuildBand(pts, n, [w](const tagPOINT& a, const tagPOINT& b) { return OffsetSegmentGis(a, b, w); });
}

SBandSides BuildScreenBand(const tagPOINT* pts, int n, int w) {
    return BuildBand(pts, n, [w](const tagPOINT& a, const tagPOINT& b) {
        SFPOINT rightA, rightB, leftA, leftB;
        GetRectBy2Points(a, b, w, &rightA, &rightB, &leftA, &leftB);
        return SOffsetSegment{Truncated(rightA), Truncated(leftA), Truncated(rightB), Truncated(leftB)};
    });
}

namespace {

// Outline details below a sixteenth of the half-width (a pixel or two on the screen) are dropped.
double OutlineDetail(int w) {
    return std::max(1.5, std::abs(w) / 16.0);
}

// The polyline without its repeated points.
std::vector<tagPOINT> DistinctPoints(const tagPOINT* pts, int n) {
    std::vector<tagPOINT> points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (points.empty() || !Same(points.back(), pts[i])) {
            points.push_back(pts[i]);
        }
    }
    return points;
}

// The band's outline side by side as the segments come, with an arrow head at the end: the right
// side forward, the head, the left side backward. At each joint the outside of the turn gets a
// bevel (both offset segments kept) and the inside runs through the joint itself, from the end
// of one offset segment to the start of the next. Around any point the path winds as often as
// the segments' rectangles, the bevels and the head cover it, so the region it winds around is
// their union even where the sides cross and fold over each other.
std::vector<tagPOINT> RawOutline(const std::vector<tagPOINT>& points, int w) {
    std::vector<tagPOINT> right, left;
    right.reserve(3 * points.size());
    left.reserve(3 * points.size());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const SOffsetSegment s = OffsetSegmentGis(points[i], points[i + 1], w);
        const int64_t turn = i == 0 ? 0 : TurnSide(s, points[i], points[i - 1]);
        if (turn > 0) {
            right.push_back(points[i]);  // a right turn: the right side is inside
        }
        if (turn < 0) {
            left.push_back(points[i]);
        }
        right.insert(right.end(), {s.aPlus, s.bPlus});
        left.insert(left.end(), {s.aMinus, s.bMinus});
    }
    std::vector<tagPOINT> outline = right;
    if (!Same(right.back(), left.back())) {
        tagPOINT head[3];
        BandHead(right.back(), left.back(), head);
        outline.insert(outline.end(), head, head + 3);
    }
    outline.insert(outline.end(), left.rbegin(), left.rend());
    return outline;
}

}  // namespace

void BandHead(const tagPOINT& r, const tagPOINT& l, tagPOINT out[3]) {
    // In 64 bits: map points near the int range must not overflow on the way.
    const int64_t rx = r.x, ry = r.y, lx = l.x, ly = l.y;
    const auto point = [](int64_t x, int64_t y) {
        return tagPOINT{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    };
    out[0] = point(2 * rx - lx, 2 * ry - ly);
    out[1] = point((rx + lx) / 2 + 3 * (ly - ry), (ry + ly) / 2 + 3 * (rx - lx));
    out[2] = point(2 * lx - rx, 2 * ly - ry);
}

std::vector<tagPOINT> FatlineOutline(const tagPOINT* pts, int n, int w) {
    const std::vector<tagPOINT> points = pts != nullptr && n >= 2 ? DistinctPoints(pts, n) : std::vector<tagPOINT>{};
    if (points.size() < 2) {
        return {};
    }
    std::vector<tagPOINT> outline = SimpleOutline(RawOutline(points, w), OutlineDetail(w));
    if (outline.size() < 3) {
        return {};
    }
    // From the first corner of the right-hand side, as the band's sides run.
    const tagPOINT first = OffsetSegmentGis(points[0], points[1], w).aPlus;
    const auto start =
        std::find_if(outline.begin(), outline.end(), [&](const tagPOINT& p) { return Same(p, first); });
    std::rotate(outline.begin(), start == outline.end() ? outline.begin() : start, outline.end());
    outline.push_back(outline.front());
    return outline;
}

int make_fatline_polygon(tagPOINT* out, int outCap, const tagPOINT* pts, int n, int w) {
    if (!out || outCap < 1) {
        return 0;
    }
    const std::vector<tagPOINT> outline = FatlineOutline(pts, n, w);
    if (outline.empty() || static_cast<int64_t>(outline.size()) > outCap) {
        return 0;
    }
    std::copy(outline.begin(), outline.end(), out);
    return static_cast<int>(outline.size());
}
