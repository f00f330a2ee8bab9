// Road lines on the ground, raised, and as one-colour overlays. Each line is trimmed to the visible
// ground piece by piece; a piece is one polyline in the flat view, and in the tilted view every
// segment is drawn on its own with a width at each end that follows the perspective.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/overlay_lines.h"
#include "drawing/wide_lines.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_ground.h"
#include "mapview/painters/map_view_state.h"
#include "mapview/painters/trimmed_pieces.h"
#include "threed/line_intersection.h"

namespace {

// Half-widths above this draw nothing in the line rasterisers (they stop at 51).
constexpr int kMaxEndWidth = 50;
// Overlay half-width at depth factor 1 when the scale gives none.
constexpr int kDefaultOverlayWidth = 5;
// Pixels a road's anti-aliased edge may reach beyond its half-width, with a pixel to spare.
constexpr int kEdgeReach = 2;

bool Is3DView() {
    return g_mapViewState.m_n3DView != 0;
}

int32_t SaturatedSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

tagRECT BoxOf(const SLine& line) {
    return tagRECT{line.box.left, line.box.top, line.box.right, line.box.bottom};
}

struct SEndWidths {
    int fill;
    int border;
};

// trunc(halfWidth * depth) held in 0 .. cap.
int EndWidth(float halfWidth, float depth, int cap = kMaxEndWidth) {
    const float w = halfWidth * depth;
    if (!(w > 0)) {
        return 0;
    }
    return w >= cap ? cap : static_cast<int>(w);
}

// The fill one pixel inside the border, both capped (a wider line would not be drawn at all).
SEndWidths EndWidths(float halfWidth, float depth) {
    const int w = EndWidth(halfWidth, depth, kMaxEndWidth + 1);
    return SEndWidths{w == 0 ? 0 : std::min(w - 1, kMaxEndWidth), std::min(w, kMaxEndWidth)};
}

// One bordered road piece: a polyline in the flat view; in the tilted view segment by segment,
// the first with round caps at both ends and every later one at its second point.
void DrawRoadPiece(const tagPOINT* points, const float* depth, int n, int width, float halfWidth,
                   uint32_t fill, uint32_t border) {
    if (!Is3DView()) {
        MLine(const_cast<tagPOINT*>(points), n, fill, border, width, 1);
        return;
    }
    for (int i = 0; i + 1 < n; ++i) {
        const SEndWidths a = EndWidths(halfWidth, depth[i]);
        const SEndWidths b = EndWidths(halfWidth, depth[i + 1]);
        MLine(points[i].x, points[i].y, a.fill, a.border, points[i + 1].x, points[i + 1].y, b.fill, b.border,
              fill, border, i == 0 ? kCapBoth : kCapSecond);
    }
}

// One overlay piece; in the tilted view it stops at the first point behind the camera.
void DrawOverlayPiece(const tagPOINT* points, const float* depth, int n, int width, int overlayWidth,
                      uint32_t colour) {
    if (!Is3DView()) {
        MLineOverlay(const_cast<tagPOINT*>(points), n, colour, width);
        return;
    }
    for (int i = 0; i + 1 < n && depth[i] >= 0 && depth[i + 1] >= 0; ++i) {
        MLineOverlay(points[i].x, points[i].y, EndWidth(static_cast<float>(overlayWidth), depth[i]),
                     points[i + 1].x, points[i + 1].y,
                     EndWidth(static_cast<float>(overlayWidth), depth[i + 1]), colour,
                     i == 0 ? kCapBoth : kCapSecond);
    }
}

// The half-width of a raised road: narrower the higher it stands towards the camera.
float RaisedHalfWidth(CLineIntersection& view, const CMapPaintGround::SLineD3Attr& record) {
    float first = 0, pitch = 0, rotation = 0, distance = 0;
    view.GetRotateView(&first, &pitch, &rotation);
    view.GetDistanceView(&distance);
    const float half = static_cast<float>(record.m_nWidth >> 1);
    if (distance <= 0) {
        return half;
    }
    return half * (1.0f - std::cos(pitch) * record.m_fTopHeight / distance);
}

}  // namespace

