#include "mapview/painters/road_name_joins.h"

#include <climits>
#include <cmath>

#include "mapview/painters/map_point_rect.h"

namespace {

const tagPOINT& FirstPoint(const SLine& line) {
    return line.points[0];
}
const tagPOINT& LastPoint(const SLine& line) {
    return line.points[line.pointCount - 1];
}
// The point a line is walked from and the one it is walked to.
const tagPOINT& Entry(const SJoinedLine& joined) {
    return joined.forwards ? FirstPoint(*joined.line) : LastPoint(*joined.line);
}
const tagPOINT& Exit(const SJoinedLine& joined) {
    return joined.forwards ? LastPoint(*joined.line) : FirstPoint(*joined.line);
}

// Whether a line is walked with its traffic; only asked of one-way lines (1 with the digitised
// direction, 2 against it).
bool WithTraffic(const SJoinedLine& joined) {
    return (LineOneWay(*joined.line) == 1) == joined.forwards;
}
bool IsOneWay(const SLine& line) {
    return LineOneWay(line) == 1 || LineOneWay(line) == 2;
}

// A unit direction on the map; (0, 0) for a line whose points all coincide.
struct SDirection {
    double x, y;
};

// A line joins the path only where it turns from the path's direction by less than 120 degrees
// (the cosine): a sharper turn goes back along the road, as the other carriageway of a divided
// road does where it meets this one.
constexpr double kSharpestJoin = -0.5;

SDirection Towards(const tagPOINT& from, const tagPOINT& to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? SDirection{dx / length, dy / length} : SDirection{0, 0};
}

// The direction in which a line is walked at its first point that differs from its entry.
SDirection LeavingDirection(const SJoinedLine& joined) {
    const SLine& line = *joined.line;
    const tagPOINT& entry = Entry(joined);
    for (uint16_t k = 1; k < line.pointCount; ++k) {
        const tagPOINT& p = line.points[joined.forwards ? k : line.pointCount - 1 - k];
        if (!Is2PointEqual(p, entry)) {
            return Towards(entry, p);
        }
    }
    return SDirection{0, 0};
}

// The direction in which a line is walked as it reaches its exit.
SDirection ArrivingDirection(const SJoinedLine& joined) {
    const SDirection back = LeavingDirection(SJoinedLine{joined.line, !joined.forwards});
    return SDirection{-back.x, -back.y};
}

class RoadJoiner {
public:
    RoadJoiner(const SLine* const* lines, uint32_t count, const std::function<int(const tagPOINT&)>& screenX)
        : m_screenX(screenX) {
        for (uint32_t i = 0; i < count; ++i) {
            if (lines[i] != nullptr && lines[i]->points != nullptr && lines[i]->pointCount > 0) {
                m_lines.push_back(lines[i]);
            }
        }
        m_used.assign(m_lines.size(), false);
    }

    std::vector<CJoinedPath> Paths() {
        std::vector<CJoinedPath> paths;
        for (size_t left = m_lines.size(); left > 0;) {
            CJoinedPath path{FirstOfPath()};
            Grow(&path);
            left -= path.size();
            paths.push_back(std::move(path));
        }
        return paths;
    }

private:
    // Whether an unused line other than `self` has an end at p.
    bool SharedEnd(const tagPOINT& p, size_t self) const {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (i != self && !m_used[i] &&
                (Is2PointEqual(FirstPoint(*m_lines[i]), p) || Is2PointEqual(LastPoint(*m_lines[i]), p))) {
                return true;
            }
        }
        return false;
    }

    // The unused line with the free end furthest left, walked away from that end; without free
    // ends the first unused line, forwards. The line is marked used.
    SJoinedLine FirstOfPath() {
        size_t best = m_lines.size();
        bool bestForwards = true;
        int bestX = INT_MAX;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            if (m_used[i]) {
                continue;
            }
            if (best == m_lines.size()) {
                best = i;  // kept unless a free end turns up
            }
            for (const bool forwards : {true, false}) {
                const tagPOINT& end = forwards ? FirstPoint(*m_lines[i]) : LastPoint(*m_lines[i]);
                const int x = m_screenX(end);
                if (x < bestX && !SharedEnd(end, i)) {
                    best = i;
                    bestForwards = forwards;
                    bestX = x;
                }
            }
        }
        m_used[best] = true;
        return SJoinedLine{m_lines[best], bestForwards};
    }

    bool MayJoin(const SJoinedLine& first, const SJoinedLine& candidate) const {
        return !IsOneWay(*first.line) || !IsOneWay(*candidate.line) || WithTraffic(first) == WithTraffic(candidate);
    }

    // Appends, while one fits, the line that goes on most nearly straight from the path's end.
    void Grow(CJoinedPath* path) {
        for (;;) {
            const tagPOINT end = Exit(path->back());
            const SDirection arriving = ArrivingDirection(path->back());
            size_t best = m_lines.size();
            bool bestForwards = true;
            double straightest = kSharpestJoin;
            for (size_t i = 0; i < m_lines.size(); ++i) {
                for (const bool forwards : {true, false}) {
                    const SJoinedLine candidate{m_lines[i], forwards};
                    if (m_used[i] || !Is2PointEqual(Entry(candidate), end) || !MayJoin(path->front(), candidate)) {
                        continue;
                    }
                    const SDirection leaving = LeavingDirection(candidate);
                    const double straightness = arriving.x * leaving.x + arriving.y * leaving.y;
                    if (straightness >= straightest) {
                        best = i;
                        bestForwards = forwards;
                        straightest = straightness + 1e-9;
                    }
                }
            }
            if (best == m_lines.size()) {
                return;
            }
            m_used[best] = true;
            path->push_back(SJoinedLine{m_lines[best], bestForwards});
        }
    }

    const std::function<int(const tagPOINT&)>& m_screenX;
    std::vector<const SLine*> m_lines;
    std::vector<bool> m_used;
};

}  // namespace

std::vector<CJoinedPath> JoinRoadLines(const SLine* const* lines, uint32_t count,
                                       const std::function<int(const tagPOINT&)>& screenX) {
    return RoadJoiner(lines, count, screenX).Paths();
}

std::vector<tagPOINT> JoinedPoints(const CJoinedPath& path) {
    std::vector<tagPOINT> points;
    for (const SJoinedLine& joined : path) {
        const SLine& line = *joined.line;
        for (uint16_t k = 0; k < line.pointCount; ++k) {
            const uint16_t index = joined.forwards ? k : static_cast<uint16_t>(line.pointCount - 1 - k);
            // The joint is the previous line's last point already.
            if (!points.empty() && k == 0) {
                continue;
            }
            points.push_back(line.points[index]);
        }
    }
    return points;
}
