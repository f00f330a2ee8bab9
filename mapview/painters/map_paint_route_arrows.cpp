// Direction arrows along the active leg: sampled at a fixed spacing over the leg's part in view,
// each lifted to the raised road it lies on.
#include "guidance/engine_map.h"
#include "guidance/route_plan.h"
#include "mapengine/map_engine.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/painters/map_point_rect.h"
#include "threed/line_intersection.h"

namespace {

// Picks the part of the active leg that is in view and draws small direction arrows along it.
// SetRoutePathArrowParam has to run first: it leaves the step range, the spacing and a view of the
// leg's records in members, from which GisDrawRoutingPathArrow samples points, drops those out of
// view and lifts the rest to their road's height in the elevated-road batch. The turn arrow
// painter reads the same step range.
constexpr uint32_t kNoStep = 0xFFFFFFFF;  // -1: no step of the leg in view
// The arrow spacing is this many arrow lengths.
constexpr int kArrowSpacing = 40;

bool InViewport(const _D3DVIEWPORT8& vp, const tagPOINT& p) {
    // Widening to 64 bits keeps a negative coordinate from turning into a huge unsigned value and
    // the sum from wrapping. With X 0 and Width 800, x 799 is inside and 800 is not.
    return p.x >= int64_t{vp.X} && p.x < int64_t{vp.X} + vp.Width && p.y >= int64_t{vp.Y} &&
           p.y < int64_t{vp.Y} + vp.Height;
}

bool InRect(const tagRECT& r, const tagPOINT& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

void CMapPaintRoute::SetRoutePathArrowParam(SRoutingPath* leg, const SMapViewElements_SLine* lines) {
    m_RoutePathArrow.firstIndex = kNoStep;
    m_RoutePathArrow.lastIndex = kNoStep;
    m_RoutePathArrow.route = nullptr;
    if (!leg || !lines || !lines->lines || lines->lineCount == 0) {
        return;
    }
    const uint32_t firstLine = lines->lines[0].uid;
    const uint32_t lastLine = lines->lines[lines->lineCount - 1].uid;
    bool lastFound = false;
    // Record 0 is not compared. The first index follows later matches until the last line is met;
    // a single line in view gives both indexes the same step.
    for (int32_t j = 1; j < leg->Count() && !lastFound; ++j) {
        const uint32_t road = leg->records[static_cast<size_t>(j)].road;
        if (road == firstLine) {
            m_RoutePathArrow.firstIndex = static_cast<uint32_t>(j);
        }
        if (road == lastLine) {
            m_RoutePathArrow.lastIndex = static_cast<uint32_t>(j);
            lastFound = true;
        }
    }
    // This holds a pointer into the leg's records, so the leg must live, with its records not
    // resized, until the arrows are drawn.
    m_ArrowRoute =
        SRoutingResult{leg->start, leg->end, leg->searchOptions, leg->records.data(), leg->Count()};
    m_RoutePathArrow.route = &m_ArrowRoute;
    // With a Size0 of 10 the spacing is the map width of 400 pixels.
    m_RoutePathArrow.step = m_pZoomCtrl ? static_cast<uint32_t>(m_pZoomCtrl->GetMapWidthByPixel(
                                              m_pZoomCtrl->m_ScaleSet.RouteArrow.Size0 * kArrowSpacing))
                                        : 0;
}

int CMapPaintRoute::ArrowHeight(uint32_t road, int* cached) const {
    // Successive arrows on one road reuse the record found last and skip the scan. A road without
    // a record gets height 0 and leaves the cached index alone.
    const SLineD3Attr* previous = BatchElevatorRecord(*cached);
    if (previous && previous->m_pLine && previous->m_pLine->uid == road) {
        return static_cast<int>(previous->m_fTopHeight);
    }
    for (int r = 0; r < BatchElevatorCount(); ++r) {
        const SLineD3Attr* record = BatchElevatorRecord(r);
        if (record && record->m_pLine && record->m_pLine->uid == road) {
            *cached = r;
            return static_cast<int>(record->m_fTopHeight);
        }
    }
    return 0;
}

void CMapPaintRoute::GisDrawRoutingPathArrow(uint32_t fillColour, uint32_t borderColour) {
    if (!m_pZoomCtrl || !m_pLineIntersection || !m_pMapEngine) {
        return;
    }
    const MMF_PROFILE_ARROWDRAW_SETV4& style = m_pZoomCtrl->m_ScaleSet.RouteArrow;
    if (style.Size0 == 0) {
        return;
    }
    CEngineMap map(*m_pMapEngine);
    m_RoutePathArrow.MakePathArrow(&map);
    CLineIntersection& view = *m_pLineIntersection;
    int cached = -1;
    const SRoutePathArrowPoint* arrows = m_RoutePathArrow.GetPoints();
    for (uint32_t i = 0; i < m_RoutePathArrow.GetCount(); ++i) {
        const tagPOINT at{arrows[i].x, arrows[i].y};
        // Testing in map coordinates first spares the batch scan and the projection for arrows
        // outside.
        if (!IsPointInRect(&view.m_rcMaxGis, at)) {
            continue;
        }
        const int height = ArrowHeight(arrows[i].road, &cached);
        const tagPOINT screen = view.ProjectGis(at.x, at.y, height);
        if (InRect(m_pZoomCtrl->m_rcValid, screen) && InViewport(view.m_Viewport, screen)) {
            // The heading is brought into 0 to 359: 360 becomes 0, and -90 would become 270.
            GisDrawRoadArrow_2D(at, static_cast<uint16_t>((arrows[i].heading + 360) % 360), borderColour,
                                fillColour, style.Size0, style.Size1, 0, height);
        }
    }
}
