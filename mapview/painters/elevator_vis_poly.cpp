// The visible ground widened for raised lines: a raised road near the bottom of the screen may be
// seen although its ground lies below the near edge, so the near corners are pushed away from the
// far ones in proportion to the road's height.
#include <cmath>
#include <cstdint>

#include "mapview/painters/map_paint_ground.h"
#include "threed/line_intersection.h"

namespace {

tagPOINT Midpoint(const tagPOINT& a, const tagPOINT& b) {
    return tagPOINT{static_cast<int32_t>((int64_t{a.x} + b.x) / 2),
                    static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
}

// p moved away from `from` by f times their difference.
tagPOINT PushedAway(const tagPOINT& p, const tagPOINT& from, float f) {
    return tagPOINT{static_cast<int32_t>(p.x + f * (double(p.x) - from.x)),
                    static_cast<int32_t>(p.y + f * (double(p.y) - from.y))};
}

}  // namespace

int CMapPaintGround::InitVisPolyForElevator() {
    if (!m_pLineIntersection) {
        return 0;
    }
    m_pLineIntersection->GetGisVisiblePoly(m_ptVisPoly, 5);
    m_pLineIntersection->GetGisVisiblePoly(m_ptVisPolySaved, 5);
    const tagPOINT far = Midpoint(m_ptVisPoly[0], m_ptVisPoly[1]);
    const tagPOINT near = Midpoint(m_ptVisPoly[2], m_ptVisPoly[3]);
    const double dx = double(far.x) - near.x;
    const double dy = double(far.y) - near.y;
    m_fVisPolyDepth = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return m_fVisPolyDepth > 0 ? 1 : 0;
}

void CMapPaintGround::ExtendVisPolyForElevator(SLineD3Attr* record) {
    if (!record || !m_pLineIntersection || !(m_fVisPolyDepth > 0)) {
        return;
    }
    const float f = record->m_fTopHeight * m_pLineIntersection->m_fTanPitch / m_fVisPolyDepth;
    // Every record widens the saved quadrilateral, so that widenings do not add up.
    tagPOINT widened[5];
    for (int i = 0; i < 5; ++i) {
        widened[i] = m_ptVisPoly[i];
    }
    widened[2] = PushedAway(m_ptVisPoly[2], m_ptVisPoly[1], f);
    widened[3] = PushedAway(m_ptVisPoly[3], m_ptVisPoly[0], f);
    m_pLineIntersection->SetGisVisiblePoly(widened, 5);
}

void CMapPaintGround::EndVisPolyForElevator() {
    if (m_pLineIntersection) {
        m_pLineIntersection->SetGisVisiblePoly(m_ptVisPolySaved, 5);
    }
}
