// Route lines: in the flat view every line lies on the ground; in the tilted view a line below
// ground is drawn at once as a darker overlay, a line on the ground flat, and a raised line joins
// the elevated-road batch so that it is sorted and shaded with the raised roads.
#include <algorithm>

#include "drawing/overlay_lines.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapview/painters/map_paint_route.h"
#include "mapview/painters/map_view_state.h"
#include "mapview/painters/trimmed_pieces.h"
#include "threed/line_intersection.h"

namespace {

// Half-widths above this draw nothing in the overlay rasteriser (it stops at 51).
constexpr int kMaxEndWidth = 50;
// A level word at or above this (read unsigned) lies below ground.
constexpr uint16_t kBelowGroundBit = 0x8000;
// Raised route parts stand this high above their levels, over the road they run on.
constexpr int kRaisedRouteBase = 1;

bool Is3DView() {
    return g_mapViewState.m_n3DView != 0;
}

// Half of every colour channel: the darker colour of a route below ground.
uint32_t Darker(uint32_t colour) {
    return (colour >> 1) & 0x7F7F7F;
}

// trunc(halfWidth * depth) held in 0 .. kMaxEndWidth.
int EndWidth(int halfWidth, float depth) {
    const float w = static_cast<float>(halfWidth) * depth;
    if (!(w > 0)) {
        return 0;
    }
    return w >= kMaxEndWidth ? kMaxEndWidth : static_cast<int>(w);
}

// One trimmed piece: a polyline in the flat view; in the tilted view segment by segment with the
// width following the perspective, stopping at the first point behind the camera.
void DrawRoutePiece(const tagPOINT* points, const float* depth, int n, int halfWidth, uint32_t colour) {
    if (!Is3DView()) {
        MLineOverlay(const_cast<tagPOINT*>(points), n, colour, halfWidth);
        return;
    }
    for (int i = 0; i + 1 < n && depth[i] >= 0 && depth[i + 1] >= 0; ++i) {
        MLineOverlay(points[i].x, points[i].y, EndWidth(halfWidth, depth[i]), points[i + 1].x,
                     points[i + 1].y, EndWidth(halfWidth, depth[i + 1]), colour,
                     i == 0 ? kCapBoth : kCapSecond);
    }
}

}  // namespace

CMapPaintRoute::CMapPaintRoute() {
    m_RoutePathArrow.Reset();
}

void CMapPaintRoute::GisDrawRoutingPath_3D(const SMapViewElements_SLine* lines, uint32_t colour,
                                           uint8_t extraWidth) {
    if (!lines || !lines->lines || !m_pZoomCtrl || m_pZoomCtrl->m_ScaleSet.RouteLineWidth == 0) {
        return;
    }
    const int width = m_pZoomCtrl->m_ScaleSet.RouteLineWidth + extraWidth;
    if (colour == 0) {
        const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
        colour = palette ? palette->LineRouteRGB : 0;
    }
    ReleaseKeptLines();
    for (uint32_t i = 0; i < lines->lineCount; ++i) {
        DrawRouteLine(lines->lines[i], colour, width);
    }
}

void CMapPaintRoute::DrawRouteLine(const SLine& viewLine, uint32_t colour, int width) {
    // The view's lines are read-only: the levels of the raised road the line lies on go into a
    // copy.
    SLine line = viewLine;
    for (int r = 0; r < BatchElevatorCount(); ++r) {
        const SLineD3Attr* record = BatchElevatorRecord(r);
        if (record && record->m_pLine && record->m_pLine->uid == line.uid) {
            line.extraFirst = record->m_pLine->extraFirst;
            line.extraSecond = record->m_pLine->extraSecond;
            break;
        }
    }
    const auto flatWidth = static_cast<uint8_t>(width);
    if (!Is3DView()) {
        DrawFlatRoutingPath(&line, colour, flatWidth);
    } else if ((line.extraFirst & kBelowGroundBit) || (line.extraSecond & kBelowGroundBit)) {
        RenderElevatorOverlay(&line, width, Darker(colour), Darker(colour));
    } else if (line.extraFirst == 0 && line.extraSecond == 0) {
        DrawFlatRoutingPath(&line, colour, flatWidth);
    } else if (IsDrawableRoad(&line)) {
        InsertBatchElevator(KeepLine(line), width, colour, colour, kRaisedRouteBase);
    }
}

void CMapPaintRoute::DrawFlatRoutingPath(SLine* line, uint32_t colour, uint8_t width) {
    if (!line || !line->points || line->pointCount == 0 || line->pointCount >= kMaxRoutePoints ||
        !m_pLineIntersection) {
        return;
    }
    CLineIntersection& view = *m_pLineIntersection;
    tagPOINT boxMin{line->box.left, line->box.top};
    tagPOINT boxMax{line->box.right, line->box.bottom};
    const int box = view.AABBvsFrustum2D(&boxMin, &boxMax, nullptr);
    if (box == CLineIntersection::kInvisible) {
        return;
    }
    const int trim = box == CLineIntersection::kCrossing ? 1 : 0;
    const int halfWidth = width >> 1;
    // The trimmer only reads the points.
    tagPOINT* points = const_cast<tagPOINT*>(line->points);
    ForEachTrimmedPiece(
        view, line->pointCount, line->pointCount,
        [&](unsigned start, unsigned remaining) {
            return view.MakeTrimLineGis(points + start, remaining, 0, trim, 1);
        },
        [&](const tagPOINT* piece, const float* depth, int n) {
            DrawRoutePiece(piece, depth, n, halfWidth, colour);
        });
}

SLine* CMapPaintRoute::KeepLine(const SLine& line) {
    m_KeptLines.push_back(SKeptLine{line, std::vector<tagPOINT>(line.points, line.points + line.pointCount)});
    SKeptLine& kept = m_KeptLines.back();
    kept.line.points = kept.points.data();
    return &kept.line;
}

void CMapPaintRoute::ReleaseKeptLines() {
    for (int r = 0; r < BatchElevatorCount(); ++r) {
        const SLineD3Attr* record = BatchElevatorRecord(r);
        const bool kept = std::any_of(m_KeptLines.begin(), m_KeptLines.end(), [&](const SKeptLine& k) {
            return record && record->m_pLine == &k.line;
        });
        if (kept) {
            return;
        }
    }
    m_KeptLines.clear();
}
