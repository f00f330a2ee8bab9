#pragma once
// The camera of the map-fetch process over a map centre, as the tests and benchmarks set it up:
// a screen of width x height, pitch and rotation in radians, the viewing distance, the share of
// the screen the visible ground covers.
#include "foundation/geometry_types.h"
#include "foundation/math_tables.h"
#include "threed/line_intersection.h"

namespace threed_test {

inline void UseTiltedCamera(CLineIntersection& view, tagPOINT centre, float pitch, float rotation,
                            float distance, float coverage = 1.0f, int width = 320, int height = 240) {
    MMathInit();
    view.SetViewPort(0, 0, width, height, 0.0f, 1.0f);
    view.ShiftView(0, 0);
    view.MoveWorldCenterByY(-1, 0, 0);
    view.SetRotateView(0, pitch, rotation);
    view.SetOrigin(centre.x, centre.y, 0);
    view.SetPerspectiveFov(0.7853982f, static_cast<float>(width) / static_cast<float>(height), 1.0f,
                           10000.0f);
    view.SetDistanceView(distance);
    view.UpdateCompleteMatrix(nullptr);
    view.InitVisibleFrustum(nullptr, coverage, 0.7f);
}

}  // namespace threed_test
