#pragma once
// Planar geometry shared by the map engine, route following and the screens: point in polygon,
// 2-D and 3-D distances, point-to-segment and point-to-polyline distances with the nearest point,
// rectangle containment and an integer segment intersection.
//
// Integer coordinates may span the whole 32-bit range (GIS micro-degrees included): every
// difference and product is formed in wider integers, so nothing overflows.
#include "foundation/geometry_types.h"

// 1 when pt lies inside the polygon of n vertices by the even-odd rule; 0 outside or when n < 1.
int pnpoly(int n, const tagPOINT* pts, const tagPOINT& pt);

// Distances through MSqrt (MMathInit must have run).
float Dist_2D(const tagPOINT& a, const tagPOINT& b);
float Dist_3D(tagXYZ a, tagXYZ b);
float Magnitude(const tagXYZ* a, const tagXYZ* b);

// Distance from p to segment ab and its nearest point; a segment of zero length counts as the
// point a. Always 1.
int Dist_PointToLine(const tagXYZ* p, const tagXYZ* a, const tagXYZ* b, float* dist, tagXYZ* foot);

// 1 with the smallest distance from pt to the polyline of n vertices, the nearest point (truncated
// to integers) and the index of its segment; 0 when n < 2 or nothing comes nearer than 999,999.
int Dist_PointToPolyLine(const tagPOINT& pt, const tagPOINT* pts, int n, float* dist, tagPOINT* foot,
                         int* segment);

// 1 when left ≤ x < right and top ≤ y < bottom; rect as left, top, right, bottom.
int FGCInsideRect2D(const int* rect, int x, int y);
int FGCInsideRect2D(const tagRECT* rect, int x, int y);
// 1 when x and y lie inside the rectangle with a tolerance of 0.001 (right and bottom exclusive).
int FGCInsideRect2D(const float* rect, float x, float y);

// 1 and the intersection point rounded to the nearest integer when segment AB meets segment CD
// (touching included); 0 when they do not meet or are parallel or collinear.
int MLineIntersect(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, int* x, int* y);

// The squared distance from P to its perpendicular foot on segment AB, or −1.0 when the foot falls
// outside the segment or the segment has no length.
float DistancePointLine_nosqrt(int px, int py, int ax, int ay, int bx, int by);

// sqrt(dx² + dy²) in double, truncated.
unsigned int Get2PointDist(const tagPOINT& a, const tagPOINT& b);
