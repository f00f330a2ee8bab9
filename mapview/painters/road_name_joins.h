#pragma once
// The lines of one road (lines with one shown name) joined end to start into paths, so that the
// name is written along the road as a whole rather than along each of its pieces.
//
// A path starts at an end of a line that no other line of the road shares, the one furthest left
// on the screen, so that the path reads from left to right where it can (a road that closes on
// itself starts at its first line). It grows at its end by an unused line that begins there
// (walked forwards) or ends there (walked backwards): of several, the one that goes on most nearly
// straight; none that turns back by 120 degrees or more, as the other carriageway of a divided
// road does where the two meet. When the first line is one-way, a one-way line joins only walked
// the same way to its traffic as the first, so that the path follows one carriageway. Lines left
// over start further paths, so every line is in exactly one path.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "mapview/painters/map_line.h"

struct SJoinedLine {
    const SLine* line;
    bool forwards;  // walked from its first point to its last
};

// Joins the lines of one road after another, its buffers kept from road to road.
class CRoadJoiner {
public:
    // The paths of the lines (none without points are taken); screenX gives the screen x of a
    // GIS point.
    void Join(const SLine* const* lines, uint32_t count, const std::function<int(const tagPOINT&)>& screenX);
    size_t PathCount() const { return m_pathEnds.size(); }
    // The lines of path i in walking order, their number in count.
    const SJoinedLine* PathLines(size_t i, size_t* count) const;
    // The GIS points of path i in walking order, each joint once, into points.
    void PathPoints(size_t i, std::vector<tagPOINT>* points) const;

private:
    // Whether an unused line other than `self` has an end at p.
    bool SharedEnd(const tagPOINT& p, size_t self) const;
    // The unused line with the free end furthest left, walked away from that end; without free
    // ends the first unused line, forwards. The line is marked used.
    SJoinedLine FirstOfPath();
    // Appends to the path begun at `first` in m_joined, while one fits, the line that goes on most
    // nearly straight from its end.
    void Grow(size_t first);

    std::vector<const SLine*> m_lines;
    std::vector<std::pair<int, int>> m_endX;  // the screen x of each line's first and last point
    std::vector<bool> m_used;
    std::vector<SJoinedLine> m_joined;  // the paths one after another
    std::vector<size_t> m_pathEnds;     // where each path ends in m_joined
};
