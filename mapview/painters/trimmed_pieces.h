#pragma once
// The walk that draws a trimmed line: the box test says whether the line must be trimmed at all;
// the trimmer keeps one visible run of the line per call and says how many input points it
// consumed, so the line is drawn run by run.
#include <algorithm>

#include "threed/line_intersection.h"

// Whether the trimmer must clip a line with this box: -1 when the box is invisible, 1 when it
// crosses the edges of the visible ground, 0 when it lies inside. The plain box test serves the
// overlays, the road test (against the ground a little below the far edge) the roads.
inline int TrimModeOfBox(CLineIntersection& view, const tagRECT& box, bool roadTest) {
    tagPOINT boxMin{box.left, box.top};
    tagPOINT boxMax{box.right, box.bottom};
    const int result = roadTest ? view.AABBvsFrustum2D_LineRoad(&boxMin, &boxMax)
                                : view.AABBvsFrustum2D(&boxMin, &boxMax, nullptr);
    if (result == CLineIntersection::kInvisible) {
        return -1;
    }
    return result == CLineIntersection::kCrossing ? 1 : 0;
}

// Calls trim(start, remaining) from point 0 on while the start index is below `end`, and hands
// every piece of at least 2 screen points to draw. The next start is the last point consumed, so
// pieces join; at least one point is always passed, so a trimmer that consumes nothing cannot
// stall the loop.
template <typename Trim, typename Draw>
void ForEachTrimmedPiece(CLineIntersection& view, unsigned count, unsigned end, Trim trim, Draw draw) {
    unsigned start = 0;
    while (start < end) {
        const int consumed = trim(start, count - start);
        if (view.m_nScreenCount >= 2) {
            draw(view.m_pScreenPoints.get(), view.m_pDepth.get(), view.m_nScreenCount);
        }
        start += static_cast<unsigned>(std::max(1, consumed - 1));
    }
}