template <typename Piece>
void CMapPaintGround::ForEachGroundPiece(SLine* line, Piece piece) {
    if (!IsDrawableRoad(line) || !m_pLineIntersection) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    const int trim = TrimModeOfBox(view, BoxOf(*line), true);
    if (trim < 0) {
        return;
    }
    // The trimmer only reads the points.
    tagPOINT* points = const_cast<tagPOINT*>(line->points);
    ForEachTrimmedPiece(
        view, line->pointCount, line->pointCount,
        [&](unsigned start, unsigned remaining) {
            return view.MakeTrimLineGis(points + start, remaining, 0, trim, 1);
        },
        piece);
}

void CMapPaintGround::GisDrawFlatLine(SLine* line, int width, uint32_t fill, uint32_t border) {
    const float halfWidth = static_cast<float>(width >> 1);
    ForEachGroundPiece(line, [&](const tagPOINT* piece, const float* depth, int n) {
        DrawRoadPiece(piece, depth, n, width, halfWidth, fill, border);
    });
}

void CMapPaintGround::ExtendByFlatLine(SLine* line, int width, tagRECT* box) {
    const float halfWidth = static_cast<float>(width >> 1);
    ForEachGroundPiece(line, [&](const tagPOINT* piece, const float* depth, int n) {
        for (int i = 0; i < n; ++i) {
            // A flat polyline reaches at most its width from a point, a tilted segment its
            // border's half-width at that end; the anti-aliased edge adds its pixels.
            const int reach = (Is3DView() ? EndWidths(halfWidth, depth[i]).border : width) + kEdgeReach;
            box->left = std::min(box->left, SaturatedSum(piece[i].x, -reach));
            box->top = std::min(box->top, SaturatedSum(piece[i].y, -reach));
            box->right = std::max(box->right, SaturatedSum(piece[i].x, reach + 1));
            box->bottom = std::max(box->bottom, SaturatedSum(piece[i].y, reach + 1));
        }
    });
}

void CMapPaintGround::DrawD3Line(SLineD3Attr* record) {
    if (!record || !record->m_pPoints || record->m_nPoints < 2 || !m_pLineIntersection) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    const int trim = TrimModeOfBox(view, record->m_rcBox, true);
    if (trim < 0) {
        return;
    }
    const float halfWidth = RaisedHalfWidth(view, *record);
    ForEachTrimmedPiece(
        view, record->m_nPoints, record->m_nPoints,
        [&](unsigned start, unsigned remaining) {
            return view.MakeTrimLineGis(record->m_pPoints + start, remaining, 0, trim, 1);
        },
        [&](const tagPOINT* piece, const float* depth, int n) {
            DrawRoadPiece(piece, depth, n, record->m_nWidth, halfWidth, record->m_nFill, record->m_nBorder);
        });
}

void CMapPaintGround::DrawD3LineOverlay(SLineD3Attr* record) {
    if (!record || !record->m_pPoints || record->m_nPoints < 2 || !m_pLineIntersection) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    const int trim = TrimModeOfBox(view, record->m_rcBox, false);
    if (trim < 0) {
        return;
    }
    uint32_t colour = record->m_nFill;
    int overlayWidth = kDefaultOverlayWidth;
    if (m_pZoomCtrl) {
        if (colour == 0) {
            const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
            colour = palette ? palette->LineRouteRGB : 0;  // palette entry 359, the overlay colour
        }
        if (m_pZoomCtrl->m_ScaleSet.TargetLineWidth != 0) {
            overlayWidth = m_pZoomCtrl->m_ScaleSet.TargetLineWidth;
        }
    }
    ForEachTrimmedPiece(
        view, record->m_nPoints, record->m_nPoints - 1,
        [&](unsigned start, unsigned remaining) {
            return view.MakeTrimLineGis(record->m_pPoints + start, remaining, 0, trim, 1);
        },
        [&](const tagPOINT* piece, const float* depth, int n) {
            DrawOverlayPiece(piece, depth, n, record->m_nWidth, overlayWidth, colour);
        });
}

void CMapPaintGround::RenderElevator(SLine* line, int width, uint32_t fill, uint32_t border) {
    if (!IsDrawableRoad(line)) {
        return;
    }
    SLineD3Attr* record = CreateLineD3Attr(line, width, fill, border, 0);
    DrawD3Line(record);
    DeleteLineD3Attr(record);
}

void CMapPaintGround::RenderElevatorOverlay(SLine* line, int width, uint32_t fill, uint32_t border) {
    if (!IsDrawableRoad(line)) {
        return;
    }
    SLineD3Attr* record = CreateLineD3Attr(line, width, fill, border, 0);
    DrawD3LineOverlay(record);
    DeleteLineD3Attr(record);
}
