#include "mapview/painters/road_name_joins.h"

#include <climits>
#include <cmath>
#include <utility>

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
    const double length = std::sqrt(dx * dx + dy * dy);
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

bool MayJoin(const SJoinedLine& first, const SJoinedLine& candidate) {
    return !IsOneWay(*first.line) || !IsOneWay(*candidate.line) || WithTraffic(first) == WithTraffic(candidate);
}

}  // namespace

void CRoadJoiner::Join(const SLine* const* lines, uint32_t count, const std::function<int(const tagPOINT&)>& screenX) {
    m_lines.clear();
    m_endX.clear();
    m_joined.clear();
    m_pathEnds.clear();
    for (uint32_t i = 0; i < count; ++i) {
        if (lines[i] != nullptr && lines[i]->points != nullptr && lines[i]->pointCount > 0) {
            m_lines.push_back(lines[i]);
            m_endX.push_back({screenX(FirstPoint(*lines[i])), screenX(LastPoint(*lines[i]))});
        }
    }
    m_used.assign(m_lines.size(), false);
    while (m_joined.size() < m_lines.size()) {
        const size_t first = m_joined.size();
        m_joined.push_back(FirstOfPath());
        Grow(first);
        m_pathEnds.push_back(m_joined.size());
    }
}

const SJoinedLine* CRoadJoiner::PathLines(size_t i, size_t* count) const {
    const size_t begin = i == 0 ? 0 : m_pathEnds[i - 1];
    *count = m_pathEnds[i] - begin;
    return m_joined.data() + begin;
}

void CRoadJoiner::PathPoints(size_t i, std::vector<tagPOINT>* points) const {
    points->clear();
    size_t count = 0;
    const SJoinedLine* joinedLines = PathLines(i, &count);
    for (size_t j = 0; j < count; ++j) {
        const SLine& line = *joinedLines[j].line;
        for (uint16_t k = 0; k < line.pointCount; ++k) {
            const uint16_t index = joinedLines[j].forwards ? k : static_cast<uint16_t>(line.pointCount - 1 - k);
            // The joint is the previous line's last point already.
            if (!points->empty() && k == 0) {
                continue;
            }
            points->push_back(line.points[index]);
        }
    }
}

bool CRoadJoiner::SharedEnd(const tagPOINT& p, size_t self) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i != self && !m_used[i] &&
            (Is2PointEqual(FirstPoint(*m_lines[i]), p) || Is2PointEqual(LastPoint(*m_lines[i]), p))) {
            return true;
        }
    }
    return false;
}

SJoinedLine CRoadJoiner::FirstOfPath() {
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
            const int x = forwards ? m_endX[i].first : m_endX[i].second;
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

void CRoadJoiner::Grow(size_t first) {
    for (;;) {
        const SJoinedLine last = m_joined.back();
        const tagPOINT end = Exit(last);
        const SDirection arriving = ArrivingDirection(last);
        size_t best = m_lines.size();
        bool bestForwards = true;
        double straightest = kSharpestJoin;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            for (const bool forwards : {true, false}) {
                const SJoinedLine candidate{m_lines[i], forwards};
                if (m_used[i] || !Is2PointEqual(Entry(candidate), end) || !MayJoin(m_joined[first], candidate)) {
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
        m_joined.push_back(SJoinedLine{m_lines[best], bestForwards});
    }
}
