#pragma once
// A view whose visible ground is the square -100 .. 100 (north up, corners counter-clockwise) and
// whose complete matrix is the identity with the origin at 0, so that a GIS point projects to the
// screen pixel with the same coordinates; and a real tilted camera over a map centre.
#include "foundation/math_tables.h"
#include "threed/gf_matrix_math.h"
#include "threed/line_intersection.h"

#include <ostream>

// Points compare and print by their coordinates in the tests' expectations.
inline bool operator==(const tagPOINT& a, const tagPOINT& b) {
    return a.x == b.x && a.y == b.y;
}
inline std::ostream& operator<<(std::ostream& out, const tagPOINT& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

namespace threed_test {

inline void UseSquareView(CLineIntersection& view, int half = 100) {
    MMathInit();
    const tagPOINT square[5] = {{half, half}, {-half, half}, {-half, -half}, {half, -half}, {half, half}};
    view.SetGisVisiblePoly(square, 5);
    view.SetOrigin(0, 0, 0);
    CGFMatrixMath::Identity(view.m_mComplete.m);
    CGFMatrixMath::Identity(view.m_mView.m);
    view.m_rcScreen = tagRECT{-half, -half, half, half};
}

// The camera of the map-fetch process: centre, pitch and rotation in radians, viewing distance.
inline void UseTiltedCamera(CLineIntersection& view, tagPOINT centre, float pitch, float rotation,
                            float distance, float coverage = 1.0f) {
    MMathInit();
    view.SetViewPort(0, 0, 320, 240, 0.0f, 1.0f);
    view.ShiftView(0, 0);
    view.MoveWorldCenterByY(-1, 0, 0);
    view.SetRotateView(0, pitch, rotation);
    view.SetOrigin(centre.x, centre.y, 0);
    view.SetPerspectiveFov(0.7853982f, 320.0f / 240.0f, 1.0f, 10000.0f);
    view.SetDistanceView(distance);
    view.UpdateCompleteMatrix(nullptr);
    view.InitVisibleFrustum(nullptr, coverage, 0.7f);
}

}  // namespace threed_test
