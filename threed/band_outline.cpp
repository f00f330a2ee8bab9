#include "threed/band_outline.h"

#include <cstddef>
#include <cstdint>

#include "threed/outline_offsets.h"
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

tagPOINT Truncated(const SFPOINT& p) {
    return tagPOINT{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
}

// Writes points into a bounded outline, each once when it repeats the last written.
class COutlineWriter {
public:
    COutlineWriter(tagPOINT* out, int capacity) : m_out(out), m_capacity(capacity) {}

    void Add(const tagPOINT& p) {
        if (m_count < m_capacity && (m_count == 0 || !Same(p, m_out[m_count - 1]))) {
            m_out[m_count++] = p;
        }
    }
    int Count() const { return m_count; }
    const tagPOINT& Last() const { return m_out[m_count - 1]; }
    const tagPOINT& First() const { return m_out[0]; }

private:
    static bool Same(const tagPOINT& a, const tagPOINT& b) { return a.x == b.x && a.y == b.y; }

    tagPOINT* m_out;
    int m_capacity;
    int m_count = 0;
};

}  // namespace

SBandSides BuildGisBand(const tagPOINT* pts, int n, int w) {
    return BuildBand(pts, n, [w](const tagPOINT& a, const tagPOINT& b) {
        SOffsetSegment s;
        GetRectBy2PointsGis(a, b, w, &s.aPlus, &s.aMinus, &s.bPlus, &s.bMinus);
        return s;
    });
}

SBandSides BuildScreenBand(const tagPOINT* pts, int n, int w) {
    return BuildBand(pts, n, [w](const tagPOINT& a, const tagPOINT& b) {
        SFPOINT rightA, rightB, leftA, leftB;
        GetRectBy2Points(a, b, w, &rightA, &rightB, &leftA, &leftB);
        return SOffsetSegment{Truncated(rightA), Truncated(leftA), Truncated(rightB), Truncated(leftB)};
    });
}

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

int make_fatline_polygon(tagPOINT* out, int outCap, const tagPOINT* pts, int n, int w) {
    if (!out || !pts || outCap < 1 || n < 2) {
        return 0;
    }
    const SBandSides sides = BuildGisBand(pts, n, w);
    COutlineWriter outline(out, outCap);
    for (const tagPOINT& p : sides.right) {
        outline.Add(p);
    }
    const tagPOINT r = outline.Last();
    const tagPOINT& l = sides.left.back();
    if (r.x != l.x || r.y != l.y) {
        tagPOINT head[3];
        BandHead(r, l, head);
        for (const tagPOINT& p : head) {
            outline.Add(p);
        }
    }
    for (auto p = sides.left.rbegin(); p != sides.left.rend(); ++p) {
        outline.Add(*p);
    }
    if (outline.Count() > 2) {
        outline.Add(outline.First());
    }
    return outline.Count();
}
