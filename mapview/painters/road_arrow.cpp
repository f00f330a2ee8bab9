// Arrow heads lying on the ground (one-way and route arrows): a triangle whose tip points in the
// given direction, sized in pixels at the current scale and lifted slightly above the road.
#include <cmath>

#include "drawing/filled_triangles.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/map_point_rect.h"
#include "threed/line_intersection.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292;
// The arrow floats this far above its height, so that the road under it does not cover it.
constexpr int kArrowLift = 12;

tagPOINT Offset(tagPOINT p, int length, double angle) {
    return tagPOINT{p.x + static_cast<int32_t>(length * std::cos(angle)),
                    p.y + static_cast<int32_t>(length * std::sin(angle))};
}

bool InViewport(const _D3DVIEWPORT8& vp, const tagPOINT& p) {
    return p.x >= int64_t{vp.X} && p.x < int64_t{vp.X} + vp.Width && p.y >= int64_t{vp.Y} &&
           p.y < int64_t{vp.Y} + vp.Height;
}

}  // namespace

void CMapPaintGround::GisDrawRoadArrow_2D(tagPOINT pt, uint16_t angle, uint32_t borderColour,
                                          uint32_t fillColour, int length, int halfWidth, uint8_t,
                                          int height) {
    if (!m_pLineIntersection) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    const float dot = view.m_fScreenDotX;
    const int l1 = static_cast<int>(dot * length);
    const int l2 = static_cast<int>(dot * halfWidth);
    const double forward = (angle + 90) * kRadiansPerDegree;
    const double across = angle * kRadiansPerDegree;
    const tagPOINT corners[3] = {Offset(pt, l1, forward), Offset(pt, l2, across), Offset(pt, -l2, across)};
    tagPOINT screen[3];
    for (int i = 0; i < 3; ++i) {
        if (!IsPointInRect(&view.m_rcMaxGis, corners[i])) {
            return;
        }
        screen[i] = view.ProjectGis(corners[i].x, corners[i].y, height + kArrowLift);
        if (!InViewport(view.m_Viewport, screen[i])) {
            return;
        }
    }
    MTriangle(screen[0].x, screen[0].y, screen[1].x, screen[1].y, screen[2].x, screen[2].y, fillColour,
              borderColour);
}
