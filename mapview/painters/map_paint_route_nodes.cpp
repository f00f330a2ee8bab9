// The route's node icons and the dashed straight line from the route's origin to its first
// target, whose dashes march along it while the map is shown.
#include "app/settings/system_config_blocks.h"
#include "drawing/dash_lines.h"
#include "foundation/tick_clock.h"
#include "guidance/route_ctrl.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/stores/ani_poi_share_bitmaps.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/painters/map_point_rect.h"
#include "threed/line_intersection.h"
#include "ui/controls/ui_base.h"

SStraightLineBlink g_straightLineBlink;

namespace {

// The node icon's size level at perspective scale 1.
constexpr float kNodeIconLevel = 40;

bool InRect(const tagRECT& r, const tagPOINT& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The segment a-b trimmed to the visible ground and projected; false when less than two screen
// points remain. The ends are the first and last of them.
bool TrimSegment(CLineIntersection& view, tagPOINT a, tagPOINT b, tagPOINT* first, tagPOINT* last) {
    tagPOINT segment[2] = {a, b};
    view.MakeTrimLineGis(segment, 2, 0, 1, 1);
    if (view.m_nScreenCount < 2) {
        return false;
    }
    *first = view.m_pScreenPoints[0];
    *last = view.m_pScreenPoints[view.m_nScreenCount - 1];
    return true;
}

// Adds the milliseconds since the last call; every full step turns the pattern left by one bit.
uint32_t AdvanceDashPattern() {
    SStraightLineBlink& blink = g_straightLineBlink;
    const uint32_t now = MGetTickCount();
    if (blink.started) {
        blink.accumulated += now - blink.lastTick;
    }
    blink.started = true;
    blink.lastTick = now;
    if (blink.accumulated >= kStraightLineStepMs) {
        blink.accumulated = 0;
        blink.pattern = (blink.pattern << 1) | (blink.pattern >> 31);
    }
    return blink.pattern;
}

}  // namespace

void CMapPaintRoute::DrawNodeIcon(tagPOINT point, tagPOINT chosenFrom) {
    if (point.x == 0 || point.y == 0 || chosenFrom.x == 0 || chosenFrom.y == 0) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    tagPOINT first, last;
    if (!TrimSegment(view, point, chosenFrom, &first, &last)) {
        return;
    }
    const tagPOINT at = view.ProjectGis(point.x, point.y, 0);
    if (!InRect(m_pZoomCtrl->m_rcValid, at)) {
        return;
    }
    const auto level = static_cast<unsigned char>(
        static_cast<int>(kNodeIconLevel * view.GisScale(point.x, point.y, 0)) & 0xFF);
    CUIBase* icon = m_pAniPOIBitmaps->GetPOIAniUIBase(ANIPOI_UI_ROUTE_NODE, level, 0);
    if (icon) {
        icon->SetPoint(at.x - icon->GetWidth() / 2, at.y - icon->GetHeight());
        icon->Draw(static_cast<M_DIB*>(nullptr));
    }
}

void CMapPaintRoute::GisDrawRouteNodes_2D() {
    if (!m_pRouteCtrl || !m_pLineIntersection || !m_pZoomCtrl || !m_pAniPOIBitmaps) {
        return;
    }
    auto lock = m_pRouteCtrl->LockPlan();
    const int targets = m_pRouteCtrl->GetTargetCount();
    for (int i = 0; i < targets && i < kMaxRouteTargets; ++i) {
        const SRoutingPoint& node = m_pRouteCtrl->GetTargetNode(i)->point;
        DrawNodeIcon(node.snapped, node.given);
    }
    const SRoutingPoint& start = m_pRouteCtrl->GetStartNode()->point;
    DrawNodeIcon(start.snapped, start.given);
}

void CMapPaintRoute::GisDrawTargetStraightLine() {
    if (!m_pZoomCtrl || !m_pCfgOption || !m_pRouteCtrl || !m_pLineIntersection) {
        return;
    }
    const unsigned width = m_pZoomCtrl->m_ScaleSet.TargetLineWidth;
    const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
    if (width == 0 || m_pCfgOption->Byte(SWendaxCfg_Option::kDisplayStraight) == 0 || !palette) {
        return;
    }
    auto lock = m_pRouteCtrl->LockPlan();
    if (m_pRouteCtrl->GetTargetCount() < 1) {
        return;
    }
    // The route's origin is the start node kept ahead of the targets.
    const tagPOINT origin = m_pRouteCtrl->GetStartNode()->point.snapped;
    const tagPOINT target = m_pRouteCtrl->GetTargetNode(0)->point.snapped;
    tagPOINT a, b;
    if (!TrimSegment(*m_pLineIntersection, origin, target, &a, &b) || Is2PointEqual(a, b)) {
        return;
    }
    const uint32_t pattern = AdvanceDashPattern();
    MDashLineOverlay(a.x, a.y, b.x, b.y, static_cast<int>(width), palette->TargetLineRGB, pattern, true);
}
