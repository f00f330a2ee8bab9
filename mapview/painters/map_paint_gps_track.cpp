// The recorded tracks of the track log as lines in their colours.
#include "app/settings/system_config_blocks.h"
#include "app/stores/track_log_ctrl.h"
#include "drawing/overlay_lines.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_gps.h"
#include "raster/point_in_rect.h"
#include "threed/line_intersection.h"

// The settings byte, the log, the projection and the zoom controller are all tested here once,
// because DrawTrack uses the last two without a test of its own.
void CMapPaintGPS::GisDrawGPSTrack_2D() {
    if (!m_pCfgGPS || m_pCfgGPS->Byte(kTrackShownByte) == 0 || !m_pTrackLogCtrl || !m_pLineIntersection ||
        !m_pZoomCtrl) {
        return;
    }
    const int styleWidth = m_pZoomCtrl->m_ScaleSet.TrackLineWidth;
    const int width = styleWidth != 0 ? styleWidth : kDefaultTrackWidth;
    for (int i = 0; i < m_pTrackLogCtrl->GetDispTrackCount(); ++i) {
        tagTrackPointsForDisp* track = nullptr;
        // The pointer starts at null for each index, so a track that cannot be fetched or has no
        // points is skipped and the remaining ones are still drawn.
        if (m_pTrackLogCtrl->GetDispTrackInfo(i, &track) && track && track->points) {
            DrawTrack(*track, width);
        }
    }
}

void CMapPaintGPS::DrawTrack(const tagTrackPointsForDisp& track, int width) {
    if (track.pointCount == 0) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    const tagRECT& valid = m_pZoomCtrl->m_rcValid;
    auto visible = [&view](tagPOINT p) {
        return view.AABBvsFrustum2D(&p, -1, nullptr) == CLineIntersection::kInside;
    };
    // The line runs while `drawing` holds; a point off the visible ground breaks it, and the next
    // point on the valid rectangle starts it again.
    tagPOINT previous = view.ProjectGis(track.points[0].x, track.points[0].y, 0);
    // The first point only sets the state: a track of one point draws nothing, and a hidden first
    // point keeps the line from starting there.
    bool drawing = visible(track.points[0]);
    for (uint32_t k = 1; k < track.pointCount; ++k) {
        const tagPOINT gis = track.points[k];
        if (!visible(gis)) {
            // previous may stay stale here, since no segment is drawn until a later visible point
            // has replaced it.
            drawing = false;
            continue;
        }
        const tagPOINT current = view.ProjectGis(gis.x, gis.y, 0);
        if (IsPointInRect(&valid, current)) {
            if (drawing) {
                MLineOverlay(previous.x, previous.y, current.x, current.y, track.colour, width, kCapNone);
            }
            drawing = true;
        }
        // Also moves on for a point outside the valid rectangle, so the next segment starts at its
        // direct predecessor.
        previous = current;
    }
}
