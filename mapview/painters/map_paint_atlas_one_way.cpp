// The one-way pass: an arrow head at the middle of every segment of a one-way road, pointing the
// way traffic runs: along the digitised direction (one-way value 1) or against it (value 2).
#include "guidance/route_geometry.h"
#include "mapengine/style/zoom_ctrl.h"
#include "mapengine/view/map_view_elements.h"
#include "mapview/painters/map_paint_atlas.h"
#include "mapview/stores/rect_lmt_ctrl.h"

namespace {

constexpr uint8_t kOneWayForward = 1;
constexpr uint8_t kOneWayBackward = 2;

// The segment's midpoint in integer halves of the sums (in 64 bits: the sum of two GIS
// coordinates may pass the 32-bit range).
tagPOINT Midpoint(const tagPOINT& a, const tagPOINT& b) {
    return tagPOINT{static_cast<int32_t>((static_cast<int64_t>(a.x) + b.x) / 2),
                    static_cast<int32_t>((static_cast<int64_t>(a.y) + b.y) / 2)};
}

}  // namespace

void CMapPaintAtlas::GisDrawLine_OneWay_2D() {
    const SMapViewElements* elements = ViewElements();
    if (elements == nullptr || elements->lines == nullptr || m_pZoomCtrl == nullptr ||
        m_pZoomCtrl->m_ScaleSet.OneWayArrow.Size0 == 0) {
        return;
    }
    const MM6_PROFILE_COLOR_PALETTE* palette = m_pZoomCtrl->GetColorPalette();
    if (palette == nullptr) {
        return;
    }
    if (m_pRectLmtCtrl != nullptr) {
        m_pRectLmtCtrl->ResetObjects();
    }
    for (uint32_t i = elements->lineCount; i-- > 0;) {
        const SLine& line = elements->lines[i];
        if (line.points != nullptr && line.pointCount >= 2 && !IsOneWayExcluded(LineClass(line))) {
            DrawOneWayArrows(line, *palette);
        }
    }
    if (m_pRectLmtCtrl != nullptr) {
        m_pRectLmtCtrl->ResetObjects();
    }
}

bool CMapPaintAtlas::IsOneWayExcluded(unsigned lineClass) const {
    for (uint8_t excluded : m_nOneWayExcluded) {
        if (lineClass == excluded) {
            return true;
        }
    }
    return false;
}

void CMapPaintAtlas::DrawOneWayArrows(const SLine& line, const MM6_PROFILE_COLOR_PALETTE& palette) {
    const MMF_PROFILE_ARROWDRAW_SETV4& arrow = m_pZoomCtrl->m_ScaleSet.OneWayArrow;
    auto drawArrow = [&](const tagPOINT& middle, const tagPOINT& behind) {
        const int angle = GetAngleBy2Pnt(0, middle, behind);
        GisDrawRoadArrow_2D(middle, static_cast<uint16_t>(angle), palette.OneWayLineRGB,
                            palette.OneWayArrowRGB, arrow.Size0, arrow.Size1, 0, arrow.Size2);
    };
    const tagPOINT* points = line.points;
    const uint32_t segments = line.pointCount - 1u;
    switch (LineOneWay(line)) {
        case kOneWayForward:
            for (uint32_t s = 0; s < segments; ++s) {
                drawArrow(Midpoint(points[s], points[s + 1]), points[s]);
            }
            break;
        case kOneWayBackward:
            for (uint32_t s = segments; s-- > 0;) {
                drawArrow(Midpoint(points[s], points[s + 1]), points[s + 1]);
            }
            break;
        default:
            break;
    }
}
