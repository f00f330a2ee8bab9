// The trimmer of polylines with a height per point (elevated roads): the walk of the flat trimmer,
// with heights along the segments at the crossings, and markers where the run crosses the near
// edge of the view, so that the projected run reaches straight down to the bottom row of the
// screen instead of ending at a crossing point that may lie far below it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "threed/line_intersection.h"

namespace {

constexpr int kNearEdge = 2;
constexpr int kEnterMarker = 1;
constexpr int kLeaveMarker = -1;

struct SHeightEntry {
    int32_t x;
    int32_t y;
    int32_t z;
    int32_t flag;  // 0 a point; kEnterMarker / kLeaveMarker where the run crosses the near edge
};

// The entries of one call, at most twice the points examined; entries beyond are dropped.
class CHeightRun {
public:
    explicit CHeightRun(unsigned capacity) : m_capacity(std::min<unsigned>(capacity, m_entries.size())) {}

    void Add(const SHeightEntry& entry) {
        if (m_size < m_capacity) {
            m_entries[m_size++] = entry;
        }
    }
    unsigned Size() const { return m_size; }
    const SHeightEntry& operator[](unsigned i) const { return m_entries[i]; }

private:
    std::array<SHeightEntry, 2 * CLineIntersection::kTrimPoints> m_entries;
    unsigned m_capacity;
    unsigned m_size = 0;
};

bool SamePlace(const _POINTXYZ& a, const _POINTXYZ& b) {
    return a.x == b.x && a.y == b.y;
}

tagPOINT Flat(const _POINTXYZ& p) {
    return tagPOINT{p.x, p.y};
}

SHeightEntry Point(const _POINTXYZ& p) {
    return SHeightEntry{p.x, p.y, p.z, 0};
}

// x on the line through a and b at row y (a.y != b.y), integer arithmetic toward zero; the product
// of two coordinate differences can pass 64 bits, hence 128, and the result is held to the int range.
int32_t XAtRow(const tagPOINT& a, const tagPOINT& b, int32_t y) {
    const __int128 ax = a.x;
    const __int128 ay = a.y;
    const __int128 x = ax + (y - ay) * (ax - b.x) / (ay - b.y);
    return static_cast<int32_t>(std::clamp<__int128>(x, INT32_MIN, INT32_MAX));
}

// The crossing of segment a-b on the first of `edges`, with its height on the segment, into run,
// with a marker when it lies on the near edge; the edge crossed, or -1.
int AddCrossing(CLineIntersection& view, const _POINTXYZ& a, const _POINTXYZ& b, int edges, int marker,
                CHeightRun* run) {
    tagPOINT crossing;
    const int edge = view.FirstCrossing(Flat(a), Flat(b), edges, &crossing);
    if (edge < 0) {
        return edge;
    }
    const SHeightEntry point{crossing.x, crossing.y, get_innerline_z(&a, &b, crossing.x, crossing.y), 0};
    const SHeightEntry markerEntry{crossing.x, crossing.y, 0, marker};
    if (edge == kNearEdge && marker == kEnterMarker) {
        run->Add(markerEntry);
    }
    run->Add(point);
    if (edge == kNearEdge && marker == kLeaveMarker) {
        run->Add(markerEntry);
    }
    return edge;
}

int TakeEveryPoint(const _POINTXYZ* pts, unsigned count, CHeightRun* run) {
    run->Add(Point(pts[0]));
    for (unsigned i = 1; i < count; ++i) {
        if (!SamePlace(pts[i - 1], pts[i])) {
            run->Add(Point(pts[i]));
        }
    }
    return static_cast<int>(count);
}

int WalkHeights(CLineIntersection& view, const _POINTXYZ* pts, unsigned count, CHeightRun* run) {
    tagPOINT first = Flat(pts[0]);
    int previous = view.AABBvsFrustum2DInfo(&first, nullptr);
    if (previous == 0) {
        run->Add(Point(pts[0]));
    }
    for (unsigned i = 1; i < count; ++i) {
        const _POINTXYZ& a = pts[i - 1];
        const _POINTXYZ& b = pts[i];
        if (SamePlace(a, b)) {
            continue;
        }
        tagPOINT flatB = Flat(b);
        const int code = view.AABBvsFrustum2DInfo(&flatB, nullptr);
        if (code == 0 && previous == 0) {
            run->Add(Point(b));
        } else if (code == 0) {
            AddCrossing(view, a, b, previous, kEnterMarker, run);
            run->Add(Point(b));
        } else if (previous == 0) {
            if (AddCrossing(view, a, b, code, kLeaveMarker, run) >= 0) {
                return static_cast<int>(i + 1);
            }
        } else if ((code & previous) == 0) {
            AddCrossing(view, a, b, previous, kEnterMarker, run);
            AddCrossing(view, a, b, code, kLeaveMarker, run);
            return static_cast<int>(i + 1);
        }
        previous = code;
    }
    return static_cast<int>(count);
}

// Projects the run into the view's screen buffer: markers become points on the bottom row.
void Project(CLineIntersection& view, const CHeightRun& run, int zOffset) {
    tagPOINT* screen = view.m_pScreenPoints.get();
    float* depth = view.m_pDepth.get();
    const int32_t bottom = view.m_rcScreen.bottom;
    std::array<int32_t, 2 * CLineIntersection::kTrimPoints>
        flags{};  // the flag of the entry at each output position
    int j = 0;
    for (unsigned i = 0; i < run.Size(); ++i) {
        const SHeightEntry& entry = run[i];
        if (entry.flag == 0 || (entry.flag == kEnterMarker && i + 2 < run.Size())) {
            depth[j] = view.GisScale(entry.x, entry.y, entry.z);
            screen[j] =
                view.ProjectGis(entry.x, entry.y, static_cast<int>(static_cast<int64_t>(entry.z) + zOffset));
        } else if (entry.flag == kLeaveMarker && j >= 2 && screen[j - 1].y != screen[j - 2].y) {
            // The run goes on straight down to the bottom row.
            screen[j] = tagPOINT{XAtRow(screen[j - 1], screen[j - 2], bottom), bottom};
            depth[j] = depth[j - 1];
        } else {
            continue;
        }
        flags[j] = entry.flag;
        if (j >= 2 && flags[j - 2] == kEnterMarker) {
            // The run starts at the bottom row, on the line through its first two points.
            if (screen[j - 1].y != screen[j].y) {
                screen[j - 2] = tagPOINT{XAtRow(screen[j - 1], screen[j], bottom), bottom};
                depth[j - 2] = depth[j - 1];
            }
            flags[j - 2] = 0;
        }
        // An entering marker projects onto its crossing; its place is settled by the next two
        // points, so the crossing after it is kept even though it repeats the marker's point.
        const bool repeat = j > 0 && flags[j - 1] != kEnterMarker && screen[j].x == screen[j - 1].x &&
                            screen[j].y == screen[j - 1].y;
        if (!repeat) {
            ++j;
        }
    }
    view.m_nScreenCount = j;
}

}  // namespace

int CLineIntersection::MakeTrimLineGis(_POINTXYZ* pts, unsigned n, int zOffset, int trim, int project) {
    m_nGisCount = m_nScreenCount = 0;
    if (n < 2) {
        return static_cast<int>(n);
    }
    const unsigned count = TrimCount(n);
    CHeightRun run(2 * count);
    const int consumed = trim ? WalkHeights(*this, pts, count, &run) : TakeEveryPoint(pts, count, &run);
    if (project && run.Size() >= 2 && run.Size() < static_cast<unsigned>(kPointBuffer)) {
        Project(*this, run, zOffset);
    }
    return consumed;
}
