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
#include <cstdint>
#include <functional>
#include <vector>

#include "mapview/painters/map_line.h"

struct SJoinedLine {
    const SLine* line;
    bool forwards;  // walked from its first point to its last
};

using CJoinedPath = std::vector<SJoinedLine>;

// The paths of the lines (none without points are taken); screenX gives the screen x of a GIS
// point.
std::vector<CJoinedPath> JoinRoadLines(const SLine* const* lines, uint32_t count,
                                       const std::function<int(const tagPOINT&)>& screenX);

// The GIS points of a path in walking order, each joint once.
std::vector<tagPOINT> JoinedPoints(const CJoinedPath& path);
