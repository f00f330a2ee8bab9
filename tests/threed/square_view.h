#pragma once
// A view whose visible ground is the square -100 .. 100 (north up, corners counter-clockwise) and
// whose complete matrix is the identity with the origin at 0, so that a GIS point projects to the
// screen pixel with the same coordinates.
#include "foundation/math_tables.h"
#include "tests/threed/tilted_camera.h"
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

}  // namespace threed_test
